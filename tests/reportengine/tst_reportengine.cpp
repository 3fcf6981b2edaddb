/*
 * Tests the report engine end to end: reading report definition files, filling them from
 * procedures registered on the embedded server or from test connections, and rendering them as
 * HTML, plain text, paged layout and PDF, as well as driving the viewer widget. CensusFixture
 * opens a grouped census report through the Fixture's recording connection and fills its four
 * parameters in declared order. LongListFixture opens a 5000-row list through PiecesConnection,
 * which hands rows out in pieces and counts its open readers, so tests can follow reading that is
 * partial, dropped or failing. initTestCase registers the procedures the census reports name.
 * Checks that read PDF text run pdftotext and are skipped without it.
 */
#include "db/Error.h"
#include "reportengine/Application.h"
#include "reportengine/PageLayout.h"
#include "reportengine/ReportError.h"
#include "reportengine/ReportMarkup.h"
#include "reportengine/TextShaper.h"
#include "reportengine/Viewer.h"
#include "server/EmbeddedServer.h"
#include "support/Fixture.h"
#include "support/PdfWords.h"

#include <QDir>
#include <QFontDatabase>
#include <QRawFont>
#include <QTextCursor>
#include <QTextTable>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>

using testsupport::Fixture;

namespace {

// Visits of two companies as a census procedure would give them, with the
// arguments of the last call kept for the test to look at.
QStringList lastArguments;

// Records the arguments, then returns three rows for two companies. Names carry markup characters,
// an ampersand and a quote to test escaping, and one time is midnight while another has a time of
// day. The amounts give 1250.5 + 300 = 1,550.50 for the first company and 2,550.50 in all.
db::Recordset visitRows(server::EmbeddedServer &, const QStringList &arguments)
{
    lastArguments = arguments;
    const QStringList names{"Company", "PatientName", "AdmDate", "Amount"};
    QVector<QVector<QVariant>> rows{
        {"ACME <Mining> & Sons", "DELA CRUZ, JUAN", QDateTime(QDate(2026, 3, 2), QTime(0, 0)), 1250.5},
        {"ACME <Mining> & Sons", "O'NEIL, <b>MARY</b>", QDateTime(QDate(2026, 3, 2), QTime(14, 5)), 300.0},
        {"ZETA PORTS", "SANTOS, ANA", QDateTime(QDate(2026, 3, 3), QTime(0, 0)), 1000.0},
    };
    return db::Recordset(names, rows);
}

// Visits of forty companies, the n-th with n % 7 + 1 patients, so that group
// headings and footings fall at every place of a page.
db::Recordset manyGroups(server::EmbeddedServer &, const QStringList &)
{
    // Company n gets n % 7 + 1 patients. Companies 0 to 34 are five full cycles of 1..7, giving 5
    // × 28 = 140 rows, and companies 35 to 39 add 1..5 = 15, for 155 patient rows in all.
    QVector<QVector<QVariant>> rows;
    for (int company = 0; company < 40; ++company) {
        for (int patient = 0; patient <= company % 7; ++patient)
            rows.append({QStringLiteral("COMPANY %1").arg(company, 2, 10, QLatin1Char('0')),
                         QStringLiteral("PATIENT %1-%2").arg(company).arg(patient), QDateTime(QDate(2026, 3, 2), QTime(8, 0)),
                         100.0 * (patient + 1)});
    }
    return db::Recordset({"Company", "PatientName", "AdmDate", "Amount"}, rows);
}

// Has the same columns as the other procedures but no rows, which drives the None section and the
// zero totals.
db::Recordset noRows(server::EmbeddedServer &, const QStringList &)
{
    return db::Recordset({"Company", "PatientName", "AdmDate", "Amount"}, {});
}

// Declares four parameters, two of them dates, and one grouped table called with BeginDate and
// Remark. In the layout, Visits_Group repeats per company, Visits repeats per row inside it, and
// Visits_None shows only when there are no rows.
const char *const censusReport = R"(; Census of visits per company.
[Parameters]
HospitalName
BeginDate = date
EndDate = date
Remark

[Table Visits]
Location = QUINSET.dbo.spTest_ReportVisits
Arguments = BeginDate, Remark
GroupBy = Company
Sum = Amount
Amounts = Amount

[Layout]
<h1>{{ReportTitle}}</h1>
<p>{{HospitalName}} from {{BeginDate}} to {{EndDate}} ({{Remark}})</p>
<table>
{{#Visits_Group}}<tr><td><a name="{{GroupAnchor}}"></a>Company: {{GroupName}}</td></tr>
{{#Visits}}<tr><td>{{RowNumber}}. {{PatientName}}</td><td>{{AdmDate}}</td><td>{{Amount}}</td></tr>
{{/Visits}}<tr><td>Patients: {{GroupCount}} Subtotal: {{Amount_GroupTotal}}</td></tr>
{{/Visits_Group}}</table>
{{#Visits_None}}<p>No visits in this period.</p>{{/Visits_None}}
<p>Total patients: {{Visits_Count}} Total amount: {{Visits_Amount_Total}}</p>
)";

// Truncates any existing file, and stops the whole test run through qFatal when the file cannot be
// opened. Returns the full path, ready for OpenReport.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QString &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    // Written as UTF-8; the file closes when it goes out of scope at return.
    file.write(text.toUtf8());
    return path;
}

// Runs pdftotext with -layout and output to standard output. A run longer than 30 seconds or a
// non-zero exit gives an empty string, which then fails the caller's contains checks.
QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A filled census report read through the fixture's connection.
struct CensusFixture
{
    // Declared before report, so the report is destroyed first while the fixture's connection
    // still exists.
    Fixture f;
    QTemporaryDir dir;
    std::shared_ptr<reportengine::Report> report;

    // The Application lives only in the constructor. The report is kept, and its log-ons return
    // the fixture's recorder.
    explicit CensusFixture(const QString &text = QString::fromUtf8(censusReport))
    {
        reportengine::Application app([this](const reportengine::LogOnInfo &) -> db::Connection & { return f.recorder(); });
        report = app.OpenReport(writeFile(dir, QStringLiteral("Census.rpt"), text));
        report->setReportTitle(QStringLiteral("VELMORA MEDICAL CENTER"));
        // Only the first table logs on; the census text declares just one.
        report->tables().front().LogOnServer(QString(), QStringLiteral("QUINSET"), QString(), QString());
        // Values for HospitalName, BeginDate, EndDate and Remark. The remark's quote, ampersand
        // and angle brackets test both SQL quoting and HTML escaping.
        const QStringList values{QStringLiteral("VELMORA MEDICAL CENTER"), QStringLiteral("03/01/2026"),
                                 QStringLiteral("03/31/2026"), QStringLiteral("O'Neil & <Co>")};
        // Parameters are filled by position, so any text passed in must declare its parameters in
        // this same order.
        for (int k = 0; k < values.size(); ++k)
            report->parameterFields()[size_t(k)].AddCurrentValue(values.at(k));
    }
};

// A long table read in pieces: the pieces asked for and whether the reader
// is still open are kept for the test to look at.
class PiecesConnection : public db::Connection
{
public:
    // rows is the total. Row n reads PATIENT n with an amount of 10.0, so 5000 rows sum to
    // 50,000.00.
    explicit PiecesConnection(int rows) : m_rows(rows) {}

    // Counts every read call, including one that throws.
    int piecesRead = 0;
    // Rises in Reader's constructor and falls in its destructor, so 0 means every reader opened
    // has been destroyed.
    int openReaders = 0;
    int failingPiece = 0; // the piece whose read fails, from 1; 0: none

    // Returns the whole table at once, for reads that do not open a reader.
    db::Recordset execute(const QString &) override { return db::Recordset(names(), rows(0, m_rows)); }
    std::unique_ptr<db::RowReader> openReader(const QString &) override
    {
        return std::make_unique<Reader>(*this);
    }
    void beginTrans() override {}
    void commitTrans() override {}
    void rollbackTrans() override {}
    QString executeWithOutput(const QString &, const QString &, int) override { return {}; }

private:
    static QStringList names() { return {"PatientName", "Amount"}; }
    // Builds the half-open range [from, to), numbering patients from 1.
    static QVector<QVector<QVariant>> rows(int from, int to)
    {
        QVector<QVector<QVariant>> rows;
        for (int r = from; r < to; ++r)
            rows.append({QStringLiteral("PATIENT %1").arg(r + 1), 10.0});
        return rows;
    }

    class Reader : public db::RowReader
    {
    public:
        explicit Reader(PiecesConnection &c) : m_c(c) { ++m_c.openReaders; }
        ~Reader() override { --m_c.openReaders; }
        // Returns the next count rows and moves the reader's position.
        db::Recordset read(int count) override
        {
            // The counter rises before the comparison, so failingPiece = 3 lets two pieces through
            // and throws on the third call.
            if (++m_c.piecesRead == m_c.failingPiece)
                throw db::Error(QStringLiteral("The connection to the server was lost."));
            const int from = m_next;
            // Clamped to the row count: with 5000 rows, m_next at 4900 and count 200, the piece
            // holds 100 rows and atEnd becomes true.
            m_next = qMin(m_c.m_rows, m_next + count);
            return db::Recordset(names(), rows(from, m_next));
        }
        bool atEnd() const override { return m_next >= m_c.m_rows; }

    private:
        // Held by reference, so the connection must outlive every reader it opens.
        PiecesConnection &m_c;
        int m_next = 0;
    };

    int m_rows;
};

// Has no parameters and no grouping. The footing prints the row count and the Amount total, which
// for 5000 rows of 10.0 read Patients: 5000 and 50,000.00.
const char *const listReport = R"(; A long list of patients.
[Table Visits]
Location = QUINSET.dbo.spTest_LongList
Sum = Amount
Amounts = Amount

[Layout]
<table>
{{#Visits}}<tr><td>{{RowNumber}}. {{PatientName}}</td><td>{{Amount}}</td></tr>
{{/Visits}}<tr><td>Patients: {{Visits_Count}}</td><td>{{Visits_Amount_Total}}</td></tr>
</table>
)";

// The long list read through a connection that hands its rows out in pieces.
struct LongListFixture
{
    Fixture f; // answers the message boxes
    // Declared before report, so it is destroyed after the report and after any reader the report
    // holds.
    PiecesConnection connection{5000};
    QTemporaryDir dir;
    std::shared_ptr<reportengine::Report> report;

    LongListFixture()
    {
        // Every log-on returns connection, so its counters see everything this report reads.
        reportengine::Application app([this](const reportengine::LogOnInfo &) -> db::Connection & { return connection; });
        report = app.OpenReport(writeFile(dir, QStringLiteral("List.rpt"), QString::fromUtf8(listReport)));
        report->tables().front().LogOnServer(QString(), QStringLiteral("QUINSET"), QString(), QString());
    }
};

// Save as PDF is offered once the whole report is read, which the viewer
// does between events after showing the first pages.
void saveOnceRead(reportengine::Viewer &viewer)
{
    auto *save = testsupport::control<QToolButton>(&viewer, "cmdExport");
    // QTRY_VERIFY keeps processing events until the button is enabled or the timeout runs out.
    QTRY_VERIFY(save->isEnabled());
    save->click();
}

} // namespace

class TestReportEngine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void refusesInvalidFiles_data();
    void refusesInvalidFiles();
    void missingFileNamesIt();
    void readsDeclarationsInOrder();
    void fillsParametersRowsGroupsAndTotals();
    void valuesArePrintedAsTyped();
    void emptyTableShowsItsNoneSection();
    void parameterKindsAreChecked_data();
    void parameterKindsAreChecked();
    void locationMustBeAName_data();
    void locationMustBeAName();
    void unreadableTablesNameTheProblem();
    void refusedLogonNamesTheDatabase();
    void savesPdfWithTheReportText();
    void viewerListsGroupsAndJumps();
    void viewerSavesPdfThroughItsDialog();
    void pageBreaksKeepGroupsTogether_data();
    void pageBreaksKeepGroupsTogether();
    void pagedTextIsTheDocumentsText();
    void tablesWithOtherMarkupStayHtml();
    void sharedStyleSheetComesFirst();
    void cellsOverSeveralRowsStayHtml();
    void cellTextFallsBackToAFontWithTheCharacter();
    void wordWiderThanItsCellBreaksInside_data();
    void wordWiderThanItsCellBreaksInside();
    void longWordGivesWayToUnwrappedTexts();
    void cancelledSaveLeavesTheEarlierFile();
    void previewFitsThePageWidth();
    void saveDialogOpensInTheDocumentsFolder();
    void viewerShowsFirstPagesWhileReadingTheRest();
    void viewerLeftWhileReadingDropsTheRest();
    void readFailingHalfwayIsToldAndReadAgainWhole();
};

// Registers the three procedures under QUINSET before any test opens a report whose Location names
// them.
void TestReportEngine::initTestCase()
{
    server::EmbeddedServer::registerProcedure(QStringLiteral("QUINSET"), QStringLiteral("spTest_ReportManyGroups"), manyGroups);
    server::EmbeddedServer::registerProcedure(QStringLiteral("QUINSET"), QStringLiteral("spTest_ReportVisits"), visitRows);
    server::EmbeddedServer::registerProcedure(QStringLiteral("QUINSET"), QStringLiteral("spTest_ReportNoVisits"), noRows);
}

// Pairs each broken report text with a phrase its error must contain. Several phrases carry the
// line number, counted from 1.
void TestReportEngine::refusesInvalidFiles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("complaint");
    QTest::newRow("no layout") << "[Parameters]\nA\n" << "no [Layout] section";
    QTest::newRow("unknown section") << "[Sums]\n[Layout]\nx" << "line 1: unknown section [Sums]";
    QTest::newRow("argument not a parameter") << "[Parameters]\nA\n[Table T]\nLocation = Q.dbo.p\nArguments = A, B\n[Layout]\n"
                                              << "line 5: the argument B of the table T is no parameter";
    QTest::newRow("table without location") << "[Table T]\nGroupBy = X\n[Layout]\n" << "the table T has no Location";
    QTest::newRow("unknown kind") << "[Parameters]\nA = money\n[Layout]\n" << "unknown kind \"money\"";
    QTest::newRow("parameter twice") << "[Parameters]\nA\na\n[Layout]\n" << "the parameter a is declared twice";
    QTest::newRow("bad name") << "[Parameters]\nBegin Date\n[Layout]\n" << "\"Begin Date\" is not a valid parameter name";
    // These four cases refuse layout tags that would change how values are escaped or where the
    // layout text comes from.
    QTest::newRow("unescaped value") << "[Layout]\n<p>{{Name:none}}</p>" << "may not use \"{{Name:none}}\"";
    QTest::newRow("include") << "[Layout]\n{{>Other}}" << "may not use \"{{>\"";
    QTest::newRow("own escaping") << "[Layout]\n{{%AUTOESCAPE context=\"JS\"}}" << "may not use \"{{%\"";
    QTest::newRow("own delimiters") << "[Layout]\n{{=<% %>=}}<p><%Name:none%></p>" << "may not use \"{{=\"";
    QTest::newRow("unclosed section") << "[Layout]\n{{#Rows}}<p>x</p>" << "not a valid template";
    QTest::newRow("text outside a section") << "Location = x\n[Layout]\n" << "line 1: text outside a section";
}

void TestReportEngine::refusesInvalidFiles()
{
    QFETCH(QString, text);
    QFETCH(QString, complaint);
    QTemporaryDir dir;
    // Any log-on would throw db::Error, which the catch below does not take, so the expected
    // failure has to come from reading the file.
    reportengine::Application app([](const reportengine::LogOnInfo &) -> db::Connection & { throw db::Error("none"); });
    try {
        app.OpenReport(writeFile(dir, QStringLiteral("Bad.rpt"), text));
        QFAIL("opened");
    } catch (const reportengine::Error &e) {
        // The message names the file by its bare name in quotes, as well as giving the complaint.
        QVERIFY2(e.description().contains(QStringLiteral("\"Bad.rpt\"")), qPrintable(e.description()));
        QVERIFY2(e.description().contains(complaint), qPrintable(e.description()));
    }
}

void TestReportEngine::missingFileNamesIt()
{
    QTemporaryDir dir;
    reportengine::Application app([](const reportengine::LogOnInfo &) -> db::Connection & { throw db::Error("none"); });
    // Callers join the folder and the name with a backslash.
    const QString path = dir.path() + QStringLiteral("\\Nowhere.rpt");
    try {
        app.OpenReport(path, 1);
        QFAIL("opened");
    } catch (const reportengine::Error &e) {
        // The backslash comes back as a forward slash in the message.
        QCOMPARE(e.description(), QStringLiteral("The report file \"%1/Nowhere.rpt\" was not found.").arg(dir.path()));
    }
    writeFile(dir, QStringLiteral("There.rpt"), QStringLiteral("[Layout]\nok"));
    // Once the file exists, the same backslash form opens it.
    QVERIFY(app.OpenReport(dir.path() + QStringLiteral("\\There.rpt"), 1));
}

// Parameters come back in declared order, along with the single table's name and location, and a
// fileName without its folder.
void TestReportEngine::readsDeclarationsInOrder()
{
    CensusFixture c;
    QStringList names;
    for (const auto &p : c.report->parameterFields())
        names << p.name();
    QCOMPARE(names, QStringList({"HospitalName", "BeginDate", "EndDate", "Remark"}));
    QCOMPARE(c.report->tables().size(), size_t(1));
    QCOMPARE(c.report->tables().front().name(), QStringLiteral("Visits"));
    QCOMPARE(c.report->tables().front().location(), QStringLiteral("QUINSET.dbo.spTest_ReportVisits"));
    QCOMPARE(c.report->fileName(), QStringLiteral("Census.rpt"));
}

void TestReportEngine::fillsParametersRowsGroupsAndTotals()
{
    CensusFixture c;
    // Clears what the fixture recorded, so the statement checked below is the one issued when the
    // document is first asked for.
    c.f.clearStatements();
    const QString text = c.report->document().toPlainText();

    // The procedure is called with its arguments quoted, in the declared order.
    QCOMPARE(c.f.statements(), QStringList{"QUINSET.dbo.spTest_ReportVisits '03/01/2026', 'O''Neil & <Co>'"});
    // The procedure itself receives the values unquoted.
    QCOMPARE(lastArguments, QStringList({"03/01/2026", "O'Neil & <Co>"}));

    QVERIFY2(text.contains(QStringLiteral("VELMORA MEDICAL CENTER from 03/01/2026 to 03/31/2026 (O'Neil & <Co>)")), qPrintable(text));
    // Amounts print with thousands separators and two decimals. A midnight time prints as the date
    // alone, while a later time adds a 12-hour clock.
    QVERIFY2(text.contains(QStringLiteral("1. DELA CRUZ, JUAN\n03/02/2026\n1,250.50")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("03/02/2026 02:05 PM\n300.00")), qPrintable(text));
    // 1250.50 + 300.00 = 1,550.50 for the first company.
    QVERIFY2(text.contains(QStringLiteral("Patients: 2 Subtotal: 1,550.50")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Company: ZETA PORTS")), qPrintable(text));
    // Row numbers keep counting across groups, so the second company's only patient is number 3.
    QVERIFY2(text.contains(QStringLiteral("3. SANTOS, ANA")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Total patients: 3 Total amount: 2,550.50")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("No visits")));

    // groups() has one entry per company, in order, each with its own anchor for the group tree.
    const auto groups = c.report->groups();
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups.at(0).name, QStringLiteral("ACME <Mining> & Sons"));
    QCOMPARE(groups.at(1).name, QStringLiteral("ZETA PORTS"));
    QVERIFY(groups.at(0).anchor != groups.at(1).anchor);
}

void TestReportEngine::valuesArePrintedAsTyped()
{
    CensusFixture c;
    const QString html = c.report->html();
    // The markup in a value stays text: no bold patient, no stray tag.
    QVERIFY2(html.contains(QStringLiteral("O&#39;NEIL, &lt;b&gt;MARY&lt;/b&gt;")), qPrintable(html));
    QVERIFY(!html.contains(QStringLiteral("<b>MARY")));
    QVERIFY(html.contains(QStringLiteral("ACME &lt;Mining&gt; &amp; Sons")));

    // The plain text shows the value as typed, tags and all.
    const QString text = c.report->document().toPlainText();
    QVERIFY2(text.contains(QStringLiteral("2. O'NEIL, <b>MARY</b>")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Company: ACME <Mining> & Sons")));
}

void TestReportEngine::emptyTableShowsItsNoneSection()
{
    QString text = QString::fromUtf8(censusReport);
    // With the procedure that returns no rows, the None section shows, the totals read zero, and
    // there is no group heading or group entry.
    text.replace(QStringLiteral("spTest_ReportVisits"), QStringLiteral("spTest_ReportNoVisits"));
    CensusFixture c(text);
    const QString shown = c.report->document().toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("No visits in this period.")), qPrintable(shown));
    QVERIFY(shown.contains(QStringLiteral("Total patients: 0 Total amount: 0.00")));
    QVERIFY(!shown.contains(QStringLiteral("Company:")));
    QVERIFY(c.report->groups().isEmpty());
}

// field indexes parameterFields: 1 is BeginDate, declared as a date, and 3 is Remark, plain text.
void TestReportEngine::parameterKindsAreChecked_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("date") << 1 << "03/01/2026" << true;
    QTest::newRow("short date") << 1 << "3/1/2026" << true;
    // Dates are read month first, so a day-first date is refused, and so is an empty date.
    QTest::newRow("day first") << 1 << "31/03/2026" << false;
    QTest::newRow("not a date") << 1 << "tomorrow" << false;
    QTest::newRow("empty date") << 1 << "" << false;
    QTest::newRow("any text") << 3 << "<anything> 'at' all" << true;
}

void TestReportEngine::parameterKindsAreChecked()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    CensusFixture c;
    // A reference into the report's own parameters, so an accepted value is read back from the
    // report.
    reportengine::ParameterField &p = c.report->parameterFields()[size_t(field)];
    try {
        p.AddCurrentValue(value);
        QVERIFY(accepted);
        QCOMPARE(p.currentValue(), value);
    } catch (const reportengine::Error &e) {
        QVERIFY2(!accepted, qPrintable(e.description()));
        // A refusal names the parameter it was meant for.
        QVERIFY(e.description().contains(QStringLiteral("parameter field %1").arg(p.name())));
    }
}

// Up to three dot-separated parts ending in a non-empty name are accepted, an empty middle part
// included. A semicolon, a quote, a fourth part or a missing name is refused.
void TestReportEngine::locationMustBeAName_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("three parts") << "Patient_Data.dbo.sp_X" << true;
    QTest::newRow("empty owner") << "QUINSET..spX" << true;
    QTest::newRow("two parts") << "QUINSET.spX" << true;
    QTest::newRow("statement") << "QUINSET.dbo.spX; DELETE FROM QUINSET.dbo.t" << false;
    QTest::newRow("quote") << "QUINSET.dbo.sp'X" << false;
    QTest::newRow("four parts") << "a.b.c.d" << false;
    QTest::newRow("no name") << "QUINSET.dbo." << false;
}

void TestReportEngine::locationMustBeAName()
{
    QFETCH(QString, location);
    QFETCH(bool, accepted);
    CensusFixture c;
    auto &table = c.report->tables().front();
    try {
        table.setLocation(location);
        QVERIFY(accepted);
        QCOMPARE(table.location(), location);
    } catch (const reportengine::Error &e) {
        QVERIFY2(!accepted, qPrintable(e.description()));
        // A refused location leaves the earlier one in place.
        QCOMPARE(table.location(), QStringLiteral("QUINSET.dbo.spTest_ReportVisits"));
    }
}

void TestReportEngine::unreadableTablesNameTheProblem()
{
    CensusFixture c;
    // A missing procedure fails only at refresh. The message names the table and its location and
    // carries the server's own error.
    c.report->tables().front().setLocation(QStringLiteral("QUINSET.dbo.spQns_NoSuchReport"));
    try {
        c.report->refresh();
        QFAIL("filled");
    } catch (const reportengine::Error &e) {
        QVERIFY2(e.description().contains(QStringLiteral("could not read its table Visits (QUINSET.dbo.spQns_NoSuchReport)")),
                 qPrintable(e.description()));
        QVERIFY2(e.description().contains(QStringLiteral("Could not find stored procedure")), qPrintable(e.description()));
    }

    // Grouping by a column the procedure does not return also fails at refresh.
    QString grouped = QString::fromUtf8(censusReport);
    grouped.replace(QStringLiteral("GroupBy = Company"), QStringLiteral("GroupBy = Region"));
    CensusFixture g(grouped);
    try {
        g.report->refresh();
        QFAIL("filled");
    } catch (const reportengine::Error &e) {
        QVERIFY2(e.description().contains(QStringLiteral("has no column Region")), qPrintable(e.description()));
    }
}

void TestReportEngine::refusedLogonNamesTheDatabase()
{
    QTemporaryDir dir;
    QStringList seen;
    // Records what it is given, then refuses every log-on.
    reportengine::Application app([&seen](const reportengine::LogOnInfo &info) -> db::Connection & {
        seen << info.server + QLatin1Char('|') + info.database + QLatin1Char('|') + info.user + QLatin1Char('|') + info.password;
        throw db::Error(QStringLiteral("Login failed for user 'clerk'."));
    });
    auto report = app.OpenReport(writeFile(dir, QStringLiteral("Census.rpt"), QString::fromUtf8(censusReport)));
    auto &table = report->tables().front();
    try {
        table.LogOnServer(QStringLiteral("CLINICSQL"), QStringLiteral("Quinset"), QStringLiteral("clerk"), QStringLiteral("s3cret"));
        QFAIL("logged on");
    } catch (const reportengine::Error &e) {
        QCOMPARE(e.description(), QStringLiteral("The table Visits of the report \"Census.rpt\" could not log on to the "
                                                 "database Quinset: Login failed for user 'clerk'."));
    }
    // The factory got the table's server, database, user and password exactly once.
    QCOMPARE(seen, QStringList{"CLINICSQL|Quinset|clerk|s3cret"});
    // After a refused log-on the table stays logged off, and filling the report then fails for
    // that reason.
    QVERIFY(!table.isLoggedOn());
    try {
        report->refresh();
        QFAIL("filled");
    } catch (const reportengine::Error &e) {
        QVERIFY2(e.description().contains(QStringLiteral("is not logged on")), qPrintable(e.description()));
    }
}

void TestReportEngine::savesPdfWithTheReportText()
{
    // Checks that the PDF text carries the heading line, the tagged name as typed, and the totals.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    CensusFixture c;
    const QString path = c.dir.filePath(QStringLiteral("census.pdf"));
    c.report->exportPdf(path);
    const QString text = pdfText(path);
    QVERIFY2(text.contains(QStringLiteral("VELMORA MEDICAL CENTER from 03/01/2026 to 03/31/2026 (O'Neil & <Co>)")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("O'NEIL, <b>MARY</b>")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Total patients: 3 Total amount: 2,550.50")), qPrintable(text));

    // A folder that cannot be written is reported, not ignored.
    try {
        c.report->exportPdf(c.dir.filePath(QStringLiteral("no/such/folder/census.pdf")));
        QFAIL("saved");
    } catch (const reportengine::Error &e) {
        QVERIFY2(e.description().contains(QStringLiteral("could not be saved")), qPrintable(e.description()));
    }
}

void TestReportEngine::viewerListsGroupsAndJumps()
{
    // Enough rows that the second group lies below the first screen.
    QString text = QString::fromUtf8(censusReport);
    // Eight dot rows after each patient push the second company below a view 300 pixels high.
    text.replace(QStringLiteral("{{/Visits}}"), QStringLiteral("<tr><td>.</td></tr><tr><td>.</td></tr><tr><td>.</td></tr>"
                                                               "<tr><td>.</td></tr><tr><td>.</td></tr><tr><td>.</td></tr>"
                                                               "<tr><td>.</td></tr><tr><td>.</td></tr>{{/Visits}}"));
    CensusFixture c(text);
    reportengine::Viewer viewer;
    viewer.resize(600, 300);
    viewer.setReportSource(c.report);
    // The tree has to be both enabled and displayed before it shows.
    viewer.setEnableGroupTree(true);
    viewer.setDisplayGroupTree(true);
    viewer.show();
    viewer.ViewReport();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));

    // The tree lists one top-level item per group, in order.
    QTreeWidget *tree = viewer.findChild<QTreeWidget *>(QStringLiteral("GroupTree"));
    QVERIFY(tree && tree->isVisible());
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("ZETA PORTS"));

    QScrollBar *scroll = viewer.preview()->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    QCOMPARE(scroll->value(), 0);
    // Picking a group scrolls the preview to its anchor: down for the second group, then back up
    // for the first.
    tree->setCurrentItem(tree->topLevelItem(1));
    QVERIFY(scroll->value() > 0);
    tree->setCurrentItem(tree->topLevelItem(0));
    QVERIFY(scroll->value() < scroll->maximum());

    // The tree's button hides and shows it; a viewer without the tree offers neither.
    auto *button = testsupport::control<QToolButton>(&viewer, "cmdGroupTree");
    QVERIFY(button->isVisible());
    button->click();
    QVERIFY(!tree->isVisible());
    // With the tree disabled and hidden, its button is hidden too.
    viewer.setEnableGroupTree(false);
    viewer.setDisplayGroupTree(false);
    QVERIFY(!button->isVisible());
    QVERIFY(!tree->isVisible());
}

void TestReportEngine::viewerSavesPdfThroughItsDialog()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    CensusFixture c;
    reportengine::Viewer viewer;
    viewer.setReportSource(c.report);
    viewer.show();
    viewer.ViewReport();
    // The dialog may still put back its proposed name once its folder is
    // read, on a busy machine after the name is chosen: the file it
    // answers with is the one saved.
    QString path;
    // Handed the modal window that the save click opens. It picks the file, keeps the name the
    // dialog will answer with, and accepts.
    testsupport::whenModal([&path, &c](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("dlgExport"));
        dialog->selectFile(c.dir.filePath(QStringLiteral("saved.pdf")));
        path = dialog->selectedFiles().value(0);
        static_cast<QDialog *>(dialog)->accept();
    });
    // The click can only happen once the whole report is read and the button is enabled.
    saveOnceRead(viewer);
    QVERIFY(!path.isEmpty());
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(pdfText(path).contains(QStringLiteral("Company: ZETA PORTS")));
}

