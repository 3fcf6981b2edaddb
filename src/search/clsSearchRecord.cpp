/*
 * Holds one request record as texts plus a small whole amount, and reaches the server only through
 * stored-procedure statements. Each database method first releases the previous rows through open
 * and keeps the new rows in m_rows. Any platform::Error is turned into the application error 9999,
 * tagged with the method's name. SearchRecord copies the first row into the properties, and AddNew
 * sends all thirty-two texts through saveStatement.
 */
#include "search/clsSearchRecord.h"

#include "common/modErrorHandling.h"
#include "controls/MsgBox.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "globals/Globals.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"

#include <cmath>

namespace {

constexpr qint32 kRecordError = 9999;
constexpr int kOverflow = 6;

} // namespace

// For example, 2.5 becomes 2 and 3.5 becomes 4, while 32767.6 becomes 32768 and raises overflow.
// The range test is negated, so NaN, which fails every comparison, also raises overflow.
void clsSearchRecord::setAmount(double value)
{
    // nearbyint rounds an exact half to the even neighbour.
    const double whole = std::nearbyint(value);
    if (!(whole >= -32768 && whole <= 32767))
        throw vb::RuntimeError(kOverflow, QStringLiteral("Overflow"));
    m_Amount = qint16(whole);
}

// If opening fails, m_rows keeps the closed set rather than the previous rows.
void clsSearchRecord::open(const QString &statement)
{
    m_rows.close();
    m_rows = Globals::connection().open(statement);
}

void clsSearchRecord::RequestList()
{
    try {
        open(db::statement(QStringLiteral("spQnsRequest %1"), m_LastName));
    } catch (const platform::Error &) {
        modErrorHandling::RaiseAppError(kRecordError, QStringLiteral("clsSearchRecord:RequestList Method"));
    }
}

void clsSearchRecord::SearchRecord()
{
    try {
        open(db::statement(QStringLiteral("spQnsSearchRecord%1"), m_HospNum));
        if (!m_rows.eof())
            copyFirstRow();
    } catch (const platform::Error &) {
        modErrorHandling::RaiseAppError(kRecordError, QStringLiteral("clsSearchRecord:SearchRecord Method"));
    }
}

// Columns are copied one at a time. A null required column therefore leaves the properties before
// it already changed and the ones after it unchanged.
void clsSearchRecord::copyFirstRow()
{
    // These four must hold a value; a missing one fails the load at that column.
    const auto required = [this](const char *column) {
        const QVariant value = m_rows.field(QString::fromLatin1(column));
        if (value.isNull())
            throw vb::RuntimeError(94, QStringLiteral("Invalid use of Null"));
        return value.toString();
    };
    const auto text = [this](const char *column) { return m_rows.text(QString::fromLatin1(column)); };
    m_IDNum = required("IDNum");
    m_LastName = required("LastName");
    m_FirstName = required("FirstName");
    m_MiddleName = text("MiddleName");
    m_Sex = text("Sex");
    m_CivilStatus = text("CivilStatus");
    m_Birthdate = required("Birthdate");
    m_Age = text("Age");
    m_Street = text("Street");
    m_Barangay = text("Barangay");
    m_Town = text("Town");
    m_Nationality = text("Nationality");
    m_TelNumber = text("TelNumber");
    m_Spouse = text("Spouse");
    m_Father = text("Father");
    m_Mother = text("Mother");
    // The property is WorkStatus, but the column it is read from is WorkStat.
    m_WorkStatus = text("WorkStat");
    m_SSS = text("SSS");
    m_CompanyCode = text("CompanyCode");
    m_RequestNum = text("RequestNum");
    m_OPDNum = text("OPDNum");
    m_OPDDate = text("OPDDate");
    m_TransNum = text("TransNum");
    m_Transdate = text("Transdate");
    m_RequestDoctor = text("RequestDoctor");
    m_ReqStatus = text("ReqStatus");
    m_RecStatus = text("RecStatus");
    m_RefNum = text("RefNum");
    m_ItemCode = text("ItemCode");
    m_ItemDesc = text("ItemDesc");
}

// The thirty-two arguments fill %1 to %32 in this order, with HospNum first; the amount is not
// among them.
QString clsSearchRecord::saveStatement() const
{
    return db::statement(
        QStringLiteral("spQnsRequestSave(%1,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11,%12,%13,%14,%15,%16,%17,%18,%19,%20,"
                       "%21,%22,%23,%24,%25,%26,%27,%28,%29,%30,%31,%32)"),
        m_HospNum, m_IDNum, m_ControlNum, m_LastName, m_FirstName, m_MiddleName, m_Sex, m_CivilStatus, m_Birthdate,
        m_Age, m_Street, m_Barangay, m_Town, m_Nationality, m_TelNumber, m_Spouse, m_Father, m_Mother, m_WorkStatus,
        m_SSS, m_CompanyCode, m_RequestNum, m_OPDNum, m_OPDDate, m_TransNum, m_Transdate, m_RequestDoctor,
        m_ReqStatus, m_RecStatus, m_RefNum, m_ItemCode, m_ItemDesc);
}

void clsSearchRecord::AddNew()
{
    try {
        open(saveStatement());
    } catch (const platform::Error &e) {
        platform::MsgBox(e.description(), platform::vbOKOnly);
        modErrorHandling::RaiseAppError(kRecordError, QStringLiteral("clsSearchRecord:AddNew Method"));
    }
}
