#pragma once

#include "db/Recordset.h"

#include <QString>

namespace registration {

// A stored code that looks itself up as soon as it is set and then answers
// its names: the one design of the service and doctor classes.
class CodeReference
{
public:
    virtual ~CodeReference() = default;

    // The stored code; empty after a blank code or one the look-up did not find.
    QString code() const { return m_code; }
    // Stores the code and looks it up; the same code again is not looked up.
    // A failing look-up shows the error's description and keeps the names.
    void setCode(const QString &newCode);

protected:
    // pattern: the look-up statement, %1 the quoted code.
    explicit CodeReference(QString pattern) : m_pattern(std::move(pattern)) {}
    virtual void clearNames() = 0;
    virtual void readNames(const db::Recordset &row) = 0;

private:
    void reset();

    QString m_pattern;
    QString m_code;
    db::Recordset m_records;
};

} // namespace registration
