#include "ui/picture_file.h"

#include <QImageReader>
#include <QString>

#include "core/asset_root.h"

PictureLoadError::PictureLoadError(std::string_view relativePath, const std::string& fullPath)
    : std::runtime_error("Cannot read the picture " + fullPath), m_file(relativePath) {}

QPixmap loadPicture(std::string_view relativePath) {
    const std::string path = assetPath(relativePath).string();
    QPixmap picture;
    if (!picture.load(QString::fromStdString(path))) {
        throw PictureLoadError(relativePath, path);
    }
    return picture;
}

void checkPicture(std::string_view relativePath) {
    const std::string path = assetPath(relativePath).string();
    if (!QImageReader(QString::fromStdString(path)).size().isValid()) {
        throw PictureLoadError(relativePath, path);
    }
}