namespace {

// The grouped census with a heading and a footing per company.
QString groupedReport()
{
    QString text = QString::fromUtf8(censusReport);
    // Swaps in the forty-company procedure and adds a bordered table with one header row, which
    // pageBreaksKeepGroupsTogether expects to be repeated on each page.
    text.replace(QStringLiteral("spTest_ReportVisits"), QStringLiteral("spTest_ReportManyGroups"));
    text.replace(QStringLiteral("<table>"), QStringLiteral("<table border=\"1\"><tr><th>Patient</th><th>Date</th><th>Amount</th></tr>"));
    return text;
}

} // namespace

void TestReportEngine::pageBreaksKeepGroupsTogether_data()
{
    QTest::addColumn<double>("pageHeight");
    // Heights that end pages on every kind of row.
    for (double height : {120.0, 150.0, 173.0, 200.0, 241.0, 333.0, 720.0})
        QTest::newRow(qPrintable(QStringLiteral("%1 pt").arg(height))) << height;
}

void TestReportEngine::pageBreaksKeepGroupsTogether()
{
    QFETCH(double, pageHeight);
    CensusFixture c(groupedReport());
    auto markup = c.report->markup();
    QCOMPARE(markup->tables.size(), 1);
    const reportengine::MarkupTable &table = markup->tables.first();
    QCOMPARE(table.header.size(), 1);
    // The page is 540 points wide with the given height, so small heights give many pages. The
    // empty loop below calls layoutSome until it reports the layout finished.
    reportengine::PageLayout layout(markup, QSizeF(540, pageHeight));
    // Laid out a few rows at a time, as the preview does.
    while (!layout.layoutSome(7)) {
    }
    QVERIFY(layout.pageCount() > 1);

    // next is the row the next table piece must start at. Pieces are half-open row ranges [first,
    // last).
    int next = 0;
    int headings = 0;
    QList<int> headingPages;
    for (int page = 0; page < layout.pageCount(); ++page) {
        for (const auto &piece : layout.pieces(page)) {
            if (markup->blocks.at(piece.block).kind != reportengine::MarkupBlock::Table)
                continue;
            // Every row once, in order, below the repeated column heading.
            QCOMPARE(piece.first, next);
            next = piece.last;
            // An empty piece has no row to check.
            if (piece.last == piece.first)
                continue;
            const auto &first = table.rows.at(piece.first);
            const auto &last = table.rows.at(piece.last - 1);
            // keepWithNext marks a group heading and keepWithPrevious a group footing. A page may
            // not end on a heading, nor start on a footing unless that footing is the table's
            // first row.
            QVERIFY2(!last.keepWithNext, qPrintable(QStringLiteral("page %1 ends on a group's heading").arg(page + 1)));
            QVERIFY2(!first.keepWithPrevious || piece.first == 0,
                     qPrintable(QStringLiteral("page %1 starts on a group's footing").arg(page + 1)));
            // Records each heading's page in row order, so headingPages[g] is the page of group g.
            for (int r = piece.first; r < piece.last; ++r) {
                if (table.rows.at(r).keepWithNext) {
                    ++headings;
                    headingPages << page;
                }
            }
        }
    }
    // Every row was placed exactly once: 40 headings + 155 patients + 40 footings = 235.
    QCOMPARE(next, int(table.rows.size()));
    QCOMPARE(headings, 40);
    QCOMPARE(markup->rowCount(), 40 + 155 + 40); // headings, patients, footings

    // The group tree's jumps land on each heading's page.
    for (int g : {0, 17, 39})
        QCOMPARE(layout.anchorPosition(c.report->groups().at(g).anchor).first, headingPages.at(g));
}

