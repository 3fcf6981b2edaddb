#pragma once

#include "db/Recordset.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the charge windows read from the database, each a fresh query on the
// program's connection. Database errors pass on as db::Error.
namespace charges::data {

struct Doctor
{
    QString code;
    QString name;
};

struct Package
{
    QString code;
    QString name;
};

// The patient already holding a control number.
struct ControlNumberHolder
{
    QString hospNum;
    QString lastName;
    QString firstName;
};

struct RequestDetails
{
    QString caseType;
    QString controlNum;
};

struct RequestingDoctor
{
    QString code;
    QString name;
    QString accountNum;
    QString company;
};

// The control number to propose: "00001" when the function gives no row.
QString lastControlNumber();
std::optional<Doctor> examinerOf(const QString &idNum);
std::optional<Package> packageOf(const QString &idNum);
// The name of the package already charged to a visit (its newest posting not
// cancelled), as the "already charged" message names it; none when none is.
std::optional<QString> chargedPackageOf(const QString &idNum);
db::Recordset packageLines(const QString &packageId);
// The stored package total; 0 for no row or no value.
double packageTotal(const QString &packageText);
std::optional<ControlNumberHolder> holderOf(const QString &controlNum);
// The visit's latest request that is not cancelled (the newer by time, then by
// request number): the one registration editing shows and corrects.
std::optional<RequestDetails> requestOf(const QString &idNum);

QStringList revenueCentres();
db::Recordset patientsWithVisits(const QString &lastName, bool receivable);
std::optional<RequestingDoctor> requestingDoctorOf(const QString &idNum);
// The charge slip (reference number) of the visit's latest package posting
// that is not cancelled, with its result or without; empty when there is none.
QString packageSlipOf(const QString &idNum);
// The package of the visit's latest request that is not cancelled; empty when there is none.
QString packageIdOf(const QString &idNum);

db::Recordset postings(bool perPackage, const QString &search);

// Whether a write's answer says it changed no row: its RowsChanged is 0. A
// write that answers nothing is taken to have done its work.
bool changedNothing(const db::Recordset &answer);

// The request-number draw of the additional charges: empty when no row comes back.
QString newRequestNum();

} // namespace charges::data
