#pragma once

#include <QString>

// The statement texts of the charge postings, each value quoted.
namespace charges {

// One charge line of a posting (the billing write's eleven values).
struct ChargeLine
{
    QString hospNum;
    QString idNum;
    QString requestNum;
    QString itemId;
    double amount = 0;
    QString doctorId;
    QString userId;
    QString refNum;
    QString accountNum;
    QString revenueId;
    QString packageId;
};

// The request of a package posting.
struct PackageRequest
{
    QString hospNum;
    QString idNum;
    QString controlNum;
    QString lastName;
    QString firstName;
    QString middleName;
    QString accountNum;
    QString doctorId;
    QString caseType;
    QString packageId;
    QString refNum;
};

// A charge line of a package posting.
QString packageChargeStatement(const ChargeLine &line);
// A charge line of the additional charges: its own separators, no package.
QString additionalChargeStatement(const ChargeLine &line);
QString requestStatement(const PackageRequest &request);
QString editedRegistrationStatement(const QString &idNum, const QString &hospNum, const QString &controlNum,
                                    const QString &caseType, const QString &doctorId, const QString &userId);

// An amount as the charge cells hold it: its leading number, read past
// thousands separators ("1,500.00" is 1500); 0 when the text begins with none.
double amountOf(const QString &text);
// Whether text's amount is a finite number: "1e309" overflows to infinity,
// which would be written as "inf" and kept as 0.
bool isAmount(const QString &text);
// What the windows say of an amount that is no finite number.
QString invalidAmountMessage();
// What Save says of a control number left blank.
QString blankControlNumberMessage();
// What Save says of a package code that is not the package whose lines are shown.
QString packageNotShownMessage(const QString &typedCode);
// What the desk is told when a save or cancellation changed nothing because
// another workstation changed the posting first.
QString postingChangedMessage();
// What the desk is told of a visit that has a package charged already.
QString alreadyChargedMessage(const QString &package);
// A number as plain decimal text, without grouping or trailing zeros: 150, 150.5.
QString plainNumber(double value);

// The case-type code of the first chosen case option (0 to 4); "U" when none of them is.
QString caseTypeCode(int checkedIndex);

} // namespace charges
