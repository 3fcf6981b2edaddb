/*
 * Tests HandOverRows, which reads one row of a bound FlexGrid into the fields handed to the exam
 * sheets and turns status and sex codes into option indexes. bind fills a grid from a one-row
 * recordset, the way the search window binds its lists. Each test therefore lays out its cells in
 * the column order the reader expects. Row 1 is the bound row and row 0 is the header.
 */
#include "controls/FlexGrid.h"
#include "search/HandOverRows.h"
#include "support/Fixture.h"

namespace {

// A list bound as the search window binds it: column 0 the row header, the
// cells from column 1 on.
void bind(platform::FlexGrid &grid, const QStringList &cells)
{
    // The columns are named c1 to cN, and the cells become the recordset's single row.
    QStringList names;
    QVector<QVariant> row;
    for (int i = 0; i < cells.size(); ++i) {
        names << QStringLiteral("c%1").arg(i + 1);
        row << cells.at(i);
    }
    grid.setDataSource(db::Recordset(names, {row}));
}

} // namespace

class TestHandOver : public QObject
{
    Q_OBJECT
private slots:
    void codesChooseOptions_data();
    void codesChooseOptions();
    void birthDates_data();
    void birthDates();
    void postingRowInTableOrder();
    void requestRowKeepsBlanks();
    void outPatientPlan_data();
    void outPatientPlan();
    void onlyListedRowsAreResultRows();
};

void TestHandOver::codesChooseOptions_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("statusIndex");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<int>("sexIndex");
    // Status codes 1 to 4 give indexes 0 to 3, and any other status gives -1. Sex must be exactly
    // M (0) or F (1): a small letter, a leading blank or an empty cell gives -1.
    QTest::newRow("single, male") << "1" << 0 << "M" << 0;
    QTest::newRow("married, female") << "2" << 1 << "F" << 1;
    QTest::newRow("separated") << "3" << 2 << "" << -1;
    QTest::newRow("widow/er") << "4" << 3 << "m" << -1;
    // "5" has no option, so it gives -1 like any unknown code.
    QTest::newRow("divorced code of the master is none") << "5" << -1 << "X" << -1;
    QTest::newRow("empty") << "" << -1 << " M" << -1;
}

void TestHandOver::codesChooseOptions()
{
    QFETCH(QString, status);
    QFETCH(int, statusIndex);
    QFETCH(QString, sex);
    QFETCH(int, sexIndex);
    QCOMPARE(HandOverRows::statusIndex(status), statusIndex);
    QCOMPARE(HandOverRows::sexIndex(sex), sexIndex);
}

void TestHandOver::birthDates_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("written");
    // birthText keeps a month/day/year date, drops a time after it, rewrites a year-first date as
    // month/day/year, and returns empty or non-date text unchanged.
    QTest::newRow("list date") << "03/14/1985" << "03/14/1985";
    QTest::newRow("date and time") << "03/14/1985 10:30 AM" << "03/14/1985";
    QTest::newRow("year first") << "1985/03/14" << "03/14/1985";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("not a date") << "UNKNOWN" << "UNKNOWN";
}

void TestHandOver::birthDates()
{
    QFETCH(QString, cell);
    QFETCH(QString, written);
    QCOMPARE(HandOverRows::birthText(cell), written);
}

void TestHandOver::postingRowInTableOrder()
{
    platform::FlexGrid grid;
    // Cells in the order postingRow reads them; the control number keeps its trailing blank in the
    // result.
    bind(grid, {"DELA CRUZ", "JUAN", "SANTOS", "00001 ", "00000001", "2", "F", "03/14/1985 08:00 AM", "SEAMAN",
                "03-1234567-1", "C2", "DORVEL SHIPPING CORPORATION", "0000000001B"});
    const HandOverRows::PostingRow p = HandOverRows::postingRow(grid, 1);
    QCOMPARE((QStringList{p.Sname, p.Fname, p.Mname, p.ControlNo, p.HospNo}),
             (QStringList{"DELA CRUZ", "JUAN", "SANTOS", "00001 ", "00000001"}));
    // Status "2" and sex "F" both come back as index 1.
    QCOMPARE(p.Status, 1);
    QCOMPARE(p.Sex, 1);
    QCOMPARE((QStringList{p.Birth, p.Work, p.SSS, p.Code, p.Company, p.AdmNo}),
             (QStringList{"03/14/1985", "SEAMAN", "03-1234567-1", "C2", "DORVEL SHIPPING CORPORATION", "0000000001B"}));
}

