/*
 * Reads statement text in the server's dialect over a TokenList, and either recognises it or
 * rewrites it for the engine. parseProcedureCall accepts only a procedure name with literal
 * arguments. isPlainStatement tells a query or data change by its first keyword. rewriteStatement
 * copies the tokens into new text, mapping database-qualified and known names to physical names
 * through NameMap, turning a leading TOP into LIMIT, dropping the N of national strings and
 * renaming isnull. statementForMessage shortens a text for an error message.
 */
#include "server/StatementParser.h"

#include "server/NameMap.h"
#include "server/SqlTokenizer.h"

namespace server {

namespace {

// A long literal or quoted name in a message keeps this many of its first characters, and a
// message keeps about this many characters of the statement.
constexpr int literalShown = 40;
constexpr int statementShown = 300;

// Reads the arguments from token i on; false when anything else follows.
bool parseArguments(const TokenList &t, qsizetype i, ProcedureCall &call)
{
    // When nothing follows the name, the call has no arguments.
    i = t.next(i);
    if (i < 0)
        return true;
    const bool parenthesised = t.isSymbol(i, QLatin1Char('('));
    if (parenthesised)
        i = t.next(i + 1);
    // An empty pair of parentheses is a call without arguments; otherwise a comma-separated list
    // of literals must follow.
    if (!(parenthesised && t.isSymbol(i, QLatin1Char(')')))) {
        for (;;) {
            if (i < 0)
                return false;
            const Token &token = t.at(i);
            // arguments and nullArguments grow together, one entry each per argument. For example,
            // proc 'a', NULL gives arguments a and empty, and nullArguments false and true.
            if (token.kind == Token::String) {
                call.arguments << t.stringValue(i);
                call.nullArguments << false;
            } else if (t.isWord(i, u"NULL")) {
                call.arguments << QString();
                call.nullArguments << true;
            } else if (token.kind == Token::Number) {
                call.arguments << t.view(i).toString();
                call.nullArguments << false;
            } else if (t.isSymbol(i, QLatin1Char('-')) && i + 1 < t.size() && t.at(i + 1).kind == Token::Number) {
                call.arguments << QLatin1Char('-') + t.view(i + 1).toString();
                call.nullArguments << false;
                ++i;
            } else {
                return false;
            }
            i = t.next(i + 1);
            if (!t.isSymbol(i, QLatin1Char(',')))
                break;
            i = t.next(i + 1);
        }
        if (parenthesised && !t.isSymbol(i, QLatin1Char(')')))
            return false;
    }
    if (parenthesised)
        i = t.next(i + 1);
    // One closing semicolon is allowed. Any other token left over makes the text not a plain call.
    if (t.isSymbol(i, QLatin1Char(';')))
        i = t.next(i + 1);
    return i < 0;
}

bool isName(const TokenList &t, qsizetype i)
{
    return i >= 0 && i < t.size() && (t.at(i).kind == Token::Word || t.at(i).kind == Token::Quoted);
}

// The keywords after which a name followed by "(" is a table with its column list.
bool introducesTable(const TokenList &t, qsizetype i)
{
    for (const char16_t *word : {u"INTO", u"TABLE", u"REFERENCES", u"ON", u"JOIN", u"FROM", u"UPDATE"}) {
        if (t.isWord(i, word))
            return true;
    }
    return false;
}

// A database-qualified name starting at token i: Db..name, Db.dbo.name or
// Db.name (blanks around the dots allowed, as the server allows them).
// Answers the canonical database and the name's token.
struct Qualified
{
    QString database;
    qsizetype nameToken = -1;
};

std::optional<Qualified> qualifiedAt(const TokenList &t, qsizetype i)
{
    // canonicalDatabase answers empty for a word that names no database, so an ordinary word
    // followed by a dot is not qualified.
    if (t.at(i).kind != Token::Word)
        return std::nullopt;
    const QString database = NameMap::canonicalDatabase(t.view(i).toString());
    qsizetype j = t.next(i + 1);
    if (database.isEmpty() || !t.isSymbol(j, QLatin1Char('.')))
        return std::nullopt;
    j = t.next(j + 1);
    if (t.isSymbol(j, QLatin1Char('.'))) {
        j = t.next(j + 1);
    } else if (t.isWord(j, u"dbo") && t.isSymbol(t.next(j + 1), QLatin1Char('.'))) {
        j = t.next(t.next(j + 1) + 1);
    }
    if (!isName(t, j))
        return std::nullopt;
    return Qualified{database, j};
}

// The names a script creates under its own database.
void addDeclaredNames(const TokenList &t, NameMap &names, const QString &home)
{
    for (qsizetype i = t.next(0); i >= 0; i = t.next(i + 1)) {
        qsizetype j = -1;
        if (t.isWord(i, u"CREATE")) {
            j = t.next(i + 1);
            if (t.isWord(j, u"TEMP") || t.isWord(j, u"TEMPORARY"))
                continue; // a temporary object belongs to no database
            if (t.isWord(j, u"UNIQUE"))
                j = t.next(j + 1);
            if (!(t.isWord(j, u"TABLE") || t.isWord(j, u"INDEX") || t.isWord(j, u"VIEW") || t.isWord(j, u"TRIGGER")))
                continue;
            j = t.next(j + 1);
            // IF NOT EXISTS is stepped over by position, three tokens, without checking for the
            // words NOT and EXISTS.
            if (t.isWord(j, u"IF")) {
                j = t.next(j + 1); // NOT
                j = t.next(j + 1); // EXISTS
                j = t.next(j + 1);
            }
        } else if (t.isWord(i, u"RENAME") && t.isWord(t.next(i + 1), u"TO")) {
            j = t.next(t.next(i + 1) + 1);
        }
        // A name directly followed by a dot is a qualifier rather than the object created, so it
        // is not added.
        if (j >= 0 && isName(t, j) && !t.isSymbol(j + 1, QLatin1Char('.')))
            names.add(home, t.name(j));
    }
}

QString quotedName(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

} // namespace

std::optional<ProcedureCall> parseProcedureCall(const QString &text)
{
    return parseProcedureCall(TokenList(text));
}

std::optional<ProcedureCall> parseProcedureCall(const TokenList &t)
{
    if (t.hasUnclosed())
        return std::nullopt;
    qsizetype i = t.next(0);
    if (t.isWord(i, u"EXECUTE") || t.isWord(i, u"EXEC"))
        i = t.next(i + 1);
    if (!isName(t, i))
        return std::nullopt;

    QStringList parts{t.name(i)};
    // Parts must be joined by dots with no blank between, unlike in qualifiedAt. A blank ends the
    // name, and whatever follows must then parse as arguments.
    while (t.isSymbol(i + 1, QLatin1Char('.'))) {
        i += 2;
        if (t.isSymbol(i, QLatin1Char('.'))) { // Db..proc: the owner left out
            parts << QStringLiteral("dbo");
            ++i;
        }
        if (!isName(t, i))
            return std::nullopt;
        parts << t.name(i);
    }
    if (parts.size() > 3)
        return std::nullopt;

    ProcedureCall call;
    call.procedure = parts.last();
    // Lab..GetResults becomes the parts Lab, dbo, GetResults, with database Lab. dbo.GetResults
    // names no database, while Lab.GetResults does.
    if (parts.size() == 3)
        call.database = parts.first();
    else if (parts.size() == 2 && parts.first().compare(QLatin1String("dbo"), Qt::CaseInsensitive) != 0)
        call.database = parts.first();

    if (!parseArguments(t, i + 1, call))
        return std::nullopt;
    return call;
}

bool isPlainStatement(const QString &text)
{
    return isPlainStatement(TokenList(text));
}

bool isPlainStatement(const TokenList &t)
{
    qsizetype i = t.next(0);
    // Leading parentheses are skipped, so (SELECT ...) counts as plain too.
    while (t.isSymbol(i, QLatin1Char('(')))
        i = t.next(i + 1);
    for (const char16_t *word : {u"SELECT", u"INSERT", u"UPDATE", u"DELETE", u"WITH"}) {
        if (t.isWord(i, word))
            return true;
    }
    return false;
}

QString rewriteStatement(const QString &text, const NameMap &names, const QString &home)
{
    const TokenList t(text);
    // Names the script itself creates are added to a copy, so later references in the same text
    // map to home without changing the caller's map.
    NameMap known = names;
    if (!home.isEmpty())
        addDeclaredNames(t, known, home);

    // Only the statement's own TOP becomes a LIMIT; a TOP in a subquery is
    // left to fail rather than limit the outer rows.
    QString limit;
    qsizetype topFrom = -1, topTo = -1;
    const qsizetype first = t.next(0);
    if (t.isWord(first, u"SELECT")) {
        const qsizetype top = t.next(first + 1);
        const qsizetype count = t.next(top + 1);
        // Only TOP followed by a plain number converts; TOP (5) or TOP @n is left as written.
        if (t.isWord(top, u"TOP") && count >= 0 && t.at(count).kind == Token::Number) {
            limit = t.view(count).toString();
            topFrom = top;
            // One blank after the count is dropped too, so SELECT TOP 5 a gives SELECT a with a
            // single blank.
            topTo = count + 1 < t.size() && t.at(count + 1).kind == Token::Blank ? count + 2 : count + 1;
        }
    }
    qsizetype lastCode = -1; // the last token of the statement, before a closing ";"
    // The loop walks back past blanks, comments and semicolons, so LIMIT lands before a trailing
    // line comment that would otherwise swallow it. For example, SELECT TOP 10 * FROM t; -- x ends
    // as SELECT * FROM t LIMIT 10; -- x.
    for (qsizetype i = t.size() - 1; i >= 0 && lastCode < 0; --i) {
        if (t.at(i).isSignificant() && !t.isSymbol(i, QLatin1Char(';')))
            lastCode = i;
    }

    QString out;
    out.reserve(text.size() + 32);
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (i == topFrom) {
            i = topTo - 1;
            continue;
        }
        const Token &token = t.at(i);
        // A token after a dot, such as the column in a.col, is a member and keeps its spelling.
        const bool member = t.isSymbol(t.previous(i - 1), QLatin1Char('.'));
        if (token.kind == Token::String && token.national) {
            // N'abc' is written as 'abc'.
            out += t.view(i).mid(1);
        } else if (token.kind == Token::Word && !member && qualifiedAt(t, i)) {
            const Qualified q = *qualifiedAt(t, i);
            const QString name = t.name(q.nameToken);
            qsizetype after = t.next(q.nameToken + 1);
            // A qualified name followed by ( is taken as a function call, unless it is a known
            // object. It is also not a call right after a keyword that introduces a table with a
            // column list, as in INSERT INTO Db..t (a, b).
            const bool call = t.isSymbol(after, QLatin1Char('(')) && !known.holds(q.database, name)
                              && !introducesTable(t, t.previous(i - 1));
            if (call)
                out += name; // the engine's functions belong to no database
            else if (t.at(q.nameToken).kind == Token::Quoted)
                out += quotedName(NameMap::physical(q.database, name));
            else
                out += NameMap::physical(q.database, name);
            // Copying resumes after the name token, so the dots and owner in between are not
            // copied.
            i = q.nameToken;
        } else if (token.kind == Token::Word && !member && t.isSymbol(t.next(i + 1), QLatin1Char('('))
                   && t.name(i).compare(QLatin1String("isnull"), Qt::CaseInsensitive) == 0) {
            // The server's isnull(a, b); the engine reads ISNULL as an operator.
            out += QStringLiteral("ifnull");
        } else if ((token.kind == Token::Word || token.kind == Token::Quoted) && !member) {
            const QString name = t.name(i);
            // holder picks the database, if any, that the unqualified name belongs to. An empty
            // answer leaves the token as written.
            const QString database = known.holder(name, home);
            if (database.isEmpty())
                out += t.view(i);
            else if (token.kind == Token::Quoted)
                out += quotedName(NameMap::physical(database, name));
            else
                out += NameMap::physical(database, name);
        } else {
            out += t.view(i);
        }
        // Here i can be the name token of a qualified name, so LIMIT follows whatever form the
        // last token was written in.
        if (i == lastCode && !limit.isEmpty())
            out += QStringLiteral(" LIMIT ") + limit;
    }
    return out;
}

QString statementForMessage(const QString &text)
{
    const TokenList t(text);
    QString out;
    // Adding stops once the text is past statementShown; the text is then cut to exactly that
    // length and given an ellipsis.
    for (qsizetype i = 0; i < t.size() && out.size() <= statementShown; ++i) {
        const QStringView piece = t.view(i);
        const Token::Kind kind = t.at(i).kind;
        // A literal longer than literalShown + 2 keeps its first 40 characters, counting the
        // opening quote, then … and its closing character. An Unclosed piece has no closing
        // character to keep.
        if ((kind == Token::String || kind == Token::Quoted || kind == Token::Unclosed) && piece.size() > literalShown + 2)
            out += piece.left(literalShown).toString() + QStringLiteral("…") + (kind == Token::Unclosed ? QString() : piece.right(1).toString());
        else
            out += piece;
    }
    if (out.size() > statementShown)
        out = out.left(statementShown) + QStringLiteral("…");
    return out;
}

} // namespace server
