#pragma once

#include <QString>
#include <stdexcept>

namespace reportengine {

// A report that cannot be opened, pointed at its data, filled or printed;
// the description names the report and what went wrong.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &description)
        : std::runtime_error(description.toStdString()), m_description(description) {}

    QString description() const { return m_description; }

private:
    QString m_description;
};

} // namespace reportengine
