/*
 * Lays out a report's markup blocks on pages of a fixed content size and paints them. HTML blocks
 * are laid out by cached QTextDocuments on a 72-dpi device. Tables get their column widths once in
 * startTable, then continueTable places their rows one at a time, repeating the header on each new
 * page. layoutSome does a bounded amount of work per call and resumes from m_block and m_row,
 * where m_row is -1 between tables. Each page is a list of pieces (block, y, height, slice top,
 * first and last row) that paintPage replays. Table text is gathered into glyph batches per face
 * and colour, which flushGlyphs draws.
 */
#include "reportengine/PageLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <limits>
#include <numeric>

namespace reportengine {

namespace {

// HTML blocks are laid out on a device of 72 dots per inch, so that their
// pixels are the page's points.
QPaintDevice *pointDevice()
{
    // Built once on first call and shared. 72 / 0.0254 gives about 2835 dots per metre, which is
    // 72 dots per inch.
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(72 / 0.0254);
        i.setDotsPerMeterX(dotsPerMeter);
        i.setDotsPerMeterY(dotsPerMeter);
        return i;
    }();
    return &image;
}

const QColor borderColor(0x60, 0x60, 0x60);

// When the columns' longest words together are wider than the page, the
// longest give way first (they break inside their cells), down to a common
// width that fits, so short words and unwrapped texts keep their lines.
void fitLongestWords(QList<double> &minimum, const QList<double> &unbreakable, double available)
{
    // The table's least width when each column's minimum is capped at cap, but never below what
    // its unwrapped text needs whole.
    auto total = [&](double cap) {
        double sum = 0;
        for (int c = 0; c < minimum.size(); ++c)
            sum += qMax(unbreakable[c], qMin(minimum[c], cap));
        return sum;
    };
    // Already fits with no cap: the minimums stay as they are.
    if (total(std::numeric_limits<double>::max()) <= available)
        return;
    // Bisection between 0 and the widest minimum: each step halves the interval, and fits keeps
    // the largest cap found to fit. Example: minimums 300 and 200 with available 400 converge to a
    // cap of 200, giving 200 + 200.
    double fits = 0, wide = *std::max_element(minimum.begin(), minimum.end());
    for (int step = 0; step < 50; ++step) {
        const double cap = (fits + wide) / 2;
        (total(cap) <= available ? fits : wide) = cap;
    }
    // When the unbreakable widths alone exceed the page, fits tends to 0 and each column falls to
    // its unbreakable width.
    for (int c = 0; c < minimum.size(); ++c)
        minimum[c] = qMax(unbreakable[c], qMin(minimum[c], fits));
}

} // namespace

// Opening the first page here keeps m_pages.last() valid for every later placement.
PageLayout::PageLayout(std::shared_ptr<const ReportMarkup> markup, QSizeF content)
    : m_markup(std::move(markup)), m_content(content)
{
    newPage();
}

PageLayout::~PageLayout() = default;

void PageLayout::newPage()
{
    m_pages.append(QList<Piece>());
    m_y = 0;
}

// Work is counted as 20 units per HTML block and 1 per table row placed. A table cut off by the
// budget keeps m_row, so the next call resumes at that row. Returns true once every block has been
// placed.
bool PageLayout::layoutSome(int budget)
{
    while (!m_complete && budget > 0) {
        if (m_block >= m_markup->blocks.size()) {
            m_complete = true;
            // A report that ends exactly at a page's foot leaves no blank page behind.
            if (m_pages.size() > 1 && m_pages.last().isEmpty())
                m_pages.removeLast();
            break;
        }
        const MarkupBlock &block = m_markup->blocks.at(m_block);
        if (block.kind == MarkupBlock::Html) {
            layoutHtml(m_block);
            ++m_block;
            budget -= 20;
            continue;
        }
        // A negative m_row means the table at m_block is not started: startTable computes its
        // geometry and places the header piece.
        if (m_row < 0)
            startTable(m_block);
        // Only a finished table moves on to the next block and resets m_row; otherwise the budget
        // ran out mid-table.
        if (continueTable(budget)) {
            m_row = -1;
            ++m_block;
        }
    }
    return m_complete;
}

