#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace server {

// A stored-procedure call as the system writes it:
//   Db..proc 'a', 'b'     Db.dbo.proc ('a','b')     EXEC proc'a'     Db..proc
struct ProcedureCall
{
    QString database;   // as written; empty when the name has no database
    QString procedure;
    QStringList arguments; // literal values, quotes removed and '' undone
    QList<bool> nullArguments; // true where the argument was NULL
};

// Answers the call when the whole text is one procedure call, nothing else.
std::optional<ProcedureCall> parseProcedureCall(const QString &text);

// Whether the text begins as a plain statement (SELECT, INSERT, UPDATE, DELETE, WITH).
bool isPlainStatement(const QString &text);

// Rewrites Db..name and Db.dbo.name to Db.name for the given database names
// (a function call Db.dbo.fn(...) to fn(...)), and SELECT TOP n ... to
// SELECT ... LIMIT n; string literals are left alone.
QString rewritePlainStatement(const QString &text, const QStringList &databases);

} // namespace server
