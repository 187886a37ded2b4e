#pragma once

// Where the game's pictures and sounds live. Every asset path of the game is relative
// ("Cards/back.gif", "Sounds/misc/2.wav") and resolves against one asset root, chosen once at
// start-up: the working directory when it holds the asset tree, else the program's own folder,
// else the installed data folder.

#include <filesystem>
#include <string_view>

// The first of the three candidates that holds the asset tree (a "Cards" folder); the working
// directory when none does, so that the missing files are reported by their relative names.
std::filesystem::path locateAssetRoot(const std::filesystem::path& programDir);

// The root used by assetPath; the working directory until setAssetRoot is called.
void setAssetRoot(const std::filesystem::path& root);
const std::filesystem::path& assetRoot();

// The full path of an asset given relative to the root, with '/' or '\' as folder separator.
std::filesystem::path assetPath(std::string_view relative);
