/*
 * Builds the statement texts of the charge postings from their records, reads and writes the
 * amounts the charge grid holds, and supplies the fixed messages the windows show. Values pass
 * through db::statement; amounts go in as plainNumber text.
 */
#include "charges/ChargeStatements.h"

#include "db/Statement.h"
#include "runtime/Runtime.h"

#include <QRegularExpression>
#include <cmath>

namespace charges {

QString packageChargeStatement(const ChargeLine &l)
{
    return db::statement(QStringLiteral("QuinSet..spQns_SaveBillingChargesAndDepartmentsMaster  "
                                        "%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11"),
                         l.hospNum, l.idNum, l.requestNum, l.itemId, plainNumber(l.amount), l.doctorId, l.userId,
                         l.refNum, l.accountNum, l.revenueId, l.packageId);
}

QString additionalChargeStatement(const ChargeLine &l)
{
    // Ten values, with the package written into the text itself as a literal ''.
    return db::statement(QStringLiteral("QuinSet..spQns_SaveBillingChargesAndDepartmentsMaster "
                                        "%1, %2,%3, %4, %5, %6, %7,  %8, %9, %10, '' "),
                         l.hospNum, l.idNum, l.requestNum, l.itemId, plainNumber(l.amount), l.doctorId, l.userId,
                         l.refNum, l.accountNum, l.revenueId);
}

QString requestStatement(const PackageRequest &r)
{
    // The tenth value is always an empty QString.
    return db::statement(QStringLiteral("QUINSET..spQns_SaveRequest_New %1, %2, %3,%4,%5,%6,%7,%8,%9,%10,%11, %12"),
                         r.hospNum, r.idNum, r.controlNum, r.lastName, r.firstName, r.middleName, r.accountNum,
                         r.doctorId, r.caseType, QString(), r.packageId, r.refNum);
}

QString editedRegistrationStatement(const QString &idNum, const QString &hospNum, const QString &controlNum,
                                    const QString &caseType, const QString &doctorId, const QString &userId)
{
    return db::statement(QStringLiteral("Quinset..spQns_SaveEditedRegistration %1, %2,%3, %4, %5, %6"), idNum, hospNum,
                         controlNum, caseType, doctorId, userId);
}

double amountOf(const QString &text)
{
    // Grouping commas are read past only where they group thousands.
    static const QRegularExpression grouped(QStringLiteral("^\\s*[-+]?\\d{1,3}(,\\d{3})+(?![\\d,])"));
    // "12,345,678.5" matches up to "12,345,678", loses its commas and reads as 12345678.5;
    // "1,2345" does not match, because a digit follows the last group of three, so the text is
    // read unchanged.
    QString t = text;
    const QRegularExpressionMatch m = grouped.match(t);
    if (m.hasMatch())
        t = m.captured(0).remove(QLatin1Char(',')) + t.mid(m.capturedEnd(0));
    return vb::Val(t);
}

bool isAmount(const QString &text)
{
    return std::isfinite(amountOf(text));
}

QString invalidAmountMessage()
{
    return QStringLiteral("Invalid Amount...");
}

QString blankControlNumberMessage()
{
    return QStringLiteral("Cannot proceed if CONTROL No. is blank");
}

QString packageNotShownMessage(const QString &typedCode)
{
    return QStringLiteral("Package Code ") + typedCode
           + QStringLiteral(" is not the package whose lines are shown. Press Enter in Package Code to look it up.");
}

QString postingChangedMessage()
{
    return QStringLiteral("Nothing was changed: another workstation changed this posting in the meantime. "
                          "It is shown again as it now stands.");
}

QString alreadyChargedMessage(const QString &package)
{
    return QStringLiteral("Package ") + package + QStringLiteral(" was already charged to this patient.");
}

QString plainNumber(double value)
{
    // Ten fixed decimals, then any trailing zeros and a bare point are cut: 150.5 gives
    // "150.5000000000" and then "150.5"; 100 gives "100.0000000000" and then "100", because the
    // zeros of the integer part are not at the end.
    return QString::number(value, 'f', 10).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString caseTypeCode(int checkedIndex)
{
    // Indexes 0 to 4 give P, A, E, C and O; any other index, negative or 5 and above, gives U.
    static const QString codes = QStringLiteral("PAECO");
    return checkedIndex >= 0 && checkedIndex < codes.size() ? QString(codes.at(checkedIndex)) : QStringLiteral("U");
}

} // namespace charges
