/*
 * Runs each listed report file with one made-up row in which a chosen field holds a fifty-letter
 * word and every other column holds its own name, then checks where that word ends up.
 * OneRowConnection answers every statement with that single row, and columnsOf gathers the column
 * names from the layout's placeholders and the table declarations so that the row fills them all.
 * The test first checks whether the word reached a markup table row or was left to the HTML
 * renderer, as the data's rowTable says. It then exports a PDF and passes the printed words and
 * the page's content box to misplacedValue, which must report no problem. Each case is skipped
 * when PDFs cannot be read back.
 */
#include "reportengine/Application.h"
#include "reportengine/PageLayout.h"
#include "reportengine/ReportDefinition.h"
#include "reportengine/ReportMarkup.h"
#include "runtime/Runtime.h"
#include "support/Fixture.h"
#include "support/PdfWords.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Answers every table of a report with one row holding a value for each column.
class OneRowConnection : public db::Connection
{
public:
    OneRowConnection(QStringList names, QVector<QVariant> row) : m_names(std::move(names)), m_row(std::move(row)) {}

    // Ignores the statement text, so every table and procedure the report reads gets the same
    // single row. The test builds m_names and m_row in step, so they have the same length.
    db::Recordset execute(const QString &) override { return db::Recordset(m_names, {m_row}); }
    // Transactions and output statements do nothing, so nothing is ever written back.
    void beginTrans() override {}
    void commitTrans() override {}
    void rollbackTrans() override {}
    QString executeWithOutput(const QString &, const QString &, int) override { return {}; }

private:
    QStringList m_names;
    QVector<QVariant> m_row;
};

// Fifty characters without a blank, of letters no form prints on its own.
QString longValue()
{
    // Ten copies of a five-letter block give 5 × 10 = 50 characters with no blank to wrap at, so
    // any break has to fall inside the word.
    return QStringLiteral("QZJXW").repeated(10);
}

// Returns an empty string when the file cannot be opened, and parse then receives that empty text.
QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The names a layout fills, sections apart, and the columns its tables need.
QStringList columnsOf(const reportengine::ReportDefinition &definition)
{
    // Section names from the {{#x}}, {{/x}} and {{^x}} tags are gathered first, so they can be
    // struck from the value names at the end.
    QStringList sections;
    static const QRegularExpression section(QStringLiteral("\\{\\{[#/^]([A-Za-z0-9_]+)\\}\\}"));
    for (const auto &m : section.globalMatch(definition.layout))
        sections << m.captured(1);
    QStringList names;
    // Only plain {{x}} tags match here, because the section tags' #, / or ^ prefix lies outside
    // the character class.
    static const QRegularExpression value(QStringLiteral("\\{\\{([A-Za-z0-9_]+)\\}\\}"));
    for (const auto &m : value.globalMatch(definition.layout))
        names << m.captured(1);
    // Adds the columns that the tables use for grouping, sums, amounts, dates and times, even when
    // the layout never prints them.
    for (const auto &table : definition.tables)
        names << table.groupBy << table.sums << table.amounts << table.dates << table.times;
    // Blanks from empty declarations go first, then duplicates keep their first place, then
    // sections are struck. For example, {{#Rows}}{{Name}}{{/Rows}} with GroupBy = Name yields just
    // Name.
    names.removeAll(QString());
    names.removeDuplicates();
    for (const QString &s : sections)
        names.removeAll(s);
    return names;
}

} // namespace

class TestLongValues : public QObject
{
    Q_OBJECT
private slots:
    void longWordBreaksInsideItsCell_data();
    void longWordBreaksInsideItsCell();
};

