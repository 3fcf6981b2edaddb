/*
 * Runs the user queries on the embedded server, passing every value as a bound ? parameter. Each
 * user code goes through normalCode before it is bound, so lookups match the trimmed capital form
 * that createFirstUser stores. createFirstUser runs its emptiness check and both inserts inside
 * one write transaction.
 */
#include "login/UserStore.h"

#include "server/EmbeddedServer.h"

namespace login {

bool UserStore::isEmpty()
{
    // One row is enough to show the table is not empty; no row means no user exists.
    return m_server.query(QStringLiteral("SELECT 1 FROM Patient_Data.tbUser LIMIT 1")).eof();
}

std::optional<UserStore::Account> UserStore::find(const QString &code)
{
    const db::Recordset rows = m_server.query(
        QStringLiteral("SELECT UserCode, UserName, PasswordHash FROM Patient_Data.tbUser WHERE UserCode = ?"),
        {normalCode(code)});
    if (rows.eof())
        return std::nullopt;
    return Account{rows.text(QStringLiteral("UserCode")), rows.text(QStringLiteral("UserName")),
                   rows.text(QStringLiteral("PasswordHash"))};
}

bool UserStore::holdsDepartment(const QString &code, const QString &department)
{
    // Both sides are upper-cased, so "ward" matches a stored "WARD"; only the department text is
    // trimmed.
    return !m_server
                .query(QStringLiteral("SELECT 1 FROM Patient_Data.tbUserDepartment WHERE UserCode = ? "
                                      "AND upper(DeptCode) = upper(?)"),
                       {normalCode(code), department.trimmed()})
                .eof();
}

bool UserStore::createFirstUser(const Account &account, const QString &department)
{
    bool created = false;
    m_server.inWriteTransaction([&]() {
        // Returning here leaves created false, so nothing is inserted when a user already exists.
        if (!isEmpty())
            return;
        m_server.query(QStringLiteral("INSERT INTO Patient_Data.tbUser (UserCode, UserName, PasswordHash) "
                                      "VALUES (?, ?, ?)"),
                       {normalCode(account.code), account.name.trimmed(), account.passwordHash});
        m_server.query(QStringLiteral("INSERT INTO Patient_Data.tbUserDepartment (UserCode, DeptCode) VALUES (?, ?)"),
                       {normalCode(account.code), department.trimmed().toUpper()});
        created = true;
    });
    return created;
}

void UserStore::replaceHash(const QString &code, const QString &passwordHash)
{
    // An unknown code matches no row, so nothing changes and this code raises no error.
    m_server.query(QStringLiteral("UPDATE Patient_Data.tbUser SET PasswordHash = ? WHERE UserCode = ?"),
                   {passwordHash, normalCode(code)});
}

} // namespace login