void TestReportEngine::pagedTextIsTheDocumentsText()
{
    // The pages hold what the whole document holds, in the same order (the
    // document pads a short row with empty cells; the pages leave them out).
    auto lines = [](const QString &text) {
        // Keeps only non-blank lines, trimmed, so padding cells and indentation do not count.
        QStringList kept;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                kept << line.trimmed();
        }
        return kept;
    };
    // Checked for both the plain census and the grouped report.
    for (const QString &text : {QString::fromUtf8(censusReport), groupedReport()}) {
        CensusFixture c(text);
        QCOMPARE(lines(c.report->plainText()), lines(c.report->document().toPlainText()));
    }
}

void TestReportEngine::tablesWithOtherMarkupStayHtml()
{
    QString text = QString::fromUtf8(censusReport);
    // A list inside the group heading leaves the markup with no tables, yet the report still lays
    // out onto one 540 by 720 page and keeps its text and totals.
    text.replace(QStringLiteral("Company: {{GroupName}}"), QStringLiteral("<ul><li>Company: {{GroupName}}</li></ul>"));
    CensusFixture c(text);
    auto markup = c.report->markup();
    QVERIFY(markup->tables.isEmpty());
    reportengine::PageLayout layout(markup, QSizeF(540, 720));
    layout.layoutAll();
    QCOMPARE(layout.pageCount(), 1);
    QVERIFY2(c.report->plainText().contains(QStringLiteral("Company: ZETA PORTS")), qPrintable(c.report->plainText()));
    QVERIFY(c.report->plainText().contains(QStringLiteral("Total patients: 3 Total amount: 2,550.50")));
}

