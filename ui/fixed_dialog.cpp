#include "ui/fixed_dialog.h"

void makeFixedDialog(QDialog* dialog, const QString& caption, QSize clientSize,
                     const QColor& background) {
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setWindowTitle(caption);
    if (dialog->parentWidget())
        dialog->setWindowIcon(dialog->parentWidget()->windowIcon());
    dialog->setFixedSize(clientSize);
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, background);
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
}
