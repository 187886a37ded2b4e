#pragma once

// The pay-table card shown beside the hands.

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

inline constexpr QSize kPayTableSize{187, 360};

struct PayTableLine {
    QString hand;
    QString amount;
};

// Yellow and white lettering on a dark panel: the title and a caption at the top, then one row per
// line with the hand on the left and its amount right-aligned.
QImage drawPayTable(const QString& title, const QString& caption, const QList<PayTableLine>& lines);
