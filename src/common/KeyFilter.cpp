/*
 * Wraps a key-press handler as an event filter that the control owns. Each key press is turned
 * into a KeyAscii code and given to the handler. An unchanged code lets the event go on, 0
 * swallows it, and any other code is sent to the control again as that character. m_sending stops
 * the filter from handling its own re-sent press.
 */
#include "common/KeyFilter.h"

#include "common/KeyAscii.h"
#include "common/ModFunc.h"

#include <QKeyEvent>
#include <QWidget>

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
    // sendAs delivers to the same control, so without this guard the re-sent press would run the
    // handler a second time.
    if (m_sending || event->type() != QEvent::KeyPress)
        return false;
    const auto *press = static_cast<QKeyEvent *>(event);
    const int typed = KeyAscii::fromEvent(*press);
    // Keys that type nothing, such as arrows or Delete, never reach the handler.
    if (typed < 0)
        return false;
    int keyAscii = typed;
    m_handler(keyAscii);
    if (keyAscii == typed)
        return false;
    if (keyAscii != 0) {
        m_sending = true;
        KeyAscii::sendAs(watched, *press, keyAscii);
        m_sending = false;
    }
    // The original press is consumed whether the code was dropped or replaced.
    return true;
}
