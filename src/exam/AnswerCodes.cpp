/*
 * Turns a radio-button group's choice into the short codes the exam sheets store and sets a group
 * back from a stored code. A group reports its choice as the element index, -1 meaning none, and
 * each function maps that index to or from a code. clearOnDoubleClick lets a double-click on the
 * chosen element take the choice back.
 */
#include "exam/AnswerCodes.h"

#include "controls/ControlArray.h"

#include <QEvent>
#include <QRadioButton>

namespace exam {

QString yesNoFlag(const platform::ControlArrayBase &group)
{
    // An empty group (index -1) also gives "N".
    return group.checkedIndex() == 0 ? QStringLiteral("Y") : QStringLiteral("N");
}

QString threeStateFlag(const platform::ControlArrayBase &group)
{
    const int chosen = group.checkedIndex();
    if (chosen == 0)
        return QStringLiteral("Y");
    return chosen < 0 ? QString() : QStringLiteral("N");
}

QString choiceCode(const platform::ControlArrayBase &group, const QStringList &codes)
{
    // QStringList::value gives an empty text for -1 or for an index past the codes.
    return codes.value(group.checkedIndex());
}

void setYesNo(platform::ControlArrayBase &group, const QString &value)
{
    group.setChecked(value == QLatin1String("Y") ? 0 : 1);
}

void setThreeState(platform::ControlArrayBase &group, const QString &value)
{
    if (value == QLatin1String("Y"))
        group.setChecked(0);
    else if (value == QLatin1String("N"))
        group.setChecked(1);
    else
        group.setChecked(-1);
}

void setChoice(platform::ControlArrayBase &group, const QStringList &codes, const QString &value, bool clearOtherwise)
{
    const int index = int(codes.indexOf(value));
    if (index >= 0)
        group.setChecked(index);
    else if (clearOtherwise)
        group.setChecked(-1);
}

namespace {

// Takes the double-click itself, so the button is not pressed again and the
// release after it chooses nothing.
class DoubleClickClears : public QObject
{
public:
    explicit DoubleClickClears(platform::ControlArrayBase &group) : QObject(&group), m_group(group) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        // Only a double-click on the chosen element clears the group; on any other element the
        // event is still swallowed.
        if (m_group.checkedIndex() == m_group.indexOf(static_cast<QWidget *>(watched)))
            m_group.setChecked(-1);
        return true;
    }

private:
    platform::ControlArrayBase &m_group;
};

} // namespace

void clearOnDoubleClick(platform::ControlArray<QRadioButton> &group)
{
    // One filter serves every element and is parented to the group, so it lives as long as the
    // group.
    auto *filter = new DoubleClickClears(group);
    for (int index = 0; index < group.count(); ++index)
        group[index]->installEventFilter(filter);
}

} // namespace exam
