#include "ui/picture_file.h"

#include <QImageReader>
#include <QString>
#include <filesystem>
#include <utility>

#include "core/asset_root.h"

namespace {

// Opens the file as the format its name gives ("Cards/back.gif" is a GIF, "spade-icon.png" a
// PNG) and nothing else: a reader left to guess tries each image plugin on the file, which loads
// every plugin Qt has (and the libraries they need) into the game.
void openAsNamed(QImageReader& reader, const std::filesystem::path& file) {
    reader.setFileName(QString::fromStdString(file.string()));
    reader.setFormat(QByteArray::fromStdString(file.extension().string()).mid(1));
    reader.setAutoDetectImageFormat(false);
}

}  // namespace

PictureLoadError::PictureLoadError(std::string_view relativePath, const std::string& fullPath)
    : std::runtime_error("Cannot read the picture " + fullPath), m_file(relativePath) {}

QPixmap loadPicture(std::string_view relativePath) {
    const std::filesystem::path file = assetPath(relativePath);
    QImageReader reader;
    openAsNamed(reader, file);
    QImage picture = reader.read();
    if (picture.isNull()) {
        throw PictureLoadError(relativePath, file.string());
    }
    return QPixmap::fromImage(std::move(picture));
}

QSize checkPicture(std::string_view relativePath) {
    const std::filesystem::path file = assetPath(relativePath);
    QImageReader reader;
    openAsNamed(reader, file);
    const QSize size = reader.size();
    if (!size.isValid()) {
        throw PictureLoadError(relativePath, file.string());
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
