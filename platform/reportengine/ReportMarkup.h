#pragma once

#include "reportengine/StyleSheet.h"

#include <QList>
#include <QString>
#include <memory>

namespace reportengine {

// A stretch of a cell's text set bold or italic; the rest takes the cell's style.
struct TextRun
{
    int start = 0;
    int length = 0;
    bool bold = false;
    bool italic = false;
};

struct MarkupCell
{
    QString text;           // whitespace collapsed; '\n' where the layout breaks the line
    QList<TextRun> runs;
    int style = 0;          // into ReportMarkup::styles
    int colspan = 1;
    double widthPercent = 0;
    double widthPoints = 0;
};

struct MarkupRow
{
    QList<MarkupCell> cells;
    QString anchor;               // the name of an <a name> in the row: where the group tree jumps
    bool keepWithNext = false;    // a group's heading: never the last row of a page
    bool keepWithPrevious = false; // a group's footing: never the first row of a page
};

struct MarkupTable
{
    QList<MarkupRow> header; // repeated at the top of every page the table runs over
    QList<MarkupRow> rows;
    double border = 0;       // points
    double padding = 1.5;    // points
    double widthPercent = 100;
    double widthPoints = 0;
};

// A piece of the report as laid out: HTML set by the rich-text renderer, or
// a table whose rows the page layout sets itself.
struct MarkupBlock
{
    enum Kind { Html, Table };
    Kind kind = Html;
    QString html;
    int table = -1; // into ReportMarkup::tables
};

// The filled layout read into blocks. Tables of plain rows (cells holding
// text, line breaks, bold, italic, spans and anchors) become row tables that
// the page layout sets quickly however long they are; anything else stays HTML.
class ReportMarkup
{
public:
    // The comments a layout may put between table rows to keep a group's
    // heading with its first row and its footing with its last row.
    static QString groupStartMarker() { return QStringLiteral("<!--group-->"); }
    static QString groupEndMarker() { return QStringLiteral("<!--group-end-->"); }

    static std::shared_ptr<const ReportMarkup> parse(const QString &html, const QString &sharedStyleSheet);

    QList<MarkupBlock> blocks;
    QList<MarkupTable> tables;
    QList<CellStyle> styles;
    QString styleSheet;      // the shared stylesheet and the layout's own, for the HTML blocks
    CellStyle bodyStyle;     // what the stylesheet gives the body

    // The text the report shows, a line per paragraph and per table cell.
    QString plainText() const;
    int rowCount() const;
};

} // namespace reportengine
