#pragma once

#include <QString>

namespace testsupport {

// A folder as the former version left it: one file per database, each
// database's tables under their bare names, each file's applied scripts listed
// in it (the charge-line width change among them).
void writeFormerFolder(const QString &folder);

// The counts of the moved rows (patients, visits, package lines, X-ray exams,
// charge lines, bills, and the last reference number) as one text, read from
// the former files when formerFiles, else from the one file.
QString formerFolderCounts(const QString &folder, bool formerFiles);

} // namespace testsupport
