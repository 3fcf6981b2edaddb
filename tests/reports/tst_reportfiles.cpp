/*
 * Checks the report files end to end: each test builds a Fixture, and most of them seed visits and
 * charges through addVisits before ModFunc::PrepareReport loads a report file from the application
 * folder with the values its dialog would pass. The prepared report lands in
 * Globals::CurrentReport. The tests then read it back as plain text, a group list, parameter
 * names, markup styles, laid-out pages or an exported PDF. filled turns any message or exception
 * into its returned text, so a failure shows up in the compared output instead of stopping the
 * run. The data functions give each report file its own row, with values in the order that file
 * declares its parameters.
 */
#include "globals/Globals.h"
#include "reportengine/PageLayout.h"
#include "reportengine/Report.h"
#include "reportengine/ReportMarkup.h"
#include "reports/ModFuncReports.h"
#include "runtime/Runtime.h"
#include "support/Fixture.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>

using testsupport::Fixture;

namespace {

// A company, four patients and their visits of January 2031, apart from the
// seed data: a company patient, a walk-in patient whose name holds <, & and an
// apostrophe, a patient of a seeded company, an in-patient walk-in, and a
// revoked visit. One charge line is cancelled.
void addVisits(Fixture &f)
{
    // The company name holds <, > and &, so every report that prints it shows whether markup
    // characters come out as text; its account number T0001 is the one the visits of T0000001
    // carry.
    f.query("INSERT INTO BUILD_FILE.tbCoCompany (CompanyID, Company, Accountnum, Class) VALUES ('T001', 'ACME <TEST> & CO', 'T0001', 'LOCAL')");
    // The doubled apostrophe is SQL quoting, so the stored name is O'REILLY & <SONS>, as the
    // expected rows spell it; a patient with an empty middle name prints with no initial, as in
    // LIM, JOY.
    f.query("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, Age) VALUES "
            "('T0000001', 'DELOS REYES', 'MARIA', 'LUZ', 'F', 30), ('T0000002', 'O''REILLY & <SONS>', 'ANA', '', 'F', 41), "
            "('T0000003', 'TAN', 'KEVIN', 'GO', 'M', 25), ('T0000004', 'LIM', 'JOY', '', 'F', 60)");
    f.query("INSERT INTO Patient_Data.tbOutpatient (IDNum, HospNum, AdmDate, AccountNum, Remarks, PatientType, VisitType, OPDStatus) VALUES "
            "('T000000001B', 'T0000001', '2031-01-05 08:00:00', 'T0001', 'PRE-EMPLOYMENT', 'O', 'N', ''), "
            "('T000000002B', 'T0000002', '2031-01-05 09:30:00', '', 'FEVER & COUGH', 'O', 'N', ''), "
            "('T000000003B', 'T0000003', '2031-01-06 10:00:00', 'C2', 'ANNUAL EXAM', 'O', 'O', ''), "
            "('T000000004B', 'T0000004', '2031-01-05 11:00:00', '', 'ADMITTED', 'I', 'N', ''), "
            "('T000000005B', 'T0000001', '2031-01-06 07:00:00', 'T0001', 'REVOKED', 'O', 'O', 'R')");
    // Worked totals for the out-patient lines of 01/05: 250 + 150 + 500 = 900, because URINALYSIS
    // has Status C and LIM's 150 belongs to an in-patient; on 01/06 only TAN's 250 counts, since
    // the 999 line sits on the revoked visit. RefNum is the number each slip is headed with in the
    // transaction report.
    f.query("INSERT INTO QUINSET.tbQuinsetCharges (HospNum, IDNum, RevenueID, ItemID, Description, Amount, RefNum, AccountNum, TransDate, Status) VALUES "
            "('T0000001', 'T000000001B', 'XR', 'X001', 'CHEST PA', 250, 'T0000001', 'T0001', '2031-01-05 08:30:00', ''), "
            "('T0000001', 'T000000001B', 'LB', 'L001', 'COMPLETE BLOOD COUNT', 150, 'T0000001', 'T0001', '2031-01-05 08:30:00', ''), "
            "('T0000001', 'T000000001B', 'LB', 'L002', 'URINALYSIS', 60, 'T0000001', 'T0001', '2031-01-05 08:30:00', 'C'), "
            "('T0000002', 'T000000002B', 'MD', 'D001', 'CONSULTATION', 500, 'T0000002', '', '2031-01-05 09:45:00', ''), "
            "('T0000003', 'T000000003B', 'XR', 'X001', 'CHEST PA', 250, 'T0000003', 'C2', '2031-01-06 10:15:00', ''), "
            "('T0000004', 'T000000004B', 'LB', 'L001', 'COMPLETE BLOOD COUNT', 150, 'T0000004', '', '2031-01-05 11:30:00', ''), "
            "('T0000001', 'T000000005B', 'LB', 'L001', 'COMPLETE BLOOD COUNT', 999, 'T0000005', 'T0001', '2031-01-06 07:10:00', '')");
}

// The report prepared as its dialog prepares it, filled, as plain text.
QString filled(Fixture &f, const QString &database, const QString &file, const QStringList &values)
{
    // PrepareReport either fills Globals::CurrentReport or reports a problem through messages the
    // fixture collects; the file name starts with a backslash and is appended to the application
    // folder.
    ModFunc::PrepareReport(database, vb::AppPath() + file, values);
    // Messages are returned as the text, so a failing report shows its reason in the QVERIFY2
    // output of the caller.
    if (!f.messages.isEmpty())
        return f.messageTexts().join(QLatin1Char('\n'));
    if (!Globals::CurrentReport)
        return QStringLiteral("(no report)");
    // Errors thrown while the document is built also become the returned text, so a broken report
    // fails a containment check instead of ending the whole run.
    try {
        return Globals::CurrentReport->document().toPlainText();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    }
}


// The lines of a text that hold something, trimmed.
QStringList linesOf(const QString &text)
{
    // Blank lines and surrounding spaces are dropped, so two renderings of one report compare only
    // by their content and its order.
    QStringList kept;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            kept << line.trimmed();
    }
    return kept;
}

