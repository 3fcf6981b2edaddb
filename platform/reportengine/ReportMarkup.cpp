/*
 * Splits a filled HTML layout into blocks for the page layout: runs of HTML left to the HTML
 * renderer, and tables read into rows of cells holding styled plain text. ReportMarkup::parse
 * first scans the layout for style elements and joins their CSS after the shared sheet. It then
 * tokenizes the layout again, copying raw HTML into the current block until it reaches a top-level
 * table. TableReader tries to read that table whole; a table it cannot read is rewound and kept as
 * HTML. The reader interns cell styles into the markup's shared list through an index keyed by the
 * style's fields, so equal styles are stored once.
 */
#include "reportengine/ReportMarkup.h"

#include <QHash>
#include <QTextDocument>

namespace reportengine {

namespace {

// The ASCII whitespace HTML collapses. A no-break space is not among them, so &nbsp; in a cell
// survives whitespace collapsing.
bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QLatin1Char('\r')
           || c == QLatin1Char('\f');
}

// Decodes the named entities listed below and numeric ones: "A&amp;B" gives "A&B". Anything else,
// including an & with no ; within ten characters, is copied as written.
QString decodeEntities(QStringView text)
{
    if (!text.contains(QLatin1Char('&')))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('&')) {
            out += c;
            continue;
        }
        // The distance cap keeps a lone & from reaching a far-off ; and eating the text between
        // them.
        const qsizetype semi = text.indexOf(QLatin1Char(';'), i);
        if (semi < 0 || semi - i > 10) {
            out += c;
            continue;
        }
        const QStringView name = text.mid(i + 1, semi - i - 1);
        QChar decoded;
        if (name == u"amp")
            decoded = QLatin1Char('&');
        else if (name == u"lt")
            decoded = QLatin1Char('<');
        else if (name == u"gt")
            decoded = QLatin1Char('>');
        else if (name == u"quot")
            decoded = QLatin1Char('"');
        else if (name == u"apos")
            decoded = QLatin1Char('\'');
        else if (name == u"nbsp")
            decoded = QChar(QChar::Nbsp);
        else if (name.startsWith(u'#')) {
            bool ok = false;
            // "#x" or "#X" is read as hex, any other "#" as decimal; code 0, codes above U+10FFFF
            // and unreadable digits leave decoded null.
            const uint code = name.size() > 1 && (name[1] == u'x' || name[1] == u'X') ? name.mid(2).toUInt(&ok, 16)
                                                                                      : name.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF) {
                // Code points above U+FFFF need two UTF-16 units, so they are appended here as a
                // surrogate pair rather than through decoded.
                if (QChar::requiresSurrogates(code)) {
                    out += QChar(QChar::highSurrogate(code));
                    out += QChar(QChar::lowSurrogate(code));
                    i = semi;
                    continue;
                }
                decoded = QChar(char16_t(code));
            }
        }
        // For an unknown name only the & is copied; the name and ; that follow are then copied as
        // ordinary text on the next turns.
        if (decoded.isNull()) {
            out += c;
            continue;
        }
        out += decoded;
        i = semi;
    }
    return out;
}

// begin and end index into the tokenized text, and body is a view into it, so a token is usable
// only while that text lives.
struct Token
{
    enum Kind { Text, Start, End, Comment, Other };
    Kind kind = Text;
    qsizetype begin = 0;
    qsizetype end = 0;       // one past the token
    QString name;            // tag name in lower case
    bool selfClosing = false;
    QStringView body;        // text, comment body or the attributes
};