void PageLayout::layoutAll()
{
    // The large budget makes each call do a lot of work; the loop repeats until layout is
    // complete.
    while (!layoutSome(1 << 20)) {
    }
}

QTextDocument &PageLayout::htmlDocument(int block)
{
    // Documents are built lazily per block index and kept, so layout and painting measure the same
    // document.
    auto &slot = m_documents[block];
    if (!slot) {
        slot = std::make_shared<QTextDocument>();
        slot->documentLayout()->setPaintDevice(pointDevice());
        slot->setDocumentMargin(0);
        QFont font(m_markup->bodyStyle.family);
        font.setPointSizeF(m_markup->bodyStyle.pointSize);
        slot->setDefaultFont(font);
        slot->setDefaultStyleSheet(m_markup->styleSheet);
        // A word wider than its cell breaks inside it, as in the row tables.
        QTextOption option = slot->defaultTextOption();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        slot->setDefaultTextOption(option);
        slot->setHtml(m_markup->blocks.at(block).html);
        // The width fixes where lines wrap; the document's height then follows from it.
        slot->setTextWidth(m_content.width());
    }
    return *slot;
}

void PageLayout::layoutHtml(int block)
{
    const double pageHeight = m_content.height();
    QTextDocument &document = htmlDocument(block);
    const double height = document.size().height();
    // A block that fits on one page is kept whole. It starts a new page only if the current page
    // has content and it would cross the foot. For example, with page 700 and m_y 500, a block of
    // 300 goes to a new page at y 0.
    if (height <= pageHeight) {
        if (m_y > 0 && m_y + height > pageHeight)
            newPage();
        m_pages.last().append({block, m_y, height, 0, 0, 0});
        m_y += height;
        return;
    }
    // Taller than a page: the renderer cuts it into pages between lines.
    if (m_y > 0)
        newPage();
    document.setPageSize(QSizeF(m_content.width(), pageHeight));
    const double end = document.documentLayout()->blockBoundingRect(document.lastBlock()).bottom();
    // Slices start every pageHeight and the last is shorter: with end 1500 and page 700, they
    // start at 0, 700 and 1400, and the last is 100 high.
    for (double top = 0; top < end; top += pageHeight) {
        if (top > 0)
            newPage();
        const double slice = qMin(pageHeight, end - top);
        m_pages.last().append({block, 0, slice, top, 0, 0});
        // m_y ends at the last slice's height, so following blocks go below it on the final page.
        m_y = slice;
    }
}

