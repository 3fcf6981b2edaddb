/*
 * Turns the keys text "{TAB}", in any case, into a move of the focus to the next control in Qt's
 * focus chain of the focused widget's window; any other text does nothing.
 */
#include "controls/ScriptHost.h"

#include <QApplication>
#include <QWidget>

namespace platform {

namespace {

bool canTakeFocus(const QWidget *w, const QWidget *window)
{
    return w->window() == window && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
           && !w->focusProxy();
}

void focusNext()
{
    QWidget *current = QApplication::focusWidget();
    if (!current)
        return;
    const QWidget *window = current->window();
    // The walk stops on coming back round to the current widget, so with no other control able to
    // take it the focus stays put.
    for (QWidget *w = current->nextInFocusChain(); w && w != current; w = w->nextInFocusChain()) {
        if (canTakeFocus(w, window)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace

void ScriptHost::SendKeys(const QString &keys)
{
    if (keys.compare(QLatin1String("{TAB}"), Qt::CaseInsensitive) == 0)
        focusNext();
}

} // namespace platform