// Holds a reference to the text, so the string must outlive the tokenizer and every token view it
// hands out.
class Tokenizer
{
public:
    explicit Tokenizer(const QString &text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    qsizetype position() const { return m_pos; }

    // A < followed by a letter or / starts a tag, <!-- starts a comment, and <! or <? starts an
    // Other token up to the next >. Any other <, including one that ends the text, is read as
    // text. Callers check atEnd before each call.
    Token next()
    {
        Token t;
        t.begin = m_pos;
        const QStringView all(m_text);
        if (all[m_pos] == u'<' && m_pos + 1 < all.size()) {
            const QChar n = all[m_pos + 1];
            if (all.mid(m_pos).startsWith(u"<!--")) {
                // A comment without --> runs to the end of the text.
                qsizetype close = all.indexOf(u"-->", m_pos + 4);
                if (close < 0)
                    close = all.size() - 3;
                t.kind = Token::Comment;
                t.body = all.mid(m_pos + 4, close - m_pos - 4);
                m_pos = close + 3;
                t.end = m_pos;
                return t;
            }
            if (n == u'!' || n == u'?') {
                qsizetype close = all.indexOf(u'>', m_pos);
                m_pos = close < 0 ? all.size() : close + 1;
                t.kind = Token::Other;
                t.end = m_pos;
                return t;
            }
            if (n.isLetter() || n == u'/') {
                qsizetype close = all.indexOf(u'>', m_pos);
                if (close < 0)
                    close = all.size() - 1;
                QStringView inside = all.mid(m_pos + 1, close - m_pos - 1);
                m_pos = close + 1;
                t.end = m_pos;
                t.kind = Token::Start;
                // "</td>" gives an End token named td, and "<br/>" a Start token marked
                // selfClosing; body keeps the attribute text with its leading space.
                if (inside.startsWith(u'/')) {
                    t.kind = Token::End;
                    inside = inside.mid(1);
                }
                if (inside.endsWith(u'/')) {
                    t.selfClosing = true;
                    inside.chop(1);
                }
                qsizetype nameEnd = 0;
                while (nameEnd < inside.size() && !isSpace(inside[nameEnd]))
                    ++nameEnd;
                // The name points into the text unless it must be lowered: no copy per tag.
                const QStringView name = inside.left(nameEnd);
                bool lower = true;
                for (const QChar c : name)
                    lower = lower && !c.isUpper();
                t.name = lower ? QString::fromRawData(name.data(), name.size()) : name.toString().toLower();
                t.body = inside.mid(nameEnd);
                return t;
            }
        }
        // The search starts one past m_pos, so a < that opened no tag becomes part of the text and
        // the tokenizer still moves forward.
        qsizetype next = all.indexOf(u'<', m_pos + 1);
        if (next < 0)
            next = all.size();
        t.kind = Token::Text;
        t.body = all.mid(m_pos, next - m_pos);
        m_pos = next;
        t.end = m_pos;
        return t;
    }

    // Skips to the end of an element whose content is not markup (style, script).
    QStringView rawUntilEnd(const QString &name)
    {
        // Called after the start tag has been read: finds "</name" from the current position,
        // regardless of case, and moves past its >. Without a closing tag the rest of the text is
        // the content.
        const QStringView all(m_text);
        const QString close = QStringLiteral("</") + name;
        qsizetype at = all.indexOf(close, m_pos, Qt::CaseInsensitive);
        if (at < 0)
            at = all.size();
        const QStringView content = all.mid(m_pos, at - m_pos);
        const qsizetype gt = all.indexOf(u'>', at);
        m_pos = gt < 0 ? all.size() : gt + 1;
        return content;
    }

    // Lets the caller rewind after TableReader gives up on a table.
    void seek(qsizetype pos) { m_pos = pos; }

private:
    const QString &m_text;
    qsizetype m_pos = 0;
};

// Names are lower-cased and values entity-decoded. A bare name gets an empty value, so `border="1"
// nowrap` gives {border: "1", nowrap: ""} and contains("nowrap") finds it. A repeated name keeps
// its last value, since insert replaces.
QHash<QString, QString> attributesOf(QStringView text)
{
    QHash<QString, QString> result;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i]))
            ++i;
        const qsizetype nameStart = i;
        while (i < text.size() && !isSpace(text[i]) && text[i] != u'=')
            ++i;
        const QString name = text.mid(nameStart, i - nameStart).toString().toLower();
        while (i < text.size() && isSpace(text[i]))
            ++i;
        QString value;
        if (i < text.size() && text[i] == u'=') {
            ++i;
            while (i < text.size() && isSpace(text[i]))
                ++i;
            if (i < text.size() && (text[i] == u'"' || text[i] == u'\'')) {
                const QChar quote = text[i];
                const qsizetype close = text.indexOf(quote, i + 1);
                const qsizetype end = close < 0 ? text.size() : close;
                value = decodeEntities(text.mid(i + 1, end - i - 1));
                i = end + 1;
            } else {
                const qsizetype start = i;
                while (i < text.size() && !isSpace(text[i]))
                    ++i;
                value = decodeEntities(text.mid(start, i - start));
            }
        }
        // An empty name (trailing spaces or a stray =) drops the pair, and i steps on by one so
        // the loop always ends.
        if (!name.isEmpty())
            result.insert(name, value);
        else
            ++i;
    }
    return result;
}

