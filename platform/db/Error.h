#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// A database error: carries the server's description, shown to the user as is.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &description)
        : std::runtime_error(description.toStdString()), m_description(description) {}

    QString description() const { return m_description; }

private:
    QString m_description;
};

} // namespace db
