#include "reportengine/TextShaper.h"

#include "reportengine/ReportMarkup.h"

#include <QFont>
#include <QFontDatabase>
#include <QMutex>
#include <QTextBoundaryFinder>

namespace reportengine {

namespace {

// The first installed family with a glyph for the character; empty when none
// has one. Asked once per character for the whole run.
QString familyWith(char32_t character)
{
    static QMutex mutex;
    static QHash<char32_t, QString> known;
    QMutexLocker lock(&mutex);
    const auto it = known.constFind(character);
    if (it != known.constEnd())
        return *it;
    QString found;
    for (const QString &family : QFontDatabase::families()) {
        if (QRawFont::fromFont(QFont(family)).supportsCharacter(character)) {
            found = family;
            break;
        }
    }
    known.insert(character, found);
    return found;
}

} // namespace

FontFace::FontFace(const QString &family, double pointSize, bool bold, bool italic)
    : m_family(family), m_pointSize(pointSize), m_bold(bold), m_italic(italic)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    m_raw = QRawFont::fromFont(font);
    // The page is measured in points, so a font's pixel is a point.
    m_raw.setPixelSize(pointSize);
    m_ascent = m_raw.ascent();
    m_lineHeight = m_raw.ascent() + m_raw.descent() + m_raw.leading();
    m_spaceWidth = width(QStringLiteral(" "));
}

const FontFace::Shaped &FontFace::shaped(const QString &text)
{
    const auto it = m_shaped.constFind(text);
    if (it != m_shaped.constEnd())
        return *it;
    // Names and numbers change on every row and are set again cheaply; a
    // small cache keeps what repeats (companies, times, remarks) at hand
    // without growing with the report.
    if (m_shaped.size() >= 4096)
        m_shaped.clear();
    Shaped s;
    s.glyphs = m_raw.glyphIndexesForString(text);
    if (!s.glyphs.contains(0u)) {
        s.advances = m_raw.advancesForGlyphIndexes(s.glyphs, QRawFont::SeparateAdvances);
    } else {
        // Characters this font lacks (a name in another script) are set in a
        // family that has them, as the paragraph renderer does.
        s.glyphs.clear();
        QString run;
        FontFace *runFace = this;
        for (qsizetype at = 0, next = 0; at < text.size(); at = next) {
            char32_t character = text.at(at).unicode();
            next = at + 1;
            if (text.at(at).isHighSurrogate() && next < text.size() && text.at(next).isLowSurrogate())
                character = QChar::surrogateToUcs4(text.at(at), text.at(next++));
            FontFace *face = this;
            if (!m_raw.supportsCharacter(character)) {
                if (FontFace *fallback = fallbackFor(character))
                    face = fallback;
            }
            if (face != runFace && !run.isEmpty()) {
                append(s, run, runFace);
                run.clear();
            }
            runFace = face;
            run += text.mid(at, next - at);
        }
        if (!run.isEmpty())
            append(s, run, runFace);
    }
    for (const QPointF &a : std::as_const(s.advances))
        s.width += a.x();
    return *m_shaped.insert(text, s);
}

void FontFace::append(Shaped &shaped, const QString &text, FontFace *face)
{
    const QList<quint32> glyphs = face->m_raw.glyphIndexesForString(text);
    shaped.glyphs += glyphs;
    shaped.advances += face->m_raw.advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances);
    shaped.faces += QList<FontFace *>(glyphs.size(), face);
}

FontFace *FontFace::fallbackFor(char32_t character)
{
    const QString family = familyWith(character);
    if (family.isEmpty())
        return nullptr;
    std::shared_ptr<FontFace> &face = m_fallbacks[family];
    if (!face)
        face = std::make_shared<FontFace>(family, m_pointSize, m_bold, m_italic);
    return face->m_raw.supportsCharacter(character) ? face.get() : nullptr;
}

FontFace &TextShaper::face(const CellStyle &style, bool bold, bool italic)
{
    // A report uses a handful of faces, asked for on every cell.
    for (const Face &f : m_faces) {
        if (f.pointSize == style.pointSize && f.bold == bold && f.italic == italic && f.family == style.family)
            return *f.face;
    }
    m_faces.append({style.family, style.pointSize, bold, italic,
                    std::make_shared<FontFace>(style.family, style.pointSize, bold, italic)});
    return *m_faces.last().face;
}

