#pragma once

// The folder tree of pictures and sounds that the game loads, by the names the game asks for.

#include <filesystem>

// Draws, composes and writes the whole tree under root, creating its folders: "Cards",
// "buttons", "PayTables", "Sounds" and "Interface". Files already there are overwritten. The same
// program always writes the same bytes. Throws std::runtime_error when a file cannot be written.
void writeAssetTree(const std::filesystem::path& root);