// Every report file as its dialog fills it for 01/05/2031 to 01/06/2031.
void addEveryReport()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("values");
    // Values follow each file's own parameter order, as checked in parameterLists: the daily
    // registration takes only the two dates, and the daily transaction report takes its date
    // before the hospital lines.
    const QStringList hospital{"VELMORA MEDICAL CENTER", "123 Rizal Avenue, Velmora City"};
    const QStringList range = hospital + QStringList{"01/05/2031", "01/06/2031"};
    // The trailing O is the PatientType value and selects out-patients.
    QTest::newRow("daily transaction") << "Quinset" << "\\ReportDailyTransaction.rpt" << range + QStringList{"O"};
    QTest::newRow("census per company") << "Quinset" << "\\ReportCensusPerCompany.rpt" << range;
    QTest::newRow("census walk-in") << "Quinset" << "\\ReportCensusWalkIn.rpt" << range;
    QTest::newRow("census per company, all") << "Quinset" << "\\ReportCensusPerCompanyALL.rpt" << range;
    QTest::newRow("daily registration") << "Patient_Data" << "\\DailyVelmoraRegistration.rpt" << QStringList{"01/05/2031", "01/06/2031"};
    QTest::newRow("daily transaction report") << "Patient_Data" << "\\DailyTransactionReport.rpt" << QStringList{"01/05/2031"} + hospital;
}

// Pages as the preview lays them out hold the rows of the whole document, in its order.
void comparePagesWithDocument(Fixture &f, const QString &database, const QString &file, const QStringList &values)
{
    // The returned text is not needed here; failures are read from the fixture's messages instead.
    filled(f, database, file, values);
    QVERIFY2(f.messages.isEmpty(), qPrintable(f.messageTexts().join('\n')));
    auto &report = *Globals::CurrentReport;
    const auto markup = report.markup();
    // Every report's rows are set as rows, not left to the slow renderer.
    QVERIFY(!markup->tables.isEmpty());
    // The layout takes the report's own markup and the content area of the shared page format, so
    // it splits rows into pages the way the preview does.
    reportengine::PageLayout layout(markup, reportengine::Report::pageFormat().content());
    layout.layoutAll();
    QVERIFY(layout.pageCount() >= 1);
    // The report's plain text must hold the same non-blank lines, in the same order, as its
    // QTextDocument; a row that is lost, repeated or moved fails this comparison.
    QCOMPARE(linesOf(report.plainText()), linesOf(report.document().toPlainText()));
}

} // namespace

