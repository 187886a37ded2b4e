#pragma once

#include <QString>
#include <functional>

class QWidget;

inline constexpr const char* kApplicationTitle = "Kelvory Poker 2";

// Shows a message to the player and returns when it is closed: a modal box with the application's
// title and a single OK button. Line breaks may be "\r\n" or "\n".
void showMessageBox(QWidget* parent, const QString& text);

// Replaces the box by a function that receives the text as given (tests record messages this way
// instead of blocking on a box). An empty function restores the box.
using MessageSink = std::function<void(const QString& text)>;
void setMessageSink(MessageSink sink);