void TestLongValues::longWordBreaksInsideItsCell_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("rowTable"); // set by the page layout's rows, else by the HTML renderer

    // Rows marked false put the field in a paragraph or in a cell that spans several rows, which
    // the page layout does not take up as a row table.
    QTest::newRow("other country, physical examination remarks") << "OtherCountries.rpt" << "PERemarks" << true;
    QTest::newRow("other country, other exams") << "OtherCountries.rpt" << "OtherExams" << true;
    QTest::newRow("other country, remarks paragraph") << "OtherCountries.rpt" << "Remarks" << false;
    QTest::newRow("general, liver findings") << "LocalForm.rpt" << "LiverFinding" << true;
    QTest::newRow("general, colour vision over three rows") << "LocalForm.rpt" << "ColorVision" << false;
    QTest::newRow("selvan, skin findings") << "SelvanForm.rpt" << "SkinFinding" << true;
    QTest::newRow("selvan, audiometry beside cells over two rows") << "SelvanForm.rpt" << "U_Audio" << false;
    QTest::newRow("selvan back part, others") << "SelvanFormBackPart.rpt" << "Others" << true;
    QTest::newRow("torvel, head findings") << "KVNForm.rpt" << "HeadFinding" << true;
    QTest::newRow("torvel, vision over two rows") << "KVNForm.rpt" << "VisionText" << false;
    QTest::newRow("brask, others findings") << "BraskForm.rpt" << "OthersFinding" << true;
    QTest::newRow("dorvel, previous work") << "DorvelForm.rpt" << "PreviousWork" << true;
    QTest::newRow("taiwan, skin remarks") << "TaiwanForm_New.rpt" << "SkinRemarks" << true;
    QTest::newRow("charge slip, package") << "ChargeSlip.rpt" << "Package" << true;
    QTest::newRow("charge slip, description") << "ChargeSlip.rpt" << "Description" << true;
    QTest::newRow("census per company, company") << "ReportCensusPerCompany.rpt" << "Company" << true;
    QTest::newRow("census walk-in, remarks") << "ReportCensusWalkIn.rpt" << "Remarks" << true;
    QTest::newRow("census per company all, patient") << "ReportCensusPerCompanyALL.rpt" << "PatientName" << true;
    QTest::newRow("daily census, description") << "ReportDailyTransaction.rpt" << "Description" << true;
    QTest::newRow("daily registration, remarks") << "DailyVelmoraRegistration.rpt" << "Remarks" << true;
    QTest::newRow("daily transactions, company") << "DailyTransactionReport.rpt" << "Company" << true;
    QTest::newRow("data sheet, employer address") << "DataSheet.rpt" << "EmployerAddress" << true;
    QTest::newRow("out-patient index, remarks") << "OutPatientIndex.rpt" << "Remarks" << true;
}

void TestLongValues::longWordBreaksInsideItsCell()
{
    QFETCH(QString, file);
    QFETCH(QString, field);
    QFETCH(bool, rowTable);
    // Skipped before any setup, because the final check reads the words back from the exported
    // PDF.
    if (!testsupport::canReadPdf())
        QSKIP("pdftotext is not installed");
    testsupport::Fixture f; // answers any message box

    // The report files are read from the application's own folder.
    const QString path = vb::AppPath() + QLatin1Char('/') + file;
    const auto definition = reportengine::ReportDefinition::parse(readFile(path), path);
    // The field must appear exactly once as a plain placeholder, so the one long value found later
    // can only come from that spot.
    QCOMPARE(definition.layout.count(QStringLiteral("{{%1}}").arg(field)), 1);
    // Every other value is its own name, so that the cells around the long one hold text.
    const QStringList columns = columnsOf(definition);
    // Built in the same order as columns, so each value lines up with its name in
    // OneRowConnection.
    QVector<QVariant> row;
    for (const QString &column : columns)
        row << (column == field ? longValue() : column);
    OneRowConnection connection(columns, row);

    // Every log-on gets this same connection, whatever server, database or credentials it names.
    reportengine::Application app([&](const reportengine::LogOnInfo &) -> db::Connection & { return connection; });
    auto report = app.OpenReport(path);
    report->setReportTitle(QStringLiteral("VELMORA MEDICAL CENTER"));
    // Each table logs on to QUINSET with empty server, user and password; the connection lambda
    // ignores them.
    for (auto &table : report->tables())
        table.LogOnServer(QString(), QStringLiteral("QUINSET"), QString(), QString());
    for (auto &parameter : report->parameterFields()) {
        // A parameter named like the field gets the long word too. Date and number parameters get
        // values their kind accepts, and any other parameter gets its own name.
        parameter.AddCurrentValue(parameter.name() == field                                   ? longValue()
                                  : parameter.kind() == reportengine::ParameterKind::Date   ? QStringLiteral("01/05/2031")
                                  : parameter.kind() == reportengine::ParameterKind::Number ? QStringLiteral("1")
                                                                                            : parameter.name());
    }

    // Scans every cell of every markup table for the long word. Finding it must agree with
    // rowTable.
    bool inRows = false;
    for (const auto &table : report->markup()->tables) {
        for (const auto &r : table.rows) {
            for (const auto &cell : r.cells)
                inRows = inRows || cell.text.contains(longValue());
        }
    }
    QCOMPARE(inRows, rowTable);

    // The PDF goes into a temporary folder that is removed together with dir.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("form.pdf"));
    QVERIFY(report->exportPdf(pdf));
    // The content box starts at the left and top margins and has the format's content size.
    const auto format = reportengine::Report::pageFormat();
    const QRectF content(QPointF(format.margins.left(), format.margins.top()), format.content());
    // An empty answer means the word was placed well; any other text becomes the failure message.
    const QString problem = testsupport::misplacedValue(testsupport::pdfWords(pdf), longValue(), content);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

VELMORA_TEST_MAIN(TestLongValues)
#include "tst_longvalues.moc"
