/*
 * Looks up one reference record by its code, or lets the user pick it from a list, for fifteen
 * kinds of records. listing() describes each kind as one select with its standing conditions, a
 * code condition and two orders. SearchListing builds the statement from that description and runs
 * it on the connection set beforehand; for an empty text it shows a PickList of the rows instead.
 * clearRecord and fillRecord move the result into the kind's public record member, and the ten
 * revenue-item kinds share one path through examFields, which points at the three fields of their
 * record.
 */
#include "codesearch/clsCodeSearch.h"

#include "codesearch/PickList.h"
#include "db/Error.h"
#include "db/Quote.h"
#include "runtime/Runtime.h"

#include <functional>
#include <stdexcept>

namespace codesearch {

// How one kind reads its table: the look-up of a code and the pick list are
// the same select with different conditions.
struct clsCodeSearch::Listing
{
    QString heading;
    QString select;          // SELECT ... FROM Db..table
    QStringList filters;     // what every row of the kind meets
    QString codeMatch;       // a code's condition; %1 is the quoted code
    QString codeOrder;       // the best match first, when several rows match
    QString listOrder;
    QStringList headers;     // the pick list's columns
    // Turns the recordset's current row into the pick list's cells, in the order of headers.
    std::function<QStringList(const db::Recordset &)> display;
};

// Points at the code, description and rate of one revenue-item record, so the ten item kinds are
// cleared and filled by the same lines.
struct clsCodeSearch::ExamFields
{
    QString *code;
    QString *description;
    double *rate;
};

namespace {

QString text(const db::Recordset &row, const char *field)
{
    return vb::CStr(row.field(QLatin1String(field)));
}

// Joins the conditions with AND behind a leading space so that the select can be followed
// directly; no conditions give no WHERE at all. For example {"Status = 'A'", "DoctorID = 1"} gives
// " WHERE Status = 'A' AND DoctorID = 1".
QString where(const QStringList &conditions)
{
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

} // namespace

void clsCodeSearch::Initialize_Classes()
{
    // Empties each of the fifteen records, whatever earlier look-ups left in them.
    for (int kind : {Address, Doctor, Company, Nationality, Service, AudioExam, CTExam, HSExam, LabExam, NuclearExam,
                     OtherRevenue, PTExam, RTSExam, UltraSound, XRayExam})
        clearRecord(kind);
}

clsCodeSearch::Listing clsCodeSearch::listing(int kind) const
{
    // Every revenue-item kind reads the same table, narrowed to the active items of one revenue
    // centre. Having no code order, a look-up takes the first matching row as the database returns
    // it. The rate is shown with group separators and two decimals.
    const auto exam = [](const QString &heading, const QString &revenueId) {
        return Listing{heading,
                       QStringLiteral("SELECT ItemID, Description, RateF FROM BUILD_FILE..tbRevenueItem"),
                       {QStringLiteral("Status = 'A'"), QStringLiteral("RevenueID = ") + db::quoted(revenueId)},
                       QStringLiteral("ItemID = %1"),
                       QString(),
                       QStringLiteral("ORDER BY Description, ItemID"),
                       {QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Rate")},
                       [](const db::Recordset &row) {
                           return QStringList{text(row, "ItemID"), text(row, "Description"),
                                              vb::Format(row.field(QStringLiteral("RateF")),
                                                         QStringLiteral("#,###,##0.00"))};
                       }};
    };

    switch (kind) {
    case Address:
        return {QStringLiteral("Towns"),
                QStringLiteral("SELECT ZipCode, Town, Province FROM Patient_Data..tbAddress"),
                {},
                QStringLiteral("ZipCode = %1"),
                QString(),
                QStringLiteral("ORDER BY Town, Province, ZipCode"),
                {QStringLiteral("Zip Code"), QStringLiteral("Town"), QStringLiteral("Province")},
                [](const db::Recordset &row) {
                    return QStringList{text(row, "ZipCode"), text(row, "Town"), text(row, "Province")};
                }};
    case Doctor:
        return {QStringLiteral("Doctors"),
                QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName FROM Patient_Data..tbDoctor"),
                {QStringLiteral("Status = 'A'")},
                QStringLiteral("DoctorID = %1"),
                QString(),
                QStringLiteral("ORDER BY LastName, FirstName, MiddleName, DoctorID"),
                {QStringLiteral("Code"), QStringLiteral("Doctor")},
                [](const db::Recordset &row) {
                    // The doctor is shown in one column: the trimmed last name, a comma, then the
                    // first and middle names.
                    return QStringList{text(row, "DoctorID"),
                                       vb::Trim(text(row, "LastName")) + QStringLiteral(", ")
                                           + vb::Trim(text(row, "FirstName")) + QLatin1Char(' ')
                                           + vb::Trim(text(row, "MiddleName"))};
                }};
    // arg() fills every %1, so the code is compared with all three columns. The code order ranks a
    // match on the company code 0, on the account 1 and on the name 2: when "100" is one company's
    // code and another's account number, the first row read is the former.
    case Company:
        // A company is known by its own code, its account code or its name.
        return {QStringLiteral("Companies"),
                QStringLiteral("SELECT CompanyID, Company, Accountnum, Class FROM BUILD_FILE..tbCoCompany"),
                {QStringLiteral("Status = 'A'")},
                QStringLiteral("(CompanyID = %1 OR Accountnum = %1 OR Company = %1)"),
                QStringLiteral("ORDER BY CASE WHEN CompanyID = %1 THEN 0 WHEN Accountnum = %1 THEN 1 ELSE 2 END"),
                QStringLiteral("ORDER BY Company, CompanyID"),
                {QStringLiteral("Code"), QStringLiteral("Company"), QStringLiteral("Account")},
                [](const db::Recordset &row) {
                    return QStringList{text(row, "CompanyID"), text(row, "Company"), text(row, "Accountnum")};
                }};
    case Nationality:
        return {QStringLiteral("Nationalities"),
                QStringLiteral("SELECT NationalityID, Nationality FROM Patient_Data..tbNationality"),
                {},
                QStringLiteral("NationalityID = %1"),
                QString(),
                QStringLiteral("ORDER BY Nationality, NationalityID"),
                {QStringLiteral("Code"), QStringLiteral("Nationality")},
                [](const db::Recordset &row) {
                    return QStringList{text(row, "NationalityID"), text(row, "Nationality")};
                }};
    case Service:
        return {QStringLiteral("Services"),
                QStringLiteral("SELECT ServiceID, Service FROM Patient_Data..tbService"),
                {},
                QStringLiteral("ServiceID = %1"),
                QString(),
                QStringLiteral("ORDER BY Service, ServiceID"),
                {QStringLiteral("Code"), QStringLiteral("Service")},
                [](const db::Recordset &row) {
                    return QStringList{text(row, "ServiceID"), text(row, "Service")};
                }};
    case AudioExam: return exam(QStringLiteral("Audiometry"), QStringLiteral("AU"));
    case CTExam: return exam(QStringLiteral("CT Scan"), QStringLiteral("CT"));
    case HSExam: return exam(QStringLiteral("Heart Station"), QStringLiteral("HS"));
    case LabExam: return exam(QStringLiteral("Laboratory"), QStringLiteral("LB"));
    case NuclearExam: return exam(QStringLiteral("Nuclear Medicine"), QStringLiteral("NU"));
    case PTExam: return exam(QStringLiteral("Physical Therapy"), QStringLiteral("PT"));
    case RTSExam: return exam(QStringLiteral("Respiratory Therapy"), QStringLiteral("PA"));
    case UltraSound: return exam(QStringLiteral("Ultrasound"), QStringLiteral("US"));
    case XRayExam: return exam(QStringLiteral("X-Ray"), QStringLiteral("XR"));
    // The centre is read when the listing is built, so it must be set before the search; it serves
    // both as the revenue ID and in the heading.
    case OtherRevenue: return exam(QStringLiteral("Items of ") + m_otherSectionID, m_otherSectionID);
    default:
        // Thrown before SearchListing clears anything, so an unknown kind leaves every record as
        // it was.
        throw std::invalid_argument(QStringLiteral("The code search has no pick list of kind %1.").arg(kind).toStdString());
    }
}

clsCodeSearch::ExamFields clsCodeSearch::examFields(int kind)
{
    switch (kind) {
    case AudioExam: return {&AudioExamRecord.ResultCode, &AudioExamRecord.AudioExam, &AudioExamRecord.RateF};
    case CTExam: return {&CTExamRecord.ResultCode, &CTExamRecord.CTExam, &CTExamRecord.RateF};
    case HSExam: return {&HSExamRecord.ResultCode, &HSExamRecord.HSExam, &HSExamRecord.RateF};
    case LabExam: return {&LABExamRecord.ResultCode, &LABExamRecord.LabExam, &LABExamRecord.RateF};
    case NuclearExam: return {&NuclearExamRecord.ResultCode, &NuclearExamRecord.NuclearExam, &NuclearExamRecord.RateF};
    case OtherRevenue: return {&OtherRevenueRecord.ResultCode, &OtherRevenueRecord.OtherRevenue, &OtherRevenueRecord.RateF};
    case PTExam: return {&PTExamRecord.ResultCode, &PTExamRecord.PTExam, &PTExamRecord.RateF};
    case RTSExam: return {&RTSExamRecord.ResultCode, &RTSExamRecord.RTSExam, &RTSExamRecord.RateF};
    case UltraSound: return {&UltraSoundRecord.ResultCode, &UltraSoundRecord.UltraExam, &UltraSoundRecord.RateF};
    case XRayExam: return {&XRayExamRecord.ResultCode, &XRayExamRecord.XrayExam, &XRayExamRecord.RateF};
    // Other kinds get null pointers, which clearRecord checks for.
    default: return {nullptr, nullptr, nullptr};
    }
}

void clsCodeSearch::clearRecord(int kind)
{
    switch (kind) {
    case Address: AddressRecord = {}; return;
    case Doctor: DoctorRecord = {}; return;
    case Company: CompanyRecord = {}; return;
    case Nationality: NationalityRecord = {}; return;
    case Service: ServiceRecord = {}; return;
    default:
        break;
    }
    const ExamFields exam = examFields(kind);
    if (exam.code) {
        exam.code->clear();
        exam.description->clear();
        *exam.rate = 0;
    }
}

void clsCodeSearch::fillRecord(int kind, const db::Recordset &row)
{
    switch (kind) {
    case Address:
        AddressRecord = {text(row, "ZipCode"), text(row, "Town"), text(row, "Province")};
        return;
    case Doctor:
        DoctorRecord = {text(row, "DoctorID"), text(row, "LastName"), text(row, "FirstName"), text(row, "MiddleName")};
        return;
    case Company:
        CompanyRecord = {text(row, "CompanyID"), text(row, "Company"), text(row, "Accountnum"), text(row, "Class")};
        return;
    case Nationality:
        NationalityRecord = {text(row, "NationalityID"), text(row, "Nationality")};
        return;
    case Service:
        ServiceRecord = {text(row, "ServiceID"), text(row, "Service")};
        return;
    default:
        break;
    }
    // No null check here: SearchListing only gets this far after listing() has accepted the kind,
    // and every accepted kind not handled above has item fields.
    const ExamFields exam = examFields(kind);
    *exam.code = text(row, "ItemID");
    *exam.description = text(row, "Description");
    *exam.rate = row.field(QStringLiteral("RateF")).toDouble();
}

db::Connection &clsCodeSearch::connection() const
{
    // Set through setConnection; with none set, each search fails with db::Error.
    if (!m_connection)
        throw db::Error(QStringLiteral("The code search has no connection to the database."));
    return *m_connection;
}

bool clsCodeSearch::SearchListing(const QString &text, int kind)
{
    // Built first so that an unknown kind throws before the record is cleared; the clearing then
    // makes a false answer leave the kind's record empty.
    const Listing list = listing(kind);
    clearRecord(kind);
    // A text of spaces only counts as empty and opens the pick list.
    const QString code = vb::Trim(text);

    if (!code.isEmpty()) {
        const QString quotedCode = db::quoted(code);
        // The code is quoted once and put into the code condition, and also into the order where
        // the kind ranks its matches. A Doctor search for D7, for example, adds DoctorID = and the
        // quoted code after Status = 'A'.
        QString statement = list.select + where(list.filters + QStringList{list.codeMatch.arg(quotedCode)});
        if (!list.codeOrder.isEmpty())
            statement += QLatin1Char(' ') + list.codeOrder.arg(quotedCode);
        const db::Recordset found = connection().open(statement);
        // With no row the answer is false and the record stays empty; otherwise the first row read
        // fills it.
        if (found.eof())
            return false;
        fillRecord(kind, found);
        return true;
    }

    // The pick list shows every row that meets the standing conditions, in the list order.
    db::Recordset rows = connection().open(list.select + where(list.filters) + QLatin1Char(' ') + list.listOrder);
    QVector<QStringList> lines;
    // recordCount only sizes the vector ahead.
    lines.reserve(rows.recordCount());
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        lines << list.display(rows);

    // The company name becomes the window title, and PickList puts its own title in its place when
    // the name is empty.
    PickList pick(m_companyName, list.heading, list.headers, lines);
    const int chosen = pick.choose();
    if (chosen < 0)
        return false;
    // The lines were built from the rows in recordset order, so the chosen index is the row's
    // position in the recordset.
    rows.move(chosen);
    fillRecord(kind, rows);
    return true;
}

} // namespace codesearch