void TestReportEngine::cellsOverSeveralRowsStayHtml()
{
    QTemporaryDir dir;
    // A cell spanning two rows also keeps the table out of the markup. The document must place the
    // next row's hearing value in column 3, under its heading and beside the spanned cell.
    const QString layout = QStringLiteral(
        "[Layout]\n<html><body><table border=\"1\">"
        "<tr><th></th><th>Far</th><th>Color Vision</th><th>Hearing</th></tr>"
        "<tr><td>Uncorrected</td><td>OD 20/20</td><td rowspan=\"2\">ADEQUATE</td><td>AD 15/15</td></tr>"
        "<tr><td>Corrected</td><td>OD 20/25</td><td>AS 15/20</td></tr></table></body></html>");
    reportengine::Application app([](const reportengine::LogOnInfo &) -> db::Connection & { throw db::Error("none"); });
    auto report = app.OpenReport(writeFile(dir, QStringLiteral("Vision.rpt"), layout));
    QVERIFY(report->markup()->tables.isEmpty());
    // The corrected hearing stands under "Hearing", beside the colour vision cell.
    QTextDocument &document = report->document();
    QTextCursor found = document.find(QStringLiteral("AS 15/20"));
    QVERIFY(!found.isNull());
    QTextTable *table = found.currentTable();
    QVERIFY(table);
    QCOMPARE(table->cellAt(found).column(), 3);
    QCOMPARE(table->cellAt(document.find(QStringLiteral("Hearing"))).column(), 3);
}

