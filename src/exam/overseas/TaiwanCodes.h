#pragma once

#include "controls/ControlArray.h"

#include <QString>
#include <QStringList>

class QLineEdit;

// The codes the Taiwan sheet stores for its laboratory groups, and their
// reading back. A method group ends with "Others", stored as "OTHERS-" and
// the typed method; a finding is stored as its letter, "-" and the typed
// finding ("P-" positive, "A-" abnormal), or as the other choice's code.
namespace exam::taiwan {

// A stored text read back: the element to choose (-1: the group keeps what it
// shows) and the text for the group's box (only with an element).
struct Choice
{
    int element = -1;
    QString text;
    bool writesText = false; // "Others" and a lettered finding write their box, also when empty

    bool operator==(const Choice &other) const = default;
};

// codes: the stored codes of the elements before "Others", compared with the
// trimmed value; a value beginning with "OTHERS" chooses the element after them.
Choice decodeMethod(const QStringList &codes, const QString &stored);
// A value whose first character is letter chooses lettered, with the rest
// after the letter and its dash, trimmed; anything else chooses other.
Choice decodeFinding(const QString &stored, QChar letter, int lettered, int other);

// The code of the chosen method; "OTHERS-" and the trimmed typed text for
// "Others"; an empty text when none is chosen.
QString methodCode(const platform::ControlArrayBase &group, const QStringList &codes, const QString &typed);
// letter, "-" and the trimmed finding when element lettered is chosen, else otherCode.
QString findingCode(const platform::ControlArrayBase &group, int lettered, QChar letter, const QString &finding,
                    const QString &otherCode);

// Chooses the element and writes the box (when there is an element to choose).
void apply(platform::ControlArrayBase &group, QLineEdit *box, const Choice &choice);

} // namespace exam::taiwan
