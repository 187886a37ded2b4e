#pragma once

#include <QPixmap>
#include <QWidget>

#include "ui/main_window_controls.h"

// The game window: a fixed 821 x 607 client area covered by the felt background picture, with
// every control of the table on it.
class MainWindow : public QWidget {
    Q_OBJECT

  public:
    // Builds the window in its design-time state. Throws PictureLoadError when a picture of the
    // window cannot be read.
    MainWindow();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap m_backgroundPicture;
    MainWindowControls m_controls;
};
