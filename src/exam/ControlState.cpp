/*
 * Records what the entry controls under a window hold and writes it back later. Line and
 * plain-text boxes keep their text, check boxes their tick, radio buttons only when chosen, and
 * option arrays with no choice are noted apart. restore() goes through guarded pointers, so a
 * control deleted since of() ran is skipped.
 */
#include "exam/ControlState.h"

#include "controls/ControlArray.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace exam {

ControlState ControlState::of(const QWidget &window)
{
    ControlState state;
    for (auto *box : window.findChildren<QLineEdit *>())
        state.m_texts.append({box, box->text()});
    for (auto *box : window.findChildren<QPlainTextEdit *>())
        state.m_texts.append({box, box->toPlainText()});
    for (auto *check : window.findChildren<QCheckBox *>())
        state.m_checks.append({check, check->isChecked()});
    // Only chosen radio buttons are kept, since ticking one on restore clears the others of its
    // group.
    for (auto *option : window.findChildren<QRadioButton *>())
        if (option->isChecked())
            state.m_checks.append({option, true});
    for (auto *options : window.findChildren<platform::ControlArrayBase *>())
        if (options->checkedIndex() < 0)
            state.m_unchosen << options;
    return state;
}

void ControlState::restore() const
{
    for (const auto &[control, text] : m_texts) {
        if (auto *box = qobject_cast<QLineEdit *>(control.data()))
            box->setText(text);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(control.data()))
            memo->setPlainText(text);
    }
    // First clear what was clear, then tick what was ticked: a chosen option
    // unchooses the others of its group.
    for (const auto &options : m_unchosen)
        if (options)
            options->setChecked(-1);
    for (const auto &[button, checked] : m_checks)
        if (button)
            button->setChecked(checked);
}

} // namespace exam