namespace {

struct Segment
{
    QStringView text;
    bool bold;
    bool italic;
};

// The cell's text cut where its formatting changes.
QVarLengthArray<Segment, 4> segmentsOf(const MarkupCell &cell, const CellStyle &style)
{
    QVarLengthArray<Segment, 4> segments;
    const QStringView text(cell.text);
    if (cell.runs.isEmpty()) {
        segments.append({text, style.bold, style.italic});
        return segments;
    }
    int at = 0;
    for (const TextRun &run : cell.runs) {
        if (run.start > at)
            segments.append({text.mid(at, run.start - at), style.bold, style.italic});
        if (run.length > 0)
            segments.append({text.mid(run.start, run.length), run.bold, run.italic});
        at = run.start + run.length;
    }
    if (at < text.size())
        segments.append({text.mid(at), style.bold, style.italic});
    return segments;
}

// How much of word's head fits in room, cut between the characters a reader
// sees (a letter keeps its accents); at least one when the line is empty, so
// that every line takes something.
qsizetype fittingHead(FontFace &face, const QString &word, double room, bool lineEmpty)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
    qsizetype fits = 0;
    double used = 0;
    for (qsizetype at = 0; at < word.size();) {
        qsizetype next = characters.toNextBoundary();
        if (next <= at)
            next = word.size();
        used += face.width(word.mid(at, next - at));
        if (used > room)
            return fits > 0 || !lineEmpty ? fits : next;
        fits = at = next;
    }
    return fits;
}

} // namespace

int TextShaper::setCell(const MarkupCell &cell, const CellStyle &style, double width, QList<SetLine> *lines)
{
    if (cell.text.isEmpty())
        return 0;
    // The usual cell: one plain line that fits.
    if (cell.runs.isEmpty() && !cell.text.contains(QLatin1Char('\n'))) {
        FontFace &f = face(style);
        const double w = f.width(cell.text);
        if (w <= width || width <= 0) {
            if (lines) {
                SetLine line;
                line.fragments.append({&f, cell.text, 0});
                line.width = w;
                lines->append(line);
            }
            return 1;
        }
    }
    int count = 0;
    SetLine line;
    bool lineOpen = false;
    bool hasWords = false;
    double x = 0;
    bool pendingSpace = false;
    FontFace *lastFace = nullptr;
    auto endLine = [&] {
        ++count;
        if (lines) {
            line.width = x;
            lines->append(line);
        }
        line = SetLine();
        x = 0;
        lineOpen = false;
        hasWords = false;
        pendingSpace = false;
    };
    for (const Segment &segment : segmentsOf(cell, style)) {
        FontFace &f = face(style, segment.bold, segment.italic);
        qsizetype start = 0;
        const QStringView text = segment.text;
        while (start <= text.size()) {
            qsizetype end = start;
            while (end < text.size() && text[end] != u' ' && text[end] != u'\n')
                ++end;
            if (end > start) {
                QString word = text.mid(start, end - start).toString();
                double w = f.width(word);
                const double space = pendingSpace && hasWords ? (lastFace ? lastFace->spaceWidth() : f.spaceWidth()) : 0;
                double left = x + space;
                if (hasWords && !style.noWrap && left + w > width) {
                    endLine();
                    left = 0;
                }
                // A word wider than the cell would run out of it: it breaks
                // where it reaches the cell's edge.
                while (width > 0 && left + w > width) {
                    const qsizetype head = fittingHead(f, word, width - left, !hasWords);
                    if (head >= word.size())
                        break; // it fits but for rounding
                    if (head > 0) {
                        const QString part = word.left(head);
                        if (lines)
                            line.fragments.append({&f, part, left});
                        x = left + f.width(part);
                    }
                    endLine();
                    left = 0;
                    word = word.mid(head);
                    w = f.width(word);
                }
                if (lines)
                    line.fragments.append({&f, word, left});
                x = left + w;
                lineOpen = true;
                hasWords = true;
                pendingSpace = false;
                lastFace = &f;
            }
            if (end >= text.size())
                break;
            if (text[end] == u'\n') {
                endLine();
                lineOpen = true; // a break starts a line even when nothing follows on it
            } else {
                pendingSpace = true;
            }
            start = end + 1;
        }
    }
    if (lineOpen)
        endLine();
    return count;
}

void TextShaper::cellWidths(const MarkupCell &cell, const CellStyle &style, double &widest, double &narrowest)
{
    widest = narrowest = 0;
    if (cell.text.isEmpty())
        return;
    if (cell.runs.isEmpty() && !cell.text.contains(QLatin1Char('\n'))) {
        FontFace &f = face(style);
        widest = f.width(cell.text);
        if (style.noWrap || !cell.text.contains(QLatin1Char(' '))) {
            narrowest = widest;
            return;
        }
        for (const QString &word : cell.text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            narrowest = qMax(narrowest, f.width(word));
        return;
    }
    QList<SetLine> lines;
    setCell(cell, style, 1e9, &lines);
    for (const SetLine &line : std::as_const(lines)) {
        widest = qMax(widest, line.width);
        for (const Fragment &fragment : line.fragments)
            narrowest = qMax(narrowest, fragment.face->width(fragment.text));
    }
    if (style.noWrap)
        narrowest = widest;
}

} // namespace reportengine
