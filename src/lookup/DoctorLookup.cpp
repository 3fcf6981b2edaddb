/*
 * Fills a doctor's code box and name box from the program-wide code search, which must exist
 * before the call.
 */
#include "lookup/DoctorLookup.h"

#include "codesearch/clsCodeSearch.h"
#include "globals/Globals.h"
#include "runtime/Runtime.h"

#include <QLineEdit>

namespace lookup {

bool lookUpDoctor(QLineEdit *codeBox, QLineEdit *nameBox)
{
    if (!Globals::CodeSearch->SearchListing(QString(), codesearch::clsCodeSearch::Doctor))
        return false;
    const auto &doctor = Globals::CodeSearch->DoctorRecord;
    codeBox->setText(vb::Trim(doctor.ResultCode));
    // With an empty middle name, the name still ends in a space after the first name.
    nameBox->setText(vb::Trim(doctor.LastName) + QStringLiteral(", ") + vb::Trim(doctor.FirstName) + QLatin1Char(' ')
                     + vb::Trim(doctor.MiddleName));
    return true;
}

} // namespace lookup
