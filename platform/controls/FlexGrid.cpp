/*
 * Emulates an older grid on a QTableWidget, counting rows and columns in grid coordinates where a
 * fixed row and a fixed column are drawn by the horizontal and vertical headers and the corner
 * text is held apart. The grid keeps its own current cell and the far corner of the selection, and
 * every change made by code goes through moveTo, which raises LeaveCell before and EnterCell
 * after, while the installed selection model routes the view's own moves through userMove. A depth
 * counter marks changes the grid makes itself, so the view's current-index and selection updates
 * inside them raise no events and do not overwrite that state. Structure changes such as setting
 * fixed counts or loading a recordset rebuild the items while keeping the text in grid
 * coordinates.
 */
#include "controls/FlexGrid.h"

#include "runtime/Runtime.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <stdexcept>

namespace platform {

namespace {

constexpr int kTextPadding = 8;
// The starting width of the vertical header that draws the fixed column.
constexpr int kFixedColWidth = 20;

// Counts nested changes made by the grid itself, so that the view's own
// current-index updates inside them raise no events.
class Guard
{
public:
    explicit Guard(int &depth) : m_depth(depth) { ++m_depth; }
    ~Guard() { --m_depth; }

private:
    int &m_depth;
};

// A caption is padded with blanks to make room for its values: the column
// takes as many characters of a value as the caption holds, and a blank is
// narrower than the digits and capitals the values are written in.
int captionWidth(const QFontMetrics &metrics, const QString &caption)
{
    static const QString kValueCharacters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The average letter advance is rounded up by adding one less than the count before dividing:
    // with 26 letters, 260 pixels give 10 and 261 give 11.
    int perCharacter = (metrics.horizontalAdvance(kValueCharacters) + int(kValueCharacters.size()) - 1)
                       / int(kValueCharacters.size());
    for (char digit = '0'; digit <= '9'; ++digit)
        perCharacter = qMax(perCharacter, metrics.horizontalAdvance(QLatin1Char(digit)));
    // Example: with a widest digit of 10 pixels, the caption "Qty" asks for at least 3 * 10 = 30
    // pixels even when its own text is narrower.
    return qMax(metrics.horizontalAdvance(caption), perCharacter * int(caption.size()));
}

bool isNumber(const QVariant &value)
{
    // Only these types are right-aligned by default when a recordset is loaded.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

// Every change of the view's current index, by mouse, keyboard or Qt's own
// API, passes here first, so the grid can raise LeaveCell before it happens.
class FlexGrid::SelectionModel : public QItemSelectionModel
{
public:
    SelectionModel(QAbstractItemModel *model, FlexGrid *grid) : QItemSelectionModel(model, grid), m_grid(grid) {}

    void setCurrentIndex(const QModelIndex &index, QItemSelectionModel::SelectionFlags command) override
    {
        // Inside the grid's own changes the view's move goes straight through, with no events.
        if (m_grid->m_syncing) {
            QItemSelectionModel::setCurrentIndex(index, command);
            return;
        }
        // Any other move, by mouse, keyboard or the view's API, is recorded and announced by
        // userMove around the actual update.
        m_grid->userMove(index, command, [&] { QItemSelectionModel::setCurrentIndex(index, command); });
    }

private:
    FlexGrid *m_grid;
};

FlexGrid::FlexGrid(QWidget *parent) : QTableWidget(1, 1, parent)
{
    QItemSelectionModel *old = selectionModel();
    setSelectionModel(new SelectionModel(model(), this));
    // The old model is deleted only after the new one is set, since replacing it does not delete
    // it and the view must never be left without one.
    delete old;

    setEditTriggers(NoEditTriggers);
    // Tab leaves the grid instead of moving between cells.
    setTabKeyNavigation(false);
    setSelectionMode(ContiguousSelection);
    setSelectionBehavior(SelectItems);
    setVerticalScrollMode(ScrollPerItem);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setFixedWidth(kFixedColWidth);
    // One alignment slot per grid column, fixed column included.
    m_alignments.resize(Cols());
    ensureHeaderItems();
    applyHeaders();
    syncView();
}

void FlexGrid::setRows(int rows)
{
    if (rows < m_fixedRows)
        throw std::out_of_range("Invalid Row value");
    // The current row stays where it is unless it falls past the new end, where it moves to the
    // last row. Example: row 9 of 10 with setRows(5) lands on row 4.
    const int row = m_row < rows ? m_row : qMax(0, rows - 1);
    moveTo(row, m_col, [&] {
        // The resize runs inside moveTo's change, so the view's own index updates during it raise
        // no events.
        setRowCount(rows - m_fixedRows);
        ensureHeaderItems();
    });
}

void FlexGrid::setCols(int cols)
{
    if (cols < m_fixedCols)
        throw std::out_of_range("Invalid Column value");
    const int col = m_col < cols ? m_col : qMax(0, cols - 1);
    moveTo(m_row, col, [&] {
        setColumnCount(cols - m_fixedCols);
        m_alignments.resize(cols);
        ensureHeaderItems();
    });
}

void FlexGrid::setFixedRows(int rows)
{
    // A grid has only one header on each side, so at most one fixed row and one fixed column.
    if (rows < 0 || rows > 1 || rows > Rows())
        throw std::out_of_range("Invalid Row value");
    if (rows != m_fixedRows)
        restructure(rows, m_fixedCols);
}

void FlexGrid::setFixedCols(int cols)
{
    if (cols < 0 || cols > 1 || cols > Cols())
        throw std::out_of_range("Invalid Column value");
    if (cols != m_fixedCols)
        restructure(m_fixedRows, cols);
}

void FlexGrid::restructure(int fixedRows, int fixedCols)
{
    const int rows = Rows();
    const int cols = Cols();
    // The text is read in grid coordinates before clearing, because changing the fixed count
    // changes which item each cell lives in: with no fixed row, row 0 is data; with one, row 0 is
    // the header.
    QVector<QStringList> texts(rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            texts[r] << TextMatrix(r, c);
    }
    // The current cell is moved into the new data area and kept within the grid's size.
    const int row = qMin(qMax(m_row, fixedRows), qMax(0, rows - 1));
    const int col = qMin(qMax(m_col, fixedCols), qMax(0, cols - 1));
    moveTo(row, col, [&] {
        // clear() removes header items too, so they are recreated before the text goes back.
        clear();
        m_fixedRows = fixedRows;
        m_fixedCols = fixedCols;
        setRowCount(rows - fixedRows);
        setColumnCount(cols - fixedCols);
        ensureHeaderItems();
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                // Blank cells get no item.
                if (!texts[r][c].isEmpty())
                    setTextMatrix(r, c, texts[r][c]);
            }
        }
        applyHeaders();
    });
}

void FlexGrid::setRow(int row)
{
    if (row < 0 || row >= Rows())
        throw std::out_of_range("Invalid Row value");
    // resetSelection collapses the selection onto the current cell even when it does not move.
    moveTo(row, m_col, {}, true);
}

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= Cols())
        throw std::out_of_range("Invalid Column value");
    moveTo(m_row, col, {}, true);
}