// Each slot is one Qt Test case; a slot with a _data twin runs once for each row that twin adds,
// and the page and style cases share the six rows of addEveryReport.
class TestReportFiles : public QObject
{
    Q_OBJECT
private slots:
    void parameterLists_data();
    void parameterLists();
    void reportsShowTheirData_data();
    void reportsShowTheirData();
    void walkInPostingsAreDailyTransactions_data();
    void walkInPostingsAreDailyTransactions();
    void companiesFormTheGroupTree();
    void savedPdfHoldsTheReport();
    void pagesHoldTheSameRowsInOrder_data() { addEveryReport(); }
    void pagesHoldTheSameRowsInOrder();
    void manyVisitsKeepTheirOrder();
    void everyReportTakesTheSharedStyle_data() { addEveryReport(); }
    void everyReportTakesTheSharedStyle();
};

void TestReportFiles::parameterLists_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("parameters");
    // Names are compared as an ordered list, so a parameter renamed, added or moved in a report
    // file fails its row.
    const QStringList range{"HospitalName", "HospitalAddress", "BeginDate", "EndDate"};
    QTest::newRow("daily transaction") << "\\ReportDailyTransaction.rpt" << range + QStringList{"PatientType"};
    QTest::newRow("census per company") << "\\ReportCensusPerCompany.rpt" << range;
    QTest::newRow("census walk-in") << "\\ReportCensusWalkIn.rpt" << range;
    QTest::newRow("census per company, all") << "\\ReportCensusPerCompanyALL.rpt" << range;
    QTest::newRow("daily registration") << "\\DailyVelmoraRegistration.rpt" << QStringList{"BeginDate", "EndDate"};
    QTest::newRow("daily transaction report") << "\\DailyTransactionReport.rpt"
                                              << QStringList{"ReportDate", "HospitalName", "HospitalAddress"};
}

void TestReportFiles::parameterLists()
{
    QFETCH(QString, file);
    QFETCH(QStringList, parameters);
    Fixture f;
    // Every row is prepared with the Quinset database and no values, since only the declared
    // parameter fields are read back.
    ModFunc::PrepareReport(QStringLiteral("Quinset"), vb::AppPath() + file, {});
    QVERIFY2(f.messages.isEmpty(), qPrintable(f.messageTexts().join('\n')));
    QStringList names;
    for (const auto &p : Globals::CurrentReport->parameterFields())
        names << p.name();
    QCOMPARE(names, parameters);
}