void PageLayout::startTable(int block)
{
    const int tableIndex = m_markup->blocks.at(block).table;
    const MarkupTable &table = m_markup->tables.at(tableIndex);
    TableGeometry &g = m_geometry[tableIndex];

    // The column count is the widest row, counting colspans, across header and body.
    int columns = 0;
    for (const auto *rows : {&table.header, &table.rows}) {
        for (const MarkupRow &row : *rows) {
            int n = 0;
            for (const MarkupCell &cell : row.cells)
                n += cell.colspan;
            columns = qMax(columns, n);
        }
    }
    // Padding on both sides plus one border width is added to every measured width, and it is the
    // starting minimum and maximum of each column.
    const double extra = 2 * table.padding + table.border;
    // declared holds -1 for none, a width in points when it is 0 or more, and -2 - percent for a
    // percentage. For example, 25% is stored as -27.
    QList<double> declared(columns, -1), minimum(columns, extra), maximum(columns, extra);
    QList<double> unbreakable(columns, extra); // what an unwrapped text needs whole
    const double available = m_content.width();
    // A percentage (capped at 100) or a point width (capped at the page) wins; -1 means the width
    // comes from the contents further down.
    g.tableWidth = table.widthPercent > 0 ? available * qMin(100.0, table.widthPercent) / 100
                   : table.widthPoints > 0 ? qMin(available, table.widthPoints)
                                           : -1;
    for (const auto *rows : {&table.header, &table.rows}) {
        for (const MarkupRow &row : *rows) {
            int c = 0;
            for (const MarkupCell &cell : row.cells) {
                if (c >= columns)
                    break;
                // Only single-column cells measure columns; a spanning cell just advances c.
                if (cell.colspan == 1) {
                    // The first single-column cell that declares a width sets it for the column;
                    // later declarations are ignored.
                    if (declared[c] < 0 && (cell.widthPercent > 0 || cell.widthPoints > 0))
                        declared[c] = cell.widthPercent > 0 ? -2 - cell.widthPercent : cell.widthPoints;
                    const CellStyle &style = m_markup->styles.at(cell.style);
                    // A text no wider than what the column already needs cannot widen it.
                    const double whole = cell.runs.isEmpty() && !cell.text.contains(QLatin1Char('\n'))
                                             ? m_shaper.face(style).width(cell.text) + extra
                                             : -1;
                    if (whole >= 0 && whole <= minimum[c]) {
                        maximum[c] = qMax(maximum[c], whole);
                        if (style.noWrap)
                            unbreakable[c] = qMax(unbreakable[c], whole);
                    } else {
                        // Rich runs, a line break, or a text wider than the current minimum go to
                        // the shaper. Its widest line feeds the maximum, and its narrowest
                        // wrapping feeds the minimum.
                        double widest = 0, narrowest = 0;
                        m_shaper.cellWidths(cell, style, widest, narrowest);
                        maximum[c] = qMax(maximum[c], widest + extra);
                        minimum[c] = qMax(minimum[c], narrowest + extra);
                        if (style.noWrap)
                            unbreakable[c] = qMax(unbreakable[c], narrowest + extra);
                    }
                }
                c += cell.colspan;
            }
        }
    }
    if (g.tableWidth < 0)
        g.tableWidth = qMin(available, std::accumulate(maximum.begin(), maximum.end(), 0.0));
    fitLongestWords(minimum, unbreakable, available);

    // Declared widths first, the rest shared by what the columns hold; then
    // every column at least as wide as its longest word (or unwrapped text),
    // as far as the page allows.
    QList<double> width(columns, 0);
    // Declared columns take their widths first. The rest is shared among undeclared columns by
    // their maximum, or evenly when those sum to zero. Example: a 400 table with one 25% column
    // (100) and free maximums 100 and 200 splits the remaining 300 into 100 and 200.
    double declaredTotal = 0, freeMaximum = 0;
    for (int c = 0; c < columns; ++c) {
        if (declared[c] <= -2)
            width[c] = g.tableWidth * (-declared[c] - 2) / 100;
        else if (declared[c] >= 0)
            width[c] = declared[c];
        declaredTotal += width[c];
        if (declared[c] == -1)
            freeMaximum += maximum[c];
    }
    const double rest = qMax(0.0, g.tableWidth - declaredTotal);
    int freeColumns = 0;
    for (int c = 0; c < columns; ++c)
        freeColumns += declared[c] == -1 ? 1 : 0;
    for (int c = 0; c < columns; ++c) {
        if (declared[c] == -1)
            width[c] = freeMaximum > 0 ? rest * maximum[c] / freeMaximum : rest / qMax(1, freeColumns);
    }
    double total = std::accumulate(width.begin(), width.end(), 0.0);
    // Rescaled when the declared widths overshoot or no free column absorbs the rest. For example,
    // two 60% columns in a 400 table, 240 each, become 200 each.
    if (total > 0 && qAbs(total - g.tableWidth) > 0.01) {
        for (double &w : width)
            w *= g.tableWidth / total;
    }
    double deficit = 0, slack = 0;
    for (int c = 0; c < columns; ++c) {
        if (width[c] < minimum[c])
            deficit += minimum[c] - width[c];
        else
            slack += width[c] - minimum[c];
    }
    if (deficit > 0) {
        // Columns below their minimum are raised to it, and the others give back the same share of
        // their excess. Example: deficit 30 and slack 120 give a share of 0.25, so a column 40
        // above its minimum loses 10. The cap at 1 stops any column going below its minimum.
        const double share = slack > 0 ? qMin(1.0, deficit / slack) : 0;
        for (int c = 0; c < columns; ++c)
            width[c] = width[c] < minimum[c] ? minimum[c] : width[c] - (width[c] - minimum[c]) * share;
        total = std::accumulate(width.begin(), width.end(), 0.0);
        // If the minimums together exceed the page, every column is scaled to fit, even below its
        // minimum.
        if (total > available) {
            for (double &w : width)
                w *= available / total;
        }
    }
    g.width = width;
    g.left.resize(columns);
    double x = 0;
    for (int c = 0; c < columns; ++c) {
        g.left[c] = x;
        x += width[c];
    }
    // The final table width is the sum of the widths, which can differ from the target after
    // minimums were raised.
    g.tableWidth = x;
    // -1 marks a row not yet measured; rowHeightAt fills these in on demand.
    g.rowHeight = QList<float>(table.rows.size(), -1.0f);
    g.headerHeight = 0;
    for (const MarkupRow &row : table.header)
        g.headerHeight += rowHeight(table, g, row);
    // Anchored rows are recorded for anchorPosition.
    for (int r = 0; r < table.rows.size(); ++r) {
        if (!table.rows.at(r).anchor.isEmpty())
            m_anchorRows.insert(table.rows.at(r).anchor, {tableIndex, r});
    }

    // The heading rows go with the first row, on a new page if need be.
    const double first = table.rows.isEmpty() ? 0 : rowHeightAt(0);
    if (m_y > 0 && m_y + g.headerHeight + first > m_content.height())
        newPage();
    // The header piece starts with first and last at 0; continueTable extends last as rows are
    // placed.
    m_pages.last().append({block, m_y, g.headerHeight, 0, 0, 0});
    m_y += g.headerHeight;
    m_row = 0;
}

