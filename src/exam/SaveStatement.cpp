/*
 * Collects values in order and renders them as one stored-procedure call. Each value keeps a flag
 * that chooses the separator before it, and text() joins the values after the procedure name,
 * quoting each through db::quoted.
 */
#include "exam/SaveStatement.h"

#include "db/Quote.h"
#include "runtime/Runtime.h"

namespace exam {

SaveStatement::SaveStatement(const QString &procedure) : m_procedure(procedure) {}

SaveStatement &SaveStatement::operator<<(const QString &value)
{
    m_values << value;
    m_blankBefore << false;
    return *this;
}

SaveStatement &SaveStatement::trimmed(const QString &text)
{
    return *this << vb::Trim(text);
}

SaveStatement &SaveStatement::flag(bool set)
{
    return *this << (set ? QStringLiteral("1") : QStringLiteral("0"));
}

SaveStatement &SaveStatement::afterBlank(const QString &value)
{
    *this << value;
    // The value just appended is the last one; marking it puts ", " instead of "," in front of it.
    m_blankBefore.last() = true;
    return *this;
}

QString SaveStatement::text() const
{
    QString text = QStringLiteral("QUINSET..") + m_procedure + QLatin1Char(' ');
    for (int i = 0; i < m_values.size(); ++i) {
        // The first value follows the blank after the procedure name, so its own flag is never
        // read.
        if (i > 0)
            text += m_blankBefore.at(i) ? QStringLiteral(", ") : QStringLiteral(",");
        text += db::quoted(m_values.at(i));
    }
    return text;
}

} // namespace exam