// A length attribute: "50%" or a number of pixels.
void lengthOf(const QString &value, double &percent, double &points)
{
    // Sets only the matching output and leaves the other, or both when the value cannot be read:
    // "50%" gives percent 50, and "120px" or "120" gives 90 points at three quarters of a point
    // per CSS pixel.
    const QString v = value.trimmed();
    if (v.isEmpty())
        return;
    bool ok = false;
    if (v.endsWith(QLatin1Char('%'))) {
        const double p = v.chopped(1).toDouble(&ok);
        if (ok)
            percent = p;
    } else {
        QString number = v;
        if (number.endsWith(QLatin1String("px")))
            number.chop(2);
        const double px = number.toDouble(&ok);
        if (ok)
            points = px * 0.75;
    }
}

// Elements that have no closing tag; parse never pushes them on its stack of open elements.
bool isVoid(const QString &name)
{
    static const QStringList names{"br", "hr", "img", "meta", "link", "input", "col", "area", "base", "wbr"};
    return names.contains(name);
}

// Reads one table into rows; false when it holds markup the row layout does
// not set, and the table is left to the HTML renderer.
class TableReader
{
public:
    // The markup and the style index are shared with parse, so the style indices this reader
    // writes into cells point into markup.styles.
    TableReader(ReportMarkup &markup, const StyleSheet &sheet, QHash<QString, int> &styleIndex)
        : m_markup(markup), m_sheet(sheet), m_styleIndex(styleIndex)
    {
    }