void TestHandOver::requestRowKeepsBlanks()
{
    platform::FlexGrid grid;
    // The control number is padded with blanks, and requestRow passes it on untrimmed, like every
    // other cell.
    bind(grid, {"O'BRIEN", "MARY ANNE", "REYES", "00002   ", "00000002", "M9", "TORVEL ELECTRONICS PHILIPPINES",
                "00000002", "0000000002B", "1012", "SANTOS, ANA"});
    const HandOverRows::RequestRow r = HandOverRows::requestRow(grid, 1);
    QCOMPARE((QStringList{r.Sname, r.Fname, r.Mname, r.ContNo, r.HospNo, r.IDNum, r.Code, r.Company, r.TransNo,
                          r.ExaminerCode, r.ExaminerName}),
             (QStringList{"O'BRIEN", "MARY ANNE", "REYES", "00002   ", "00000002", "0000000002B", "M9",
                          "TORVEL ELECTRONICS PHILIPPINES", "00000002", "1012", "SANTOS, ANA"}));
}

void TestHandOver::outPatientPlan_data()
{
    QTest::addColumn<QString>("hospNo");
    QTest::addColumn<QString>("account");
    QTest::addColumn<bool>("personal");
    QTest::addColumn<QString>("compCode");
    QTest::addColumn<QString>("company");
    // An account equal to the hospital number, even with blanks on either side, marks a personal
    // plan with no company code or name. Any other account becomes the company code with the
    // company name kept, and an empty account keeps the name with no code.
    QTest::newRow("own number") << "00000004" << "00000004" << true << "" << "";
    QTest::newRow("own number, blanks") << "00000004 " << " 00000004" << true << "" << "";
    QTest::newRow("company") << "00000005" << "P19" << false << "P19" << "BRASK MARINE SERVICES";
    QTest::newRow("no account") << "00000008" << "" << false << "" << "BRASK MARINE SERVICES";
}

void TestHandOver::outPatientPlan()
{
    QFETCH(QString, hospNo);
    QFETCH(QString, account);
    QFETCH(bool, personal);
    QFETCH(QString, compCode);
    QFETCH(QString, company);
    platform::FlexGrid grid;
    bind(grid, {"SANTOS", "ANA", "GARCIA", hospNo, "1", "F", "01/30/2001", "23", "0000000004B", account,
                "BRASK MARINE SERVICES", "3 SAMPAGUITA ST.", "MALANDAY", "QUEZON CITY"});
    const HandOverRows::OutPatientRow o = HandOverRows::outPatientRow(grid, 1);
    QCOMPARE(o.PersonalPlan, personal);
    QCOMPARE(o.CompCode, compCode);
    QCOMPARE(o.Company, personal ? QString() : company);
    QCOMPARE((QStringList{o.Sname, o.HospNo, o.Birth, o.Street, o.Barangay, o.Town}),
             (QStringList{"SANTOS", hospNo, "01/30/2001", "3 SAMPAGUITA ST.", "MALANDAY", "QUEZON CITY"}));
    // Status "1" gives index 0, and sex "F" gives 1.
    QCOMPARE(o.Status, 0);
    QCOMPARE(o.Sex, 1);
}

void TestHandOver::onlyListedRowsAreResultRows()
{
    platform::FlexGrid grid;
    // A grid sized but never bound has no result rows.
    grid.setRows(2);
    grid.setCols(7);
    QVERIFY(!HandOverRows::isResultRow(grid, 1)); // before any search
    bind(grid, {"DELA CRUZ", "JUAN"});
    QVERIFY(HandOverRows::isResultRow(grid, 1));
    QVERIFY(!HandOverRows::isResultRow(grid, 0)); // the header row
    QVERIFY(!HandOverRows::isResultRow(grid, 2)); // past the end
    // An empty recordset leaves the grid with a blank row, which isn't a result row.
    grid.setDataSource(db::Recordset(QStringList{"c1", "c2"}, {}));
    QVERIFY(!HandOverRows::isResultRow(grid, 1)); // an empty result's blank row
    // A row read past the list's columns reads empty texts, never fails.
    QCOMPARE(HandOverRows::postingRow(grid, 1).AdmNo, QString());
}

VELMORA_TEST_MAIN(TestHandOver)
#include "tst_handover.moc"
