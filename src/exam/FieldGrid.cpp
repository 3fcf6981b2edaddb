/*
 * Places labels, boxes and option groups in a grid on one container. A field's label goes in an
 * even column and its box in the next; answered in the header combines the three parts for one
 * question.
 */
#include "exam/FieldGrid.h"

#include "controls/Controls.h"
#include "controls/TypingLimit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace exam {

FieldGrid::FieldGrid(QWidget *container) : m_container(container), m_grid(new QGridLayout(container))
{
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(3);
}

QLineEdit *FieldGrid::box(int row, int field, const char *name, const QString &label, int maxLength, int span)
{
    // Field 2, for example, puts its label in column 4 and its box in column 5.
    this->label(row, 2 * field, label);
    return bareBox(row, 2 * field + 1, name, maxLength, span);
}

QLabel *FieldGrid::label(int row, int column, const QString &text, int span)
{
    auto *label = new QLabel(text, m_container);
    m_grid->addWidget(label, row, column, 1, span);
    return label;
}

platform::ControlArray<QRadioButton> *FieldGrid::options(int row, int column, const char *name,
                                                         const QStringList &captions, int design, int span)
{
    // The group's frame keeps its options together and apart from the next question's.
    auto *frame = new QWidget(m_container);
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    // The array object is created under the top-level window, while its buttons sit in the frame
    // inside the grid.
    auto *group = platform::makeControl<platform::ControlArray<QRadioButton>>(m_container->window(), name);
    for (const QString &caption : captions)
        layout->addWidget(group->add(frame, caption));
    if (design >= 0)
        group->setChecked(design);
    m_grid->addWidget(frame, row, column, 1, span);
    return group;
}

QLineEdit *FieldGrid::bareBox(int row, int column, const char *name, int maxLength, int span)
{
    auto *box = platform::makeControl<QLineEdit>(m_container, name);
    // A length of zero or less leaves typing unlimited.
    if (maxLength > 0)
        platform::limitTyping(box, maxLength);
    m_grid->addWidget(box, row, column, 1, span);
    return box;
}

} // namespace exam
