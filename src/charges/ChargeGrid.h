#pragma once

#include <QObject>
#include <QHash>
#include <QString>

class QWidget;
namespace platform { class FlexGrid; }

namespace charges {

// A grid of charge lines (1 revenue centre, 2 item code, 3 description,
// 4 amount; row 0 and column 0 the headers) edited through floating editors:
// each editable column has a borderless box that is laid over its current
// cell. The windows decide when an editor shows and what Enter in it does.
class ChargeGrid : public QObject
{
    Q_OBJECT
public:
    enum Column { Centre = 1, Code = 2, Description = 3, Amount = 4 };

    explicit ChargeGrid(platform::FlexGrid *grid);

    platform::FlexGrid *grid() const { return m_grid; }
    // A text box or an editable combo box, a child of the grid's parent.
    void setEditor(int column, QWidget *editor);
    QWidget *editor(int column) const { return m_editors.value(column); }

    // The current column's editor, with the current cell's text, laid over
    // the cell (scrolled wholly into view), shown and given the focus; a
    // column without one hides them all. Esc in an editor puts the cell's
    // text back into it and does nothing more.
    void showEditor(int widthMargin = 0, int heightMargin = 0, bool focus = true);
    void hideEditor(int column);
    void hideEditors();
    QString editorText(int column) const;

    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    int lastLine() const;
    // Adds one line when the current line is the last one; answers whether it did.
    bool addLineAtEnd();

    // The first line other than line that holds the same centre and code,
    // looking down to the first line without a code; 0 when there is none.
    int duplicateOf(int line, const QString &centre, const QString &code) const;
    // Lines 1 to the last: whether the line just above the current one has its
    // centre, code and description.
    bool lineAboveIsComplete() const;
    // The sum of the amount cells (one that is no finite number counts as 0).
    double total() const;
    // A line whose amount is no finite number ("1e309") is refused with a
    // message and its amount cell made current; answers whether one was.
    bool refuseInvalidAmount();
    // The sum of the amounts of the lines that hold a description: what a save posts.
    double describedTotal() const;

    enum class LookUp { NotChosen, Duplicate, Filled };
    // Looks up the item of the current line's centre from the typed text. An
    // item already on another line of the same centre is refused with a
    // message; otherwise the line takes its code, description and rate (an
    // item without a rate empties the amount for the user to type).
    LookUp lookUpItem(const QString &typed, bool doctorFees);

    // Moves the current cell; the grid raises its leave and enter events.
    void moveTo(int row, int column);

protected:
    // Keeps a shown editor over its cell as the grid moves, resizes or scrolls.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeEditor(QWidget *box, int widthMargin, int heightMargin) const;

    platform::FlexGrid *m_grid;
    int m_widthMargin = 0;
    int m_heightMargin = 0;
    QHash<int, QWidget *> m_editors;
};

} // namespace charges
