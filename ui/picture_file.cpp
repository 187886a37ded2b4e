#include "ui/picture_file.h"

#include <QString>

#include "core/asset_root.h"

PictureLoadError::PictureLoadError(const std::string& file)
    : std::runtime_error("Cannot read the picture " + file), m_file(file) {}

QPixmap loadPicture(std::string_view relativePath) {
    const std::string path = assetPath(relativePath).string();
    QPixmap picture;
    if (!picture.load(QString::fromStdString(path)))
        throw PictureLoadError(path);
    return picture;
}
