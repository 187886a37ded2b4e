#pragma once

// Where the game's pictures and sounds live. Every asset path of the game is relative
// ("Cards/back.gif", "Sounds/misc/2.wav") and resolves against one asset root, chosen once at
// start-up by locateAssetRoot and kept for the whole run.

#include <filesystem>
#include <string_view>

// Where an installed game keeps its asset tree: a fixed place relative to the program's own
// folder (from <prefix>/games to <prefix>/share/games/kelvory-poker2), so that an installation
// to any prefix finds its tree.
std::filesystem::path installedTreeOf(const std::filesystem::path& programDir);

// The asset root, chosen from the given places:
// - an installed game, whose installed tree exists, uses that tree from any working directory;
// - any other program (a build tree) uses the first of workingDir, programDir and
//   configuredTree (the tree of an installation to the configured prefix) that holds part of
//   the asset tree, that is, one of its top folders;
// - workingDir when none does.
// A damaged tree is still chosen, so that a missing file is named inside the tree the game
// actually reads from.
std::filesystem::path chooseAssetRoot(const std::filesystem::path& workingDir,
                                      const std::filesystem::path& programDir,
                                      const std::filesystem::path& configuredTree);

// chooseAssetRoot for the process: the working directory ".", the given program folder and the
// tree of an installation to the prefix this program was configured with.
std::filesystem::path locateAssetRoot(const std::filesystem::path& programDir);

// The root used by assetPath; the working directory until setAssetRoot is called.
void setAssetRoot(const std::filesystem::path& root);
const std::filesystem::path& assetRoot();

// The full path of an asset given relative to the root, with '/' or '\' as folder separator.
std::filesystem::path assetPath(std::string_view relative);
