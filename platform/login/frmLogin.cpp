/*
 * Builds the login dialog and runs its OK button. A blank user I.D. is refused at once. Otherwise
 * the I.D. and password go to the check given at construction, under a busy pointer. An empty
 * answer accepts the dialog; any other text is shown in red in the message label, and the dialog
 * stays open for another try.
 */
#include "login/frmLogin.h"

#include "controls/BusyPointer.h"
#include "controls/Controls.h"
#include "controls/Maximize.h"
#include "controls/TypingLimit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace login {

using platform::makeControl;

frmLogin::frmLogin(Check check, QWidget *parent) : QDialog(parent), m_check(std::move(check))
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login - Velmora Medicine"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    txtUserID = makeControl<QLineEdit>(this, "txtUserID");
    platform::limitTyping(txtUserID, 20);
    txtPassword = makeControl<QLineEdit>(this, "txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    lblMessage = makeControl<QLabel>(this, "lblMessage");
    lblMessage->setWordWrap(true);
    lblMessage->setStyleSheet(QStringLiteral("color: #b00000;"));

    cmdOK = makeControl<QPushButton>(this, "cmdOK", QStringLiteral("&OK"));
    cmdOK->setDefault(true);
    cmdCancel = makeControl<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("&User I.D.:"), txtUserID);
    fields->addRow(QStringLiteral("&Password:"), txtPassword);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(cmdOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(cmdCancel, QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(lblMessage);
    layout->addWidget(buttons);
    setMinimumWidth(340);
    platform::centreOnScreenWhenShown(this);

    // The box's own accept would close the dialog before the check.
    disconnect(buttons, nullptr, this, nullptr);
    // OK goes only to cmdOK_Click, so the dialog closes only through accept() after a passed
    // check.
    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmLogin::cmdOK_Click()
{
    // Only the I.D. is tested for blankness, after trimming. The check still receives the
    // untrimmed text, and a blank password is passed on to it.
    if (txtUserID->text().trimmed().isEmpty()) {
        lblMessage->setText(QStringLiteral("Enter your user I.D."));
        txtUserID->setFocus();
        return;
    }
    QString refusal;
    {
        // The busy pointer lives only in this inner scope, so it is gone before the message is
        // shown or the dialog closes.
        const platform::BusyPointer busy;
        refusal = m_check(txtUserID->text(), txtPassword->text());
    }
    // Cleared after every check, passed or refused, so each retry needs the password typed again.
    txtPassword->clear();
    if (refusal.isEmpty()) {
        accept();
        return;
    }
    lblMessage->setText(refusal);
    txtPassword->setFocus();
}

} // namespace login
