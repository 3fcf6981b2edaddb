/*
 * Builds the statement texts of the client search windows. Each one is a stored-procedure call
 * whose values db::statement puts in place of %1 and %2, and whose first argument picks the
 * procedure's search mode.
 */
#include "search/ClientSearchStatements.h"

#include "db/Statement.h"
#include "search/SearchStatements.h"

namespace ClientSearchStatements {

// Delegating keeps this text the same as the search window's company search, which is mode "3".
QString pendingRequests(const QString &account)
{
    // The search window's company search sends the same text.
    return SearchStatements::searchRequestByCompany(account);
}

QString pendingRequestsByName(const QString &lastName, const QString &account)
{
    return db::statement(QStringLiteral("QUINSET..spQns_SearchRequest ('4',%1,'','','',%2)"), lastName, account);
}

// Mode "0" matches by last name and leaves the hospital number blank; mode "1" below does the
// opposite.
QString companyPatients(const QString &account, const QString &lastName)
{
    return db::statement(QStringLiteral("QUINSET..spQns_SearchCompanyResult '0',%1,%2,''"), account, lastName);
}

QString companyResults(const QString &account, const QString &hospNum)
{
    return db::statement(QStringLiteral("QUINSET..spQns_SearchCompanyResult ('1',%1,'',%2)"), account, hospNum);
}

} // namespace ClientSearchStatements
