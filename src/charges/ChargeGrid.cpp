/*
 * Lays one floating editor widget per column over the grid's current cell and keeps it there while
 * the grid scrolls, resizes or moves. showEditor hides every other editor, copies the cell text
 * into the box, places and shows it, and scrolls the surrounding scroll areas to the cell. The
 * event filter makes Esc restore the cell text. The remaining methods read and check line cells:
 * lines run from 1 to lastLine, and totals skip amounts that isAmount rejects.
 */
#include "charges/ChargeGrid.h"

#include "charges/ChargeStatements.h"
#include "charges/RevenueItems.h"
#include "controls/MsgBox.h"
#include "controls/FlexGrid.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include "runtime/Runtime.h"

namespace charges {

namespace {

// Handles the two editor kinds the grid uses; any other widget is left as it is.
void setEditorText(QWidget *box, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(box))
        combo->setEditText(text);
}

// Typing replaces what a focused text box shows.
void selectForTyping(QWidget *box)
{
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->selectAll();
}

// A grid among fields that scroll may itself lie partly out of view: the
// fields scroll too, so that the clerk sees the whole of a part of it (a
// scroll area's own ensureWidgetVisible shows no more of a text box than its cursor).
void scrollIntoView(QWidget *widget, const QRect &part)
{
    // Walks every enclosing scroll area, so nested areas each scroll.
    for (QWidget *around = widget->parentWidget(); around; around = around->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(around);
        // Skips ancestors that are not scroll areas, and scroll areas whose content does not
        // contain the widget.
        if (!area || !area->widget() || !area->widget()->isAncestorOf(widget))
            continue;
        // The part as a rectangle in the area's content coordinates, which ensureVisible works in.
        const QRect place(widget->mapTo(area->widget(), part.topLeft()), part.size());
        // The far corner first, so that a part larger than the area shows its near one.
        area->ensureVisible(place.x() + place.width(), place.y() + place.height(), 0, 0);
        area->ensureVisible(place.x(), place.y(), 0, 0);
    }
}

} // namespace

// Parented to the grid, so it is deleted together with the grid.
ChargeGrid::ChargeGrid(platform::FlexGrid *grid) : QObject(grid), m_grid(grid)
{
    grid->installEventFilter(this);
    // Keeps a visible editor over its cell while the grid scrolls, using the margins of the last
    // showEditor call.
    const auto follow = [this] {
        if (QWidget *box = editor(m_grid->Col()); box && box->isVisible())
            placeEditor(box, m_widthMargin, m_heightMargin);
    };
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
}

bool ChargeGrid::eventFilter(QObject *watched, QEvent *event)
{
    // Only Esc pressed in a watched editor is caught; Esc on the grid itself passes on.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && watched != m_grid) {
        // Esc takes back what was typed into the cell and goes no further:
        // the window, and every line typed into it, stays.
        if (QWidget *box = editor(m_grid->Col()); box == watched) {
            setEditorText(box, m_grid->Text());
            selectForTyping(box);
        }
        // The key is eaten even from a box that is not the current column's editor.
        return true;
    }
    // Geometry and layout changes of the grid move the visible editor with it.
    if (watched == m_grid && (event->type() == QEvent::Resize || event->type() == QEvent::Move
                              || event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)) {
        if (QWidget *box = editor(m_grid->Col()); box && box->isVisible())
            placeEditor(box, m_widthMargin, m_heightMargin);
    }
    return QObject::eventFilter(watched, event);
}

void ChargeGrid::placeEditor(QWidget *box, int widthMargin, int heightMargin) const
{
    // The cell's rectangle is in grid coordinates and is mapped to the box's parent. For example,
    // margins 2 and 1 on a 100 by 20 cell give a 98 by 19 box.
    const QRect cellRect = m_grid->cellRect(m_grid->Row(), m_grid->Col());
    const QPoint topLeft = m_grid->mapTo(box->parentWidget(), cellRect.topLeft());
    box->setGeometry(topLeft.x(), topLeft.y(), cellRect.width() - widthMargin, cellRect.height() - heightMargin);
}

void ChargeGrid::setEditor(int column, QWidget *editor)
{
    // One box may edit several columns; it is watched once all the same.
    editor->installEventFilter(this);
    m_editors.insert(column, editor);
    // Every box starts hidden until showEditor places it.
    editor->hide();
}

