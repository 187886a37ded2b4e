#include "ui/trainer/error_alert_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/trainer/hold_picture.h"
#include "ui/trainer/trainer_numbers.h"
#include "ui/trainer/trainer_style.h"

using trainer_style::makeLabel;

namespace {

constexpr int kFaceHeight = 52;

void addHoldRow(QWidget* parent, QGridLayout* grid, int row, const char* name,
                const QString& caption, const ErrorAlert& alert, const HoldRow& hold) {
    grid->addWidget(
        makeLabel(parent, "", trainer_style::font(14, true), trainer_style::kYellow, caption), row,
        0);
    auto* picture = new HoldPicture(parent, kFaceHeight);
    picture->setObjectName(name);
    picture->setHold(alert.dealt, hold.heldMask, *alert.game);
    grid->addWidget(picture, row, 1);
    grid->addWidget(makeLabel(parent, "", trainer_style::font(13), trainer_style::kWhite,
                              creditsText(hold.expectedWin) + " credits"),
                    row, 2);
}

}  // namespace

ErrorAlertDialog::ErrorAlertDialog(QWidget* parent, const ErrorAlert& alert) : QDialog(parent) {
    setObjectName("frmErrorAlert");
    setWindowTitle("Error alert");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    trainer_style::applyPanelLook(this);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    addHoldRow(this, grid, 0, "playerHold", "Your hold", alert, alert.player);
    addHoldRow(this, grid, 1, "bestHold", "Best hold", alert, alert.best);

    auto* change = new QPushButton("Change hold", this);
    change->setObjectName("cmdChangeHold");
    change->setAutoDefault(false);
    auto* draw = new QPushButton("Draw anyway", this);
    draw->setObjectName("cmdDrawAnyway");
    draw->setDefault(true);
    connect(change, &QPushButton::clicked, this, &QDialog::reject);
    connect(draw, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(change);
    buttons->addWidget(draw);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(12);
    layout->addWidget(makeLabel(this, "lblHeading", trainer_style::font(17, true),
                                trainer_style::kYellow, "There is a better hold"));
    layout->addLayout(grid);
    if (!alert.holdsText.empty())
        layout->addWidget(makeLabel(this, "lblHolds", trainer_style::font(13),
                                    trainer_style::kWhite,
                                    QString::fromStdString(alert.holdsText)));
    layout->addWidget(makeLabel(this, "lblCost", trainer_style::font(13, true),
                                trainer_style::kLoss,
                                QString("Drawing now costs %1 credits on average for the current "
                                        "bets.")
                                    .arg(costText(alert.player.lossAgainstBest))));
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    draw->setFocus();
}
