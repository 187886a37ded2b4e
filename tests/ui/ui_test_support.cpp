/*
 * Test helpers that point asset lookups at the build tree, capture message-box texts while a
 * recorder lives, and act on the next modal dialog.
 */
#include "ui_test_support.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "core/asset_root.h"
#include "ui/message_box.h"

void useBuildAssets() {
    setAssetRoot(KELVORY_ASSET_DIR);
}

MessageRecorder::MessageRecorder() {
    setMessageSink([this](const QString& text) { m_messages.append(text); });
}

MessageRecorder::~MessageRecorder() {
    // Clears the sink, since its lambda captures this recorder.
    setMessageSink({});
}

void whenModalOpens(std::function<void(QWidget* dialog)> action) {
    // A zero-delay timer fires only once an event loop runs, here the dialog's own, so this must
    // be scheduled before the dialog opens.
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            qFatal("no modal dialog opened");
        if (!QTest::qWaitForWindowActive(dialog))
            qFatal("the modal dialog did not become active");
        action(dialog);
        if (dialog->isVisible())
            dialog->close();
    });
}
