/*
 * Parses a procedure file into a Procedure. The header declares @parameters up to a line holding
 * only AS, and the rest is the body. prepareBodies then splits an IF/ELSE body into nested branch
 * Procedures, recursing so that ELSE IF chains nest. The condition and each leaf body pass through
 * forEngine. The destructor finalizes the statements kept by a connection.
 */
#include "server/ProcedureFile.h"

#include "db/Error.h"
#include "server/SqlTokenizer.h"

#include <sqlite3.h>

namespace server {

Procedure::~Procedure()
{
    // sqlite3_finalize accepts a null statement, so Kept entries that were never prepared are
    // fine. Branches are released through their shared_ptrs.
    for (const Kept &kept : statements)
        sqlite3_finalize(kept.stmt);
    sqlite3_finalize(test.stmt);
}

int Procedure::inputCount() const
{
    // For @A, @B = '' and @C OUTPUT, inputCount is 2 and requiredCount is 1.
    int n = 0;
    for (const auto &p : parameters)
        n += p.output ? 0 : 1;
    return n;
}

int Procedure::requiredCount() const
{
    int n = 0;
    for (const auto &p : parameters)
        n += (p.output || p.hasDefault) ? 0 : 1;
    return n;
}

namespace {

// The token of the word AS standing alone on its line, which ends the
// header; -1 when the file has none (no parameters).
qsizetype headerEnd(const TokenList &t)
{
    const QString &text = t.text();
    // The newline is not blank, so each scan stops at its own line's edges.
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r'); };
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (!t.isWord(i, u"AS"))
            continue;
        qsizetype before = t.at(i).start - 1;
        while (before >= 0 && blank(text.at(before)))
            --before;
        qsizetype after = t.at(i).end();
        while (after < text.size() && blank(text.at(after)))
            ++after;
        // before < 0 means AS opens the text; after == size means it closes it. A line such as
        // "SELECT a AS b" does not end the header.
        if ((before < 0 || text.at(before) == QLatin1Char('\n')) && (after == text.size() || text.at(after) == QLatin1Char('\n')))
            return i;
    }
    return -1;
}

bool startsStatement(const TokenList &t, qsizetype i)
{
    for (const char16_t *word : {u"SELECT", u"INSERT", u"UPDATE", u"DELETE", u"WITH", u"REPLACE"}) {
        if (t.isWord(i, word))
            return true;
    }
    return false;
}

// The first significant token from "from" on, outside parentheses and
// CASE ... END, for which found holds; -1 when there is none.
template <typename Found>
qsizetype atTopLevel(const TokenList &t, qsizetype from, Found found)
{
    // Depth keeps a keyword inside "(SELECT ...)" or CASE ... END from being taken. It is never
    // decremented below zero.
    int depth = 0;
    for (qsizetype i = t.next(from); i >= 0; i = t.next(i + 1)) {
        if (depth == 0 && found(i))
            return i;
        if (t.isSymbol(i, QLatin1Char('(')) || t.isWord(i, u"CASE"))
            ++depth;
        else if ((t.isSymbol(i, QLatin1Char(')')) || t.isWord(i, u"END")) && depth > 0)
            --depth;
    }
    return -1;
}

std::shared_ptr<Procedure> branchOf(const Procedure &procedure, const QString &body)
{
    // A branch copies the header, not the kept statements, so it prepares its own.
    auto branch = std::make_shared<Procedure>();
    branch->database = procedure.database;
    branch->name = procedure.name;
    branch->parameters = procedure.parameters;
    branch->body = body;
    return branch;
}

} // namespace

