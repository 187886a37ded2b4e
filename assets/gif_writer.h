#pragma once

// GIF files through giflib.

#include <QImage>
#include <filesystem>

// Writes the picture as a single-frame GIF with a global palette of at most 256 colours (see
// toIndexed256), no transparency and nothing that varies between runs. Throws std::runtime_error
// when the file cannot be written.
void writeGif(const QImage& image, const std::filesystem::path& path);
