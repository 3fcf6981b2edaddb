/*
 * Reads a PDF's words with their boxes through the pdftotext command and checks where a value
 * landed. canReadPdf looks for the tool on the search path. pdfWords parses its -bbox XHTML output
 * into page-numbered word boxes. misplacedValue takes those words, gathers the ones made only of
 * the value's characters, rebuilds the value in reading order, and checks that each piece lies
 * within the content rectangle and overlaps no other word on its page.
 */
#include "support/PdfWords.h"

#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <algorithm>

namespace testsupport {

bool canReadPdf()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QList<PdfWord> pdfWords(const QString &path)
{
    QProcess process;
    // -bbox emits a box per word, and "-" sends the output to standard output.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // A start failure, a run past 30 seconds or a non-zero exit all give an empty list, the same
    // as a PDF with no words.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    QList<PdfWord> words;
    // This starts at -1 so that the first page element makes it 0.
    int page = -1;
    QXmlStreamReader xml(process.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            ++page;
        } else if (xml.name() == u"word") {
            const auto a = xml.attributes();
            const QPointF topLeft(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble());
            const QPointF bottomRight(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble());
            // readElementText consumes the word's text up to its end element; the page stays as
            // the last page seen.
            words.append({page, QRectF(topLeft, bottomRight), xml.readElementText()});
        }
    }
    return words;
}

QString misplacedValue(const QList<PdfWord> &words, const QString &value, const QRectF &content)
{
    // A word is a piece when every one of its characters is in this set. For the value "QXZ", the
    // word "ZQ" is a piece and "QA" is not.
    const QSet<QChar> letters(value.begin(), value.end());
    auto isPiece = [&](const PdfWord &w) {
        return !w.text.isEmpty() && std::all_of(w.text.begin(), w.text.end(), [&](QChar c) { return letters.contains(c); });
    };
    QList<PdfWord> pieces, others;
    for (const PdfWord &w : words)
        (isPiece(w) ? pieces : others).append(w);
    // Pieces are ordered by page, then by line (tops within 0.5 points count as one line), then
    // left to right. Tops of 100.2 and 100.5 are therefore ordered by left.
    std::sort(pieces.begin(), pieces.end(), [](const PdfWord &a, const PdfWord &b) {
        if (a.page != b.page)
            return a.page < b.page;
        if (qAbs(a.box.top() - b.box.top()) > 0.5)
            return a.box.top() < b.box.top();
        return a.box.left() < b.box.left();
    });
    QString printed;
    for (const PdfWord &p : std::as_const(pieces))
        printed += p.text;
    // Pieces are joined without spaces, so a value split into "QX" and "Z" still reads "QXZ". A
    // stray piece elsewhere breaks the match.
    if (printed != value)
        return QStringLiteral("printed \"%1\", not \"%2\"").arg(printed, value);

    // Boxes may touch by a hair where lines and cells meet.
    const double hair = 0.5;
    for (const PdfWord &p : std::as_const(pieces)) {
        if (!content.adjusted(-hair, -hair, hair, hair).contains(p.box))
            return QStringLiteral("the piece \"%1\" at (%2, %3)-(%4, %5) lies outside the page's content")
                .arg(p.text).arg(p.box.left()).arg(p.box.top()).arg(p.box.right()).arg(p.box.bottom());
        for (const PdfWord &o : std::as_const(others)) {
            const QRectF both = p.box.intersected(o.box);
            // Only words on the same page that overlap by more than half a point in both
            // directions count as covered.
            if (o.page == p.page && both.width() > hair && both.height() > hair)
                return QStringLiteral("the piece \"%1\" covers \"%2\"").arg(p.text, o.text);
        }
    }
    // An empty text means the value was printed whole and in place.
    return {};
}

} // namespace testsupport
