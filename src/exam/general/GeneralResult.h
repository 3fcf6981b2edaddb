#pragma once

#include <QString>

class frmPhysicalExamination;
class frmResultEntry;

namespace db { class Connection; }

// Storing and reading back a general examination result: one statement of
// 66 values out of the sheet and its dialog, and the saved row (result kind
// "0") back into both windows.
namespace exam::general {

// "QUINSET..spQns_SavePhysicalExamination '<HospNo>','<IDNum>',...": texts
// trimmed, report rows "1" for their first answer, check boxes "1"/"0", the
// class digit ("" when no class is chosen, so that none reads back as none),
// the date MM/dd/yyyy and the type "A" or "P".
QString savePhysicalExaminationText(const frmPhysicalExamination &sheet, const frmResultEntry &dialog);

// The cells of the result inquiry window's results list that a general
// result is opened with: column 1 the key, 4 the examiner's name, 6 and 7
// the company code and name (as they stand in the list).
struct ResultListing
{
    QString key;
    QString examinerName;
    QString companyCode;
    QString companyName;
};

// Reads the saved general result of the listing's key (trimmed) and writes it
// into frmPhysicalExamination and frmResultEntry; with no saved result
// nothing is written. Answers whether a result was found. Errors (a failed
// statement, a missing column) reach the caller.
bool loadSavedResult(db::Connection &connection, const ResultListing &listing);

// The whole opening of a saved general result: loadSavedResult, then the
// sheet shown modally, also when nothing was found. The caller lists the
// patient's results again afterwards.
void ViewPhysicalExamResult(db::Connection &connection, const ResultListing &listing);

} // namespace exam::general
