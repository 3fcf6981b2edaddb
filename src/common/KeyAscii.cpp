#include "common/KeyAscii.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace KeyAscii {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; the five codes it
// leaves undefined keep their Latin-1 (control) meaning.
constexpr char16_t high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

int fromChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        if (high[i] == u)
            return 0x80 + i;
    }
    return -1;
}

QChar toChar(int code)
{
    if (code >= 0x80 && code <= 0x9F)
        return QChar(high[code - 0x80]);
    return QChar(char16_t(code & 0xFF));
}

int fromEvent(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Enter;
    case Qt::Key_Backspace:
        return Backspace;
    case Qt::Key_Tab:
        return Tab;
    case Qt::Key_Escape:
        return Escape;
    case Qt::Key_Delete:
        // X11 gives Delete the text DEL (127); it types nothing, and a filter
        // that drops unknown codes would make the key dead.
        return -1;
    default:
        break;
    }
    const QString text = event.text();
    if (text.size() != 1)
        return -1;
    return fromChar(text.at(0));
}

namespace {

int qtKeyOf(int code)
{
    switch (code) {
    case Backspace: return Qt::Key_Backspace;
    case Tab: return Qt::Key_Tab;
    case Enter: return Qt::Key_Return;
    case Escape: return Qt::Key_Escape;
    default: return toChar(code).toUpper().unicode();
    }
}

} // namespace

void sendAs(QObject *target, const QKeyEvent &press, int code)
{
    QKeyEvent changed(QEvent::KeyPress, qtKeyOf(code), press.modifiers() & ~Qt::ShiftModifier,
                      QString(toChar(code)), press.isAutoRepeat(), press.count());
    QCoreApplication::sendEvent(target, &changed);
}

} // namespace KeyAscii
