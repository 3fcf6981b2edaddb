#pragma once

#include <QString>

// The statement texts of the two search windows, each value quoted.
namespace SearchStatements {

// The active companies by name; the result window's text has two blanks
// before ORDER BY, the search window's one.
QString companyList(bool doubleBlank);

// The patient search; patientType "O", "I" or "W" (neither option chosen).
QString searchPatient(const QString &code, const QString &last, const QString &first, const QString &hospNo,
                      const QString &controlNo, const QString &patientType, int receivable);
// The pending-request search; a last name that begins with "-" (and is more
// than the dash) searches with code "5" for the text after the dash.
QString searchRequest(const QString &code, const QString &last, const QString &first, const QString &hospNo,
                      const QString &controlNo);
QString searchOutPatient(const QString &code, const QString &last, const QString &first, const QString &hospNo);

// The company searches of the search window.
QString searchByCompany(const QString &account);
QString searchRequestByCompany(const QString &account);
QString searchOutPatientByCompany(const QString &account);

// The result inquiry: a name search with its code, the company search (code
// "3") and the list of a patient's saved results (codes "4", "6", "8").
QString searchResult(const QString &code, const QString &last, const QString &first, const QString &hospNo,
                     const QString &controlNo);
QString searchResultByCompany(const QString &account);
QString previousResults(const QString &code, const QString &hospNo);

} // namespace SearchStatements