void TestReportEngine::cellTextFallsBackToAFontWithTheCharacter()
{
    // Tries three candidates in order for a character the cell's font lacks but some installed
    // family has, and skips when none qualifies.
    reportengine::FontFace face(QStringLiteral("Arial"), 9, false, false);
    // A character the cell's font lacks and another installed family has.
    char32_t missing = 0;
    for (char32_t candidate : {char32_t(0x4E2D), char32_t(0x0E01), char32_t(0x1D49C)}) {
        if (face.raw().supportsCharacter(candidate))
            continue;
        for (const QString &family : QFontDatabase::families()) {
            if (QRawFont::fromFont(QFont(family)).supportsCharacter(candidate)) {
                missing = candidate;
                break;
            }
        }
        if (missing)
            break;
    }
    if (!missing)
        QSKIP("no installed family has a character the cell's font lacks");
    // Four characters come before it, so its glyph sits at index 4.
    const QString text = QStringLiteral("LIM ") + QString::fromUcs4(&missing, 1) + QStringLiteral(" ANA");
    const auto &shaped = face.shaped(text);
    // Glyph 0 is the font's missing-glyph mark, so none may be left after fallback.
    QVERIFY2(!shaped.glyphs.contains(0u), qPrintable(text));
    // Each glyph records the face it came from. The first is the cell's own face, and the fifth is
    // a fallback with a positive advance.
    QCOMPARE(shaped.faces.size(), shaped.glyphs.size());
    QVERIFY(shaped.faces.first() == &face);
    QVERIFY(shaped.faces.at(4) != &face);
    QVERIFY(shaped.advances.at(4).x() > 0);
}