// Each cell's text is set in its spanned width minus the padding and border. The row takes the
// tallest cell's lines times that face's line height, plus padding and border. A row with no cells
// is one body line high.
double PageLayout::rowHeight(const MarkupTable &table, TableGeometry &g, const MarkupRow &row)
{
    const double extra = 2 * table.padding + table.border;
    double height = 0;
    int c = 0;
    const int columns = int(g.width.size());
    for (const MarkupCell &cell : row.cells) {
        if (c >= columns)
            break;
        const int span = qMin(cell.colspan, columns - c);
        double width = -extra;
        for (int k = c; k < c + span; ++k)
            width += g.width[k];
        const CellStyle &style = m_markup->styles.at(cell.style);
        const int lines = qMax(1, m_shaper.setCell(cell, style, width, nullptr));
        height = qMax(height, lines * m_shaper.face(style).lineHeight());
        c += span;
    }
    if (row.cells.isEmpty())
        height = m_shaper.face(m_markup->bodyStyle).lineHeight();
    return height + extra;
}

// Reads the table at m_block, so it serves only the table currently being laid out. The value is
// cached as a float.
double PageLayout::rowHeightAt(int row)
{
    const int tableIndex = m_markup->blocks.at(m_block).table;
    TableGeometry &g = m_geometry[tableIndex];
    float &h = g.rowHeight[row];
    if (h < 0) {
        const MarkupTable &table = m_markup->tables.at(tableIndex);
        h = float(rowHeight(table, g, table.rows.at(row)));
    }
    return h;
}

bool PageLayout::continueTable(int &budget)
{
    const int tableIndex = m_markup->blocks.at(m_block).table;
    const MarkupTable &table = m_markup->tables.at(tableIndex);
    const TableGeometry &g = m_geometry[tableIndex];
    const double pageHeight = m_content.height();
    const int rows = int(table.rows.size());
    while (m_row < rows && budget > 0) {
        const double height = rowHeightAt(m_row);
        Piece &piece = m_pages.last().last();
        // Breaks only when the current piece already holds a body row. A row taller than a page,
        // placed on a fresh piece, overflows rather than looping forever.
        if (m_y + height > pageHeight && piece.last > piece.first) {
            // Rows that belong together move to the next page together.
            int cut = m_row;
            // The cut moves back over tied rows but never reaches the piece's first row. Example:
            // piece first 10, m_row 14, row 13 keepWithNext gives cut 13, so rows 13 and 14 move
            // together.
            while (cut - 1 > piece.first && (table.rows.at(cut - 1).keepWithNext || table.rows.at(cut).keepWithPrevious))
                --cut;
            // The moved rows' heights leave the old piece; m_y needs no change, as newPage resets
            // it.
            for (int r = cut; r < m_row; ++r)
                piece.height -= rowHeightAt(r);
            piece.last = cut;
            newPage();
            // The new piece repeats the header with first = last = cut, and the loop then retries
            // row cut on it. Rows moved this way cost budget again.
            m_pages.last().append({m_block, 0, g.headerHeight, 0, cut, cut});
            m_y = g.headerHeight;
            m_row = cut;
            continue;
        }
        piece.last = m_row + 1;
        piece.height += height;
        m_y += height;
        ++m_row;
        --budget;
    }
    // Done once every row is placed.
    return m_row >= rows;
}

