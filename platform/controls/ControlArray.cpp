/*
 * Keeps an ordered list of controls that share one Click(index) signal, wiring each element as it
 * is added according to its kind. Option buttons join one exclusive button group owned by the
 * array and report when they become checked; other buttons report their clicked signal; any other
 * widget reports a left-button release through the array's event filter. Elements are held by
 * QPointer, so a deleted element reads as null in the lookups below.
 */
#include "controls/ControlArray.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QMouseEvent>
#include <QRadioButton>

namespace platform {

void ControlArrayBase::addElement(QWidget *element)
{
    // The index is the count before appending, so the first element gets 0 and is named "<array
    // name>_0", the next "_1", and so on.
    const int index = count();
    element->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(index));
    m_elements << element;

    if (auto *option = qobject_cast<QRadioButton *>(element)) {
        if (!m_options) {
            // The group is created only when the first option arrives and is parented to the
            // array, so it lives exactly as long as the array does.
            m_options = new QButtonGroup(this);
            m_options->setExclusive(true);
        }
        m_options->addButton(option, index);
        // toggled fires for unchecking as well, so only the newly checked option raises Click: one
        // Click per change, whether the user or setChecked made it.
        connect(option, &QAbstractButton::toggled, this, [this, index](bool checked) {
            if (checked)
                emit Click(index);
        });
    } else if (auto *button = qobject_cast<QAbstractButton *>(element)) {
        connect(button, &QAbstractButton::clicked, this, [this, index] { emit Click(index); });
    } else {
        // Labels and boxes take a click too.
        element->installEventFilter(this);
    }
}

bool ControlArrayBase::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *widget = static_cast<QWidget *>(watched);
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A release counts only inside the widget, so pressing and dragging off before letting go
        // does not click, as with a button.
        if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint())) {
            const int index = indexOf(widget);
            if (index >= 0)
                emit Click(index);
        }
    }
    // The base result is returned rather than true, so the widget itself still receives the
    // release.
    return QObject::eventFilter(watched, event);
}

int ControlArrayBase::indexOf(const QWidget *element) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_elements.at(i) == element)
            return i;
    }
    return -1;
}

int ControlArrayBase::checkedIndex() const
{
    for (int i = 0; i < count(); ++i) {
        // An element that has been deleted reads as null here and is skipped.
        auto *button = qobject_cast<QAbstractButton *>(m_elements.at(i).data());
        if (button && button->isCheckable() && button->isChecked())
            return i;
    }
    return -1;
}

void ControlArrayBase::setChecked(int index)
{
    if (index < 0) {
        // An exclusive group will not let its last checked option go.
        if (m_options)
            m_options->setExclusive(false);
        for (const auto &element : m_elements) {
            if (auto *button = qobject_cast<QAbstractButton *>(element.data()))
                button->setChecked(false);
        }
        // Exclusivity comes back once every option is unchecked, so the next check again unchecks
        // the others.
        if (m_options)
            m_options->setExclusive(true);
        return;
    }
    // element() reads by value(), so an index past the end yields null and nothing is checked.
    if (auto *button = qobject_cast<QAbstractButton *>(element(index)))
        button->setChecked(true);
}

} // namespace platform
