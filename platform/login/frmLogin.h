#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace login {

// The login dialog: user I.D. and password. OK asks the check, which answers
// an empty text when the user may go on or the reason for refusing; a refused
// login stays in the dialog to be tried again. Cancel gives up.
class frmLogin : public QDialog
{
    Q_OBJECT
public:
    using Check = std::function<QString(const QString &userId, const QString &password)>;

    frmLogin(Check check, QWidget *parent = nullptr);

    QLineEdit *txtUserID;
    QLineEdit *txtPassword;
    QLabel *lblMessage;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

private slots:
    void cmdOK_Click();

private:
    Check m_check;
};

} // namespace login
