#include "ui/message_box.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace {

MessageSink& messageSink() {
    static MessageSink sink;
    return sink;
}

}  // namespace

void showMessageBox(QWidget* parent, const QString& text) {
    if (messageSink()) {
        messageSink()(text);
        return;
    }
    QString shown = text;
    shown.replace("\r\n", "\n");
    QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, shown, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // A plain OK like the window's other buttons; some styles decorate dialog buttons with icons.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

void setMessageSink(MessageSink sink) {
    messageSink() = std::move(sink);
}
