#pragma once

// Work handed to the thread that owns an object: the user-interface thread in the game.

#include <functional>
#include <memory>
#include <utility>

// Hands a task to the owner's thread, to run there later, never during the call. Called from the
// threads that work for the owner.
using PostToOwner = std::function<void(std::function<void()> task)>;

// Hands tasks to the owner's thread that run only while this object lives: a worker keeps one as
// a member, and the tasks it posted that are still waiting when it is gone do nothing.
class PostWhileAlive {
public:
    explicit PostWhileAlive(PostToOwner post)
        : m_post(std::move(post)), m_alive(std::make_shared<const bool>(true)) {}

    // Any thread, while the object lives.
    void operator()(std::function<void()> task) const {
        m_post([alive = std::weak_ptr<const bool>(m_alive), task = std::move(task)] {
            if (alive.lock())
                task();
        });
    }

private:
    const PostToOwner m_post;
    const std::shared_ptr<const bool> m_alive;  // its expiry tells the waiting tasks
};