void TestReportFiles::reportsShowTheirData_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");
    const QStringList hospital{"VELMORA MEDICAL CENTER", "123 Rizal Avenue, Velmora City"};

    // Each expected entry is a run of consecutive lines of the plain text, so it checks the order
    // of cells as well as their content; here 01/05 has 3 lines for 900.00, 01/06 has 1 for
    // 250.00, and the total is 4 lines for 1,150.00.
    QTest::newRow("daily transaction, out-patients")
        << "Quinset" << "\\ReportDailyTransaction.rpt" << hospital + QStringList{"01/05/2031", "01/06/2031", "O"}
        << QStringList{"VELMORA MEDICAL CENTER\n123 Rizal Avenue, Velmora City",
                       "DAILY TRANSACTION REPORT - OUT-PATIENTS\nFrom 01/05/2031 to 01/06/2031",
                       "Date: 01/05/2031",
                       "1\n08:30 AM\nT0000001\nT000000001B\nDELOS REYES, MARIA L.\nACME <TEST> & CO\nXR\nCHEST PA\n250.00",
                       "O'REILLY & <SONS>, ANA\nWALK-IN\nMD\nCONSULTATION\n500.00",
                       "Lines for 01/05/2031: 3\n900.00", "Lines for 01/06/2031: 1\n250.00",
                       "Total lines: 4\n1,150.00"}
        << QStringList{"URINALYSIS", "LIM, JOY", "999.00"};
    // With I, only LIM's single 150.00 line remains, and none of the out-patient charges.
    QTest::newRow("daily transaction, in-patients")
        << "Quinset" << "\\ReportDailyTransaction.rpt" << hospital + QStringList{"01/05/2031", "01/06/2031", "I"}
        << QStringList{"DAILY TRANSACTION REPORT - IN-PATIENTS", "LIM, JOY\nWALK-IN\nLB\nCOMPLETE BLOOD COUNT\n150.00",
                       "Total lines: 1\n150.00"}
        << QStringList{"DELOS REYES"};
    // Per company: ACME gets 250 + 150 = 400.00 with URINALYSIS cancelled, DORVEL 250.00, and
    // walk-ins 500 + 150 = 650.00 with the in-patient counted; the four patients sum to 1,300.00.
    QTest::newRow("census per company")
        << "Quinset" << "\\ReportCensusPerCompany.rpt" << hospital + QStringList{"01/05/2031", "01/06/2031"}
        << QStringList{"CENSUS REPORT PER COMPANY\nFrom 01/05/2031 to 01/06/2031",
                       "1\nACME <TEST> & CO\nT0001\n1\n1\n400.00",
                       "2\nDORVEL SHIPPING CORPORATION\nC2\n1\n1\n250.00",
                       "3\nWALK-IN PATIENTS\n\n2\n2\n650.00",
                       "Companies: 3\n4\n4\n1,300.00"}
        << QStringList{"999.00"};
    // Walk-ins are the visits with no account, the in-patient LIM among them, listed O'REILLY
    // first and LIM second; company patients must not appear.
    QTest::newRow("census of walk-in patients")
        << "Quinset" << "\\ReportCensusWalkIn.rpt" << hospital + QStringList{"01/05/2031", "01/06/2031"}
        << QStringList{"CENSUS REPORT - WALK-IN PATIENTS",
                       "1\n01/05/2031\nT000000002B\nT0000002\nO'REILLY & <SONS>, ANA\nF\n41\nFEVER & COUGH\n500.00",
                       "2\n01/05/2031\nT000000004B\nT0000004\nLIM, JOY\nF\n60\nADMITTED\n150.00",
                       "Walk-in patients: 2\n650.00"}
        << QStringList{"DELOS REYES", "TAN, KEVIN"};
    // The patient-by-patient version repeats the per-company totals, one footer line per company
    // plus a grand total of 4 patients for 1,300.00, and leaves the revoked visit out.
    QTest::newRow("census per company, patient by patient")
        << "Quinset" << "\\ReportCensusPerCompanyALL.rpt" << hospital + QStringList{"01/05/2031", "01/06/2031"}
        << QStringList{"ACME <TEST> & CO\n1\n01/05/2031\nT000000001B\nT0000001\nDELOS REYES, MARIA L.",
                       "Patients of ACME <TEST> & CO: 1\n400.00",
                       "Patients of DORVEL SHIPPING CORPORATION: 1\n250.00",
                       "Patients of WALK-IN PATIENTS: 2\n650.00", "Total patients: 4\n1,300.00"}
        << QStringList{"REVOKED", "999.00"};
    // The range is the single day 01/05 to 01/05, so TAN's 01/06 visit falls outside, and the
    // in-patient LIM is left out of this out-patient census.
    QTest::newRow("daily registration census")
        << "Patient_Data" << "\\DailyVelmoraRegistration.rpt" << QStringList{"01/05/2031", "01/05/2031"}
        << QStringList{"VELMORA MEDICAL CENTER\nDAILY CENSUS REPORT - OUT-PATIENTS\n01/05/2031",
                       "1\n08:00 AM\nT000000001B\nT0000001\nDELOS REYES, MARIA L.\nF\n30\nACME <TEST> & CO\nNEW\nPRE-EMPLOYMENT",
                       "2\n09:30 AM\nT000000002B\nT0000002\nO'REILLY & <SONS>, ANA\nF\n41\nWALK-IN\nNEW\nFEVER & COUGH",
                       "Total out-patients registered: 2"}
        << QStringList{"LIM, JOY", "TAN, KEVIN"};
    // Slips are headed by RefNum, and T0000001's slip sums 250 + 150 = 400.00; the day total
    // 1,050.00 is 900 plus LIM's 150, so this report keeps in-patients, while TAN's 01/06 charge
    // is out of range.
    QTest::newRow("daily transaction report")
        << "Patient_Data" << "\\DailyTransactionReport.rpt" << QStringList{"01/05/2031"} + hospital
        << QStringList{"DAILY TRANSACTION REPORT\n01/05/2031", "Slip T0000001 - DELOS REYES, MARIA L.",
                       "Slip T0000002 - O'REILLY & <SONS>, ANA", "Slip total\n400.00",
                       "Slip T0000004 - LIM, JOY", "Total lines: 4\n1,050.00"}
        << QStringList{"URINALYSIS", "TAN, KEVIN"};
}

