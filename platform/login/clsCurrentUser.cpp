#include "login/clsCurrentUser.h"

#include "db/Error.h"

namespace login {

clsCurrentUser::clsCurrentUser() = default;
clsCurrentUser::~clsCurrentUser() = default;

db::Connection &clsCurrentUser::sqlconnection() const
{
    if (!m_connection)
        throw db::Error(QStringLiteral("The user is not logged in: there is no open connection."));
    return *m_connection;
}

void clsCurrentUser::adopt(std::shared_ptr<db::Connection> connection, const QString &employeeCode,
                           const QString &employeeName)
{
    m_connection = std::move(connection);
    m_employeeCode = employeeCode;
    m_employeeName = employeeName;
}

void clsCurrentUser::ShowMain()
{
    // The login dialog comes with the login component.
}

} // namespace login