    // Called once the <table> start token has been read; reads up to the matching </table>. It
    // returns false on any token the row layout cannot set, such as a nested table, and at the end
    // of the text without </table>; the caller then rewinds and keeps the table as HTML.
    bool read(Tokenizer &tokens, const Token &open, MarkupTable &table)
    {
        const auto attributes = attributesOf(open.body);
        bool ok = false;
        const double border = attributes.value(QStringLiteral("border")).toDouble(&ok);
        // border="2" gives 1.5 points; a bare or unreadable border gives 0.75; no border gives 0.
        table.border = ok ? border * 0.75 : (attributes.contains(QStringLiteral("border")) ? 0.75 : 0);
        const double padding = attributes.value(QStringLiteral("cellpadding")).toDouble(&ok);
        if (ok)
            table.padding = padding * 0.75;
        table.widthPercent = 0;
        lengthOf(attributes.value(QStringLiteral("width")), table.widthPercent, table.widthPoints);
        // The table style starts from the body style, then takes the table rules of the
        // stylesheet, then the inline style, which is applied last and so wins.
        m_tableStyle = m_markup.bodyStyle;
        m_sheet.apply(m_tableStyle, QStringLiteral("table"), attributes.value(QStringLiteral("class")));
        StyleSheet::applyDeclarations(m_tableStyle, attributes.value(QStringLiteral("style")));
        m_table = &table;

        while (!tokens.atEnd()) {
            const Token t = tokens.next();
            switch (t.kind) {
            case Token::Comment:
                // The layout marks rows with <!--group--> and <!--group-end-->; the flag goes on
                // the next row opened and is then cleared.
                if (t.body == u"group")
                    m_keepNext = true;
                else if (t.body == u"group-end")
                    m_keepPrevious = true;
                break;
            case Token::Other:
                break;
            case Token::Text:
                // Whitespace between cells is ignored, but any other text outside a cell hands the
                // table to the HTML renderer.
                if (m_inCell)
                    appendText(t.body);
                else if (!t.body.trimmed().isEmpty())
                    return false;
                break;
            case Token::Start:
                if (!startTag(t))
                    return false;
                break;
            case Token::End:
                // Closing the open row here keeps the last row even when it has no </tr>.
                if (t.name == QLatin1String("table")) {
                    closeRow();
                    return true;
                }
                if (!endTag(t))
                    return false;
                break;
            }
        }
        return false;
    }

private:
    bool startTag(const Token &t)
    {
        const QString &name = t.name;
        if (name == QLatin1String("tr")) {
            // A <tr> without its </tr> is closed by the next <tr>.
            closeRow();
            // Rows repeat their attributes: set each kind once.
            int kind = 0;
            // Kinds are compared by raw attribute text, so class="a" and class='a' become two
            // kinds with equal styles.
            while (kind < m_rowKinds.size() && m_rowKinds.at(kind).attributes != t.body)
                ++kind;
            if (kind == m_rowKinds.size()) {
                const auto a = attributesOf(t.body);
                CellStyle style = m_tableStyle;
                m_sheet.apply(style, QStringLiteral("tr"), a.value(QStringLiteral("class")));
                applyAttributes(style, a);
                StyleSheet::applyDeclarations(style, a.value(QStringLiteral("style")));
                m_rowKinds.append({t.body.toString(), style});
            }
            m_rowKind = kind;
            m_rowStyle = m_rowKinds.at(kind).style;
            m_inRow = true;
            m_row = MarkupRow();
            m_row.keepWithNext = m_keepNext;
            m_row.keepWithPrevious = m_keepPrevious;
            m_keepNext = m_keepPrevious = false;
            return true;
        }
        if (name == QLatin1String("td") || name == QLatin1String("th")) {
            // A cell outside any row cannot be placed.
            if (!m_inRow)
                return false;
            closeCell();
            // Cells repeat their attributes row after row: set each kind once.
            const CellKind *known = nullptr;
            for (const CellKind &k : std::as_const(m_cellKinds)) {
                // The cache key is the row kind, the tag and the raw attributes; a hit reuses the
                // interned style, colspan and widths without reading the attributes again.
                if (k.rowKind == m_rowKind && k.name == name && k.attributes == t.body) {
                    known = &k;
                    break;
                }
            }
            if (known) {
                m_cell = MarkupCell();
                m_cell.style = known->style;
                m_cell.colspan = known->colspan;
                m_cell.widthPercent = known->widthPercent;
                m_cell.widthPoints = known->widthPoints;
                m_cellStyle = m_markup.styles.at(known->style);
                // m_headerCells stays true only while every cell of the row is a th; closeRow
                // reads it.
                m_headerCells = m_headerCells && name == QLatin1String("th");
                m_inCell = true;
                // The format stack starts with the cell's own weight and slant. m_space is set so
                // that leading whitespace in the cell is dropped.
                m_formats = {{m_cellStyle.bold, m_cellStyle.italic}};
                m_space = true;
                m_cell.text.reserve(32);
                return true;
            }
            const auto a = attributesOf(t.body);
            // A cell over several rows shifts the cells of the rows below it:
            // only the HTML renderer places them.
            if (a.value(QStringLiteral("rowspan"), QStringLiteral("1")).toInt() > 1)
                return false;
            CellStyle style = m_rowStyle;
            // The row's background is cleared so the check below can tell whether the cell set its
            // own; when it did not, the row's returns.
            style.background = QColor();
            if (name == QLatin1String("th")) {
                // A th is bold and centred by default, before its attributes and CSS, which can
                // still change both.
                style.bold = true;
                style.align = Qt::AlignHCenter;
            }
            // Unlike rows, a cell applies its attributes before the stylesheet rules, so a CSS
            // text-align beats an align attribute.
            applyAttributes(style, a);
            m_sheet.apply(style, name, a.value(QStringLiteral("class")));
            StyleSheet::applyDeclarations(style, a.value(QStringLiteral("style")));
            if (!style.background.isValid())
                style.background = m_rowStyle.background;
            m_cell = MarkupCell();
            m_cell.style = intern(style);
            m_cellStyle = style;
            // A colspan below 1 or one that is not a number gives 1.
            m_cell.colspan = qMax(1, a.value(QStringLiteral("colspan"), QStringLiteral("1")).toInt());
            lengthOf(a.value(QStringLiteral("width")), m_cell.widthPercent, m_cell.widthPoints);
            m_headerCells = m_headerCells && name == QLatin1String("th");
            m_inCell = true;
            m_formats = {{style.bold, style.italic}};
            m_space = true;
            // Few kinds make a table; a layout with many more is read without the shortcut.
            if (m_cellKinds.size() < 64)
                m_cellKinds.append({m_rowKind, name, t.body.toString(), m_cell.style, m_cell.colspan, m_cell.widthPercent,
                                    m_cell.widthPoints});
            return true;
        }
        // Rows inside thead go to the table's header; tbody or tfoot ends the head.
        if (name == QLatin1String("thead")) {
            m_inHead = true;
            return true;
        }
        if (name == QLatin1String("tbody") || name == QLatin1String("tfoot")) {
            m_inHead = false;
            return true;
        }
        // Any other tag outside a cell, such as a caption, hands the table to the HTML renderer.
        if (!m_inCell)
            return false;
        if (name == QLatin1String("br")) {
            // A line break trims trailing spaces, then sets m_space so the next line does not
            // start with a space.
            while (m_cell.text.endsWith(QLatin1Char(' ')))
                m_cell.text.chop(1);
            m_cell.text += QLatin1Char('\n');
            m_space = true;
            return true;
        }
        if (name == QLatin1String("a")) {
            const auto a = attributesOf(t.body);
            // The first anchor in a row, taken from name or else id, marks the row, for example <a
            // name="g3">.
            const QString anchor = a.value(QStringLiteral("name"), a.value(QStringLiteral("id")));
            if (!anchor.isEmpty() && m_row.anchor.isEmpty())
                m_row.anchor = anchor;
            return true;
        }
        // b, i, span and font push a (bold, italic) pair on m_formats; the matching end tag pops
        // it.
        auto format = m_formats.last();
        if (name == QLatin1String("b") || name == QLatin1String("strong")) {
            format.first = true;
        } else if (name == QLatin1String("i") || name == QLatin1String("em")) {
            format.second = true;
        } else if (name == QLatin1String("span") || name == QLatin1String("font")) {
            const auto a = attributesOf(t.body);
            CellStyle inner = m_cellStyle;
            inner.bold = format.first;
            inner.italic = format.second;
            m_sheet.apply(inner, name, a.value(QStringLiteral("class")));
            StyleSheet::applyDeclarations(inner, a.value(QStringLiteral("style")));
            // A span that changes more than weight and slant needs the HTML renderer.
            if (inner.pointSize != m_cellStyle.pointSize || inner.family != m_cellStyle.family || inner.color != m_cellStyle.color)
                return false;
            // Only the span's resulting bold and italic are kept; its other properties match the
            // cell's, as the check above requires.
            format = {inner.bold, inner.italic};
        } else {
            return false;
        }
        // A self-closing tag pushes nothing, since no end tag will pop it.
        if (!t.selfClosing)
            m_formats.append(format);
        return true;
    }

