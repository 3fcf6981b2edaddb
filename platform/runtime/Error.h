#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

// What every error of the program carries: a description shown to the user
// as is (the old error object's Description) and, where it has one, a number.
// Database, report and run-time errors derive from it, so one catch serves
// where a routine traps them all.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &description, int number = 0)
        : std::runtime_error(description.toStdString()), m_description(description), m_number(number) {}

    QString description() const { return m_description; }
    int number() const { return m_number; }

private:
    QString m_description;
    int m_number;
};

} // namespace platform
