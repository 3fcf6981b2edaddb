#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace server {

// One piece of a statement text as the server reads it.
struct Token
{
    enum Kind {
        Blank,      // spaces and line breaks
        Comment,    // -- to the line's end, or /* ... */
        String,     // '...' with '' for an apostrophe; national: written N'...'
        Word,       // a name or keyword
        Quoted,     // "name", [name] or `name`
        Number,
        Parameter,  // @name
        Symbol,     // any other single character
        Unclosed,   // a literal, quoted name or comment left open: the rest of the text
    };
    Kind kind;
    qsizetype start;
    qsizetype length;
    bool national = false;

    qsizetype end() const { return start + length; }
    bool isSignificant() const { return kind != Blank && kind != Comment; }
};

// The tokens of a text, every character in exactly one of them.
class TokenList
{
public:
    explicit TokenList(const QString &text);

    const QString &text() const { return m_text; }
    qsizetype size() const { return m_tokens.size(); }
    const Token &at(qsizetype i) const { return m_tokens.at(i); }
    QStringView view(qsizetype i) const { return QStringView(m_text).mid(m_tokens.at(i).start, m_tokens.at(i).length); }

    // The next (previous) token that is neither blank nor comment, from i
    // on (back); -1 when there is none.
    qsizetype next(qsizetype i) const;
    qsizetype previous(qsizetype i) const;

    bool isWord(qsizetype i, QStringView word) const;
    bool isSymbol(qsizetype i, QChar c) const;
    bool hasUnclosed() const;
    // A name token's name: a word as written, a quoted name without its quotes.
    QString name(qsizetype i) const;
    // A string token's value, its '' undone.
    QString stringValue(qsizetype i) const;

private:
    QString m_text;
    QList<Token> m_tokens;
};

} // namespace server
