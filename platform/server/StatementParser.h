#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace server {

class NameMap;

// A stored-procedure call as the system writes it:
//   Db..proc 'a', 'b'     Db.dbo.proc ('a','b')     EXEC proc'a'     Db..proc
struct ProcedureCall
{
    QString database;   // as written; empty when the name has no database
    QString procedure;
    QStringList arguments; // literal values, quotes removed and '' undone
    QList<bool> nullArguments; // true where the argument was NULL
};

class TokenList;

// Answers the call when the whole text is one procedure call, nothing else.
std::optional<ProcedureCall> parseProcedureCall(const QString &text);
std::optional<ProcedureCall> parseProcedureCall(const TokenList &tokens);

// Whether the text begins as a plain statement (SELECT, INSERT, UPDATE, DELETE, WITH).
bool isPlainStatement(const QString &text);
bool isPlainStatement(const TokenList &tokens);

// A statement or script as the engine runs it: Db..name, Db.dbo.name and
// Db.name become the name under its database's prefix; a bare name the
// database home holds (else the first database that holds it) likewise; a
// database-qualified function call Db.dbo.fn(...) becomes fn(...); the
// statement's own SELECT TOP n becomes a LIMIT n at its end; N'...' becomes
// '...'. Literals and comments are left as written. With home given, the
// names a script creates (CREATE TABLE x, ... RENAME TO x) count as home's.
QString rewriteStatement(const QString &text, const NameMap &names, const QString &home = {});

// A statement as an error message shows it: each long literal cut, and the
// whole cut after a sensible length.
QString statementForMessage(const QString &text);

} // namespace server