void TestReportEngine::wordWiderThanItsCellBreaksInside_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boldFrom"); // where a bold run starts; -1: none
    QTest::addColumn<bool>("noWrap");
    // The cell width is taken from the measured width of roomFor, so the cases do not depend on
    // the font's exact metrics.
    QTest::addColumn<QString>("roomFor"); // the cell is as wide as this text, in the cell's font
    QTest::addColumn<QStringList>("lines"); // empty: any lines within the cell

    const QString w10 = QStringLiteral("W").repeated(10);
    // An E followed by a combining accent: two code units that a break may not split.
    const QString acute = QStringLiteral("E\u0301");
    QTest::newRow("a value that fits keeps its line") << "DELA CRUZ, JUAN" << -1 << false << "DELA CRUZ, JUAN"
                                                    << QStringList{"DELA CRUZ, JUAN"};
    QTest::newRow("words that fit wrap at blanks as before")
        << "SEE CARDIOLOGIST NOW" << -1 << false << "SEE CARDIOLOGIST" << QStringList{"SEE CARDIOLOGIST", "NOW"};
    // Fifty W in a cell ten W wide gives five lines of ten.
    QTest::newRow("a long word alone") << w10.repeated(5) << -1 << false << w10 << QStringList(5, w10);
    QTest::newRow("a long word starts its own line")
        << "SEE " + w10.repeated(2) + "WWW" << -1 << false << w10 << QStringList{"SEE", w10, w10, "WWW"};
    QTest::newRow("a bold long word after a caption")
        << "NAME: " + w10.repeated(2) << 6 << false << w10 << QStringList{"NAME:", w10, w10};
    QTest::newRow("accents stay with their letters")
        << acute.repeated(8) << -1 << false << acute.repeated(3) << QStringList{acute.repeated(3), acute.repeated(3), acute.repeated(2)};
    QTest::newRow("a cell narrower than a letter holds one letter a line") << "WWW" << -1 << false << "I" << QStringList{"W", "W", "W"};
    QTest::newRow("an unwrapped value that fits keeps its line") << "TOTAL 1,234.50" << -1 << true << "TOTAL 1,234.50"
                                                                 << QStringList{"TOTAL 1,234.50"};
    // Gives no expected lines, so the cell is checked only for fitting and for keeping all the
    // value's characters.
    QTest::newRow("an unwrapped value wider than its cell") << "TOTAL 1,234,567.50" << -1 << true << "TOTAL 1,2"
                                                            << QStringList();
}

void TestReportEngine::wordWiderThanItsCellBreaksInside()
{
    QFETCH(QString, text);
    QFETCH(int, boldFrom);
    QFETCH(bool, noWrap);
    QFETCH(QString, roomFor);
    QFETCH(QStringList, lines);
    reportengine::TextShaper shaper;
    reportengine::CellStyle style;
    style.noWrap = noWrap;
    reportengine::MarkupCell cell;
    cell.text = text;
    // One bold run from boldFrom to the end of the text.
    if (boldFrom >= 0)
        cell.runs.append({boldFrom, int(text.size()) - boldFrom, true, false});
    // Adding 0.01 points lets a text exactly as wide as roomFor still fit despite rounding.
    const double room = (boldFrom >= 0 ? shaper.face(style, true, false) : shaper.face(style)).width(roomFor) + 0.01;

    QList<reportengine::SetLine> set;
    // Returns the line count and fills set when given a list.
    const int count = shaper.setCell(cell, style, room, &set);
    // The row is as high as the lines drawn.
    QCOMPARE(shaper.setCell(cell, style, room, nullptr), count);
    QCOMPARE(count, int(set.size()));
    QStringList printed;
    for (const auto &line : std::as_const(set)) {
        QString shown;
        double end = 0;
        for (const auto &fragment : line.fragments) {
            // A gap of more than 0.01 points between fragments stands for a blank when the printed
            // line is rebuilt.
            if (!shown.isEmpty() && fragment.x > end + 0.01)
                shown += QLatin1Char(' ');
            shown += fragment.text;
            end = fragment.x + fragment.face->width(fragment.text);
        }
        // Within the cell, but for a letter wider than the whole cell.
        QVERIFY2(end <= room || shown.size() == 1, qPrintable(QStringLiteral("\"%1\" ends at %2, the cell at %3").arg(shown).arg(end).arg(room)));
        // A line's width is where its last fragment ends.
        QCOMPARE(line.width, end);
        printed << shown;
    }
    if (!lines.isEmpty())
        QCOMPARE(printed, lines);
    else
        QCOMPARE(printed.join(QString()).remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' ')));
}

