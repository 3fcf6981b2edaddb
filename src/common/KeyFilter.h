#pragma once

#include <QObject>
#include <functional>

class QWidget;

// A key-press handler of a control, as the system writes them: it sees the
// typed key's code (KeyAscii) and may change it in place, or set it to 0 to
// drop the key. A changed code reaches the control as that character.
class KeyFilter : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(int &keyAscii)>;

    // Installs the handler on control; the filter lives as long as the control.
    static KeyFilter *install(QWidget *control, Handler handler);

    // Handlers built on the shared key procedures.
    static Handler upperCase();   // every key turned into its capital
    static Handler nameKeys();    // capitals A to Z, Ñ, comma, hyphen, blank (FilterNameKey)
    // Only the characters of allowed and Backspace, Tab, Enter, Esc (FilterAllowedKey).
    static Handler allowedKeys(const QString &allowed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyFilter(QWidget *control, Handler handler);

    Handler m_handler;
    bool m_sending = false;
};