void prepareBodies(Procedure &procedure, const std::function<QString(const QString &)> &forEngine)
{
    const TokenList t(procedure.body);
    const qsizetype keyword = t.next(0);
    // A body that does not begin with IF is rewritten whole and has no branches.
    if (!t.isWord(keyword, u"IF")) {
        procedure.body = forEngine(procedure.body);
        return;
    }
    // For "IF @A = 1 SELECT x; ELSE SELECT y;", the condition is " @A = 1 ", whenTrue is "SELECT
    // x; " and whenFalse is " SELECT y;".
    const qsizetype then = atTopLevel(t, keyword + 1, [&](qsizetype i) { return startsStatement(t, i); });
    if (then < 0)
        throw db::Error(QStringLiteral("Procedure '%1': IF without a statement to run.").arg(procedure.name));
    // The search starts at the first statement and takes the first top-level ELSE. This is why the
    // first branch may not itself be an IF.
    const qsizetype otherwise = atTopLevel(t, then, [&](qsizetype i) { return t.isWord(i, u"ELSE"); });
    const QString &text = t.text();
    const qsizetype thenEnd = otherwise < 0 ? text.size() : t.at(otherwise).start;
    procedure.condition = forEngine(text.mid(t.at(keyword).end(), t.at(then).start - t.at(keyword).end()));
    procedure.whenTrue = branchOf(procedure, text.mid(t.at(then).start, thenEnd - t.at(then).start));
    // Without ELSE, whenFalse has an empty body.
    procedure.whenFalse = branchOf(procedure, otherwise < 0 ? QString() : text.mid(t.at(otherwise).end()));
    prepareBodies(*procedure.whenTrue, forEngine);
    prepareBodies(*procedure.whenFalse, forEngine);
    // The body is cleared; chooses() tells a branching procedure by whenTrue.
    procedure.body.clear();
}

std::shared_ptr<Procedure> parseProcedureFile(const QString &database, const QString &name, const QString &text)
{
    auto procedure = std::make_shared<Procedure>();
    procedure->database = database;
    procedure->name = name;
    const TokenList t(text);
    const qsizetype as = headerEnd(t);
    // Without an AS line, the whole text is the body and there are no parameters.
    if (as < 0) {
        procedure->body = text;
        return procedure;
    }
    // The body begins right after the AS token, at its line's end.
    procedure->body = text.mid(t.at(as).end());

    // Each @name in the header declares a parameter: its type, a width in
    // parentheses, a default after "=", OUTPUT. Anything else there is read past.
    auto within = [as](qsizetype i) { return i >= 0 && i < as; };
    for (qsizetype i = t.next(0); within(i); i = t.next(i + 1)) {
        if (t.at(i).kind != Token::Parameter)
            continue;
        Parameter p;
        // mid(1) drops the leading @.
        p.name = t.view(i).mid(1).toString();
        qsizetype j = t.next(i + 1);
        // The type is lowered, so "VARCHAR" becomes "varchar". OUTPUT and OUT are not taken as a
        // type.
        if (within(j) && t.at(j).kind == Token::Word && !t.isWord(j, u"OUTPUT") && !t.isWord(j, u"OUT")) {
            p.type = t.view(j).toString().toLower();
            i = j;
            j = t.next(j + 1);
        }
        // A width is kept only for "( number )"; for "(max)" it stays -1. Either way, the scan
        // skips to the ")", and i follows so the outer loop resumes after it.
        if (within(j) && t.isSymbol(j, QLatin1Char('('))) {
            const qsizetype width = t.next(j + 1);
            const qsizetype close = t.next(width + 1);
            if (within(width) && t.at(width).kind == Token::Number && t.isSymbol(close, QLatin1Char(')')))
                p.width = t.view(width).toInt();
            while (within(j) && !t.isSymbol(j, QLatin1Char(')')))
                j = t.next(j + 1);
            i = j;
            j = t.next(j + 1);
        }
        if (within(j) && t.isSymbol(j, QLatin1Char('='))) {
            const qsizetype value = t.next(j + 1);
            if (within(value)) {
                // A string default is kept unquoted and a number as written. Any other value token
                // is consumed but sets no default.
                if (t.at(value).kind == Token::String) {
                    p.hasDefault = true;
                    p.defaultValue = t.stringValue(value);
                } else if (t.at(value).kind == Token::Number) {
                    p.hasDefault = true;
                    p.defaultValue = t.view(value).toString();
                } else if (t.isWord(value, u"NULL")) {
                    p.hasDefault = true;
                    p.defaultIsNull = true;
                }
                i = value;
                j = t.next(value + 1);
            }
        }
        if (within(j) && (t.isWord(j, u"OUTPUT") || t.isWord(j, u"OUT"))) {
            p.output = true;
            i = j;
        }
        // A parameter is added even when only its name was read.
        procedure->parameters << p;
    }
    return procedure;
}

} // namespace server
