#pragma once

#include <QPushButton>
#include <QRect>

// A push button in the system's button colours and the stand-in for "MS Sans Serif" 8 point. An
// ampersand in the caption marks the access key (Alt plus the next letter).
QPushButton* makeCommandButton(QWidget* parent, const char* name, const char* caption,
                               QRect geometry);
