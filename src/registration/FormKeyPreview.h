#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace registration {

// A window that sees every typed key before its controls do: the handler
// gets the control and the key's code (KeyAscii) and may change the code or
// set it to 0 to drop the key; the changed key then reaches the control and
// its own key filters. Controls added later are watched as well.
class FormKeyPreview : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(QWidget *control, int &keyAscii)>;

    // Install once the window's controls and their own key filters exist.
    FormKeyPreview(QWidget *form, Handler handler);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QWidget *widget);

    QWidget *m_form;
    Handler m_handler;
    bool m_enabled = true;
    bool m_sending = false;
};

} // namespace registration
