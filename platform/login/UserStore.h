#pragma once

#include <QString>
#include <optional>

namespace server { class EmbeddedServer; }

namespace login {

// The users of the embedded server (Patient_Data tbUser, tbUserDepartment),
// read and written with bound values only.
class UserStore
{
public:
    struct Account
    {
        QString code;
        QString name;
        QString passwordHash;
    };

    explicit UserStore(server::EmbeddedServer &server) : m_server(server) {}

    bool isEmpty();
    std::optional<Account> find(const QString &code);
    bool holdsDepartment(const QString &code, const QString &department);
    // Stores the first user with the department; false (nothing written) when
    // another workstation has stored a user meanwhile.
    bool createFirstUser(const Account &account, const QString &department);
    void replaceHash(const QString &code, const QString &passwordHash);

    // User codes are kept trimmed and in capitals, as staff codes are written.
    static QString normalCode(const QString &code) { return code.trimmed().toUpper(); }

private:
    server::EmbeddedServer &m_server;
};

} // namespace login
