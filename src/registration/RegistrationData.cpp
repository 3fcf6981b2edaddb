/*
 * Builds the statements that registration runs: procedure calls filled through db::statement and
 * db::fill, with the capitals and trimming the master index expects applied here. The number draws
 * read a procedure's output parameter, and writeRegistration runs the master and visit statements
 * inside one transaction.
 */
#include "registration/RegistrationData.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "runtime/Runtime.h"

namespace registration {

QString visitNumber(const QString &opdNum)
{
    // For example, "a123" becomes "A123B".
    return vb::UCase(opdNum) + QLatin1Char('B');
}

QString visitCheckStatement(const QString &hospNum, const QString &date)
{
    return db::statement(QStringLiteral("Patient_Data..sp_aopd_Check_if_admitted_today %1, %2"), hospNum, date);
}

QString visitLoadStatement(const QString &admissionNumber)
{
    return db::statement(QStringLiteral("QuinSet..spQns_LoadOutPatient %1"), admissionNumber);
}

QString masterLoadStatement(const QString &hospNum)
{
    return db::statement(QStringLiteral("Patient_Data..sp_aopd_Load_TbMaster %1"), hospNum);
}

QString pendingBillStatement(const QString &opdText)
{
    return db::statement(QStringLiteral("billing..sp_OPD_ComputeHospitalBill%1"), opdText);
}

QString revokeStatement(const QString &opdText)
{
    return db::statement(QStringLiteral("update Patient_Data..tbOutpatient set opdstatus = 'R' where idnum = %1"),
                         vb::UCase(opdText));
}

QString restoreStatement(const QString &opdText)
{
    return db::statement(QStringLiteral("update Patient_Data..tboutpatient set opdstatus = '' where idnum = %1"),
                         vb::UCase(opdText));
}

QString masterRecordStatement(const RegistrationEntries &e)
{
    // The order is positional. The guarantor and informant boxes go in as 0, 1, 3, 2, so the
    // employer or relation box comes before the telephone. The last three parameters are passed
    // empty.
    const QList<db::Literal> values{
        e.hospNum, vb::UCase(e.lastName), vb::UCase(e.firstName), vb::UCase(e.middleName),
        vb::UCase(e.houseStreet), vb::UCase(e.barangay), e.zipCode, vb::Trim(e.sex), vb::Trim(e.birthDate),
        vb::UCase(e.telNum), vb::Trim(e.age), e.employer[0], e.employer[1], e.employer[2], visitNumber(e.opdNum),
        e.guarantor[0], e.guarantor[1], e.guarantor[3], e.guarantor[2], e.informant[0], e.informant[1],
        e.informant[3], e.informant[2], e.civilStatus, e.guarantor[4], QString(), QString(), QString()};
    // 28 placeholders for the 28 values above, in the same order.
    return db::fill(QStringLiteral("Patient_Data..sp_Velmora_Update_TbMaster  %1,  %2, %3, %4, %5, %6, %7,  %8,  %9,  "
                                   "%10, %11, %12, %13, %14, %15, %16, %17, %18,   %19, %20, %21, %22, %23, %24, "
                                   "%25,%26, %27, %28"),
                    values);
}

QString visitStatement(const RegistrationEntries &e)
{
    // 20 values in the procedure's order. The visit number is derived again from opdNum, just as
    // in the master record.
    const QList<db::Literal> values{
        e.hospNum, visitNumber(e.opdNum), e.account, vb::UCase(e.remarks), e.services[0], e.services[1],
        e.services[2], e.services[3], e.services[4], e.doctors[0], e.doctors[1], e.planCode, e.consultationType,
        e.weight, e.temperature, e.bloodPressure, e.patientType, e.userCode, e.admDateTime,
        vb::Trim(e.packageCode)};
    return db::fill(QStringLiteral("Patient_Data..sp_Velmora_Update_tbOutpatient %1, %2,%3,%4, %5, %6, %7, %8, %9, "
                                   "%10, %11, %12, %13, %14, %15, %16, %17, %18, %19, %20"),
                    values);
}

QString drawHospNum(db::Connection &connection)
{
    return connection.executeWithOutput(QStringLiteral("Patient_Data..sp_adm_GetNewHospNum"),
                                        QStringLiteral("@HospNum"), 8);
}

QString drawOPDNum(db::Connection &connection)
{
    return connection.executeWithOutput(QStringLiteral("Patient_Data..sp_aopd_GetNewOPDID"), QStringLiteral("@IdNum"),
                                        10);
}

void writeRegistration(db::Connection &connection, const RegistrationEntries &entries)
{
    // commit is reached only after both statements succeed; an exception from either statement
    // skips it.
    db::Transaction transaction(connection);
    connection.execute(masterRecordStatement(entries));
    connection.execute(visitStatement(entries));
    transaction.commit();
}

} // namespace registration