void FlexGrid::setRowSel(int row)
{
    if (row < 0 || row >= Rows())
        throw std::out_of_range("Invalid Row value");
    // The selection spans from the current cell to this row; the current cell stays put.
    m_rowSel = row;
    reapplySelection();
}

void FlexGrid::setColSel(int col)
{
    if (col < 0 || col >= Cols())
        throw std::out_of_range("Invalid Column value");
    m_colSel = col;
    reapplySelection();
}

int FlexGrid::TopRow() const
{
    // A top row set before the grid was shown is reported as set, though not yet scrolled to.
    if (m_pendingTopRow >= 0)
        return m_pendingTopRow;
    if (rowCount() == 0)
        return m_fixedRows;
    const int top = rowAt(0);
    // rowAt gives -1 when no row lies at the top, which is read as the first data row.
    return (top < 0 ? 0 : top) + m_fixedRows;
}

void FlexGrid::setTopRow(int row)
{
    if (row < 0 || row >= Rows())
        throw std::out_of_range("Invalid Row value");
    // Fixed rows never scroll, so asking for one as top row does nothing.
    if (row < m_fixedRows)
        return;
    // Before the grid is laid out the scroll range is not known yet.
    m_pendingTopRow = row;
    // A hidden grid applies the top row when it is shown.
    if (isVisible())
        applyTopRow();
}

void FlexGrid::applyTopRow()
{
    if (m_pendingTopRow < 0)
        return;
    // Geometry is updated first, so the scroll bar's range already covers the rows.
    updateGeometries();
    // With per-item scrolling the scroll value counts data rows.
    verticalScrollBar()->setValue(m_pendingTopRow - m_fixedRows);
    m_pendingTopRow = -1;
}

void FlexGrid::showEvent(QShowEvent *event)
{
    QTableWidget::showEvent(event);
    applyTopRow();
}

void FlexGrid::checkCell(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
        throw std::out_of_range("Subscript out of range");
}

bool FlexGrid::isDataCell(int row, int col) const
{
    return row >= m_fixedRows && row < Rows() && col >= m_fixedCols && col < Cols();
}

