#pragma once

#include <QString>

namespace db { class Connection; }

// Reading a saved Dorvel (kind "1"), Torvel (KVN, kind "2") or Brask (kind
// "4") result back into its sheet for correction. Texts come back as stored,
// codes are compared as the sheet's save writes them; the examiner and the
// department head come from the inquiry list, not from the stored row.
namespace exam::client {

// The cells of the client result inquiry window's results list that a saved
// result is opened with, as the list shows them: column 1 the key, 3 the
// remarks, 4 and 5 the examiner's name and code, 6 and 7 the department
// head's name and code.
struct ResultListing
{
    QString key;
    QString remarks;
    QString examinerName;
    QString examinerCode;
    QString deptHeadName;
    QString deptHeadCode;
};

// The element of a letter grade "A" to "D" written in either case; -1 for
// anything else (Null, blanks, another letter).
int gradeIndex(const QString &value);

// Each reads the saved result of the listing's key (trimmed) into its sheet
// and result-entry dialog, and answers whether one was found (with none,
// nothing is written). A failed statement or a missing column reaches the
// caller with both windows unloaded, so that no half-filled sheet is shown.
bool loadDorvelResult(db::Connection &connection, const ResultListing &listing);
bool loadKVNResult(db::Connection &connection, const ResultListing &listing);
bool loadBraskResult(db::Connection &connection, const ResultListing &listing);

// The whole opening: the load, then the sheet shown modally, also when
// nothing was found. The caller lists the patient's results again afterwards.
void ViewDorvelResult(db::Connection &connection, const ResultListing &listing);
void ViewKVNResult(db::Connection &connection, const ResultListing &listing);
void ViewBraskResult(db::Connection &connection, const ResultListing &listing);

} // namespace exam::client
