/*
 * Splits a statement text into a flat list of tokens in one left-to-right pass, and answers
 * questions about them by index. The constructor picks each token's kind from its first one or two
 * characters, in a fixed order of checks, then extends the token to its end. A quoted piece or
 * block comment left open takes the rest of the text. next and previous skip blanks and comments.
 * isWord and isSymbol answer false for -1 or an index past the end, so a failed next can be passed
 * to them directly.
 */
#include "server/SqlTokenizer.h"

namespace server {

namespace {

// Statements are mostly ASCII: those characters are told apart without a
// look-up in the Unicode tables.
bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isNameStart(QChar c)
{
    const char16_t u = c.unicode();
    return u < 128 ? isAsciiLetter(u) || u == u'_' : c.isLetter();
}

bool isNamePart(QChar c)
{
    const char16_t u = c.unicode();
    return u < 128 ? isAsciiLetter(u) || (u >= u'0' && u <= u'9') || u == u'_' || u == u'$' : c.isLetterOrNumber();
}

bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    // The range '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
    return u < 128 ? u == u' ' || (u >= u'\t' && u <= u'\r') : c.isSpace();
}

// Where a quoted piece that opened at start with open ends (past its close);
// a doubled close stands for itself. -1 when it never closes.
qsizetype quotedEnd(const QString &text, qsizetype start, QChar close)
{
    for (qsizetype i = start + 1; i < text.size(); ++i) {
        if (text.at(i) != close)
            continue;
        // Only a bracketed name lacks the doubling rule, so its first ']' closes it: in [a]]b] the
        // name token is [a]. In 'it''s' the pair is stepped over and the last apostrophe closes.
        if (close != QLatin1Char(']') && i + 1 < text.size() && text.at(i + 1) == close) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return -1;
}

} // namespace

TokenList::TokenList(const QString &text) : m_text(text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    m_tokens.reserve(16);
    auto push = [this](Token::Kind kind, qsizetype start, qsizetype end, bool national = false) {
        m_tokens.append(Token{kind, start, end - start, national});
    };
    while (i < n) {
        const QChar c = text.at(i);
        const QChar after = i + 1 < n ? text.at(i + 1) : QChar();
        const qsizetype start = i;
        if (isBlank(c)) {
            while (i < n && isBlank(text.at(i)))
                ++i;
            push(Token::Blank, start, i);
        } else if (c == QLatin1Char('-') && after == QLatin1Char('-')) {
            // A line comment that runs to the end of the text without a newline is still a
            // Comment, never Unclosed.
            const qsizetype newline = text.indexOf(QLatin1Char('\n'), i);
            i = newline < 0 ? n : newline + 1;
            push(Token::Comment, start, i);
        } else if (c == QLatin1Char('/') && after == QLatin1Char('*')) {
            const qsizetype close = text.indexOf(QLatin1String("*/"), i + 2);
            i = close < 0 ? n : close + 2;
            push(close < 0 ? Token::Unclosed : Token::Comment, start, i);
        } else if ((c == QLatin1Char('N') || c == QLatin1Char('n')) && after == QLatin1Char('\'')) {
            const qsizetype end = quotedEnd(text, i + 1, QLatin1Char('\''));
            i = end < 0 ? n : end;
            push(end < 0 ? Token::Unclosed : Token::String, start, i, true);
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char('`')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            const qsizetype end = quotedEnd(text, i, close);
            i = end < 0 ? n : end;
            push(end < 0 ? Token::Unclosed : c == QLatin1Char('\'') ? Token::String : Token::Quoted, start, i);
        } else if (isNameStart(c)) {
            while (i < n && isNamePart(text.at(i)))
                ++i;
            push(Token::Word, start, i);
        } else if (c == QLatin1Char('@') && i + 1 < n && isNamePart(after)) {
            ++i;
            while (i < n && isNamePart(text.at(i)))
                ++i;
            push(Token::Parameter, start, i);
        } else if (c.isDigit() || (c == QLatin1Char('.') && after.isDigit())) {
            // Digits and dots run together without counting the dots, so 1.2.3 is one Number.
            while (i < n && (text.at(i).isDigit() || text.at(i) == QLatin1Char('.')))
                ++i;
            if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
                qsizetype j = i + 1;
                if (j < n && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-')))
                    ++j;
                // The exponent is taken only when a digit follows e and its optional sign. So 1e+5
                // is one Number, but in 1e the Number is 1 and e starts a Word.
                if (j < n && text.at(j).isDigit()) {
                    i = j;
                    while (i < n && text.at(i).isDigit())
                        ++i;
                }
            }
            push(Token::Number, start, i);
        } else {
            ++i;
            push(Token::Symbol, start, i);
        }
    }
}

// The search starts at i itself, so callers pass i + 1 to move past a token. A start of -1 or one
// past the end answers -1.
qsizetype TokenList::next(qsizetype i) const
{
    for (; i >= 0 && i < m_tokens.size(); ++i) {
        if (m_tokens.at(i).isSignificant())
            return i;
    }
    return -1;
}

qsizetype TokenList::previous(qsizetype i) const
{
    for (; i >= 0 && i < m_tokens.size(); --i) {
        if (m_tokens.at(i).isSignificant())
            return i;
    }
    return -1;
}

bool TokenList::isWord(qsizetype i, QStringView word) const
{
    return i >= 0 && i < m_tokens.size() && m_tokens.at(i).kind == Token::Word
           && view(i).compare(word, Qt::CaseInsensitive) == 0;
}

bool TokenList::isSymbol(qsizetype i, QChar c) const
{
    // Symbol tokens are one character long, so comparing their first character compares the whole
    // token.
    return i >= 0 && i < m_tokens.size() && m_tokens.at(i).kind == Token::Symbol && m_text.at(m_tokens.at(i).start) == c;
}

bool TokenList::hasUnclosed() const
{
    // An Unclosed token always runs to the end of the text, so only the last token needs checking.
    return !m_tokens.isEmpty() && m_tokens.last().kind == Token::Unclosed;
}

QString TokenList::name(qsizetype i) const
{
    const Token &t = m_tokens.at(i);
    if (t.kind != Token::Quoted)
        return view(i).toString();
    // Example: "a""b" becomes a"b, while [a""b] keeps its inner text a""b as written.
    const QChar close = m_text.at(t.start) == QLatin1Char('[') ? QLatin1Char(']') : m_text.at(t.start);
    QString inner = m_text.mid(t.start + 1, t.length - 2);
    if (close != QLatin1Char(']'))
        inner.replace(QString(2, close), QString(close));
    return inner;
}

QString TokenList::stringValue(qsizetype i) const
{
    const Token &t = m_tokens.at(i);
    // Example: for N'it''s', open points at the apostrophe after N; the text between the quotes is
    // it''s, which becomes it's.
    const qsizetype open = t.start + (t.national ? 1 : 0);
    return m_text.mid(open + 1, t.end() - open - 2).replace(QLatin1String("''"), QLatin1String("'"));
}

} // namespace server
