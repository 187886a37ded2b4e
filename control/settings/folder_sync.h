#pragma once

#include <filesystem>

// Flushes the folder's list of names to the disk. A file saved by writing a new one and giving it
// the old one's name is on the disk only once its folder is flushed too: until then a power cut
// can bring the old file back. True when flushed, or when the file system flushes folders with
// their files (it refuses to flush one on its own).
bool folderSynced(const std::filesystem::path& folder);
