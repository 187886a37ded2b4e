#pragma once

#include <QPixmap>
#include <stdexcept>
#include <string>
#include <string_view>

// Thrown when a picture file is missing, unreadable or not a picture. what() names the file.
class PictureLoadError : public std::runtime_error {
  public:
    explicit PictureLoadError(const std::string& file);
    const std::string& file() const { return m_file; }

  private:
    std::string m_file;
};

// Reads the picture at a path relative to the asset root ("Cards/back.gif"; '\' also separates
// folders). Throws PictureLoadError when it cannot be read.
QPixmap loadPicture(std::string_view relativePath);
