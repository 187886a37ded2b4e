#include "control/settings/folder_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

bool folderSynced(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
    close(descriptor);
    return synced;
}