void TestReportFiles::reportsShowTheirData()
{
    QFETCH(QString, database);
    QFETCH(QString, file);
    QFETCH(QStringList, values);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    Fixture f;
    addVisits(f);
    const QString text = filled(f, database, file, values);
    // Each expected part must occur somewhere in the text; the failure message prints the whole
    // text so the actual output can be read.
    for (const QString &part : expected)
        QVERIFY2(text.contains(part), qPrintable(QStringLiteral("missing:\n%1\n--- in:\n%2").arg(part, text)));
    for (const QString &part : absent)
        QVERIFY2(!text.contains(part), qPrintable(QStringLiteral("unexpected: %1").arg(part)));
}

void TestReportFiles::walkInPostingsAreDailyTransactions_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("expected");
    const QStringList hospital{"VELMORA MEDICAL CENTER", "123 Rizal Avenue, Velmora City"};
    // The walk-in posting lands among the out-patients of 01/05: that day becomes 4 lines for 900
    // + 300 = 1,200.00, and the whole range 5 lines for 1,450.00.
    QTest::newRow("daily transaction, out-patients")
        << "Quinset" << "\\ReportDailyTransaction.rpt" << hospital + QStringList{"01/05/2031", "01/06/2031", "O"}
        << QStringList{"T0000006\nWALKIN\nREYES, PAUL\nACME <TEST> & CO\nXR\nCHEST PA\n300.00",
                       "Lines for 01/05/2031: 4\n1,200.00", "Total lines: 5\n1,450.00"};
    // The slip is headed T0000006, its RefNum, although the patient's number is T0000005; the day
    // now totals 1,050 + 300 = 1,350.00 over 5 lines.
    QTest::newRow("daily transaction report")
        << "Patient_Data" << "\\DailyTransactionReport.rpt" << QStringList{"01/05/2031"} + hospital
        << QStringList{"Slip T0000006 - REYES, PAUL", "WALKIN\nACME <TEST> & CO\nXR\nX001\nCHEST PA\n300.00",
                       "Total lines: 5\n1,350.00"};
}

