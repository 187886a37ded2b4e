#include "ui/about_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/command_button.h"
#include "ui/fixed_dialog.h"
#include "ui/fonts.h"
#include "ui/picture_box.h"
#include "ui/twips.h"

namespace {

const QColor kTitleGreen(0, 128, 0);

QFont titleFont() {
    QFont font = serifFont(24);
    font.setBold(true);
    font.setUnderline(true);
    return font;
}

QFont underlined(QFont font) {
    font.setUnderline(true);
    return font;
}

QFont bold(QFont font) {
    font.setBold(true);
    return font;
}

QLabel* addLabel(QDialog* dialog, const char* name, const QString& text, QRect geometry,
                 const QFont& font = sansFont(8)) {
    auto* label = new QLabel(text, dialog);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void colourText(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

}  // namespace

frmAbout::frmAbout(QWidget* parent, const QPixmap& logo) : QDialog(parent) {
    setObjectName("frmAbout");
    makeFixedDialog(this, "About", twipsRect(0, 0, 5745, 7680).size(), QColor(255, 128, 128));

    auto* logoBox = new PictureBox(this);
    logoBox->setObjectName("Picture1");
    logoBox->setGeometry(twipsRect(3000, 0, 2655, 2895));
    logoBox->setPicture(logo);

    for (QLabel* title :
         {addLabel(this, "Label2", "Kel-", twipsRect(120, 240, 2175, 495), titleFont()),
          addLabel(this, "Label6", "vory", twipsRect(360, 720, 2415, 495), titleFont()),
          addLabel(this, "Label7", "Video Poker", twipsRect(120, 1200, 2775, 495), titleFont()),
          addLabel(this, "Label8", "v 2.9", twipsRect(1680, 1680, 975, 375), sansFont(18))}) {
        colourText(title, kTitleGreen);
    }
    addLabel(this, "Label1", "March 007", twipsRect(360, 1920, 975, 255));
    addLabel(this, "Label13", "Basic Button Functions:", twipsRect(240, 2520, 2535, 375),
             underlined(sansFont(12)));
    addLabel(this, "Label9", "Max Bet - Bet 5 credits on all three hands",
             twipsRect(480, 2880, 3135, 255));
    addLabel(this, "Label10", "Bet One - adds one to the current bet",
             twipsRect(480, 3120, 3135, 255));
    addLabel(this, "Label11",
             "To HOLD cards, click on the card or the HOLD button below the card.  The card will "
             "be held for all three hands.",
             twipsRect(480, 3360, 4335, 375))
        ->setWordWrap(true);
    addLabel(this, "Label12", "Click on the CASH OUT button to save the game and Quit",
             twipsRect(480, 3840, 4335, 255));
    addLabel(this, "Label14", "See Pay Tables for payouts", twipsRect(1125, 4320, 3375, 375),
             bold(sansFont(12)));

    QPushButton* close =
        makeCommandButton(this, "cmdClose", "&OK", twipsRect(4440, 7200, 1095, 375));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
