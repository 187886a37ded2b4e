/*
 * Draws the pay-table card: a felt-filled image with a gold-edged rounded panel, and a title and
 * caption fitted into fixed bands above a gold rule. The rows go in kPayTableRows. The amount
 * column is sized first, the hand column takes the rest, and then one font size is chosen for all
 * rows.
 */
#include "art/pay_table_art.h"

#include <QPainter>
#include <algorithm>

#include "art/art_colors.h"
#include "art/art_fonts.h"
#include "art/fitted_text.h"

namespace {

const QColor kPanel = table_colours::kPanel.as<QColor>();
const QColor kStripe = table_colours::kStripe.as<QColor>();
constexpr qreal kMargin = 9;
constexpr qreal kColumnGap = 8;
constexpr qreal kMinStretch = 0.72;
constexpr int kLargestRowFont = 12;
constexpr int kSmallestRowFont = 9;

// The largest lettering in which every hand fits its column when narrowed no further than
// kMinStretch, so that all rows of a table share one size.
QFont rowFont(const QList<PayTableLine>& lines, qreal handWidth) {
    // Sizes 12 down to 10 are tried, and 9 is returned unchecked, so at that size drawFittedText
    // may shrink a hand past kMinStretch.
    for (int size = kLargestRowFont; size > kSmallestRowFont; --size) {
        const QFont font = artFont(Typeface::SansBold, size);
        const bool fits = std::all_of(lines.begin(), lines.end(), [&](const PayTableLine& line) {
            return inkWidth(line.hand, font) * kMinStretch <= handWidth;
        });
        if (fits)
            return font;
    }
    return artFont(Typeface::SansBold, kSmallestRowFont);
}

void drawRows(QPainter& painter, const QRectF& area, const QList<PayTableLine>& lines) {
    // Each line gets an equal band. This is called only with a non-empty list, so the division has
    // a nonzero divisor.
    const qreal rowHeight = area.height() / lines.size();
    qreal amountWidth = 0;
    for (const PayTableLine& line : lines) {
        // Amounts are measured at the largest size, even when the rows end up smaller, so their
        // column is sized for the largest lettering.
        amountWidth = std::max(amountWidth,
                               inkWidth(line.amount, artFont(Typeface::SansBold, kLargestRowFont)));
    }
    const qreal handWidth = area.width() - amountWidth - kColumnGap;
    const QFont font = rowFont(lines, handWidth);
    for (int i = 0; i < lines.size(); ++i) {
        const QRectF row(area.left(), area.top() + i * rowHeight, area.width(), rowHeight);
        // Every other row, starting with the first, gets a stripe reaching 3 pixels past the
        // columns on each side and 1 pixel inside the band's top and bottom.
        if (i % 2 == 0)
            painter.fillRect(row.adjusted(-3, 1, 3, -1), kStripe);
        const QRectF handBox(row.left(), row.top(), handWidth, rowHeight);
        const QRectF amountBox(row.right() - amountWidth, row.top(), amountWidth, rowHeight);
        drawFittedText(painter, handBox, lines[i].hand, font, art_colors::kWhite, Qt::AlignLeft,
                       kMinStretch);
        drawFittedText(painter, amountBox, lines[i].amount, font, art_colors::kYellow,
                       Qt::AlignRight);
    }
}

}  // namespace

QImage drawPayTable(const QString& title, const QString& caption,
                    const QList<PayTableLine>& lines) {
    QImage image(kPayTableSize, QImage::Format_RGB32);
    image.fill(art_colors::kFelt);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF panel = QRectF(QPointF(0, 0), kPayTableSize).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(art_colors::kGold, 2));
    painter.setBrush(kPanel);
    painter.drawRoundedRect(panel, 8, 8);

    const qreal width = kPayTableSize.width();
    drawFittedText(painter, QRectF(kMargin, 8, width - 2 * kMargin, 22), title,
                   artFont(Typeface::SansBold, 15), art_colors::kYellow);
    drawFittedText(painter, QRectF(kMargin, 31, width - 2 * kMargin, 18), caption,
                   artFont(Typeface::SansBold, 13), art_colors::kWhite);
    painter.fillRect(QRectF(kMargin, kPayTableTitleBottom, width - 2 * kMargin, 1.5),
                     art_colors::kGold);

    // An empty list, as for the placeholder card, leaves the area below the rule blank.
    if (!lines.isEmpty())
        drawRows(painter, kPayTableRows, lines);
    return image;
}