void TestReportFiles::walkInPostingsAreDailyTransactions()
{
    QFETCH(QString, database);
    QFETCH(QString, file);
    QFETCH(QStringList, values);
    QFETCH(QStringList, expected);
    Fixture f;
    addVisits(f);
    // A walk-in patient's posting carries the ID number WALKIN and no visit.
    f.query("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, Sex, Age) VALUES ('T0000005', 'REYES', 'PAUL', 'M', 33)");
    // The second posting has Status C, so only the 300.00 CHEST PA line may appear; the URINALYSIS
    // check after filling covers both cancelled lines.
    f.query("INSERT INTO QUINSET.tbQuinsetCharges (HospNum, IDNum, RevenueID, ItemID, Description, Amount, RefNum, AccountNum, TransDate, Status) VALUES "
            "('T0000005', 'WALKIN', 'XR', 'X001', 'CHEST PA', 300, 'T0000006', 'T0001', '2031-01-05 14:00:00', ''), "
            "('T0000005', 'WALKIN', 'LB', 'L002', 'URINALYSIS', 60, 'T0000006', 'T0001', '2031-01-05 14:00:00', 'C')");
    const QString text = filled(f, database, file, values);
    for (const QString &part : expected)
        QVERIFY2(text.contains(part), qPrintable(QStringLiteral("missing:\n%1\n--- in:\n%2").arg(part, text)));
    QVERIFY(!text.contains(QStringLiteral("URINALYSIS")));

    // Only ReportDailyTransaction takes a patient type; run again for in-patients, the walk-in
    // posting must not appear. The REYES check also covers DELOS REYES, whose visits are all
    // out-patient.
    if (file.contains(QLatin1String("ReportDailyTransaction"))) {
        const QString inpatients = filled(f, database, file, values.mid(0, 2) + QStringList{"01/05/2031", "01/06/2031", "I"});
        QVERIFY2(!inpatients.contains(QStringLiteral("REYES")), qPrintable(inpatients));
    }
}

void TestReportFiles::companiesFormTheGroupTree()
{
    Fixture f;
    addVisits(f);
    filled(f, QStringLiteral("Quinset"), QStringLiteral("\\ReportCensusPerCompanyALL.rpt"),
           {"H", "A", "01/05/2031", "01/06/2031"});
    QStringList names;
    // Groups come back in the report's order, so the comparison fixes both the company names and
    // their sequence, with the walk-ins last.
    for (const auto &g : Globals::CurrentReport->groups())
        names << g.name;
    QCOMPARE(names, QStringList({"ACME <TEST> & CO", "DORVEL SHIPPING CORPORATION", "WALK-IN PATIENTS"}));
}

void TestReportFiles::savedPdfHoldsTheReport()
{
    // The PDF is read back by the external pdftotext tool, so without it the test is skipped
    // rather than failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    Fixture f;
    addVisits(f);
    // The header check below relies on these globals reading VELMORA MEDICAL CENTER.
    filled(f, QStringLiteral("Quinset"), QStringLiteral("\\ReportCensusWalkIn.rpt"),
           {Globals::HospitalName, Globals::HospitalAddress, "01/05/2031", "01/06/2031"});
    const QString path = f.folder() + QStringLiteral("/walkin.pdf");
    Globals::CurrentReport->exportPdf(path);
    QProcess process;
    // The - argument makes pdftotext write the text to standard output, which is read once the
    // process finishes within 30 seconds.
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    // A cell's text may wrap inside its cell; the words stay in order.
    const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    for (const QString &part : {QStringLiteral("VELMORA MEDICAL CENTER"), QStringLiteral("CENSUS REPORT - WALK-IN PATIENTS"),
                                QStringLiteral("From 01/05/2031 to 01/06/2031"), QStringLiteral("O'REILLY & <SONS>, ANA"),
                                QStringLiteral("FEVER & COUGH"), QStringLiteral("Walk-in patients: 2"), QStringLiteral("650.00")})
        QVERIFY2(text.contains(part), qPrintable(QStringLiteral("missing %1 in:\n%2").arg(part, text)));
}

void TestReportFiles::pagesHoldTheSameRowsInOrder()
{
    QFETCH(QString, database);
    QFETCH(QString, file);
    QFETCH(QStringList, values);
    Fixture f;
    addVisits(f);
    comparePagesWithDocument(f, database, file, values);
}