    bool endTag(const Token &t)
    {
        const QString &name = t.name;
        if (name == QLatin1String("td") || name == QLatin1String("th")) {
            closeCell();
            return true;
        }
        if (name == QLatin1String("tr")) {
            closeRow();
            return true;
        }
        if (name == QLatin1String("thead")) {
            m_inHead = false;
            return true;
        }
        if (name == QLatin1String("tbody") || name == QLatin1String("tfoot") || name == QLatin1String("a")
            || name == QLatin1String("br"))
            return true;
        if (name == QLatin1String("b") || name == QLatin1String("strong") || name == QLatin1String("i")
            || name == QLatin1String("em") || name == QLatin1String("span") || name == QLatin1String("font")) {
            // The bottom entry, the cell's own format, is never popped, so an extra </b> cannot
            // empty the stack.
            if (m_formats.size() > 1)
                m_formats.removeLast();
            return true;
        }
        // Any other end tag, such as </div>, hands the table to the HTML renderer.
        return false;
    }

    void applyAttributes(CellStyle &style, const QHash<QString, QString> &a)
    {
        // Only align, bgcolor and nowrap are read; an align value not listed, or a bgcolor QColor
        // cannot read, leaves the style as it was.
        const QString align = a.value(QStringLiteral("align")).toLower();
        if (align == QLatin1String("right"))
            style.align = Qt::AlignRight;
        else if (align == QLatin1String("center"))
            style.align = Qt::AlignHCenter;
        else if (align == QLatin1String("left"))
            style.align = Qt::AlignLeft;
        const QColor background = QColor::fromString(a.value(QStringLiteral("bgcolor")));
        if (background.isValid())
            style.background = background;
        if (a.contains(QStringLiteral("nowrap")))
            style.noWrap = true;
    }

