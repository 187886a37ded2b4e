// The baseline for the game's start-up: an empty Qt Widgets window of the game window's size.

#include <QApplication>
#include <QWidget>

#include "ui/twips.h"
#include "ui/window_layout.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(twipsRect(window_layout::kClientArea).size());
    window.show();
    return QApplication::exec();
}
