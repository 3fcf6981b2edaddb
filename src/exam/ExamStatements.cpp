/*
 * Builds the text of the examination statements and runs them on the program's shared connection.
 * It covers a save made from a procedure name and quoted values, and two reads that take a kind
 * and a key.
 */
#include "exam/ExamStatements.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "globals/Globals.h"

namespace exam {

QString saveStatement(const QString &procedure, const QStringList &values, const QList<int> &spacedBefore)
{
    QString text = QStringLiteral("QUINSET..") + procedure + QLatin1Char(' ');
    for (int i = 0; i < values.size(); ++i) {
        // No separator comes before the first value, so index 0 in spacedBefore has no effect. For
        // example, values {a,b,c} with spacedBefore {2} give a,b, c, each quoted.
        if (i > 0)
            text += spacedBefore.contains(i) ? QStringLiteral(", ") : QStringLiteral(",");
        text += db::quoted(values.at(i));
    }
    return text;
}

void execute(const QString &text)
{
    Globals::connection().execute(text);
}

QString viewResultStatement(const QString &kind, const QString &key)
{
    return db::statement(QStringLiteral("QUINSET..spQns_ViewResult %1,%2"), kind, key);
}

db::Recordset viewResult(const QString &kind, const QString &key)
{
    return Globals::connection().open(viewResultStatement(kind, key));
}

QString searchMedicalHistoryStatement(const QString &kind, const QString &hospNum)
{
    return db::statement(QStringLiteral("QUINSET..spQns_SearchMedicalHistory %1,%2"), kind, hospNum);
}

db::Recordset searchMedicalHistory(const QString &kind, const QString &hospNum)
{
    return Globals::connection().open(searchMedicalHistoryStatement(kind, hospNum));
}

} // namespace exam
