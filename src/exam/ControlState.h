#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <utility>

class QAbstractButton;
class QObject;
class QWidget;

namespace platform { class ControlArrayBase; }

namespace exam {

// What a window's entry controls hold at one moment (texts, ticks and
// chosen options), so that a dialog's "&Cancel" can put back what the clerk
// changed since it opened.
class ControlState
{
public:
    static ControlState of(const QWidget &window);
    void restore() const;

private:
    QList<std::pair<QPointer<QObject>, QString>> m_texts;
    QList<std::pair<QPointer<QAbstractButton>, bool>> m_checks;
    // Arrays with nothing chosen: an option cannot be unchecked on its own.
    QList<QPointer<platform::ControlArrayBase>> m_unchosen;
};

} // namespace exam