void ChargeGrid::showEditor(int widthMargin, int heightMargin, bool focus)
{
    QWidget *box = editor(m_grid->Col());
    // Hides every other editor first, so at most one box shows, and none does when the current
    // column has no editor.
    for (QWidget *other : std::as_const(m_editors)) {
        if (other != box)
            other->hide();
    }
    if (!box)
        return;
    // Moving there, the grid has scrolled the current cell into its own view.
    setEditorText(box, m_grid->Text());
    // Kept for the scroll and geometry follow-ups, which place the box again.
    m_widthMargin = widthMargin;
    m_heightMargin = heightMargin;
    placeEditor(box, widthMargin, heightMargin);
    box->show();
    box->raise();
    // Scrolls only when the box is really visible, which needs the window to be shown.
    if (box->isVisible())
        scrollIntoView(m_grid, m_grid->cellRect(m_grid->Row(), m_grid->Col()));
    if (!focus)
        return;
    // Focus and select-all happen only when asked, so that typing replaces the cell text.
    box->setFocus();
    selectForTyping(box);
}

void ChargeGrid::hideEditor(int column)
{
    if (QWidget *box = editor(column))
        box->hide();
}

void ChargeGrid::hideEditors()
{
    for (QWidget *box : std::as_const(m_editors))
        box->hide();
}

QString ChargeGrid::editorText(int column) const
{
    QWidget *box = editor(column);
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->currentText();
    // Empty for a column that has no editor.
    return {};
}

QString ChargeGrid::cell(int row, int column) const
{
    return m_grid->TextMatrix(row, column);
}

void ChargeGrid::setCell(int row, int column, const QString &text)
{
    m_grid->setTextMatrix(row, column, text);
}

int ChargeGrid::lastLine() const
{
    // Entry lines run from 1 to this value; every loop here skips row 0.
    return m_grid->Rows() - 1;
}

bool ChargeGrid::addLineAtEnd()
{
    // Adds a line only when the cursor is on the last one. For example, with 5 rows and Row 4 the
    // grid gets 6 rows and true comes back; from Row 2 nothing changes.
    if (m_grid->Row() != lastLine())
        return false;
    m_grid->setRows(m_grid->Rows() + 1);
    return true;
}

int ChargeGrid::duplicateOf(int line, const QString &centre, const QString &code) const
{
    for (int j = 1; j <= lastLine(); ++j) {
        // Stops at the first line without a code, so lines after it are not compared.
        if (cell(j, Code).isEmpty())
            break;
        if (j != line && cell(j, Centre) == centre && cell(j, Code) == code)
            return j;
    }
    return 0;
}

bool ChargeGrid::lineAboveIsComplete() const
{
    const int above = m_grid->Row() - 1;
    if (above < 1)
        return false;
    return !cell(above, Centre).isEmpty() && !cell(above, Code).isEmpty() && !cell(above, Description).isEmpty();
}

double ChargeGrid::total() const
{
    double sum = 0;
    for (int j = 1; j <= lastLine(); ++j) {
        // An overflowing amount is no number: it counts as 0, as text does.
        if (isAmount(cell(j, Amount)))
            sum += amountOf(cell(j, Amount));
    }
    return sum;
}

bool ChargeGrid::refuseInvalidAmount()
{
    // Stops at the first bad amount: one message, then the cursor moves to that cell.
    for (int j = 1; j <= lastLine(); ++j) {
        if (isAmount(cell(j, Amount)))
            continue;
        platform::MsgBox(invalidAmountMessage(), platform::vbCritical, QStringLiteral("Message"));
        moveTo(j, Amount);
        return true;
    }
    return false;
}

double ChargeGrid::describedTotal() const
{
    double sum = 0;
    for (int j = 1; j <= lastLine(); ++j) {
        // Only lines with a description count; a line with an amount but a blank description is
        // left out.
        if (!vb::Trim(cell(j, Description)).isEmpty() && isAmount(cell(j, Amount)))
            sum += amountOf(cell(j, Amount));
    }
    return sum;
}

ChargeGrid::LookUp ChargeGrid::lookUpItem(const QString &typed, bool doctorFees)
{
    const int line = m_grid->Row();
    const QString centre = cell(line, Centre);
    // The centre comes from the current line, so the centre must be filled before the item is
    // looked up.
    const auto item = FindRevenueItem(centre, typed, doctorFees);
    if (!item)
        return LookUp::NotChosen;
    // Checked against the other lines of the same centre before anything is written.
    if (duplicateOf(line, centre, item->code)) {
        platform::MsgBox(QStringLiteral("Examination already selected."), platform::vbExclamation,
                         QStringLiteral("Message"));
        return LookUp::Duplicate;
    }
    setCell(line, Code, item->code);
    setCell(line, Description, item->description);
    // An item without a rate leaves the amount empty.
    setCell(line, Amount, item->rate ? vb::CStr(*item->rate) : QString());
    return LookUp::Filled;
}

void ChargeGrid::moveTo(int row, int column)
{
    // Row before column, both on the grid's own cursor.
    m_grid->setRow(row);
    m_grid->setCol(column);
}

} // namespace charges
