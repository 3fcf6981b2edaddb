#pragma once

#include <QString>
#include <QStringList>

namespace exam {

// The one-statement save of an examination result:
// "QUINSET..<procedure> 'v1','v2',...,'vn'", every value quoted by the one
// quoting function. Values are added in the order the procedure takes them.
class SaveStatement
{
public:
    explicit SaveStatement(const QString &procedure);

    // A text as it stands (untrimmed).
    SaveStatement &operator<<(const QString &value);
    // A box's text with its leading and trailing blanks removed.
    SaveStatement &trimmed(const QString &text);
    // "1" or "0".
    SaveStatement &flag(bool set);
    // The next value follows "', '" (with a blank) instead of "','".
    SaveStatement &afterBlank(const QString &value);

    int count() const { return int(m_values.size()); }
    QString text() const;

private:
    QString m_procedure;
    QStringList m_values;
    QList<bool> m_blankBefore;
};

} // namespace exam
