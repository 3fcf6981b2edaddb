#pragma once

#include "db/Recordset.h"

#include <QString>
#include <array>

namespace db { class Connection; }

// The registration's statements: the visit and master loads, the pending
// bill, revoking and restoring a visit, the number draws and the save.
namespace registration {

// The entries of one save as the window holds them; the statements put each
// in capitals or trim it as the master index expects.
struct RegistrationEntries
{
    QString hospNum;
    QString opdNum;               // the visit's ID number is opdNum in capitals and "B"
    QString lastName, firstName, middleName;
    QString houseStreet, barangay, zipCode, telNum, age;
    QString sex, birthDate, civilStatus;
    std::array<QString, 3> employer;   // name, address, telephone
    std::array<QString, 5> guarantor;  // the boxes by index: 0 name, 1 address, 2 "Tel. #", 3 "Employer", 4 "Emp. Add."
    std::array<QString, 4> informant;  // 0 name, 1 address, 2 "Tel. #", 3 "Rel.to Px"
    QString account, remarks;
    std::array<QString, 5> services;
    std::array<QString, 2> doctors;
    QString planCode, consultationType, weight, temperature, bloodPressure, patientType;
    QString userCode, admDateTime, packageCode;
};

QString visitNumber(const QString &opdNum);

QString visitCheckStatement(const QString &hospNum, const QString &date);
QString visitLoadStatement(const QString &admissionNumber);
QString masterLoadStatement(const QString &hospNum);
QString pendingBillStatement(const QString &opdText);
QString revokeStatement(const QString &opdText);
QString restoreStatement(const QString &opdText);
QString masterRecordStatement(const RegistrationEntries &entries);
QString visitStatement(const RegistrationEntries &entries);

// Draws a number through its procedure's output parameter.
QString drawHospNum(db::Connection &connection);
QString drawOPDNum(db::Connection &connection);

// Writes the master record and the visit in one transaction: both or neither.
void writeRegistration(db::Connection &connection, const RegistrationEntries &entries);

} // namespace registration
