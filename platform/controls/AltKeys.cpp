#include "controls/AltKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

namespace {

// Seen before any control's own filter (key handlers that turn the letter
// into a capital and send it on) and after the access keys had their turn.
class AltKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *press = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers held = press->modifiers();
        if (!(held & (Qt::AltModifier | Qt::MetaModifier)) || (held & Qt::ControlModifier))
            return false;
        const QString text = press->text();
        if (text.isEmpty() || !text.at(0).isPrint())
            return false;
        // Only controls that take typed text.
        const auto *control = qobject_cast<QWidget *>(watched);
        if (!control || !control->testAttribute(Qt::WA_InputMethodEnabled))
            return false;
        event->accept();
        return true;
    }
};

} // namespace

void keepAltKeysFromTyping(QApplication &app)
{
    app.installEventFilter(new AltKeys(&app));
}

} // namespace platform