void TestReportFiles::manyVisitsKeepTheirOrder()
{
    // A day of 1,500 generated visits (a mid-size clinic's busy day), every
    // minute and ID number apart, some patients of companies.
    Fixture f;
    // Last names use (i * 7919) % 1500, so name order differs from number order: i = 1 gives 7919
    // % 1500 = 419, PATIENT 0419.
    f.query("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
            "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, Age) "
            "SELECT printf('G%07d', i), printf('PATIENT %04d', (i * 7919) % 1500), 'ANA', CASE WHEN i % 3 = 0 THEN 'CRUZ' ELSE '' END, "
            "CASE WHEN i % 2 = 0 THEN 'F' ELSE 'M' END, 18 + i % 60 FROM n");
    // Each visit comes (i * 37) % 36000 seconds after 07:00, spreading times from 07:00:00 to
    // 16:59:59 out of insertion order: i = 973 gives 36001 % 36000 = 1, so 07:00:01. Since 37 and
    // 36000 share no factor, no two of the 1,500 visits fall on the same second.
    f.query("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
            "INSERT INTO Patient_Data.tbOutpatient (IDNum, HospNum, AdmDate, AccountNum, Remarks, PatientType, VisitType, OPDStatus) "
            "SELECT printf('G%09dB', i), printf('G%07d', i), datetime('2031-01-05 07:00:00', printf('+%d seconds', (i * 37) % 36000)), "
            "CASE WHEN i % 4 = 0 THEN 'C2' ELSE '' END, printf('EXAM %d', i % 9), 'O', CASE WHEN i % 5 = 0 THEN 'O' ELSE 'N' END, '' FROM n");
    // Every generated visit is an out-patient one with no status on that day, so the census must
    // count all 1,500.
    comparePagesWithDocument(f, QStringLiteral("Patient_Data"), QStringLiteral("\\DailyVelmoraRegistration.rpt"),
                             {"01/05/2031", "01/05/2031"});
    const QString text = Globals::CurrentReport->plainText();
    QVERIFY(text.contains(QStringLiteral("Total out-patients registered: 1500")));
    // Ordered by the time of the visit.
    const auto rows = Globals::CurrentReport->markup()->tables.first().rows;
    // Zero-padded 24-hour HH:mm strings within one day compare as text in clock order; previous
    // starts empty, which sorts before any time.
    QString previous;
    for (const auto &row : rows) {
        // Rows with fewer than two cells have no time column and are skipped.
        if (row.cells.size() < 2)
            continue;
        // Cell 1 holds the time as hh:mm AP; reparsed into 24-hour form, 01:05 PM becomes 13:05
        // and so sorts after 11:59.
        const QString time = QTime::fromString(row.cells.at(1).text, QStringLiteral("hh:mm AP")).toString(QStringLiteral("HH:mm"));
        QVERIFY2(time >= previous, qPrintable(time + QStringLiteral(" after ") + previous));
        previous = time;
    }
}

void TestReportFiles::everyReportTakesTheSharedStyle()
{
    QFETCH(QString, database);
    QFETCH(QString, file);
    QFETCH(QStringList, values);
    Fixture f;
    addVisits(f);
    // file.mid(1) drops the leading backslash and a slash joins the rest, so the raw report file
    // is read from the application folder.
    QFile text(vb::AppPath() + QLatin1Char('/') + file.mid(1));
    QVERIFY(text.open(QIODevice::ReadOnly));
    // No file repeats the look: it comes from the one stylesheet.
    QVERIFY(!QString::fromUtf8(text.readAll()).contains(QLatin1String("<style"), Qt::CaseInsensitive));
    filled(f, database, file, values);
    const auto markup = Globals::CurrentReport->markup();
    // The first header cell of the first table stands for all headings; its style is an index into
    // the markup's shared style list.
    const auto &heading = markup->tables.first().header.first().cells.first();
    const auto &style = markup->styles.at(heading.style);
    // Headings must be bold, 8 point, on light gray, and the body text must use Arial.
    QVERIFY(style.bold);
    QCOMPARE(style.pointSize, 8.0);
    QCOMPARE(style.background, QColor(0xe0, 0xe0, 0xe0));
    QCOMPARE(markup->bodyStyle.family, QStringLiteral("Arial"));
}

VELMORA_TEST_MAIN(TestReportFiles)
#include "tst_reportfiles.moc"