    // Collapses each run of whitespace into one space. m_space carries across tokens and tags, so
    // "a <b> b</b>" gives "a b". A run is recorded only when its weight or slant differs from the
    // cell's own, with its start and length in the cell text.
    void appendText(QStringView raw)
    {
        // Text is decoded only when it holds an &; otherwise the raw view is used with no copy.
        const QString decoded = raw.contains(QLatin1Char('&')) ? decodeEntities(raw) : QString();
        const QStringView text = decoded.isNull() ? raw : QStringView(decoded);
        const auto format = m_formats.last();
        const qsizetype before = m_cell.text.size();
        m_cell.text.reserve(before + text.size());
        for (const QChar c : text) {
            if (isSpace(c)) {
                if (!m_space)
                    m_cell.text += QLatin1Char(' ');
                m_space = true;
            } else {
                m_cell.text += c;
                m_space = false;
            }
        }
        const qsizetype added = m_cell.text.size() - before;
        if (added > 0 && (format.first != m_cellStyle.bold || format.second != m_cellStyle.italic))
            m_cell.runs.append({int(before), int(added), format.first, format.second});
    }

    // Trailing spaces are trimmed, then runs are clamped to the trimmed text: "Total " with run
    // (0, 6) becomes "Total" with run (0, 5).
    void closeCell()
    {
        if (!m_inCell)
            return;
        while (m_cell.text.endsWith(QLatin1Char(' ')))
            m_cell.text.chop(1);
        for (TextRun &run : m_cell.runs)
            run.length = qMax(0, qMin(run.length, int(m_cell.text.size()) - run.start));
        m_row.cells.append(m_cell);
        m_inCell = false;
    }

    void closeRow()
    {
        closeCell();
        if (!m_inRow)
            return;
        m_inRow = false;
        // A row is a header when it sits in thead, or when it is the table's first row, has cells
        // and all of them were th.
        const bool header = m_inHead || (m_headerCells && m_table->rows.isEmpty() && !m_row.cells.isEmpty());
        if (header)
            m_table->header.append(m_row);
        else
            m_table->rows.append(m_row);
        // Reset so the next row starts as a candidate header again.
        m_headerCells = true;
    }

