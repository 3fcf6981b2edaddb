#pragma once

#include <QString>
#include <QStringList>

#include "controls/ControlArray.h"

class QRadioButton;

// The short text codes the examination sheets store for their option groups,
// and their reading back. Element 0 of a group is its first choice.
namespace exam {

// "Y" when element 0 is chosen, otherwise "N".
QString yesNoFlag(const platform::ControlArrayBase &group);
// "Y" for element 0, an empty text when nothing is chosen, otherwise "N".
QString threeStateFlag(const platform::ControlArrayBase &group);
// The code of the chosen element; an empty text when nothing is chosen.
QString choiceCode(const platform::ControlArrayBase &group, const QStringList &codes);

// Reading back, each code compared exactly:
// "Y" chooses element 0, anything else element 1.
void setYesNo(platform::ControlArrayBase &group, const QString &value);
// "Y" element 0, "N" element 1, anything else clears the group.
void setThreeState(platform::ControlArrayBase &group, const QString &value);
// The element of the equal code; anything else clears the group when
// clearOtherwise, or leaves it as it was.
void setChoice(platform::ControlArrayBase &group, const QStringList &codes, const QString &value, bool clearOtherwise);

// A double-click on any element of the group leaves none chosen: a choice
// the clerk made by mistake can be taken back.
void clearOnDoubleClick(platform::ControlArray<QRadioButton> &group);

} // namespace exam
