#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace testsupport {

// A word of a PDF as pdftotext reads it: its page (from 0), its box in points
// from the page's top left, and its text.
struct PdfWord
{
    int page = 0;
    QRectF box;
    QString text;
};

// Whether pdftotext (poppler-utils) is installed.
bool canReadPdf();

// The words of the PDF at path; empty when it cannot be read.
QList<PdfWord> pdfWords(const QString &path);

// Where a value of rare letters was printed, as the PDF holds it: its pieces
// (the words made of its letters alone) read line by line, which must make
// the value whole, each inside content and clear of every other word (a value
// run out of its cell covers its neighbour or leaves the page, and pdftotext
// drops what lies outside). Empty when so; else what is wrong.
QString misplacedValue(const QList<PdfWord> &words, const QString &value, const QRectF &content);

} // namespace testsupport
