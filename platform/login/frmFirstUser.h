#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace login {

// The first start on a database without users: asks for the first user's
// I.D., name and password (twice). OK asks the store, which answers an empty
// text when the user was stored or the reason why not.
class frmFirstUser : public QDialog
{
    Q_OBJECT
public:
    using Store = std::function<QString(const QString &userId, const QString &userName, const QString &password)>;

    frmFirstUser(Store store, QWidget *parent = nullptr);

    QLineEdit *txtUserID;
    QLineEdit *txtUserName;
    QLineEdit *txtPassword;
    QLineEdit *txtConfirm;
    QLabel *lblMessage;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

    static constexpr int MinimumPasswordLength = 6;

private slots:
    void cmdOK_Click();

private:
    void refuse(const QString &message, QLineEdit *focus);

    Store m_store;
};

} // namespace login