void TestReportEngine::longWordGivesWayToUnwrappedTexts()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    const QString longWord = QStringLiteral("QZJXW").repeated(10);
    // A date, a reference and an amount set nowrap share a full-width row with the 50-letter word
    // and a name.
    const QStringList unwrapped{"T000000001B", "01/05/2031", "1,234,567.50"};
    QTemporaryDir dir;
    // arg fills %1 with the date, %2 with the long word in Remarks, %3 with the reference and %4
    // with the amount.
    const QString layout = QStringLiteral(
        "[Layout]\n<html><head><style>td, th { font-size: 11pt } th, .nw { white-space: nowrap }</style></head><body><table width=\"100%\" border=\"1\">"
        "<tr><th>Registered</th><th>Patient</th><th>Remarks</th><th>Reference</th><th>Amount</th></tr>"
        "<tr><td class=\"nw\">%1</td><td>DELA CRUZ, JUAN</td><td>%2</td><td class=\"nw\">%3</td><td class=\"nw\">%4</td></tr>"
        "</table></body></html>").arg(unwrapped.at(1), longWord, unwrapped.at(0), unwrapped.at(2));
    reportengine::Application app([](const reportengine::LogOnInfo &) -> db::Connection & { throw db::Error("none"); });
    auto report = app.OpenReport(writeFile(dir, QStringLiteral("Wide.rpt"), layout));
    const auto format = reportengine::Report::pageFormat();
    // The long word and the unwrapped texts together are wider than the page.
    reportengine::FontFace face(QStringLiteral("Arial"), 11, false, false);
    double together = face.width(longWord);
    for (const QString &text : unwrapped)
        together += face.width(text);
    QVERIFY(together > format.content().width());

    const QString pdf = dir.filePath(QStringLiteral("wide.pdf"));
    QVERIFY(report->exportPdf(pdf));
    // The words pdftotext reads, with positions. The long word is checked against the content box.
    const auto words = testsupport::pdfWords(pdf);
    const QString problem = testsupport::misplacedValue(
        words, longWord, QRectF(QPointF(format.margins.left(), format.margins.top()), format.content()));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The other texts keep their lines, the captions and short words whole.
    QStringList printed;
    for (const auto &word : words)
        printed << word.text;
    // The unwrapped values, the headings and the name's words must each come out whole as one PDF
    // word.
    for (const QString &text : unwrapped + QStringList{"Registered", "Reference", "Amount", "DELA", "CRUZ,", "JUAN"})
        QVERIFY2(printed.contains(text), qPrintable(text + QStringLiteral(" not whole in: ") + printed.join(QLatin1Char(' '))));
}

void TestReportEngine::sharedStyleSheetComesFirst()
{
    QTemporaryDir dir;
    // A Report.css beside the report applies before the report's own style block. Size and weight
    // come from the file, while the colour comes from the report, whose rule comes later.
    writeFile(dir, QStringLiteral("Report.css"), QStringLiteral("td { color: #ff0000; font-size: 11pt } .amount { font-weight: bold }"));
    const QString layout = QStringLiteral("[Layout]\n<html><head><style>td { color: #0000ff }</style></head><body>"
                                          "<table><tr><td class=\"amount\">1.00</td></tr></table></body></html>");
    reportengine::Application app([](const reportengine::LogOnInfo &) -> db::Connection & { throw db::Error("none"); });
    auto report = app.OpenReport(writeFile(dir, QStringLiteral("Styled.rpt"), layout));
    const auto markup = report->markup();
    QCOMPARE(markup->tables.size(), 1);
    const auto &style = markup->styles.at(markup->tables.first().rows.first().cells.first().style);
    // The shared size and weight hold; the report's own colour wins.
    QCOMPARE(style.pointSize, 11.0);
    QVERIFY(style.bold);
    QCOMPARE(style.color, QColor(0, 0, 255));
    // The shared sheet also reaches the HTML document's default style sheet.
    QVERIFY(report->document().defaultStyleSheet().contains(QStringLiteral("font-size: 11pt")));

    // A folder without the shared file still opens its reports.
    QFile::remove(dir.filePath(QStringLiteral("Report.css")));
    auto plain = app.OpenReport(dir.filePath(QStringLiteral("Styled.rpt")));
    // Without the shared file the cell falls back to 9 points.
    QCOMPARE(plain->markup()->styles.at(plain->markup()->tables.first().rows.first().cells.first().style).pointSize, 9.0);
}

void TestReportEngine::cancelledSaveLeavesTheEarlierFile()
{
    CensusFixture c(groupedReport());
    const QString path = c.dir.filePath(QStringLiteral("census.pdf"));
    writeFile(c.dir, QStringLiteral("census.pdf"), QStringLiteral("the earlier file"));
    int calls = 0;
    // The callback gets pages done and the total, and returning false cancels. It returns false
    // once done reaches 1, so one call in all means the first report already cancelled the save
    // and exportPdf returned false.
    QVERIFY(!c.report->exportPdf(path, [&](int done, int total) {
        ++calls;
        return done < total / 2 + 1 && done < 1;
    }));
    QCOMPARE(calls, 1);
    // The cancelled save left the earlier file's bytes untouched.
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("the earlier file"));
    earlier.close();

    // Saved whole, it takes the earlier file's place; every page was told.
    int told = 0, pages = 0;
    QVERIFY(c.report->exportPdf(path, [&](int done, int total) {
        told = done;
        pages = total;
        return true;
    }));
    // A full save reports every page, and its last call has done equal to total.
    QVERIFY(pages > 1);
    QCOMPARE(told, pages);
    QVERIFY(QFileInfo(path).size() > 1000);
    QVERIFY(c.dir.isValid());
    // Exactly one file with census in its name remains, so no temporary file is left beside the
    // PDF.
    QCOMPARE(QDir(c.dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("census")).size(), 1);
}

