#pragma once

#include <QDialog>
#include <QPixmap>

// The About box: the product title, version and date and a short help text on the buttons. Its
// only action is closing, by OK (the default button, so Enter presses it) or the close box; Esc
// does not close it.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    // logo is the picture shown at the top right, clipped to its box.
    frmAbout(QWidget* parent, const QPixmap& logo);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
