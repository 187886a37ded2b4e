#include "ui/mapped_picture.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

#include "core/asset_root.h"
#include "ui/picture_file.h"

namespace {

constexpr int kBytesPerPixel = 3;
constexpr int kSampleMaximum = 255;
// Larger sizes are not pictures of this game; the bound keeps the arithmetic below in range.
constexpr int kLargestSide = 1 << 15;

// Reads the header of a binary PPM: the magic number "P6", then width, height and largest sample
// value in decimal, separated by whitespace and comments ('#' to the end of the line), and one
// whitespace character before the pixels.
class PpmHeader {
public:
    explicit PpmHeader(QByteArrayView file) : m_file(file) {}

    struct Raster {
        QSize size;
        qsizetype offset;
    };

    // Where the pixels start and the picture's size; nothing when the file is not exactly one
    // such picture.
    std::optional<Raster> raster() {
        if (!m_file.startsWith("P6"))
            return std::nullopt;
        m_at = 2;
        const std::optional<int> width = nextNumber();
        const std::optional<int> height = nextNumber();
        const std::optional<int> sampleMaximum = nextNumber();
        if (!width || !height || sampleMaximum != kSampleMaximum || !atWhitespace())
            return std::nullopt;
        const Raster raster{QSize(*width, *height), m_at + 1};
        const qsizetype bytes = qsizetype(*width) * *height * kBytesPerPixel;
        if (raster.size.isEmpty() || m_file.size() - raster.offset != bytes)
            return std::nullopt;
        return raster;
    }

private:
    bool atWhitespace() const {
        return m_at < m_file.size() && QByteArrayView(" \t\n\v\f\r").contains(m_file[m_at]);
    }

    void skipWhitespaceAndComments() {
        while (m_at < m_file.size()) {
            if (m_file[m_at] == '#') {
                while (m_at < m_file.size() && m_file[m_at] != '\n' && m_file[m_at] != '\r')
                    ++m_at;
            } else if (atWhitespace()) {
                ++m_at;
            } else {
                return;
            }
        }
    }

    // A number after at least one whitespace character or comment.
    std::optional<int> nextNumber() {
        const qsizetype before = m_at;
        skipWhitespaceAndComments();
        if (m_at == before)
            return std::nullopt;
        int value = 0;
        const qsizetype first = m_at;
        while (m_at < m_file.size() && m_file[m_at] >= '0' && m_file[m_at] <= '9') {
            value = value * 10 + (m_file[m_at] - '0');
            if (value > kLargestSide)
                return std::nullopt;
            ++m_at;
        }
        if (m_at == first)
            return std::nullopt;
        return value;
    }

    QByteArrayView m_file;
    qsizetype m_at = 0;
};

}  // namespace

MappedPicture::MappedPicture(std::string_view relativePath) {
    const std::string path = assetPath(relativePath).string();
    m_file.setFileName(QString::fromStdString(path));
    const uchar* mapped = nullptr;
    if (m_file.open(QIODevice::ReadOnly) && m_file.size() > 0)
        mapped = m_file.map(0, m_file.size());
    if (!mapped)
        throw PictureLoadError(relativePath, path);
    const QByteArrayView contents(mapped, m_file.size());
    const std::optional<PpmHeader::Raster> raster = PpmHeader(contents).raster();
    if (!raster)
        throw PictureLoadError(relativePath, path);
    // The rows follow each other without padding: the stride is the row's own length.
    m_image = QImage(mapped + raster->offset, raster->size.width(), raster->size.height(),
                     raster->size.width() * kBytesPerPixel, QImage::Format_RGB888);
}
