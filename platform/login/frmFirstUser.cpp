/*
 * A dialog that asks for the first user of an empty database. OK checks the fields in order: user
 * I.D., name, password length, then that the two passwords match. It stops at the first failure
 * with a message and moves focus to the field to fix. Once all pass, it hands the raw texts to the
 * Store callback under a busy pointer. An empty reply accepts the dialog; any other reply is shown
 * as the refusal and the dialog stays open. The password fields are cleared after a length or
 * match failure and after every store attempt.
 */
#include "login/frmFirstUser.h"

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

namespace {

// Makes a named control that accepts at most maxLength characters; with secret set, the typed text
// is masked.
QLineEdit *lineEdit(QWidget *parent, const char *name, int maxLength, bool secret = false)
{
    auto *edit = platform::makeControl<QLineEdit>(parent, name);
    platform::limitTyping(edit, maxLength);
    if (secret)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

frmFirstUser::frmFirstUser(Store store, QWidget *parent) : QDialog(parent), m_store(std::move(store))
{
    setObjectName(QStringLiteral("frmFirstUser"));
    setWindowTitle(QStringLiteral("First User - Velmora Medicine"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *intro = new QLabel(QStringLiteral("This database has no user yet. Enter the first user, who will "
                                            "log in with this I.D. and password from now on."),
                             this);
    intro->setWordWrap(true);
    // The I.D. is limited to 20 characters, the name to 100 and the password to 128.
    txtUserID = lineEdit(this, "txtUserID", 20);
    txtUserName = lineEdit(this, "txtUserName", 100);
    txtPassword = lineEdit(this, "txtPassword", 128, true);
    txtConfirm = lineEdit(this, "txtConfirm", 128, true);
    lblMessage = platform::makeControl<QLabel>(this, "lblMessage");
    lblMessage->setWordWrap(true);
    lblMessage->setStyleSheet(QStringLiteral("color: #b00000;"));

    cmdOK = platform::makeControl<QPushButton>(this, "cmdOK", QStringLiteral("&OK"));
    cmdOK->setDefault(true);
    cmdCancel = platform::makeControl<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("&User I.D.:"), txtUserID);
    fields->addRow(QStringLiteral("User &Name:"), txtUserName);
    fields->addRow(QStringLiteral("&Password:"), txtPassword);
    fields->addRow(QStringLiteral("&Repeat password:"), txtConfirm);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(cmdOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(cmdCancel, QDialogButtonBox::RejectRole);
    // Drops any link from the button box to this dialog, so OK runs only cmdOK_Click and the
    // dialog closes only when that accepts.
    disconnect(buttons, nullptr, this, nullptr);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(fields);
    layout->addWidget(lblMessage);
    layout->addWidget(buttons);
    setMinimumWidth(400);
    platform::centreOnScreenWhenShown(this);

    // OK goes through validation and the store; Cancel rejects directly and stores nothing.
    connect(cmdOK, &QPushButton::clicked, this, &frmFirstUser::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns void, so the checks below can end the handler with return refuse(...).
void frmFirstUser::refuse(const QString &message, QLineEdit *focus)
{
    lblMessage->setText(message);
    focus->setFocus();
}

void frmFirstUser::cmdOK_Click()
{
    // The I.D. and name must be non-blank after trimming; the password is not trimmed, so spaces
    // count towards its length.
    if (txtUserID->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Enter the user I.D."), txtUserID);
    if (txtUserName->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Enter the user's name."), txtUserName);
    if (txtPassword->text().size() < MinimumPasswordLength) {
        // Both password fields are cleared, so the password must be typed twice again.
        txtPassword->clear();
        txtConfirm->clear();
        return refuse(QStringLiteral("The password must have at least %1 characters.").arg(MinimumPasswordLength),
                      txtPassword);
    }
    if (txtPassword->text() != txtConfirm->text()) {
        txtPassword->clear();
        txtConfirm->clear();
        return refuse(QStringLiteral("The two passwords differ. Enter the password again, twice."), txtPassword);
    }
    QString refusal;
    {
        // The busy pointer is scoped to this block, so it is restored before any message or dialog
        // change.
        const platform::BusyPointer busy;
        // The texts are passed untrimmed; normalising the I.D. and name is left to the callback.
        refusal = m_store(txtUserID->text(), txtUserName->text(), txtPassword->text());
    }
    // Cleared on success and on refusal alike, so the password never stays in the fields.
    txtPassword->clear();
    txtConfirm->clear();
    if (refusal.isEmpty()) {
        accept();
        return;
    }
    // A reply from the store is shown and focus goes to the I.D. field for another try.
    refuse(refusal, txtUserID);
}

} // namespace login