QTableWidgetItem *FlexGrid::itemAt(int row, int col) const
{
    // The corner has no item; its text lives in m_corner.
    if (row < m_fixedRows && col < m_fixedCols)
        return nullptr;
    // A fixed-row cell is the horizontal header item of its column; a fixed-column cell is the
    // vertical header item of its row.
    if (row < m_fixedRows)
        return horizontalHeaderItem(col - m_fixedCols);
    if (col < m_fixedCols)
        return verticalHeaderItem(row - m_fixedRows);
    return item(row - m_fixedRows, col - m_fixedCols);
}

QTableWidgetItem *FlexGrid::ensureItem(int row, int col)
{
    if (QTableWidgetItem *existing = itemAt(row, col))
        return existing;
    auto *created = new QTableWidgetItem;
    created->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // value() gives no alignment for columns without one, leaving the item's default.
    if (const Qt::Alignment alignment = m_alignments.value(col))
        created->setTextAlignment(alignment);
    setItem(row - m_fixedRows, col - m_fixedCols, created);
    return created;
}

void FlexGrid::ensureHeaderItems()
{
    // Without items of their own the headers would show numbers.
    for (int c = 0; c < columnCount(); ++c) {
        if (!horizontalHeaderItem(c))
            setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    }
    for (int r = 0; r < rowCount(); ++r) {
        if (!verticalHeaderItem(r))
            setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    }
}

void FlexGrid::applyHeaders()
{
    // Each header shows only while there is a fixed row or column for it to draw.
    horizontalHeader()->setVisible(m_fixedRows > 0);
    verticalHeader()->setVisible(m_fixedCols > 0);
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    checkCell(row, col);
    if (row < m_fixedRows && col < m_fixedCols)
        return m_corner;
    const QTableWidgetItem *cell = itemAt(row, col);
    return cell ? cell->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    checkCell(row, col);
    if (row < m_fixedRows && col < m_fixedCols) {
        m_corner = text;
        return;
    }
    ensureItem(row, col)->setText(text);
}

void FlexGrid::setFormatString(const QString &format)
{
    m_formatString = format;
    // Only the text before the first ';' is read, one '|'-separated entry per column, each
    // optionally prefixed by '<', '^' or '>'. Example: "<Name|>Qty" makes two columns, the second
    // right-aligned with caption "Qty".
    const QStringList columns = format.section(QLatin1Char(';'), 0, 0).split(QLatin1Char('|'));
    // The column count follows the entries but never drops below the fixed columns.
    setCols(qMax(int(columns.size()), m_fixedCols));
    for (int c = 0; c < columns.size(); ++c) {
        QString text = columns.at(c);
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        if (text.startsWith(QLatin1Char('<'))) {
            text.remove(0, 1);
        } else if (text.startsWith(QLatin1Char('^'))) {
            alignment = Qt::AlignHCenter | Qt::AlignVCenter;
            text.remove(0, 1);
        } else if (text.startsWith(QLatin1Char('>'))) {
            alignment = Qt::AlignRight | Qt::AlignVCenter;
            text.remove(0, 1);
        }
        m_alignments[c] = alignment;
        if (c >= m_fixedCols) {
            // Items already in the column take the new alignment too.
            for (int r = 0; r < rowCount(); ++r) {
                if (QTableWidgetItem *cell = item(r, c - m_fixedCols))
                    cell->setTextAlignment(alignment);
            }
        }
        // Captions go to row 0, which is the header when there is a fixed row and otherwise the
        // first data row.
        if (Rows() > 0)
            setTextMatrix(0, c, text);
        setColWidth(c, captionWidth(fontMetrics(), text) + kTextPadding);
    }
}

int FlexGrid::ColWidth(int col) const
{
    if (col < 0 || col >= Cols())
        throw std::out_of_range("Invalid Column value");
    // The fixed column's width is the vertical header's fixed width.
    if (col < m_fixedCols)
        return verticalHeader()->maximumWidth();
    return columnWidth(col - m_fixedCols);
}

void FlexGrid::setColWidth(int col, int width)
{
    if (col < 0 || col >= Cols())
        throw std::out_of_range("Invalid Column value");
    if (col < m_fixedCols)
        verticalHeader()->setFixedWidth(width);
    else
        setColumnWidth(col - m_fixedCols, width);
}

int FlexGrid::RowHeight(int row) const
{
    if (row < 0 || row >= Rows())
        throw std::out_of_range("Invalid Row value");
    if (row < m_fixedRows)
        return horizontalHeader()->isVisible() ? horizontalHeader()->height() : horizontalHeader()->sizeHint().height();
    return rowHeight(row - m_fixedRows);
}

