#include "core/asset_root.h"

#include <string>
#include <system_error>

namespace {

std::filesystem::path& rootStorage() {
    static std::filesystem::path root = ".";
    return root;
}

bool holdsAssetTree(const std::filesystem::path& dir) {
    std::error_code error;
    return std::filesystem::is_directory(dir / "Cards", error);
}

}  // namespace

std::filesystem::path locateAssetRoot(const std::filesystem::path& programDir) {
    const std::filesystem::path candidates[] = {".", programDir, KELVORY_INSTALLED_DATA_DIR};
    for (const auto& candidate : candidates) {
        if (!candidate.empty() && holdsAssetTree(candidate))
            return candidate;
    }
    return ".";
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
