#pragma once

#include "controls/ControlArray.h"

#include <QString>
#include <QStringList>

class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace exam {

// Lays out the labelled fields of an examination window in a grid: a field
// is a label and its box, side by side; field n of a row takes the grid
// columns 2n and 2n+1 (a span widens the box over further columns).
class FieldGrid
{
public:
    // Creates the grid on container; the controls become its children.
    explicit FieldGrid(QWidget *container);

    QLineEdit *box(int row, int field, const char *name, const QString &label, int maxLength = 0, int span = 1);
    QLabel *label(int row, int column, const QString &text, int span = 1);
    // An option group in a frame of its own at a grid cell; element design is
    // chosen (-1: none).
    platform::ControlArray<QRadioButton> *options(int row, int column, const char *name, const QStringList &captions,
                                                   int design, int span = 1);
    // A box without a label at a grid cell.
    QLineEdit *bareBox(int row, int column, const char *name, int maxLength = 0, int span = 1);

    QGridLayout *grid() const { return m_grid; }
    QWidget *container() const { return m_container; }

    // A question of a window's table: its caption at column, its "Yes"/"No"
    // pair ("Yes" chosen) and its box of boxLength characters beside it.
    template<class Window, class Item>
    void answered(Window *window, const Item &item, int row, int column, int boxLength)
    {
        label(row, column, QLatin1String(item.caption));
        window->*item.options = options(row, column + 1, item.optionsName, {QStringLiteral("Yes"), QStringLiteral("No")}, 0);
        window->*item.box = bareBox(row, column + 2, item.boxName, boxLength);
    }

private:
    QWidget *m_container;
    QGridLayout *m_grid;
};

// A question that a window answers with a "Yes"/"No" pair and explains in a
// box, as the window's table of questions lists it.
template<class Window>
struct AnsweredItem
{
    const char *caption;
    platform::ControlArray<QRadioButton> *Window::*options;
    const char *optionsName;
    QLineEdit *Window::*box;
    const char *boxName;
};

} // namespace exam
