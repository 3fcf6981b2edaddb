#pragma once

#include "reportengine/ReportMarkup.h"
#include "reportengine/TextShaper.h"

#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <memory>

class QPainter;
class QTextDocument;

namespace reportengine {

// The paper a report is laid out on, in points.
struct PageFormat
{
    QSizeF paper{612, 792}; // Letter
    QMarginsF margins{36, 36, 36, 36};
    QSizeF content() const
    {
        return {paper.width() - margins.left() - margins.right(), paper.height() - margins.top() - margins.bottom()};
    }
};

// Cuts a filled report into pages, a few rows at a time if asked, so that a
// window can show the first page while the rest is still being cut; every
// page is drawn on its own, so the cost grows with the rows and no more.
// A table's heading rows repeat on every page it runs over; a group's
// heading stays with its first row, its footing with its last.
class PageLayout
{
public:
    PageLayout(std::shared_ptr<const ReportMarkup> markup, QSizeF content);
    ~PageLayout();
    PageLayout(const PageLayout &) = delete;
    PageLayout &operator=(const PageLayout &) = delete;

    // Lays out about budget more rows; true once every page is known.
    bool layoutSome(int budget);
    void layoutAll();
    bool isComplete() const { return m_complete; }
    int pageCount() const { return int(m_pages.size()); }
    QSizeF contentSize() const { return m_content; }
    const ReportMarkup &markup() const { return *m_markup; }

    // Draws one page with the painter in points, the origin at the content's top left.
    void paintPage(QPainter &painter, int page);

    // Where the row holding the anchor begins: the page (-1 when not laid
    // out yet) and the height on it.
    QPair<int, double> anchorPosition(const QString &anchor) const;

    // Of one laid-out table piece: which rows are on which page (for tests and tools).
    struct Piece
    {
        int block = 0;
        double y = 0;
        double height = 0;
        // an HTML block: the part of it shown, from sliceTop down
        double sliceTop = 0;
        // a table: its rows first..last-1, below its heading rows
        int first = 0;
        int last = 0;
    };
    QList<Piece> pieces(int page) const { return m_pages.value(page); }

private:
    struct TableGeometry
    {
        QList<double> left;  // of each column
        QList<double> width;
        double tableWidth = 0;
        double headerHeight = 0;
        QList<float> rowHeight; // < 0: not measured yet
    };

    void layoutHtml(int block);
    void startTable(int block);
    bool continueTable(int &budget);
    void newPage();
    double rowHeight(const MarkupTable &table, TableGeometry &g, const MarkupRow &row);
    double rowHeightAt(int row);
    QTextDocument &htmlDocument(int block);
    void paintRow(QPainter &painter, const MarkupTable &table, const TableGeometry &g, const MarkupRow &row, double y,
                  double height, bool bottomLine);
    void flushGlyphs(QPainter &painter);

    std::shared_ptr<const ReportMarkup> m_markup;
    QSizeF m_content;
    TextShaper m_shaper;
    QList<QList<Piece>> m_pages;
    QHash<int, TableGeometry> m_geometry;        // by table
    QHash<int, std::shared_ptr<QTextDocument>> m_documents; // by block
    QHash<QString, QPair<int, int>> m_anchorRows; // anchor -> table, row

    // Where the layout stands.
    int m_block = 0;
    int m_row = -1; // the next row of the current table; -1 before it starts
    double m_y = 0;
    bool m_complete = false;

    // Glyphs gathered while drawing a page, one run per face and colour.
    struct GlyphBatch
    {
        FontFace *face = nullptr;
        QColor color;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    QList<GlyphBatch> m_batches;
};

} // namespace reportengine
