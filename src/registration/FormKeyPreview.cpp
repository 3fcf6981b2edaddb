/*
 * An event filter on a window and all its child widgets that lets one handler inspect and rewrite
 * typed characters before the controls get them. New children are picked up from ChildAdded events
 * on the form or on any watched widget. A changed code is re-sent as a new key event while
 * m_sending lets that event pass; a zero code drops the key.
 */
#include "registration/FormKeyPreview.h"

#include "common/KeyAscii.h"

#include <QAbstractSpinBox>
#include <QChildEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>

namespace registration {

FormKeyPreview::FormKeyPreview(QWidget *form, Handler handler)
    : QObject(form), m_form(form), m_handler(std::move(handler))
{
    for (QWidget *child : form->findChildren<QWidget *>())
        watch(child);
    form->installEventFilter(this);
}

void FormKeyPreview::watch(QWidget *widget)
{
    // Reinstalling puts this filter last in the widget's list, which Qt runs first, ahead of the
    // control's own key filters.
    widget->removeEventFilter(this);
    widget->installEventFilter(this);
}

bool FormKeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        if (auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
            watch(child);
        return false;
    }
    // Keys that this filter re-sends itself pass straight through.
    if (m_sending || !m_enabled || event->type() != QEvent::KeyPress || watched == m_form)
        return false;
    auto *control = qobject_cast<QWidget *>(watched);
    // A date box or list passes its keys on to its own inner box: seen once, at the control.
    if (!control || qobject_cast<QAbstractSpinBox *>(control->parentWidget())
        || qobject_cast<QComboBox *>(control->parentWidget()))
        return false;
    const auto *press = static_cast<QKeyEvent *>(event);
    const int typed = KeyAscii::fromEvent(*press);
    // A negative code means the key has no KeyAscii value, and such keys pass unchanged.
    if (typed < 0)
        return false;
    int keyAscii = typed;
    m_handler(control, keyAscii);
    // If the handler leaves the code unchanged, the original event continues untouched.
    if (keyAscii == typed)
        return false;
    if (keyAscii != 0) {
        m_sending = true;
        KeyAscii::sendAs(watched, *press, keyAscii);
        m_sending = false;
    }
    // The original event is consumed whether it was replaced or dropped.
    return true;
}

} // namespace registration
