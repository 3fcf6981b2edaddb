/*
 * Builds the statement texts of the search windows. Apart from the company list, each text calls a
 * QUINSET stored procedure through db::statement, which fills %1, %2 and so on with the given
 * values. The first argument picks the procedure's search mode; the company variants fix that mode
 * and send empty name fields.
 */
#include "search/SearchStatements.h"

#include "db/Statement.h"

namespace SearchStatements {

QString companyList(bool doubleBlank)
{
    // This text has no values to fill. companyList(true) gives "...Status = 'A'  ORDER BY
    // Company", with two blanks before ORDER BY.
    return QStringLiteral("SELECT CompanyID AS Code, Company, Accountnum FROM BUILD_FILE..tbCoCompany WHERE Status = 'A'")
           + (doubleBlank ? QStringLiteral("  ") : QStringLiteral(" ")) + QStringLiteral("ORDER BY Company");
}

QString searchPatient(const QString &code, const QString &last, const QString &first, const QString &hospNo,
                      const QString &controlNo, const QString &patientType, int receivable)
{
    const QString flag = QString::number(receivable);
    // For "W" the arguments are wrapped in parentheses, while for the other types they are not.
    // The receivable flag is sent as its number written out, so 1 is sent as "1".
    if (patientType == QLatin1String("W"))
        return db::statement(QStringLiteral("QUINSET..spQns_SearchPatient_New (%1,%2,%3,%4,%5, %6, %7)"), code, last,
                             first, hospNo, controlNo, patientType, flag);
    return db::statement(QStringLiteral("QUINSET..spQns_SearchPatient_New %1,%2,%3,%4,%5, %6, %7"), code, last, first,
                         hospNo, controlNo, patientType, flag);
}

QString searchRequest(const QString &code, const QString &last, const QString &first, const QString &hospNo,
                      const QString &controlNo)
{
    const QString pattern = QStringLiteral("QUINSET..spQns_SearchRequestForResult %1,%2,%3,%4,%5,''");
    // "-SANTOS" sends code "5" with "SANTOS" in place of the caller's code. A lone "-" is sent as
    // it stands, with the caller's code.
    if (last.startsWith(QLatin1Char('-')) && last.size() > 1)
        return db::statement(pattern, QStringLiteral("5"), last.mid(1), first, hospNo, controlNo);
    return db::statement(pattern, code, last, first, hospNo, controlNo);
}

QString searchOutPatient(const QString &code, const QString &last, const QString &first, const QString &hospNo)
{
    return db::statement(QStringLiteral("QUINSET..spQns_SearchOutPatient (%1,%2,%3,%4,'')"), code, last, first, hospNo);
}

QString searchByCompany(const QString &account)
{
    return db::statement(QStringLiteral("QUINSET..spQns_SearchByCompany (%1)"), account);
}

QString searchRequestByCompany(const QString &account)
{
    // Mode "3" leaves every name field blank and passes the account last.
    return db::statement(QStringLiteral("QUINSET..spQns_SearchRequest ('3','','','','',%1)"), account);
}

QString searchOutPatientByCompany(const QString &account)
{
    return db::statement(QStringLiteral("QUINSET..spQns_SearchOutPatient ('2','','','',%1)"), account);
}

QString searchResult(const QString &code, const QString &last, const QString &first, const QString &hospNo,
                     const QString &controlNo)
{
    return db::statement(QStringLiteral("QUINSET..spQns_SearchResult (%1,%2,%3,%4,%5,'')"), code, last, first, hospNo,
                         controlNo);
}

QString searchResultByCompany(const QString &account)
{
    return db::statement(QStringLiteral("QUINSET..spQns_SearchResult ('3','','','','',%1)"), account);
}

QString previousResults(const QString &code, const QString &hospNo)
{
    // Only the code and the hospital number are sent; the names and the control number are left
    // blank.
    return db::statement(QStringLiteral("QUINSET..spQns_SearchResult (%1,'','',%2,'','')"), code, hospNo);
}

} // namespace SearchStatements