    int intern(const CellStyle &s)
    {
        // The key joins the style fields, so equal styles share one entry in markup.styles and
        // cells compare their styles by index.
        const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                                .arg(s.family).arg(s.pointSize).arg(int(s.bold) + 2 * int(s.italic) + 4 * int(s.noWrap))
                                .arg(s.color.name(QColor::HexArgb), s.background.isValid() ? s.background.name(QColor::HexArgb) : QString())
                                .arg(int(s.align)).arg(0).arg(0);
        const auto it = m_styleIndex.constFind(key);
        if (it != m_styleIndex.constEnd())
            return *it;
        m_markup.styles.append(s);
        const int index = int(m_markup.styles.size() - 1);
        m_styleIndex.insert(key, index);
        return index;
    }

    ReportMarkup &m_markup;
    const StyleSheet &m_sheet;
    QHash<QString, int> &m_styleIndex;
    MarkupTable *m_table = nullptr;
    CellStyle m_tableStyle;
    CellStyle m_rowStyle;
    CellStyle m_cellStyle;
    MarkupRow m_row;
    MarkupCell m_cell;
    // A stack of (bold, italic) pairs whose bottom entry is the cell's own format.
    QList<QPair<bool, bool>> m_formats;
    struct CellKind
    {
        int rowKind;
        QString name;
        QString attributes;
        int style;
        int colspan;
        double widthPercent;
        double widthPoints;
    };
    QList<CellKind> m_cellKinds;
    struct RowKind
    {
        QString attributes;
        CellStyle style;
    };
    QList<RowKind> m_rowKinds;
    int m_rowKind = 0;
    bool m_inRow = false;
    bool m_inCell = false;
    bool m_inHead = false;
    bool m_headerCells = true;
    bool m_space = true;
    bool m_keepNext = false;
    bool m_keepPrevious = false;
};

// An img or hr counts as content without any text; otherwise any character outside a tag that is
// not whitespace does, an entity such as &nbsp; included. Blocks without content are dropped.
bool hasContent(const QString &html)
{
    if (html.contains(QLatin1String("<img"), Qt::CaseInsensitive) || html.contains(QLatin1String("<hr"), Qt::CaseInsensitive))
        return true;
    bool inTag = false;
    for (const QChar c : html) {
        if (c == QLatin1Char('<'))
            inTag = true;
        else if (c == QLatin1Char('>'))
            inTag = false;
        else if (!inTag && !isSpace(c))
            return true;
    }
    return false;
}

