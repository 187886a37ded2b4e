#pragma once

#include <QPixmap>
#include <stdexcept>
#include <string>
#include <string_view>

// Thrown when a picture file is missing, unreadable or not a picture. what() names the file by
// its full path; file() is its path relative to the asset root.
class PictureLoadError : public std::runtime_error {
public:
    PictureLoadError(std::string_view relativePath, const std::string& fullPath);
    const std::string& file() const { return m_file; }

private:
    std::string m_file;
};

// Reads the picture at a path relative to the asset root ("Cards/back.gif"; '\' also separates
// folders) in the format its extension names ("gif", "png"); the contents are never probed for
// another format. Throws PictureLoadError when it cannot be read as that format.
QPixmap loadPicture(std::string_view relativePath);

// Reads no more of the file than its header, which must be that of the format the extension
// names and give a size: a check, costing a small part of loadPicture, that a picture shown
// later is there. Returns the size; throws PictureLoadError when the file is missing or its
// header is not one of that format.
QSize checkPicture(std::string_view relativePath);

// A picture whose file is checked when it is chosen and decoded the first time it is asked for,
// then kept: pictures that are not shown at start-up cost the start no decoding.
// User-interface thread only.
class DeferredPicture {
public:
    // No file: a null picture.
    DeferredPicture() = default;
    // Checks the file as checkPicture does, throwing PictureLoadError when it fails.
    explicit DeferredPicture(std::string relativePath);

    // The picture (a shared pixmap); null without a file, or when the file could not be decoded
    // after its check, which is not reported.
    const QPixmap& get() const;

    // The size the file's header gives, known without decoding; empty without a file.
    QSize size() const { return m_size; }

private:
    std::string m_file;
    QSize m_size;
    mutable QPixmap m_picture;
};
