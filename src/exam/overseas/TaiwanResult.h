#pragma once

#include <QString>

namespace db { class Connection; }

// Reading a saved Taiwan result (result kind "5") back into the Taiwan sheet
// and its result entry for correction.
namespace exam::taiwan {

// The cells of the result inquiry window's Taiwan list that a result is
// opened with: column 1 the key, 4 the examiner's name, 5 the examiner's
// code, 6 the department head's name (as they stand in the list).
struct ResultListing
{
    QString key;
    QString examinerName;
    QString examinerCode;
    QString deptHeadName;
};

// Reads the saved result of the listing's key (trimmed) and writes it into
// frmPETaiwan and frmExamTaiwan, with the listing's doctors; with no saved
// result nothing is written. Answers whether a result was found. Errors
// reach the caller.
bool loadSavedResult(db::Connection &connection, const ResultListing &listing);

// The whole opening: loadSavedResult, then the sheet shown modally, also when
// nothing was found. An empty key opens nothing. The caller lists the
// patient's results again afterwards.
void ViewTaiwanResult(db::Connection &connection, const ResultListing &listing);

} // namespace exam::taiwan
