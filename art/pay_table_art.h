#pragma once

// The pay-table card shown beside the hands.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

inline constexpr QSize kPayTableSize{187, 360};
// The title and caption lie above this line, which a gold rule draws; the rows fill the area
// below it, in bands of equal height.
inline constexpr qreal kPayTableTitleBottom = 53;
inline constexpr QRectF kPayTableRows{11, 62, 165, 288};

struct PayTableLine {
    QString hand;
    QString amount;
};

// Yellow and white lettering on a dark panel: the title and a caption at the top, then one row per
// line with the hand on the left and its amount right-aligned.
QImage drawPayTable(const QString& title, const QString& caption, const QList<PayTableLine>& lines);
