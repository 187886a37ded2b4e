/*
 * Writes one image as a GIF through giflib. The picture is first reduced to an indexed image of at
 * most 256 colours. Its colour table becomes a giflib colour map padded to a power of two, and the
 * index rows are then written one line at a time. fail turns a giflib error code into
 * std::runtime_error naming the path, and MapDeleter frees the colour map when its unique_ptr goes
 * away.
 */
#include "assets/gif_writer.h"

#include <gif_lib.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/palette_quantizer.h"

namespace {

[[noreturn]] void fail(const std::filesystem::path& path, int error) {
    const char* reason = GifErrorString(error);
    throw std::runtime_error("cannot write " + path.string() + ": " +
                             (reason ? reason : "unknown giflib error"));
}

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// giflib wants a colour map whose size is a power of two, at least 2.
std::unique_ptr<ColorMapObject, MapDeleter> colourMap(const QList<QRgb>& palette) {
    // The size doubles from 2 until it holds the palette: 5 colours give 8 and 256 give 256.
    // Entries past the palette are filled with 0, which is black.
    int size = 2;
    while (size < palette.size())
        size *= 2;
    std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(size, nullptr));
    if (!map)
        throw std::bad_alloc();
    for (int i = 0; i < size; ++i) {
        const QRgb colour = i < palette.size() ? palette[i] : 0;
        map->Colors[i] = {GifByteType(qRed(colour)), GifByteType(qGreen(colour)),
                          GifByteType(qBlue(colour))};
    }
    return map;
}

}  // namespace

void writeGif(const QImage& image, const std::filesystem::path& path) {
    const QImage indexed = toIndexed256(image);
    const auto map = colourMap(indexed.colorTable());

    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif)
        fail(path, error);

    const int width = indexed.width();
    const int height = indexed.height();
    // Each step runs only while the previous one succeeded, so the first failure stops all further
    // writing.
    bool written =
        EGifPutScreenDesc(gif, width, height, map->BitsPerPixel, 0, map.get()) == GIF_OK &&
        EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(static_cast<size_t>(width));
    for (int y = 0; written && y < height; ++y) {
        const uchar* source = indexed.constScanLine(y);
        // The indices are copied into a separate buffer because EGifPutLine takes a non-const
        // GifPixelType pointer.
        std::copy(source, source + width, line.begin());
        written = EGifPutLine(gif, line.data(), width) == GIF_OK;
    }
    // The write error is read before closing because EGifCloseFile frees gif. The file is closed
    // in every case, and a close failure is reported ahead of an earlier write failure.
    const int writeError = gif->Error;
    if (EGifCloseFile(gif, &error) != GIF_OK)
        fail(path, error);
    if (!written)
        fail(path, writeError);
}
