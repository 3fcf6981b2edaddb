/*
 * Turns the Taiwan sheet's radio groups into stored texts and back again. methodCode and
 * findingCode build the text that is saved for a group. decodeMethod and decodeFinding read such a
 * text into a Choice, and apply then puts that Choice onto the group and its box.
 */
#include "exam/overseas/TaiwanCodes.h"

#include "runtime/Runtime.h"

#include <QLineEdit>

namespace exam::taiwan {

namespace {
const QString Others = QStringLiteral("OTHERS");
// The length includes the dash after "OTHERS", so a stored "OTHERS-Smear" leaves "Smear" for the
// box.
constexpr int OthersPrefixLength = 7; // "OTHERS-"
}

Choice decodeMethod(const QStringList &codes, const QString &stored)
{
    const int index = int(codes.indexOf(vb::Trim(stored)));
    if (index >= 0)
        return {index, QString(), false};
    if (stored.startsWith(Others))
        return {int(codes.size()), vb::Trim(stored.mid(OthersPrefixLength)), true};
    return {};
}

Choice decodeFinding(const QString &stored, QChar letter, int lettered, int other)
{
    if (!stored.isEmpty() && stored.at(0) == letter)
        return {lettered, vb::Trim(stored.mid(2)), true};
    return {other, QString(), false};
}

QString methodCode(const platform::ControlArrayBase &group, const QStringList &codes, const QString &typed)
{
    const int chosen = group.checkedIndex();
    if (chosen < 0)
        return QString();
    // An index past the codes can only be the "Others" element. With three codes, element 3 gives
    // "OTHERS-" followed by the trimmed typed text.
    if (chosen < codes.size())
        return codes.at(chosen);
    return Others + QLatin1Char('-') + vb::Trim(typed);
}

QString findingCode(const platform::ControlArrayBase &group, int lettered, QChar letter, const QString &finding,
                    const QString &otherCode)
{
    if (group.checkedIndex() == lettered)
        return QString(letter) + QLatin1Char('-') + vb::Trim(finding);
    return otherCode;
}

void apply(platform::ControlArrayBase &group, QLineEdit *box, const Choice &choice)
{
    if (choice.element < 0)
        return;
    group.setChecked(choice.element);
    if (box && choice.writesText)
        box->setText(choice.text);
}

} // namespace exam::taiwan
