#include "controls/Validation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

const char *const kCausesValidation = "CausesValidation";

// A control's Validate handler, owned by the control.
class ValidateHandler : public QObject
{
public:
    ValidateHandler(QWidget *control, std::function<bool()> validate)
        : QObject(control), validate(std::move(validate))
    {
    }
    std::function<bool()> validate;
};

ValidateHandler *handlerOf(const QWidget *widget)
{
    if (!widget)
        return nullptr;
    // Not findChild: without a meta-object of its own it would take any child.
    for (QObject *child : widget->children()) {
        if (auto *handler = dynamic_cast<ValidateHandler *>(child))
            return handler;
    }
    return nullptr;
}

// The control with a handler that holds widget (a picker's inner box is the picker).
QWidget *validatedControl(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (handlerOf(w))
            return w;
    }
    return nullptr;
}

// Swallows the mouse press that is moving the focus away, so the button the
// clerk clicked to leave an invalid control is not pressed.
class PressSwallower : public QObject
{
public:
    explicit PressSwallower(QWidget *target) : QObject(target)
    {
        target->installEventFilter(this);
        // The press that moved the focus is delivered before control returns
        // to the event loop; a later one is the clerk's own.
        QTimer::singleShot(0, this, [this] { deleteLater(); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    }
};

// Watches every focus change of the program.
class FocusWatcher : public QObject
{
public:
    FocusWatcher() : QObject(QCoreApplication::instance())
    {
        connect(qApp, &QApplication::focusChanged, this, &FocusWatcher::focusChanged);
    }

    static void ensure()
    {
        static QPointer<FocusWatcher> watcher;
        if (!watcher)
            watcher = new FocusWatcher;
    }

private:
    void focusChanged(QWidget *old, QWidget *now)
    {
        if (m_busy)
            return;
        if (QWidget *left = validatedControl(old))
            m_pending = left;
        if (!m_pending || !now)
            return;
        QWidget *control = m_pending;
        if (control == now || control->isAncestorOf(now))
            return;
        // A message box or another window: not a move within the window.
        if (control->window() != now->window())
            return;
        if (!causesValidation(now))
            return;

        bool valid = true;
        {
            m_busy = true;
            auto reset = qScopeGuard([this] { m_busy = false; });
            if (ValidateHandler *handler = handlerOf(control))
                valid = !handler->validate || handler->validate();
            if (!valid && m_pending == control) {
                new PressSwallower(now);
                control->setFocus(Qt::OtherFocusReason);
            }
        }
        if (valid && m_pending == control)
            m_pending = nullptr;
    }

    QPointer<QWidget> m_pending;
    bool m_busy = false;
};

} // namespace

void onValidate(QWidget *control, std::function<bool()> validate)
{
    delete handlerOf(control);
    new ValidateHandler(control, std::move(validate));
    FocusWatcher::ensure();
}

void setCausesValidation(QWidget *control, bool causes)
{
    control->setProperty(kCausesValidation, causes);
}

bool causesValidation(const QWidget *control)
{
    for (const QWidget *w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QVariant causes = w->property(kCausesValidation);
        if (causes.isValid())
            return causes.toBool();
    }
    return true;
}

} // namespace platform
