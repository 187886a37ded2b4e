#include "ui/picture_file.h"

#include <QImageReader>
#include <QString>
#include <utility>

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

QSize checkPicture(std::string_view relativePath) {
    const std::string path = assetPath(relativePath).string();
    const QSize size = QImageReader(QString::fromStdString(path)).size();
    if (!size.isValid()) {
        throw PictureLoadError(relativePath, path);
    }
    return size;
}

DeferredPicture::DeferredPicture(std::string relativePath)
    : m_file(std::move(relativePath)), m_size(checkPicture(m_file)) {}

const QPixmap& DeferredPicture::get() const {
    if (m_picture.isNull() && !m_file.empty()) {
        try {
            m_picture = loadPicture(m_file);
        } catch (const PictureLoadError&) {
            // Picture failures after start-up are not reported; the picture stays null.
        }
    }
    return m_picture;
}