// Finds the piece of the anchor's table that holds the row. The y is the piece's top, plus the
// header, plus the rows before it in that piece. Returns -1 for an unknown anchor or a row not yet
// laid out.
QPair<int, double> PageLayout::anchorPosition(const QString &anchor) const
{
    const auto it = m_anchorRows.constFind(anchor);
    if (it == m_anchorRows.constEnd())
        return {-1, 0};
    const int tableIndex = it->first;
    const int row = it->second;
    const TableGeometry &g = m_geometry[tableIndex];
    for (int p = 0; p < m_pages.size(); ++p) {
        for (const Piece &piece : m_pages.at(p)) {
            const MarkupBlock &block = m_markup->blocks.at(piece.block);
            if (block.kind != MarkupBlock::Table || block.table != tableIndex || row < piece.first || row >= piece.last)
                continue;
            double y = piece.y + g.headerHeight;
            for (int r = piece.first; r < row; ++r)
                y += g.rowHeight.at(r);
            return {p, y};
        }
    }
    return {-1, 0};
}

void PageLayout::paintPage(QPainter &painter, int page)
{
    // A page out of range paints nothing.
    if (page < 0 || page >= m_pages.size())
        return;
    for (const Piece &piece : m_pages.at(page)) {
        const MarkupBlock &block = m_markup->blocks.at(piece.block);
        if (block.kind == MarkupBlock::Html) {
            QTextDocument &document = htmlDocument(piece.block);
            painter.save();
            // The translation puts the slice's top at the piece's y, and the clip hides the
            // document's lines outside the slice.
            painter.translate(0, piece.y - piece.sliceTop);
            const QRectF clip(0, piece.sliceTop, m_content.width(), piece.height);
            painter.setClipRect(clip, Qt::IntersectClip);
            document.drawContents(&painter, clip);
            painter.restore();
            continue;
        }
        const MarkupTable &table = m_markup->tables.at(block.table);
        TableGeometry &g = m_geometry[block.table];
        double y = piece.y;
        const bool bodyRows = piece.last > piece.first;
        // Header rows are painted again at the top of every piece. The bottom line goes under the
        // last row, or under the last header row when the piece has no body rows.
        for (int h = 0; h < table.header.size(); ++h) {
            const MarkupRow &row = table.header.at(h);
            const double height = rowHeight(table, g, row);
            paintRow(painter, table, g, row, y, height, !bodyRows && h == table.header.size() - 1);
            y += height;
        }
        for (int r = piece.first; r < piece.last; ++r) {
            const double height = g.rowHeight.at(r);
            paintRow(painter, table, g, table.rows.at(r), y, height, r == piece.last - 1);
            y += height;
        }
        // Glyphs are flushed after each table piece, so later HTML pieces paint over them in
        // order.
        flushGlyphs(painter);
    }
    flushGlyphs(painter);
}

