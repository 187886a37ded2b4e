#pragma once

// Work handed to the thread that owns an object: the user-interface thread in the game.

#include <functional>

// Hands a task to the owner's thread, to run there later, never during the call. Called from the
// threads that work for the owner.
using PostToOwner = std::function<void(std::function<void()> task)>;
