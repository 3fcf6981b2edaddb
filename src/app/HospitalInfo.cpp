/*
 * Reads the hospital-information row at start-up into a HospitalInfo and turns every failure into
 * a problem line instead of an exception, so start-up can go on and show problemMessage(). read()
 * first sets the workstation's date, then fills the fields from the query, collecting each null
 * column, a missing row or a thrown error in problems.
 */
#include "app/HospitalInfo.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "runtime/Runtime.h"

namespace app {

namespace {

const QString table = QStringLiteral("Patient_Data..tbHospitalInfo");

} // namespace

HospitalInfo HospitalInfo::read(db::Connection &connection)
{
    HospitalInfo info;
    // Set before the query, so any failure below still leaves the workstation's date at midnight
    // as the server's date.
    info.serverDate = QDateTime(vb::Date(), QTime(0, 0));
    try {
        // GetDate() adds the server's current date as the column CurDate next to the table's own
        // columns; only the first row is read.
        db::Recordset rs = connection.execute(QStringLiteral("Select *, GetDate() as CurDate From Patient_Data..tbHospitalInfo"));
        if (rs.eof()) {
            info.problems << QStringLiteral("The hospital information (%1) has no row.").arg(table);
            return info;
        }
        QStringList empty;
        // Reads a column as text and records it, with its meaning, in empty when it is null.
        auto text = [&](const QString &column, const QString &meaning) {
            const QVariant value = rs.field(column);
            if (value.isNull())
                empty << QStringLiteral("%1 (%2)").arg(column, meaning);
            return vb::CStr(value);
        };
        info.name = text(QStringLiteral("Company"), QStringLiteral("the hospital's name"));
        info.address = text(QStringLiteral("Address1"), QStringLiteral("the hospital's address"));
        const QVariant curDate = rs.field(QStringLiteral("CurDate"));
        // A CurDate that is not a date keeps the workstation's date and is reported as missing.
        if (vb::IsDate(curDate))
            info.serverDate = vb::CDate(curDate);
        else
            empty << QStringLiteral("CurDate (the server's date)");
        // The middle-tier server's name is kept but used nowhere: no need to trouble anyone when it is missing.
        info.mtsServer = vb::CStr(rs.field(QStringLiteral("MTSServerName")));
        rs.close();
        // All null columns share one problem line, such as "has no value in Company (the
        // hospital's name), CurDate (the server's date)".
        if (!empty.isEmpty())
            info.problems << QStringLiteral("The hospital information (%1) has no value in %2.").arg(table, empty.join(QStringLiteral(", ")));
    } catch (const db::Error &error) {
        // Fields already read before the error stay in info; only the problem line is added.
        info.problems << QStringLiteral("The hospital information (%1) could not be read:\n%2").arg(table, error.description());
    } catch (const std::exception &error) {
        info.problems << QStringLiteral("The hospital information (%1) could not be read:\n%2").arg(table, QString::fromUtf8(error.what()));
    }
    return info;
}

QString HospitalInfo::problemMessage() const
{
    // Joins the problems one per line, then appends a fixed note on how the program carries on
    // without them.
    return problems.join(QLatin1Char('\n'))
           + QStringLiteral("\n\nThe program goes on: what is missing stays empty on reports and charge slips, and "
                            "this workstation's date stands for the server's. Ask the system administrator to "
                            "correct the hospital information.");
}

} // namespace app
