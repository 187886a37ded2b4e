#include "core/asset_root.h"

#include <string>
#include <system_error>

namespace {

std::filesystem::path& rootStorage() {
    static std::filesystem::path root = ".";
    return root;
}

bool isDirectory(const std::filesystem::path& dir) {
    std::error_code error;
    return !dir.empty() && std::filesystem::is_directory(dir, error);
}

// The top folders of the tree the asset generator writes.
bool holdsPartOfAssetTree(const std::filesystem::path& dir) {
    for (const char* folder : {"Cards", "buttons", "PayTables", "Sounds", "Interface"}) {
        if (isDirectory(dir / folder))
            return true;
    }
    return false;
}

}  // namespace

std::filesystem::path installedTreeOf(const std::filesystem::path& programDir) {
    return (programDir / KELVORY_TREE_FROM_PROGRAM).lexically_normal();
}

std::filesystem::path chooseAssetRoot(const std::filesystem::path& workingDir,
                                      const std::filesystem::path& programDir,
                                      const std::filesystem::path& configuredTree) {
    if (!programDir.empty()) {
        const std::filesystem::path installed = installedTreeOf(programDir);
        if (isDirectory(installed))
            return installed;
    }
    for (const auto& candidate : {workingDir, programDir, configuredTree}) {
        if (holdsPartOfAssetTree(candidate))
            return candidate;
    }
    return workingDir;
}

std::filesystem::path locateAssetRoot(const std::filesystem::path& programDir) {
    return chooseAssetRoot(".", programDir, KELVORY_INSTALLED_DATA_DIR);
}

void setAssetRoot(const std::filesystem::path& root) {
    rootStorage() = root;
}

const std::filesystem::path& assetRoot() {
    return rootStorage();
}

std::filesystem::path assetPath(std::string_view relative) {
    std::string portable(relative);
    for (char& c : portable) {
        if (c == '\\')
            c = '/';
    }
    return rootStorage() / portable;
}
