#include "common/KeyFilter.h"

#include "common/KeyAscii.h"
#include "common/ModFunc.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

int qtKeyOf(int keyAscii)
{
    switch (keyAscii) {
    case KeyAscii::Backspace: return Qt::Key_Backspace;
    case KeyAscii::Tab: return Qt::Key_Tab;
    case KeyAscii::Enter: return Qt::Key_Return;
    case KeyAscii::Escape: return Qt::Key_Escape;
    default: return KeyAscii::toChar(keyAscii).toUpper().unicode();
    }
}

QString textOf(int keyAscii)
{
    return QString(KeyAscii::toChar(keyAscii));
}

} // namespace

KeyFilter::KeyFilter(QWidget *control, Handler handler) : QObject(control), m_handler(std::move(handler)) {}

KeyFilter *KeyFilter::install(QWidget *control, Handler handler)
{
    auto *filter = new KeyFilter(control, std::move(handler));
    control->installEventFilter(filter);
    return filter;
}

KeyFilter::Handler KeyFilter::upperCase()
{
    return [](int &keyAscii) { keyAscii = ModFunc::UpperKeyAscii(keyAscii); };
}

KeyFilter::Handler KeyFilter::nameKeys()
{
    return [](int &keyAscii) { ModFunc::FilterNameKey(keyAscii); };
}

KeyFilter::Handler KeyFilter::allowedKeys(const QString &allowed)
{
    return [allowed](int &keyAscii) { keyAscii = ModFunc::FilterAllowedKey(allowed, keyAscii); };
}

bool KeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (m_sending || event->type() != QEvent::KeyPress)
        return false;
    const auto *press = static_cast<QKeyEvent *>(event);
    const int typed = KeyAscii::fromEvent(*press);
    if (typed < 0)
        return false;
    int keyAscii = typed;
    m_handler(keyAscii);
    if (keyAscii == typed)
        return false;
    if (keyAscii != 0) {
        QKeyEvent changed(QEvent::KeyPress, qtKeyOf(keyAscii), press->modifiers() & ~Qt::ShiftModifier,
                          textOf(keyAscii), press->isAutoRepeat(), press->count());
        m_sending = true;
        QCoreApplication::sendEvent(watched, &changed);
        m_sending = false;
    }
    return true;
}