void PageLayout::paintRow(QPainter &painter, const MarkupTable &table, const TableGeometry &g, const MarkupRow &row,
                          double y, double height, bool bottomLine)
{
    const int columns = int(g.width.size());
    // Text room is the width minus twice this inset, the same width rowHeight measured with, so
    // the lines match the stored height.
    const double inset = table.padding + table.border / 2;
    QVarLengthArray<QLineF, 16> lines;
    int c = 0;
    QList<SetLine> set;
    for (const MarkupCell &cell : row.cells) {
        if (c >= columns)
            break;
        const int span = qMin(cell.colspan, columns - c);
        const double x = g.left[c];
        double width = 0;
        for (int k = c; k < c + span; ++k)
            width += g.width[k];
        const CellStyle &style = m_markup->styles.at(cell.style);
        if (style.background.isValid())
            painter.fillRect(QRectF(x, y, width, height), style.background);
        // Each cell draws its left edge. The table's right edge and the row's top follow after the
        // loop, so the next row's top line is this row's bottom.
        if (table.border > 0)
            lines.append(QLineF(x, y, x, y + height));

        set.clear();
        m_shaper.setCell(cell, style, width - 2 * inset, &set);
        FontFace &cellFace = m_shaper.face(style);
        const double lineHeight = cellFace.lineHeight();
        // Lines are centred vertically: a 40-high row with two 14-high lines starts its text 6
        // below y.
        double top = y + (height - set.size() * lineHeight) / 2;
        for (const SetLine &line : std::as_const(set)) {
            const double room = width - 2 * inset;
            double left = x + inset;
            if (style.align & Qt::AlignRight)
                left += room - line.width;
            else if (style.align & Qt::AlignHCenter)
                left += (room - line.width) / 2;
            for (const Fragment &fragment : line.fragments) {
                FontFace &face = *fragment.face;
                // Returns the batch for this face and the style's colour, appending one if none
                // exists. The pointer is into m_batches, so an append can move it.
                const auto batchOf = [&](FontFace *glyphFace) {
                    for (GlyphBatch &b : m_batches) {
                        if (b.face == glyphFace && b.color == style.color)
                            return &b;
                    }
                    m_batches.append({glyphFace, style.color, {}, {}});
                    return &m_batches.last();
                };
                const FontFace::Shaped &shaped = face.shaped(fragment.text);
                // An empty faces list means every glyph uses the fragment's face, so the batch is
                // looked up once. Otherwise faces gives a face for each glyph.
                GlyphBatch *batch = shaped.faces.isEmpty() ? batchOf(&face) : nullptr;
                double gx = left + fragment.x;
                const double baseline = top + face.ascent();
                for (int i = 0; i < shaped.glyphs.size(); ++i) {
                    // Blanks draw nothing; leaving them out keeps the file small.
                    if (fragment.text.size() != shaped.glyphs.size() || fragment.text.at(i) != QLatin1Char(' ')) {
                        // A glyph of a fallback face goes into that face's run
                        // (found afresh: a new run may move the others).
                        GlyphBatch *target = shaped.faces.isEmpty() ? batch : batchOf(shaped.faces.at(i));
                        target->glyphs.append(shaped.glyphs.at(i));
                        target->positions.append(QPointF(gx, baseline));
                    }
                    // Skipped blanks still advance the pen.
                    gx += shaped.advances.at(i).x();
                }
            }
            top += lineHeight;
        }
        c += span;
    }
    // Border lines are drawn per row with one pen. Glyphs come later in flushGlyphs, so text lies
    // over backgrounds and borders.
    if (table.border > 0) {
        lines.append(QLineF(g.tableWidth, y, g.tableWidth, y + height));
        lines.append(QLineF(0, y, g.tableWidth, y));
        if (bottomLine)
            lines.append(QLineF(0, y + height, g.tableWidth, y + height));
        painter.save();
        painter.setPen(QPen(borderColor, table.border));
        painter.drawLines(lines.constData(), int(lines.size()));
        painter.restore();
    }
}

// Draws one QGlyphRun per non-empty batch, with absolute positions and the batch colour as pen,
// then empties the batches.
void PageLayout::flushGlyphs(QPainter &painter)
{
    if (m_batches.isEmpty())
        return;
    painter.save();
    for (const GlyphBatch &batch : std::as_const(m_batches)) {
        if (batch.glyphs.isEmpty())
            continue;
        QGlyphRun run;
        run.setRawFont(batch.face->raw());
        run.setGlyphIndexes(batch.glyphs);
        run.setPositions(batch.positions);
        painter.setPen(batch.color);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    painter.restore();
    m_batches.clear();
}

} // namespace reportengine
