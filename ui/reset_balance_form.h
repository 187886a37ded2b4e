#pragma once

#include <QDialog>

class cResetBalanceDialog;
class QLineEdit;

// The balance reset dialog's window: an entry field, OK (the default button) and Cancel. It
// forwards OK and Cancel to the dialog's rules, shows the messages they answer with and closes
// when they say so; its close box (and Esc) close it without telling the rules.
class frmResetBalance : public QDialog {
    Q_OBJECT

public:
    // rules must outlive the window.
    frmResetBalance(QWidget* parent, cResetBalanceDialog& rules);

private:
    void cmdOK_Click();
    void cmdCancel_Click();

    cResetBalanceDialog& m_rules;
    QLineEdit* m_txtCreds;
};
