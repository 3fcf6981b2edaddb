#pragma once

#include <QChar>

class QKeyEvent;
class QObject;

// Key codes as the key-press handlers see them: the 8-bit code of the typed
// character in the workstation's code page (Windows-1252: Ñ is 209, ñ 241),
// Backspace 8, Tab 9, Enter 13, Esc 27; 0 drops the key.
namespace KeyAscii {

constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Escape = 27;

// The code of a character, or -1 when the code page has none for it.
int fromChar(QChar c);
// The character of a code (0 to 255).
QChar toChar(int code);
// The code a key press carries, or -1 for a key that types nothing (arrows,
// Delete, function keys, a lone Shift).
int fromEvent(const QKeyEvent &event);
// Sends a press again to target as the key of another code (not 0), so that a
// handler's change of the code reaches the control.
void sendAs(QObject *target, const QKeyEvent &press, int code);

} // namespace KeyAscii
