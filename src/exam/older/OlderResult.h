#pragma once

#include <QString>

namespace db { class Connection; }

// Reading a result of the older examination form back into that form and
// the program-wide final results.
namespace exam::older {

// The cells of the result inquiry window's results list that an older
// result is opened with, as they stand in the list: column 1 the key, 3 the
// recommendation, 4 and 5 the examiner's name and code, 6 and 7 the
// department head's name and code, 8 and 9 the company code and name.
struct OlderListing
{
    QString key;
    QString recommendation;
    QString examinerName;
    QString examinerCode;
    QString deptHeadName;
    QString deptHeadCode;
    QString companyCode;
    QString companyName;
};

// Reads the saved result of the listing's key (trimmed, result kind "0") and
// writes it into frmPhyExam and the nineteen final results; with no saved
// result nothing is written. Answers whether a result was found. Errors (a
// failed statement, a missing column) reach the caller.
bool loadOlderResult(db::Connection &connection, const OlderListing &listing);

// loadOlderResult, then frmPhyExam shown modally, also when nothing was
// found. The caller lists the patient's results again afterwards.
void ViewPhyExamResult(db::Connection &connection, const OlderListing &listing);

} // namespace exam::older
