#include "ui/reset_balance_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "control/reset_balance_dialog.h"
#include "ui/command_button.h"
#include "ui/fixed_dialog.h"
#include "ui/fonts.h"
#include "ui/message_box.h"
#include "ui/twips.h"

frmResetBalance::frmResetBalance(QWidget* parent, cResetBalanceDialog& rules)
    : QDialog(parent), m_rules(rules) {
    setObjectName("frmResetBalance");
    makeFixedDialog(this, "Reset Balance", twipsRect(0, 0, 2850, 1680).size(),
                    QColor(192, 255, 255));

    auto* prompt = new QLabel("Enter your new balance:", this);
    prompt->setObjectName("Label1");
    prompt->setGeometry(twipsRect(345, 240, 1935, 255));
    prompt->setFont(sansFont(8));

    m_txtCreds = new QLineEdit(this);
    m_txtCreds->setObjectName("txtCreds");
    m_txtCreds->setGeometry(twipsRect(1178, 600, 1095, 285));
    m_txtCreds->setFont(sansFont(8));

    QPushButton* cancel =
        makeCommandButton(this, "cmdCancel", "&Cancel", twipsRect(120, 1200, 855, 375));
    QPushButton* ok = makeCommandButton(this, "cmdOK", "&OK", twipsRect(1800, 1200, 855, 375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmResetBalance::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &frmResetBalance::cmdCancel_Click);

    setTabOrder(m_txtCreds, ok);
    setTabOrder(ok, cancel);
    m_txtCreds->setFocus();
}

void frmResetBalance::cmdOK_Click() {
    const cResetBalanceDialog::Reply reply = m_rules.cmdOK_Click(m_txtCreds->text().toStdString());
    for (const std::string& message : reply.messages) {
        showMessageBox(this, QString::fromStdString(message));
    }
    if (reply.close)
        accept();
}

void frmResetBalance::cmdCancel_Click() {
    m_rules.cmdCancel_Click();
    reject();
}
