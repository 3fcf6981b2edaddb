#pragma once

#include "db/Connection.h"

#include <QString>
#include <QWidget>
#include <memory>

namespace login {

// The suite's login component: authenticates the user, owns the one open
// database connection and tells who the user is.
class clsCurrentUser
{
public:
    clsCurrentUser();
    ~clsCurrentUser();

    void setPasswordDeptCode(const QString &code) { m_deptCode = code; }
    QString PasswordDeptCode() const { return m_deptCode; }
    void sethwndParentForm(QWidget *parent) { m_parent = parent; }

    // Runs the login; returns when the user has logged in or given up.
    void ShowMain();
    bool Connected() const { return m_connection != nullptr; }

    db::Connection &sqlconnection() const;
    QString employeecode() const { return m_employeeCode; }
    QString EmployeeName() const { return m_employeeName; }
    QString ServerName() const { return m_serverName; }
    QString UserID() const { return m_userId; }
    QString ServerPassword() const { return m_serverPassword; }

    // Takes an already open connection as the logged-in user's (tests, tools).
    void adopt(std::shared_ptr<db::Connection> connection, const QString &employeeCode, const QString &employeeName);

private:
    QString m_deptCode;
    QWidget *m_parent = nullptr;
    std::shared_ptr<db::Connection> m_connection;
    QString m_employeeCode;
    QString m_employeeName;
    QString m_serverName;
    QString m_userId;
    QString m_serverPassword;
};

} // namespace login
