#pragma once

#include <QDialog>

// The About box: the product title, version and date and a short help text on the buttons. Its
// only action is closing, by OK (the default button, so Enter presses it) or the close box; Esc
// does not close it.
class frmAbout : public QDialog {
    Q_OBJECT

  public:
    // Throws PictureLoadError when the logo cannot be read.
    explicit frmAbout(QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};
