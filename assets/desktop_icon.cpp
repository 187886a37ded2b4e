#include "assets/desktop_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "art/art_colors.h"
#include "art/art_fonts.h"
#include "art/fitted_text.h"
#include "assets/suit_paths.h"

namespace {

constexpr int kSmallestWithTwoCards = 32;
constexpr int kSmallestWithIndices = 64;
constexpr int kSmallestWithShadow = 48;

// Where everything of one size lies, in whole pixels.
struct IconGeometry {
    QRect front;  // the ace of spades
    QRect back;   // the ace of hearts behind it; empty below kSmallestWithTwoCards
    int border;
    int radius;
    int shadowOffset;  // 0: no shadow, below kSmallestWithShadow
};

// Card sides keep roughly the proportions of the game's cards (93 x 136).
IconGeometry geometryFor(int size) {
    const int border = std::max(1, size / 64);
    const int radius = std::max(1, size / 16);
    const int shadowOffset = size < kSmallestWithShadow ? 0 : std::max(1, size / 64);
    if (size < kSmallestWithTwoCards) {
        const int width = size * 11 / 16;
        return {QRect((size - width) / 2, 0, width, size), QRect(), border, radius, shadowOffset};
    }
    const int margin = size / 16;
    const int edge = size / 32;
    const int height = size * 3 / 4;
    const int width = height * 17 / 25;
    const QRect front(size - margin - width, size - edge - height, width, height);
    const QRect back(margin, edge, width, height);
    return {front, back, border, radius, shadowOffset};
}

QPainterPath roundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// A white card with a grey border, its straight edges on pixel boundaries, over its shadow.
void drawBlankCard(QPainter& painter, const QRect& card, const IconGeometry& geometry) {
    if (geometry.shadowOffset > 0) {
        const int offset = geometry.shadowOffset;
        painter.fillPath(roundedRect(QRectF(card).translated(offset, offset), geometry.radius),
                         QColor(0, 0, 0, 70));
    }
    painter.fillPath(roundedRect(QRectF(card), geometry.radius), art_colors::kCardBorder);
    const int b = geometry.border;
    painter.fillPath(
        roundedRect(QRectF(card).adjusted(b, b, -b, -b), std::max(0, geometry.radius - b)),
        art_colors::kCardWhite);
}

QColor inkOf(Suit suit) {
    return isRedSuit(suit) ? art_colors::kSuitRed : art_colors::kSuitBlack;
}

// A square suit symbol of the given side centred on a whole pixel column when the side is odd.
void drawSuit(QPainter& painter, Suit suit, int left, int top, int side) {
    painter.fillPath(suitPath(suit, QRectF(left, top, side, side)), inkOf(suit));
}

// The rank over a small suit in the card's top-left corner.
void drawIndex(QPainter& painter, const QRect& card, Suit suit) {
    const int inset = card.width() / 10;
    const int letter = card.width() / 4;
    const QRect rankBox(card.left() + inset, card.top() + inset, letter, letter);
    drawFittedText(painter, rankBox, QStringLiteral("A"), artFont(Typeface::SansBold, letter),
                   inkOf(suit));
    const int suitSide = letter * 4 / 5;
    drawSuit(painter, suit, rankBox.center().x() - suitSide / 2 + 1,
             rankBox.bottom() + std::max(2, letter / 4), suitSide);
}

// The big symbol of the front card: in its middle, or a little lower and smaller when the card
// carries an index, so that the two stay apart.
void drawCentreSuit(QPainter& painter, const QRect& card, Suit suit, bool withIndex) {
    const int side = (withIndex ? card.width() * 9 / 20 : card.width() * 3 / 5) | 1;
    const int middle = withIndex ? card.height() * 29 / 50 : card.height() / 2;
    drawSuit(painter, suit, card.left() + (card.width() - side) / 2, card.top() + middle - side / 2,
             side);
}

}  // namespace

QImage drawDesktopIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const IconGeometry geometry = geometryFor(size);
    const QRect& front = geometry.front;
    const QRect& back = geometry.back;
    const bool withIndices = size >= kSmallestWithIndices;

    if (!back.isEmpty()) {
        drawBlankCard(painter, back, geometry);
        if (withIndices) {
            drawIndex(painter, back, Suit::Hearts);
        } else {
            // Only the strip left of the front card shows: the heart fills that strip.
            const int strip = front.left() - back.left();
            const int side = strip - 2 * geometry.border - 2 * (size / 32) - 1;
            drawSuit(painter, Suit::Hearts, back.left() + (strip - side) / 2,
                     back.top() + geometry.border + size / 16, side);
        }
    }
    drawBlankCard(painter, front, geometry);
    if (withIndices)
        drawIndex(painter, front, Suit::Spades);
    drawCentreSuit(painter, front, Suit::Spades, withIndices);
    return image;
}

void writeDesktopIcons(const std::filesystem::path& folder) {
    for (const int size : kDesktopIconSizes) {
        const std::string dimensions = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path appsFolder = folder / "hicolor" / dimensions / "apps";
        std::filesystem::create_directories(appsFolder);
        const std::filesystem::path file = appsFolder / "kelvory-poker.png";
        if (!drawDesktopIcon(size).save(QString::fromStdString(file.string()), "PNG"))
            throw std::runtime_error("cannot write " + file.string());
    }
}