// The text comes from a QTextDocument given the same stylesheet, so it reads as the HTML renderer
// lays the block out.
QString htmlPlainText(const QString &html, const QString &css)
{
    QTextDocument document;
    document.setDefaultStyleSheet(css);
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

std::shared_ptr<const ReportMarkup> ReportMarkup::parse(const QString &html, const QString &sharedStyleSheet)
{
    auto markup = std::make_shared<ReportMarkup>();
    // The layout's own style blocks come after the shared stylesheet, so they win.
    QString css = sharedStyleSheet;
    {
        // This pass only gathers style contents; the splitting below starts a fresh tokenizer from
        // the beginning.
        Tokenizer scan(html);
        while (!scan.atEnd()) {
            const Token t = scan.next();
            if (t.kind == Token::Start && t.name == QLatin1String("style"))
                css += QLatin1Char('\n') + scan.rawUntilEnd(QStringLiteral("style")).toString();
        }
    }
    markup->styleSheet = css;
    StyleSheet sheet;
    sheet.add(css);
    // The body starts at 9 points, so a stylesheet without body rules still gives a size.
    markup->bodyStyle.pointSize = 9;
    sheet.apply(markup->bodyStyle, QStringLiteral("body"), QString());
    QHash<QString, int> styleIndex;

    QString current;
    QStringList open;
    // HTML blocks carry table index -1; a block with no content is dropped.
    auto flush = [&] {
        if (hasContent(current))
            markup->blocks.append({MarkupBlock::Html, current, -1});
        current.clear();
    };

    Tokenizer tokens(html);
    while (!tokens.atEnd()) {
        const Token t = tokens.next();
        // raw is the token's exact source text, so kept HTML is copied unchanged.
        const QStringView raw = QStringView(html).mid(t.begin, t.end - t.begin);
        if (t.kind == Token::Start) {
            // The contents of style, script and title are skipped whole; the style contents were
            // already gathered above.
            if (t.name == QLatin1String("style") || t.name == QLatin1String("script") || t.name == QLatin1String("title")) {
                tokens.rawUntilEnd(t.name);
                continue;
            }
            // These tags are left out, so each HTML block is a body fragment.
            if (t.name == QLatin1String("html") || t.name == QLatin1String("head") || t.name == QLatin1String("body")
                || t.name == QLatin1String("meta") || t.name == QLatin1String("link"))
                continue;
            if (t.name == QLatin1String("table")) {
                // A table ends an open paragraph, as in any browser.
                while (!open.isEmpty() && open.last() == QLatin1String("p")) {
                    current += QStringLiteral("</p>");
                    open.removeLast();
                }
                // Only a table inside no open element is read as rows; inside a div, for example,
                // it stays HTML.
                if (open.isEmpty()) {
                    MarkupTable table;
                    TableReader reader(*markup, sheet, styleIndex);
                    // On success the HTML gathered so far becomes its own block, followed by a
                    // Table block. On failure the tokens are rewound to just past the <table> tag,
                    // which then falls through to be pushed and copied as HTML, and the table's
                    // contents are read as HTML too.
                    if (reader.read(tokens, t, table)) {
                        flush();
                        markup->tables.append(table);
                        markup->blocks.append({MarkupBlock::Table, QString(), int(markup->tables.size() - 1)});
                        continue;
                    }
                    // Read again as HTML from the table's start.
                    tokens.seek(t.end);
                }
            }
            // Void and self-closing tags are not pushed, since no end tag will pop them.
            if (!t.selfClosing && !isVoid(t.name))
                open.append(t.name);
        } else if (t.kind == Token::End) {
            if (t.name == QLatin1String("html") || t.name == QLatin1String("head") || t.name == QLatin1String("body"))
                continue;
            // An end tag closes its last open match and anything opened inside it; an end tag
            // without a match leaves the stack as it is.
            const qsizetype at = open.lastIndexOf(t.name);
            if (at >= 0)
                open.resize(at);
        }
        current += raw;
    }
    flush();
    return markup;
}

// HTML blocks give their rendered text; tables give one line per cell, header rows first, with
// no-break spaces turned into spaces. Blocks are joined by newlines.
QString ReportMarkup::plainText() const
{
    QStringList parts;
    for (const MarkupBlock &block : blocks) {
        if (block.kind == MarkupBlock::Html) {
            parts << htmlPlainText(block.html, styleSheet);
            continue;
        }
        const MarkupTable &table = tables.at(block.table);
        QStringList cells;
        for (const auto *rows : {&table.header, &table.rows}) {
            for (const MarkupRow &row : *rows) {
                for (const MarkupCell &cell : row.cells)
                    cells << QString(cell.text).replace(QChar(QChar::Nbsp), QLatin1Char(' '));
            }
        }
        parts << cells.join(QLatin1Char('\n'));
    }
    return parts.join(QLatin1Char('\n'));
}

// Counts the body rows of the tables read as rows; header rows and tables left as HTML are not
// counted.
int ReportMarkup::rowCount() const
{
    int n = 0;
    for (const MarkupTable &t : tables)
        n += int(t.rows.size());
    return n;
}

} // namespace reportengine
