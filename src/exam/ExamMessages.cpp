/*
 * Shows the two information boxes the sheets share, each titled "Message" with the information
 * icon.
 */
#include "exam/ExamMessages.h"

#include "controls/MsgBox.h"

#include <QString>

namespace exam {

void saySaved()
{
    platform::MsgBox(QStringLiteral("Data successfully saved."), platform::vbInformation, QStringLiteral("Message"));
}

void sayResultEntryFirst()
{
    platform::MsgBox(QStringLiteral("You must enter or view first result entry option to save complete data."),
                     platform::vbInformation, QStringLiteral("Message"));
}

} // namespace exam
