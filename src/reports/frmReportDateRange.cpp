/*
 * Asks for a begin and end date and prints one of four reports chosen by ReportType from a fixed
 * table. Form_Load sets both dates to the server's today, titles the window and keeps the
 * in/out-patient choice only for type "A". OK finds the matching table row, builds the parameter
 * values and prints into the "Quinset" database; Cancel closes.
 */
#include "reports/frmReportDateRange.h"

#include "globals/Globals.h"
#include "common/ModFunc.h"
#include "controls/Controls.h"
#include "controls/DatePicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmReportDateRange::frmReportDateRange() : ReportDateForm("frmReportDateRange")
{
    lblBeginDate = addLabel("lblBeginDate", QStringLiteral("Begin Date"));
    dtpReportDate = addDatePicker("dtpReportDate");
    lblEndDate = addLabel("lblEndDate", QStringLiteral("End Date"));
    dtpEndDate = addDatePicker("dtpEndDate");

    auto *options = new QHBoxLayout;
    optIn = platform::makeControl<QRadioButton>(this, "optIn", QStringLiteral("Inpatient"));
    optOut = platform::makeControl<QRadioButton>(this, "optOut", QStringLiteral("Out patient"));
    // Out-patient is the default choice.
    optOut->setChecked(true);
    options->addWidget(optIn);
    options->addWidget(optOut);
    options->addStretch();
    body()->addLayout(options);
    addButtons();
}

void frmReportDateRange::Form_Load()
{
    ModFunc::RefreshServerDate();
    dtpReportDate->setDate(Globals::ServerDate.date());
    dtpEndDate->setDate(Globals::ServerDate.date());

    const QString type = ReportType();
    // Type "A" returns here, so its in/out choice stays visible.
    if (type == QLatin1String("A")) {
        setWindowTitle(QStringLiteral("Daily Transaction"));
        return;
    }
    if (type == QLatin1String("B"))
        setWindowTitle(QStringLiteral("Census Report (per Company)"));
    else if (type == QLatin1String("C"))
        setWindowTitle(QStringLiteral("Census Report (Walkin)"));
    else if (type == QLatin1String("D"))
        setWindowTitle(QStringLiteral("Census Report (Company)"));
    else
        return;
    // Types "B", "C" and "D" take no patient type, so the choice is hidden.
    optIn->setVisible(false);
    optOut->setVisible(false);
}

void frmReportDateRange::cmdOptions_Click(int Index)
{
    // Read before the Index check, though only the OK path uses it.
    const QString patientType = optOut->isChecked() ? QStringLiteral("O") : QStringLiteral("I");
    if (Index == 1) {
        unloadMe();
        return;
    }

    struct Choice
    {
        const char *type;
        const char *file;
        const char *caption;
        bool groupTree;
    };
    // Only "D" shows the group tree in the viewer.
    static const Choice choices[] = {
        {"A", "\\ReportDailyTransaction.rpt", "Daily Census Report", false},
        {"B", "\\ReportCensusPerCompany.rpt", "Census Report (per Company)", false},
        {"C", "\\ReportCensusWalkIn.rpt", "Census Report (WalkIn)", false},
        {"D", "\\ReportCensusPerCompanyALL.rpt", "Census Report (per Company)", true},
    };
    for (const Choice &choice : choices) {
        if (ReportType() != QLatin1String(choice.type))
            continue;
        // Parameter order: hospital name, address, begin date, end date; only type "A" adds the
        // patient type "O" or "I" as a fifth value.
        QStringList values{Globals::HospitalName, Globals::HospitalAddress,
                           dtpReportDate->date().toString(QStringLiteral("MM/dd/yyyy")),
                           dtpEndDate->date().toString(QStringLiteral("MM/dd/yyyy"))};
        if (ReportType() == QLatin1String("A"))
            values << patientType;
        printReport(QStringLiteral("Quinset"), QLatin1String(choice.file), values, choice.groupTree,
                    QLatin1String(choice.caption));
        // Only the first matching row prints; with no match the dialog stays open and nothing
        // happens.
        return;
    }
}
