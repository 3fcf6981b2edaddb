/*
 * Asks for one date and prints the daily census (type "A") or daily transaction report (type "B").
 * Form_Load defaults the date to the server's today; OK prepares and shows the report, Cancel only
 * closes.
 */
#include "reports/frmReportDate.h"

#include "globals/Globals.h"
#include "common/ModFunc.h"
#include "controls/DatePicker.h"

#include <QLabel>

frmReportDate::frmReportDate() : ReportDateForm("frmReportDate")
{
    lblReportDate = addLabel("lblReportDate", QStringLiteral("Report Date"));
    dtpReportDate = addDatePicker("dtpReportDate");
    addButtons();
}

void frmReportDate::Form_Load()
{
    // Refreshed first so the default date is the server's today, not the workstation's.
    ModFunc::RefreshServerDate();
    dtpReportDate->setDate(Globals::ServerDate.date());
    if (ReportType() == QLatin1String("A"))
        setWindowTitle(QStringLiteral("Daily Census Report"));
}

void frmReportDate::cmdOptions_Click(int Index)
{
    if (Index == 1) {
        unloadMe();
        return;
    }
    // Formatted as month/day/year, the same format the picker shows.
    const QString date = dtpReportDate->date().toString(QStringLiteral("MM/dd/yyyy"));
    // A type other than "A" or "B" prints nothing and leaves the dialog open.
    if (ReportType() == QLatin1String("A")) {
        // The one date fills the first two parameter fields.
        printReport(QStringLiteral("Patient_Data"), QStringLiteral("\\DailyVelmoraRegistration.rpt"), {date, date},
                    false, QStringLiteral("Daily Census Report"));
    } else if (ReportType() == QLatin1String("B")) {
        printReport(QStringLiteral("Patient_Data"), QStringLiteral("\\DailyTransactionReport.rpt"),
                    {date, Globals::HospitalName, Globals::HospitalAddress}, false,
                    QStringLiteral("Daily Transaction Report"));
    }
}