void TestReportEngine::previewFitsThePageWidth()
{
    CensusFixture c(groupedReport());
    reportengine::Viewer viewer;
    viewer.resize(700, 400);
    viewer.setReportSource(c.report);
    viewer.show();
    viewer.Zoom(1);
    viewer.ViewReport();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    reportengine::PageView *pages = viewer.preview();
    // Fitted to the width: no sideways scrolling, whatever the size.
    for (const QSize size : {QSize(700, 400), QSize(420, 300), QSize(1200, 900)}) {
        viewer.resize(size);
        // Processing events lets the resize reach the preview before the scroll bar is read.
        QCoreApplication::processEvents();
        QVERIFY2(!pages->horizontalScrollBar()->isVisible(), qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        QCOMPARE(pages->horizontalScrollBar()->maximum(), 0);
    }
    // At twice the size the page is wider than the view, and the bar shows.
    viewer.resize(500, 400);
    viewer.Zoom(200);
    QCoreApplication::processEvents();
    QVERIFY(pages->horizontalScrollBar()->maximum() > 0);
    QVERIFY(pages->horizontalScrollBar()->isVisible());

    // The pages come as they are laid out, and the page number says how far.
    QTRY_VERIFY(pages->isComplete());
    auto *number = viewer.findChild<QLabel *>(QStringLiteral("lblPage"));
    QVERIFY(number);
    // Once complete, the label shows page 1 and the final page count.
    QCOMPARE(number->text(), QStringLiteral("Page 1 of %1").arg(pages->pageCount()));
}

void TestReportEngine::saveDialogOpensInTheDocumentsFolder()
{
    CensusFixture c;
    // A new user's home without a documents folder yet.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    // HOME points at an empty temporary folder, so the documents location lies inside it and does
    // not exist yet. HOME is put back before the comparisons.
    qputenv("HOME", home.path().toLocal8Bit());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(documents.startsWith(home.path()));
    QVERIFY(!QFileInfo::exists(documents));

    reportengine::Viewer viewer;
    viewer.setReportSource(c.report);
    viewer.show();
    viewer.ViewReport();
    QString opened;
    testsupport::whenModal([&opened](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        QVERIFY(dialog);
        opened = dialog->directory().absolutePath();
        static_cast<QDialog *>(dialog)->reject();
    });
    saveOnceRead(viewer);
    qputenv("HOME", oldHome);
    // The dialog opened at the documents path even though that folder was missing, and not at the
    // working directory.
    QCOMPARE(opened, QDir(documents).absolutePath());
    QVERIFY(opened != QDir::currentPath());
}

void TestReportEngine::viewerShowsFirstPagesWhileReadingTheRest()
{
    LongListFixture l;
    reportengine::Viewer viewer;
    viewer.resize(700, 500);
    viewer.setReportSource(l.report);
    viewer.show();
    viewer.ViewReport();
    reportengine::PageView *pages = viewer.preview();
    auto *print = testsupport::control<QToolButton>(&viewer, "cmdPrint");
    auto *save = testsupport::control<QToolButton>(&viewer, "cmdExport");

    // Shown from the first piece: its pages, not its last one (which the
    // total would end while the rest are unread), and no printing yet.
    QCOMPARE(l.connection.piecesRead, 1);
    QVERIFY(viewer.isReading());
    QVERIFY(pages->pageCount() >= 1);
    QVERIFY(!pages->isComplete());
    QVERIFY(!print->isEnabled() && !save->isEnabled());
    auto *number = viewer.findChild<QLabel *>(QStringLiteral("lblPage"));
    // A trailing + on the page label shows that more pages may follow.
    QVERIFY(number->text().endsWith(QLatin1Char('+')));
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // Scrolls to the bottom so the test can check that this position survives the rest of the
    // reading.
    pages->verticalScrollBar()->setValue(pages->verticalScrollBar()->maximum());
    const int shownAt = pages->verticalScrollBar()->value();
    QVERIFY(shownAt > 0);

    // The rest read between events: the whole list, its pages those of a
    // layout of the whole, the view where it was.
    QTRY_VERIFY(!viewer.isReading());
    QTRY_VERIFY(pages->isComplete());
    QVERIFY(l.connection.piecesRead > 2);
    // Every reader opened had been destroyed by the time reading ended.
    QCOMPARE(l.connection.openReaders, 0);
    // A fresh layout of the whole markup at the content size gives the page count the preview must
    // match.
    reportengine::PageLayout whole(l.report->markup(), reportengine::Report::pageFormat().content());
    whole.layoutAll();
    QCOMPARE(pages->pageCount(), whole.pageCount());
    QCOMPARE(pages->verticalScrollBar()->value(), shownAt);
    // The last row, the count and the 5000 × 10.00 total all appear.
    QVERIFY(pages->toPlainText().contains(QStringLiteral("5000. PATIENT 5000")));
    QVERIFY(pages->toPlainText().contains(QStringLiteral("Patients: 5000")));
    QVERIFY(pages->toPlainText().contains(QStringLiteral("50,000.00")));
    QVERIFY(print->isEnabled() && save->isEnabled());
}

void TestReportEngine::viewerLeftWhileReadingDropsTheRest()
{
    // A save asked for while the viewer reads reads the rest first: the whole list.
    {
        LongListFixture l;
        reportengine::Viewer viewer;
        viewer.setReportSource(l.report);
        viewer.ViewReport();
        QVERIFY(viewer.isReading());
        const QString pdf = l.dir.filePath(QStringLiteral("list.pdf"));
        // Exporting while the viewer reads still gives the complete list in the PDF.
        QVERIFY(l.report->exportPdf(pdf));
        QVERIFY(pdfText(pdf).contains(QStringLiteral("Patients: 5000")));
        QCOMPARE(l.connection.openReaders, 0);
        // The viewer then shows the whole as well.
        QTRY_VERIFY(viewer.preview()->isComplete());
        QVERIFY(viewer.preview()->toPlainText().contains(QStringLiteral("Patients: 5000")));
        QVERIFY(testsupport::control<QToolButton>(&viewer, "cmdPrint")->isEnabled());
    }
    // A viewer given another report, or closed, stops reading and lets the rows go.
    LongListFixture l;
    {
        reportengine::Viewer viewer;
        viewer.setReportSource(l.report);
        viewer.ViewReport();
        // Right after ViewReport one reader is open: the first piece has been read and the reader
        // is kept for the rest.
        QCOMPARE(l.connection.openReaders, 1);
        // Removing the source stops reading at once, and processing events afterwards reads no
        // further piece.
        viewer.setReportSource(nullptr);
        QVERIFY(!viewer.isReading());
        QCoreApplication::processEvents();
        QCOMPARE(l.connection.piecesRead, 1);
    }
    // With the viewer gone, a refresh of the report leaves no reader open.
    l.report->refresh();
    QCOMPARE(l.connection.openReaders, 0);
}

void TestReportEngine::readFailingHalfwayIsToldAndReadAgainWhole()
{
    LongListFixture l;
    // Pieces one and two are read, and the third read throws the lost-connection error.
    l.connection.failingPiece = 3;
    reportengine::Viewer viewer;
    viewer.setReportSource(l.report);
    viewer.ViewReport();
    QTRY_VERIFY(!viewer.isReading());
    // The failure is told in one message box, printing stays off, and no reader is left open.
    QCOMPARE(l.f.messages.size(), 1);
    QVERIFY(l.f.messages.first().text.contains(QStringLiteral("The connection to the server was lost.")));
    QVERIFY(!testsupport::control<QToolButton>(&viewer, "cmdPrint")->isEnabled());
    QCOMPARE(l.connection.openReaders, 0);
    // Nothing half read is kept: saving reads the report again, whole.
    const QString pdf = l.dir.filePath(QStringLiteral("list.pdf"));
    // The export reads all 5000 rows again rather than reusing the two pieces already read.
    QVERIFY(l.report->exportPdf(pdf));
    QVERIFY(pdfText(pdf).contains(QStringLiteral("Patients: 5000")));
}

VELMORA_TEST_MAIN(TestReportEngine)
#include "tst_reportengine.moc"
