#include "ui/main_window.h"

#include <QPainter>

#include "ui/message_box.h"
#include "ui/picture_file.h"
#include "ui/twips.h"

MainWindow::MainWindow()
    : m_backgroundPicture(loadPicture("Interface/background.gif")),
      m_controls(buildMainWindowControls(this)) {
    setObjectName("MainWindow");
    setWindowTitle(kApplicationTitle);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twipsRect(0, 0, 12315, 9105).size());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(64, 64, 64));
    setPalette(palette);
    setAutoFillBackground(true);
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, m_backgroundPicture);
}
