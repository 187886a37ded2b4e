#pragma once

// The result banner laid over a winning hand.

#include <QImage>
#include <QSize>
#include <QString>

inline constexpr QSize kBannerSize{329, 57};

// The text in bold white capitals on a teal band with bevelled edges.
QImage drawBanner(const QString& text, QSize size = kBannerSize);
