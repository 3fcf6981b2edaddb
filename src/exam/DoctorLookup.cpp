/*
 * Fills a code box and a name box from the doctor picked in the shared code search. The name is
 * built as "Last, First Middle", with each part trimmed.
 */
#include "exam/DoctorLookup.h"

#include "codesearch/clsCodeSearch.h"
#include "globals/Globals.h"
#include "runtime/Runtime.h"

#include <QLineEdit>

namespace exam {

namespace {
constexpr int DoctorKind = 1;
}

QString doctorDisplayName(const QString &lastName, const QString &firstName, const QString &middleName)
{
    return vb::Trim(lastName) + QStringLiteral(", ") + vb::Trim(firstName) + QLatin1Char(' ') + vb::Trim(middleName);
}

bool lookUpDoctor(QLineEdit *code, QLineEdit *name)
{
    // Without a search object, or when SearchListing answers false, both boxes stay untouched and
    // the answer is false.
    if (!Globals::CodeSearch || !Globals::CodeSearch->SearchListing(QString(), DoctorKind))
        return false;
    const auto &doctor = Globals::CodeSearch->DoctorRecord;
    code->setText(vb::Trim(doctor.ResultCode));
    name->setText(doctorDisplayName(doctor.LastName, doctor.FirstName, doctor.MiddleName));
    return true;
}

} // namespace exam
