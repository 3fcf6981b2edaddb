#pragma once

#include <QString>

namespace db {

// The one way a value enters a statement text: an apostrophe inside it is
// doubled, so the value reaches the server intact and can never end its literal.
inline QString escaped(const QString &value)
{
    QString result = value;
    result.replace(QLatin1Char('\''), QLatin1String("''"));
    return result;
}

// The value as a quoted literal: 'O''BRIEN'.
inline QString quoted(const QString &value)
{
    return QLatin1Char('\'') + escaped(value) + QLatin1Char('\'');
}

} // namespace db
