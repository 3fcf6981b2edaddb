/*
 * Reads the data the charge windows need. Each function opens a fresh recordset through open,
 * reads named columns of the first row, and turns an empty answer into a default or nullopt.
 * Arguments are put into the statement text by db::statement. The three Top 1 queries on the
 * request table share one filter and one order, so for a given visit they pick the same request.
 */
#include "charges/ChargeData.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "globals/Globals.h"
#include "runtime/Runtime.h"

namespace charges::data {

namespace {

db::Recordset open(const QString &text)
{
    // Every query in this file goes through here, so all of them use the one global connection.
    return Globals::connection().open(text);
}

} // namespace

QString lastControlNumber()
{
    const db::Recordset rs = open(QStringLiteral("Select Quinset.dbo.fn_GetLastControlNum(GetDate()) CtrlNum"));
    // An empty answer proposes 00001.
    return rs.eof() ? QStringLiteral("00001") : rs.text(QStringLiteral("CtrlNum"));
}

std::optional<Doctor> examinerOf(const QString &idNum)
{
    const db::Recordset rs = open(db::statement(QStringLiteral("Quinset..spQns_GetDoctorName %1"), idNum));
    if (rs.eof())
        return std::nullopt;
    // Only the first row is read; any further rows are ignored.
    return Doctor{rs.text(QStringLiteral("DoctorId")), rs.text(QStringLiteral("Doctor"))};
}

std::optional<Package> packageOf(const QString &idNum)
{
    const db::Recordset rs = open(db::statement(QStringLiteral("Quinset..spQns_GetPackage %1"), idNum));
    if (rs.eof())
        return std::nullopt;
    return Package{rs.text(QStringLiteral("PackageId")), rs.text(QStringLiteral("Package"))};
}

std::optional<QString> chargedPackageOf(const QString &idNum)
{
    const db::Recordset rs = open(db::statement(QStringLiteral("Quinset..spQns_CheckIFCharge %1"), idNum));
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("Package"));
}

db::Recordset packageLines(const QString &packageId)
{
    return open(db::statement(QStringLiteral("QuinSet..spQns_SearchPackageDetails %1"), packageId));
}

double packageTotal(const QString &packageText)
{
    const db::Recordset rs = open(db::statement(QStringLiteral("Quinset..getTotalPAckageAmount %1"), packageText));
    // A package without a stored price counts nothing rather than failing the window.
    if (rs.eof() || rs.isNull(QStringLiteral("totalgross")))
        return 0;
    return vb::Val(rs.text(QStringLiteral("totalgross")));
}

std::optional<ControlNumberHolder> holderOf(const QString &controlNum)
{
    const db::Recordset rs = open(db::statement(QStringLiteral("QUINSET..spQns_DuplicateControlNo %1"), controlNum));
    if (rs.eof())
        return std::nullopt;
    return ControlNumberHolder{rs.text(QStringLiteral("HospNum")), rs.text(QStringLiteral("LastName")),
                               rs.text(QStringLiteral("FirstName"))};
}

std::optional<RequestDetails> requestOf(const QString &idNum)
{
    // The visit's latest request that is not cancelled: the one the patient
    // list, the charge slip and the "already charged" check name.
    const db::Recordset rs = open(db::statement(
        QStringLiteral("Select Top 1 ControlNum, CaseType from Quinset..tbQuinsetrequest where idnum = %1 "
                       "and isnull(Status,'') <> 'C' order by TransDate desc, RequestID desc"),
        idNum));
    if (rs.eof())
        return std::nullopt;
    return RequestDetails{rs.text(QStringLiteral("CaseType")), rs.text(QStringLiteral("ControlNum"))};
}

QStringList revenueCentres()
{
    db::Recordset rs = open(QStringLiteral("QUINSET..spQuinset_ListofRevenueCenter"));
    QStringList centres;
    // Every row is read, in the order the procedure returns them, keeping only RevenueID.
    for (; !rs.eof(); rs.moveNext())
        centres << rs.text(QStringLiteral("RevenueID"));
    return centres;
}

db::Recordset patientsWithVisits(const QString &lastName, bool receivable)
{
    // The receivable flag is sent as the text 1 or 0.
    return open(db::statement(QStringLiteral("QUINSET..spQuinset_ListofCharges %1, %2"), lastName,
                              receivable ? QStringLiteral("1") : QStringLiteral("0")));
}

std::optional<RequestingDoctor> requestingDoctorOf(const QString &idNum)
{
    const db::Recordset rs = open(db::statement(QStringLiteral("QuinSet.dbo.spQns_GetRequestingDoctor %1"), idNum));
    if (rs.eof())
        return std::nullopt;
    return RequestingDoctor{rs.text(QStringLiteral("RequestDoctor")), rs.text(QStringLiteral("DoctorName")),
                            rs.text(QStringLiteral("AccountNum")), rs.text(QStringLiteral("Company"))};
}

QString packageSlipOf(const QString &idNum)
{
    // Same filter and order as requestOf and packageIdOf, so the slip, the package and the control
    // number come from one request.
    const db::Recordset rs = open(db::statement(
        QStringLiteral("Select Top 1 RefNum from Quinset..tbQuinsetRequest Where IDNum = %1 and isnull(Status,'') <> 'C' "
                       "Order By TransDate Desc, RequestID Desc"),
        idNum));
    return rs.eof() ? QString() : rs.text(QStringLiteral("RefNum"));
}

QString packageIdOf(const QString &idNum)
{
    const db::Recordset rs = open(db::statement(
        QStringLiteral("Select Top 1 Category from Quinset..tbQuinsetRequest Where IDNum = %1 and isnull(Status,'') <> 'C' "
                       "Order By TransDate Desc, RequestID Desc"),
        idNum));
    return rs.eof() ? QString() : rs.text(QStringLiteral("Category"));
}

db::Recordset postings(bool perPackage, const QString &search)
{
    // perPackage chooses between the per-package and the per-exam procedure; both take the same
    // search text.
    return open(db::statement(perPackage ? QStringLiteral("Quinset..spQns_SearchRequestForCancellation %1")
                                         : QStringLiteral("Quinset..spQns_SearchRequestCancellationPerExam %1"),
                              search));
}

bool changedNothing(const db::Recordset &answer)
{
    const int changed = answer.fieldIndex(QStringLiteral("RowsChanged"));
    // Only the first row is read. fieldIndex gives a negative index when the column is absent, and
    // that case counts as changed. For example, RowsChanged 0 gives true, while 3, no column or no
    // row give false.
    return changed >= 0 && !answer.eof() && answer.value(0, changed).toInt() == 0;
}

QString newRequestNum()
{
    const db::Recordset rs = open(QStringLiteral("Patient_Data..sp_Velmora_GetNewRequestNum "));
    // Empty on no row, for the caller to test.
    return rs.eof() ? QString() : rs.text(QStringLiteral("RequestNum"));
}

} // namespace charges::data
