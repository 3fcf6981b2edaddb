#pragma once

#include <QString>

// The statement texts of the two client search windows, each value quoted.
namespace ClientSearchStatements {

// The pending requests of an account ("3"), and those whose last name begins
// with the text ("4").
QString pendingRequests(const QString &account);
QString pendingRequestsByName(const QString &lastName, const QString &account);

// The patients of an account with saved results, by last name ("0"), and a
// patient's saved results under the account ("1").
QString companyPatients(const QString &account, const QString &lastName);
QString companyResults(const QString &account, const QString &hospNum);

} // namespace ClientSearchStatements
