#pragma once

#include <QDialog>

#include "control/trainer_view.h"

// The error alert: Deal was pressed to draw with a hold worth less than the best one. Shows the
// player's hold, the best hold and the average cost for the current bets. "Draw anyway" (the
// default button) accepts the dialog; "Change hold", Escape and the close box reject it.
class ErrorAlertDialog : public QDialog {
public:
    ErrorAlertDialog(QWidget* parent, const ErrorAlert& alert);
};
