#pragma once

#include <QColor>
#include <QDialog>
#include <QSize>

// Gives a dialog a fixed client size, a title bar with only a close box, its caption, its parent's
// icon and a flat background colour.
void makeFixedDialog(QDialog* dialog, const QString& caption, QSize clientSize,
                     const QColor& background);
