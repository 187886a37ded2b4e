#pragma once

#include <QFile>
#include <QImage>
#include <string_view>

// A binary PPM picture (type P6, 8-bit samples) painted straight from the file's memory mapping:
// opening it reads only the header, nothing is decoded or copied, and painting reads the pages
// it needs. Qt's PPM reader would convert every pixel into freshly allocated memory first; for a
// picture as large as the window, that was a good part of the game's start-up.
// The file must be replaced rather than rewritten in place while the picture lives (a mapped file
// that shrinks cannot be read): the asset generator writes it atomically and packages install
// files by renaming. User-interface thread only.
class MappedPicture {
public:
    // Maps the file at a path relative to the asset root. Throws PictureLoadError when it is
    // missing, or is not exactly one binary PPM picture with a largest sample value of 255.
    explicit MappedPicture(std::string_view relativePath);

    MappedPicture(const MappedPicture&) = delete;
    MappedPicture& operator=(const MappedPicture&) = delete;

    // The picture over the mapped pixels, valid as long as this object.
    const QImage& image() const { return m_image; }

private:
    QFile m_file;
    QImage m_image;
};
