/*
 * Writes a request row's names, then its control, hospital, ID and transaction numbers, into an
 * exam sheet; code, company and examiner are left to the callers.
 */
#include "search/HandOverWrites.h"

#include "exam/ExamIdentity.h"

namespace HandOverWrites {

void writeRequestIdentity(exam::ExamIdentity &sheet, const HandOverRows::RequestRow &row)
{
    writeNames(sheet, row);
    sheet.txtContNo->setText(row.ContNo);
    sheet.txtHospNo->setText(row.HospNo);
    sheet.txtIDNum->setText(row.IDNum);
    sheet.txtTransNo->setText(row.TransNo);
}

} // namespace HandOverWrites