QRect FlexGrid::cellRect(int row, int col) const
{
    checkCell(row, col);
    int x;
    int width;
    if (col < m_fixedCols) {
        x = verticalHeader()->geometry().x();
        width = verticalHeader()->width();
    } else {
        // Data cells are offset by the viewport's position, fixed cells take the headers'
        // geometry, so every rectangle is in the grid widget's coordinates.
        x = viewport()->geometry().x() + columnViewportPosition(col - m_fixedCols);
        width = columnWidth(col - m_fixedCols);
    }
    int y;
    int height;
    if (row < m_fixedRows) {
        y = horizontalHeader()->geometry().y();
        height = horizontalHeader()->height();
    } else {
        y = viewport()->geometry().y() + rowViewportPosition(row - m_fixedRows);
        height = rowHeight(row - m_fixedRows);
    }
    return QRect(x, y, width, height);
}

bool FlexGrid::RowIsVisible(int row) const
{
    if (row < 0 || row >= Rows())
        return false;
    if (row < m_fixedRows)
        return true;
    const int top = rowViewportPosition(row - m_fixedRows);
    const int height = rowHeight(row - m_fixedRows);
    // A row counts as visible if any of it lies in the viewport.
    return height > 0 && top + height > 0 && top < viewport()->height();
}

void FlexGrid::Clear()
{
    // Text is cleared while counts and header items stay, unlike setDataSource or restructure,
    // which rebuild them.
    clearContents();
    ensureHeaderItems();
    for (int c = 0; c < columnCount(); ++c)
        horizontalHeaderItem(c)->setText(QString());
    for (int r = 0; r < rowCount(); ++r)
        verticalHeaderItem(r)->setText(QString());
    m_corner.clear();
}

void FlexGrid::setDataSource(const db::Recordset &records)
{
    const int fields = records.fieldCount();
    // An empty recordset still leaves one data row.
    const int rows = qMax(1, records.recordCount());
    // With no fields there is no data column, so the current column falls on the fixed column or
    // column 0.
    const int col = fields > 0 ? m_fixedCols : qMax(0, m_fixedCols - 1);
    // A pending top row is dropped; the loaded grid scrolls to its top instead.
    m_pendingTopRow = -1;
    moveTo(m_fixedRows, col, [&] {
        setUpdatesEnabled(false);
        clear();
        setRowCount(rows);
        setColumnCount(fields);
        m_alignments.resize(m_fixedCols + fields);
        ensureHeaderItems();
        for (int c = 0; c < fields; ++c)
            horizontalHeaderItem(c)->setText(records.fieldName(c));
        m_corner.clear();
        for (int r = 0; r < records.recordCount(); ++r) {
            for (int c = 0; c < fields; ++c) {
                const QVariant value = records.value(r, c);
                auto *cell = new QTableWidgetItem(valueText(value));
                cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                // A format-string alignment wins over the default right alignment of numbers.
                if (const Qt::Alignment alignment = m_alignments.value(m_fixedCols + c))
                    cell->setTextAlignment(alignment);
                else if (isNumber(value))
                    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                setItem(r, c, cell);
            }
        }
        setUpdatesEnabled(true);
        verticalScrollBar()->setValue(0);
    }, true);
    m_dataSource = records;
}

QString FlexGrid::valueText(const QVariant &value)
{
    return vb::CStr(value);
}

void FlexGrid::moveTo(int row, int col, const std::function<void()> &change, bool resetSelection)
{
    // LeaveCell is raised before the change, so its handlers still see the old cell and contents.
    const bool moves = row != m_row || col != m_col;
    if (moves)
        emit LeaveCell();
    if (change) {
        Guard guard(m_syncing);
        change();
    }
    m_row = row;
    m_col = col;
    // Moving collapses the selection onto the new cell.
    if (moves || resetSelection) {
        m_rowSel = row;
        m_colSel = col;
    }
    // The view is synced before EnterCell, so its handlers find the view's current cell already
    // moved.
    syncView();
    if (moves)
        emit EnterCell();
}

void FlexGrid::userMove(const QModelIndex &index, QItemSelectionModel::SelectionFlags command,
                        const std::function<void()> &apply)
{
    // A cleared current index is applied without events and leaves the grid's own cell as it was.
    if (!index.isValid()) {
        Guard guard(m_syncing);
        apply();
        return;
    }
    const int row = index.row() + m_fixedRows;
    const int col = index.column() + m_fixedCols;
    const bool moves = row != m_row || col != m_col;
    Q_UNUSED(command);
    if (moves)
        emit LeaveCell();
    // The grid's cell and collapsed selection are set before the view moves, so the view's
    // selection updates made during apply find them current.
    m_row = row;
    m_col = col;
    m_rowSel = row;
    m_colSel = col;
    {
        Guard guard(m_syncing);
        apply();
    }
    if (moves)
        emit EnterCell();
}

