#pragma once

#include "db/Recordset.h"

#include <QItemSelectionModel>
#include <QTableWidget>
#include <QVector>
#include <functional>

namespace platform {

// A flexible grid: cells addressed by row and column from 0, with an optional
// fixed header row (row 0) and fixed header column (column 0) that stay put
// while the cells scroll. The fixed row is shown as the table's column
// header, the fixed column as its row header.
//
// The current cell (Row, Col) belongs to the grid, not to Qt's view: every
// change of it, by the user or by the program, raises LeaveCell while Row and
// Col still name the old cell and EnterCell once they name the new one. The
// floating editors of the charge windows are placed by these events.
//
// Sizes and positions are pixels. Reading or writing a cell that does not
// exist throws std::out_of_range. Change the size through setRows/setCols,
// not QTableWidget's own setRowCount/setColumnCount, so the fixed cells stay blank.
class FlexGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit FlexGrid(QWidget *parent = nullptr);

    // Counts include the fixed row and column.
    int Rows() const { return rowCount() + m_fixedRows; }
    void setRows(int rows);
    int Cols() const { return columnCount() + m_fixedCols; }
    void setCols(int cols);
    // 0 or 1 each.
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);

    int Row() const { return m_row; }
    void setRow(int row);
    int Col() const { return m_col; }
    void setCol(int col);
    // The far corner of the selection, which runs from the current cell to it;
    // moving the current cell resets it to the current cell.
    int RowSel() const { return m_rowSel; }
    void setRowSel(int row);
    int ColSel() const { return m_colSel; }
    void setColSel(int col);
    // The first data row shown below the fixed row; setting it scrolls.
    int TopRow() const;
    void setTopRow(int row);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    // The current cell's text.
    QString Text() const { return TextMatrix(m_row, m_col); }
    void setText(const QString &text) { setTextMatrix(m_row, m_col, text); }

    // "<Left|^Centre|>Right": one header text per column, each setting the
    // column's header (row 0), its alignment and its width (the text's width
    // in the grid's font); it also sets Cols.
    QString FormatString() const { return m_formatString; }
    void setFormatString(const QString &format);
    int ColWidth(int col) const;
    void setColWidth(int col, int width);
    int RowHeight(int row) const;

    // The current cell's rectangle in the grid's own coordinates, so that an
    // editor beside the grid goes at grid.x() + CellLeft(), grid.y() + CellTop().
    int CellLeft() const { return cellRect(m_row, m_col).left(); }
    int CellTop() const { return cellRect(m_row, m_col).top(); }
    int CellWidth() const { return cellRect(m_row, m_col).width(); }
    int CellHeight() const { return cellRect(m_row, m_col).height(); }
    QRect cellRect(int row, int col) const;
    // Whether any part of the row lies in the grid's window.
    bool RowIsVisible(int row) const;

    // Empties every cell, the fixed ones included; rows and columns stay.
    void Clear();

    // Copies the rows: the field names head the columns after the fixed
    // column, one row per record after the fixed row. A set without records
    // leaves one empty row. The current cell becomes the first data cell.
    void setDataSource(const db::Recordset &records);
    const db::Recordset &DataSource() const { return m_dataSource; }

    // How a bound value reads in a cell.
    static QString valueText(const QVariant &value);

signals:
    void LeaveCell();
    void EnterCell();
    void Click();
    void DblClick();
    // A handler that sets KeyCode (a Qt::Key) or KeyAscii to 0 swallows the key.
    void KeyDown(int &KeyCode, Qt::KeyboardModifiers Shift);
    void KeyPress(int &KeyAscii);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyboardSearch(const QString &) override {}
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void showEvent(QShowEvent *event) override;

private:
    class SelectionModel;
    friend class SelectionModel;

    // Moves the current cell, raising the events when it changes; change
    // runs between LeaveCell and EnterCell (the cells it alters are then in place).
    void moveTo(int row, int col, const std::function<void()> &change = {}, bool resetSelection = false);
    void userMove(const QModelIndex &index, QItemSelectionModel::SelectionFlags command,
                  const std::function<void()> &apply);
    void syncView();
    void applyTopRow();
    void applySelection();
    // Selects from the current cell to RowSel, ColSel, unseen by selectionChanged.
    void reapplySelection();
    void checkCell(int row, int col) const;
    QTableWidgetItem *itemAt(int row, int col) const;
    QTableWidgetItem *ensureItem(int row, int col);
    void ensureHeaderItems();
    void applyHeaders();
    void restructure(int fixedRows, int fixedCols);
    bool isDataCell(int row, int col) const;

    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 1;
    int m_col = 1;
    int m_rowSel = 1;
    int m_colSel = 1;
    int m_syncing = 0;
    int m_pendingTopRow = -1;
    bool m_afterDoubleClick = false;
    QString m_corner;
    QString m_formatString;
    QVector<Qt::Alignment> m_alignments;
    db::Recordset m_dataSource;
};

} // namespace platform
