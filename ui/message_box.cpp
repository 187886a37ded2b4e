#include "ui/message_box.h"

#include <QMessageBox>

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
    box.exec();
}

void setMessageSink(MessageSink sink) {
    messageSink() = std::move(sink);
}
