#pragma once

#include "db/Connection.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

namespace login {

class LoginSettings;

// The suite's login component: authenticates the user, owns the one open
// database connection and tells who the user is.
//
// On the embedded server the user's I.D. and password are checked against the
// Argon2id hashes of its user table, and the user must hold the department
// code that the program asks for; an empty user table makes the first start
// ask for the first user. On the clinic's SQL Server (ODBC) the server's own
// logon is the check. Where the database is kept is this component's setting
// (see LoginSettings).
class clsCurrentUser
{
public:
    clsCurrentUser();
    ~clsCurrentUser();

    void setPasswordDeptCode(const QString &code) { m_deptCode = code; }
    QString PasswordDeptCode() const { return m_deptCode; }
    void sethwndParentForm(QWidget *parent) { m_parent = parent; }

    // Runs the login; returns when the user has logged in or given up. A
    // component that already holds a connection (adopt) returns at once.
    void ShowMain();
    bool Connected() const { return m_connection != nullptr; }

    db::Connection &sqlconnection() const;
    QString employeecode() const { return m_employeeCode; }
    QString EmployeeName() const { return m_employeeName; }
    QString ServerName() const { return m_serverName; }
    QString UserID() const { return m_userId; }
    // Empty on the embedded server, which has no password of its own; the
    // SQL Server logon's password otherwise, kept in memory only.
    QString ServerPassword() const { return m_serverPassword; }

    // Takes an already open connection as the logged-in user's (tests, tools).
    void adopt(std::shared_ptr<db::Connection> connection, const QString &employeeCode, const QString &employeeName);

    clsCurrentUser(const clsCurrentUser &) = delete;
    clsCurrentUser &operator=(const clsCurrentUser &) = delete;

private:
    void loginEmbedded(const LoginSettings &settings);
    void loginOdbc(const LoginSettings &settings);

    QString m_deptCode;
    QPointer<QWidget> m_parent;
    std::shared_ptr<db::Connection> m_connection;
    QString m_employeeCode;
    QString m_employeeName;
    QString m_serverName;
    QString m_userId;
    QString m_serverPassword;
};

} // namespace login
