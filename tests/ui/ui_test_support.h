#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// Points picture lookups at the asset tree generated beside the build's programs.
void useBuildAssets();

// The child of parent with that object name; fails the running test when there is none.
template <typename Widget = QWidget>
Widget* findControl(const QObject* parent, const QString& name);

// Runs action on the modal dialog that opens next, once it is shown and active: schedule it, then
// do what opens the dialog. A dialog the action leaves open is closed by its close box.
void whenModalOpens(std::function<void(QWidget* dialog)> action);

// Records the texts of message boxes instead of showing them, while it lives.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const QStringList& messages() const { return m_messages; }

private:
    QStringList m_messages;
};

template <typename Widget>
Widget* findControl(const QObject* parent, const QString& name) {
    auto* control = parent->findChild<Widget*>(name);
    if (!control)
        qFatal("no control named %s", qPrintable(name));
    return control;
}