void FlexGrid::syncView()
{
    Guard guard(m_syncing);
    if (isDataCell(m_row, m_col)) {
        // NoUpdate moves the current index without touching the selection, which applySelection
        // then sets.
        selectionModel()->setCurrentIndex(model()->index(m_row - m_fixedRows, m_col - m_fixedCols),
                                          QItemSelectionModel::NoUpdate);
        applySelection();
    } else {
        // A current cell on a fixed row or column has no view index, so the view shows none.
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
    }
}

void FlexGrid::reapplySelection()
{
    Guard guard(m_syncing);
    applySelection();
}

void FlexGrid::applySelection()
{
    // The rectangle spans the current cell and the far corner, clipped to the data area and
    // shifted to view coordinates. Example: one fixed row and column, row 3 to 1, column 2 to 4
    // give view rows 0 to 2, columns 1 to 3.
    const int top = qMax(qMin(m_row, m_rowSel), m_fixedRows) - m_fixedRows;
    const int bottom = qMax(m_row, m_rowSel) - m_fixedRows;
    int left = qMax(qMin(m_col, m_colSel), m_fixedCols) - m_fixedCols;
    int right = qMax(m_col, m_colSel) - m_fixedCols;
    if (selectionBehavior() == SelectRows) {
        left = 0;
        right = columnCount() - 1;
    }
    // An empty rectangle or one past the view's rows or columns clears the selection instead.
    if (top > bottom || left > right || bottom >= rowCount() || right >= columnCount()) {
        selectionModel()->clearSelection();
        return;
    }
    selectionModel()->select(QItemSelection(model()->index(top, left), model()->index(bottom, right)),
                             QItemSelectionModel::ClearAndSelect);
}

void FlexGrid::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QTableWidget::selectionChanged(selected, deselected);
    // Selections the grid sets itself already match its state.
    if (m_syncing)
        return;
    // A selection the user dragged: its far corner from the current cell.
    const QModelIndex current = currentIndex();
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        if (range.contains(current)) {
            // The far corner is the edge of the range opposite the current cell on each axis.
            m_rowSel = (range.top() == current.row() ? range.bottom() : range.top()) + m_fixedRows;
            m_colSel = (range.left() == current.column() ? range.right() : range.left()) + m_fixedCols;
            return;
        }
    }
    // No range holds the current cell, so the selection is taken as the current cell alone.
    m_rowSel = m_row;
    m_colSel = m_col;
}

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    int keyCode = event->key();
    emit KeyDown(keyCode, event->modifiers());
    // A key code of zero after KeyDown stops the key here.
    if (keyCode == 0) {
        event->accept();
        return;
    }
    if (!event->text().isEmpty()) {
        // The first character's code goes to KeyPress; zero after it stops the key as well.
        int keyAscii = event->text().at(0).unicode();
        emit KeyPress(keyAscii);
        if (keyAscii == 0) {
            event->accept();
            return;
        }
    }
    // Enter belongs to the grid's handlers, never to a default button; Esc
    // belongs to the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    // A new press ends any double click, so its release raises Click again.
    m_afterDoubleClick = false;
    QTableWidget::mousePressEvent(event);
    // The view selects the cell pressed, but a handler of the move may have
    // moved the current cell on: the selection goes where it landed.
    reapplySelection();
}

// A drag stretches the selection from the current cell, which stays where
// the button went down.
void FlexGrid::mouseMoveEvent(QMouseEvent *event)
{
    // Without the left button the view handles the move as usual.
    if (!(event->buttons() & Qt::LeftButton)) {
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    event->accept();
    const QModelIndex index = indexAt(event->position().toPoint());
    // The move is accepted either way, so the base view never moves the current cell during a
    // drag.
    if (!index.isValid() || selectionMode() == SingleSelection || selectionMode() == NoSelection)
        return;
    m_rowSel = index.row() + m_fixedRows;
    m_colSel = index.column() + m_fixedCols;
    reapplySelection();
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableWidget::mouseReleaseEvent(event);
    // A click beside the cells leaves the current cell selected.
    reapplySelection();
    if (event->button() != Qt::LeftButton)
        return;
    // A double click gives Click on its first release and DblClick on the second press; the second
    // release raises nothing.
    if (m_afterDoubleClick)
        m_afterDoubleClick = false;
    else
        emit Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableWidget::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_afterDoubleClick = true;
    emit DblClick();
}

} // namespace platform
