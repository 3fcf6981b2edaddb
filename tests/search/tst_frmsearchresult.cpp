/*
 * Tests drive frmSearchResult under a mode key such as "SearchResult", "TaiwanResult" or
 * "SelvanResult", opened through inWindow, with a Fixture that records every SQL statement the
 * window runs. Each test checks the boxes, the grids and the recorded statements that follow a
 * step. Statements are cleared just before the step of interest, so only that step's queries are
 * compared. Several tests set Globals::SearchModeKey while the window is open: patients are listed
 * as the general mode lists them, and the mode under test is then restored for the click being
 * checked.
 */
#include "tst_search_support.h"

#include "controls/DatePicker.h"
#include "controls/Form.h"
#include "exam/general/frmPhysicalExamination.h"
#include "exam/overseas/frmExamTaiwan.h"
#include "exam/overseas/frmPETaiwan.h"
#include "globals/Globals.h"
#include "search/LinkLabel.h"
#include "search/frmSearchResult.h"
#include "support/Fixture.h"
#include "support/Windows.h"

using searchtest::inWindow;
using testsupport::enter;
using testsupport::Fixture;
using testsupport::focus;
using testsupport::type;

namespace {

// The company list query the window runs when it opens; opensAsDesigned expects it to be the only
// statement recorded before any search.
const QString companyList = QStringLiteral(
    "SELECT CompanyID AS Code, Company, Accountnum FROM BUILD_FILE..tbCoCompany WHERE Status = 'A'  ORDER BY Company");

} // namespace

class TestFrmSearchResult : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void opensAsDesigned_data();
    void opensAsDesigned();
    void nameSearchStatement_data();
    void nameSearchStatement();
    void searchListsPatientsAndResetsResults_data();
    void searchListsPatientsAndResetsResults();
    void taiwanSearchWithoutRowsKeepsTheList();
    void companySearchAlwaysUsesCodeThreeAndGeneralHeader();
    void choosingAPatientListsResults_data();
    void choosingAPatientListsResults();
    void emptyListsRunNoResultsSearch();
    void savedResultOpensOnlyInItsModes_data();
    void savedResultOpensOnlyInItsModes();
    void taiwanResultOpensLoadedAndListsAgain();
    void arrowThenEnterListsResults();
    void shiftedLetterJumps();
};

// QtTest calls cleanup after each test function, so unloading the forms and settling keeps one
// test's windows and pending events from reaching the next.
void TestFrmSearchResult::cleanup()
{
    platform::Forms::unloadAll();
    testsupport::settle();
}

void TestFrmSearchResult::opensAsDesigned_data()
{
    // Both modes must open alike: the same title, empty name boxes, "-" in both number boxes,
    // SearchCode "0" and the company panel hidden.
    QTest::addColumn<QString>("mode");
    QTest::newRow("general") << "SearchResult";
    QTest::newRow("taiwan") << "TaiwanResult";
}

void TestFrmSearchResult::opensAsDesigned()
{
    QFETCH(QString, mode);
    Fixture fx;
    inWindow<frmSearchResult>(mode, [&](frmSearchResult &f) {
        QCOMPARE(f.windowTitle(), QStringLiteral("Search Engine"));
        QCOMPARE(f.lblTitle->text(), QStringLiteral("Inquiry / Update File"));
        QTRY_VERIFY(f.txtLastName->hasFocus());
        QCOMPARE(f.txtLastName->text(), QString());
        QCOMPARE(f.txtFirstName->text(), QString());
        QCOMPARE(f.txtHospNo->text(), QStringLiteral("-"));
        QCOMPARE(f.txtControlNo->text(), QStringLiteral("-"));
        QCOMPARE(f.SearchCode, QStringLiteral("0"));
        QVERIFY(!f.pctCompany->isVisible());
        // The header texts carry trailing blanks, and the comparisons require those blanks
        // exactly.
        QCOMPARE(f.grdResults->TextMatrix(0, 1), QStringLiteral("IDNum         "));
        QCOMPARE(f.grdResults->TextMatrix(0, 4), QStringLiteral("Medical Examiner                      "));
        QCOMPARE(f.grdPatient->TextMatrix(0, 4), QStringLiteral("Control No.      "));
    });
    // Checked after the window closes, so opening, focusing and reading the boxes run no statement
    // besides the company list.
    QCOMPARE(fx.statements(), QStringList{companyList});
}

void TestFrmSearchResult::nameSearchStatement_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("steps"); // box=text pairs, in order
    QTest::addColumn<QString>("statement");

    // The first argument is the search code: 0 for a last name or a hospital number alone, 2 once
    // a first name follows a last name, and 1 for a control number. Names are sent in capitals, an
    // untouched last name as '-', an untouched first name as '', and untouched number boxes as
    // '-'.
    QTest::newRow("last name in small letters")
        << "SearchResult" << QStringList{"txtLastName=dela"}
        << "QUINSET..spQns_SearchResult ('0','DELA','','-','-','')";
    QTest::newRow("first name after last name")
        << "SearchResult" << QStringList{"txtLastName=dela", "txtFirstName=juan"}
        << "QUINSET..spQns_SearchResult ('2','DELA','JUAN','-','-','')";
    // A first name typed before a hospital number is still sent, while the last name goes as '-'.
    QTest::newRow("first name stays for a hospital number")
        << "SearchResult" << QStringList{"txtFirstName=juan", "txtHospNo=00000001"}
        << "QUINSET..spQns_SearchResult ('0','-','JUAN','00000001','-','')";
    QTest::newRow("control number")
        << "SearchResult" << QStringList{"txtControlNo=00001"}
        << "QUINSET..spQns_SearchResult ('1','-','','-','00001','')";
    // Taiwan and Selvan modes fix the code at 2 and 5, whichever box the search starts from.
    QTest::newRow("taiwan always code 2")
        << "TaiwanResult" << QStringList{"txtControlNo=00001"}
        << "QUINSET..spQns_SearchResult ('2','-','','-','00001','')";
    QTest::newRow("selvan always code 5")
        << "SelvanResult" << QStringList{"txtLastName=garcia"}
        << "QUINSET..spQns_SearchResult ('5','GARCIA','','-','-','')";
    // The quote is doubled so it stays inside the quoted argument of the statement.
    QTest::newRow("apostrophe doubled")
        << "SearchResult" << QStringList{"txtLastName=o'brien"}
        << "QUINSET..spQns_SearchResult ('0','O''BRIEN','','-','-','')";
    // The mode key is matched exactly, so "searchresult" in small letters runs no search statement
    // at all.
    QTest::newRow("another key searches nothing") << "searchresult" << QStringList{"txtLastName=dela"} << "";
}

void TestFrmSearchResult::nameSearchStatement()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, steps);
    QFETCH(QString, statement);
    Fixture fx;
    inWindow<frmSearchResult>(mode, [&](frmSearchResult &f) {
        QLineEdit *last = nullptr;
        for (const QString &step : steps) {
            // Each step names a line edit by object name before '=' and the text to type after it;
            // Enter is then pressed in the last box typed into.
            last = testsupport::control<QLineEdit>(&f, qPrintable(step.section(QLatin1Char('='), 0, 0)));
            type(last, step.section(QLatin1Char('='), 1));
        }
        // Clearing here drops the company list run at opening, so only the search statement is
        // left to compare.
        fx.clearStatements();
        enter(last);
    });
    // An empty expected statement stands for no statement at all, not a list holding one empty
    // string.
    QCOMPARE(fx.statements(), statement.isEmpty() ? QStringList() : QStringList{statement});
}

void TestFrmSearchResult::searchListsPatientsAndResetsResults_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("header");
    // Each mode has its own results header, which a patient search must put back on the results
    // grid.
    QTest::newRow("general") << "SearchResult" << frmSearchResult::GeneralHeader;
    QTest::newRow("taiwan") << "TaiwanResult" << frmSearchResult::TaiwanHeader;
}

void TestFrmSearchResult::searchListsPatientsAndResetsResults()
{
    QFETCH(QString, mode);
    QFETCH(QString, header);
    Fixture fx;
    inWindow<frmSearchResult>(mode, [&](frmSearchResult &f) {
        type(f.txtHospNo, QStringLiteral("00000001"));
        fx.clearStatements();
        enter(f.txtHospNo);
        QCOMPARE(f.grdPatient->TextMatrix(1, 1), QStringLiteral("DELA CRUZ"));
        QCOMPARE(f.grdPatient->TextMatrix(1, 5), QStringLiteral("00000001"));
        // lblNumber shows how many patients were listed, here 1.
        QCOMPARE(f.lblNumber->text(), QStringLiteral("1"));
        // The first patient's results are not listed by themselves.
        QCOMPARE(fx.statements().filter(QStringLiteral("spQns_SearchResult")).size(), 1);
        // After the search, the results grid holds only its mode's header and one blank row:
        // Rows() is 2 and cell (1, 1) is empty.
        QCOMPARE(f.grdResults->FormatString(), header);
        QCOMPARE(f.grdResults->Rows(), 2);
        QCOMPARE(f.grdResults->TextMatrix(1, 1), QString());
    });
}

void TestFrmSearchResult::taiwanSearchWithoutRowsKeepsTheList()
{
    Fixture fx;
    // In Taiwan mode a search that finds nobody leaves the earlier patient list and the Taiwan
    // header in place.
    inWindow<frmSearchResult>(QStringLiteral("TaiwanResult"), [&](frmSearchResult &f) {
        type(f.txtLastName, QStringLiteral("dela"));
        enter(f.txtLastName);
        QCOMPARE(f.grdPatient->TextMatrix(1, 1), QStringLiteral("DELA CRUZ"));
        type(f.txtLastName, QStringLiteral("zzz"));
        enter(f.txtLastName);
        QCOMPARE(f.grdPatient->TextMatrix(1, 1), QStringLiteral("DELA CRUZ"));
        QCOMPARE(f.grdResults->FormatString(), frmSearchResult::TaiwanHeader);
    });
    // The general list empties.
    inWindow<frmSearchResult>(QStringLiteral("SearchResult"), [&](frmSearchResult &f) {
        type(f.txtLastName, QStringLiteral("dela"));
        enter(f.txtLastName);
        type(f.txtLastName, QStringLiteral("zzz"));
        enter(f.txtLastName);
        QCOMPARE(f.grdPatient->TextMatrix(1, 1), QString());
        // After the empty search the row is blank, yet lblNumber still reads 1.
        QCOMPARE(f.lblNumber->text(), QStringLiteral("1"));
    });
}

void TestFrmSearchResult::companySearchAlwaysUsesCodeThreeAndGeneralHeader()
{
    Fixture fx;
    inWindow<frmSearchResult>(QStringLiteral("TaiwanResult"), [&](frmSearchResult &f) {
        type(f.txtFirstName, QStringLiteral("juan"));
        // Clicking lblGo shows the company panel, moves focus to its grid, sets the last name box
        // to "-" and turns the typed first name into capitals.
        emit f.lblGo->Click();
        QVERIFY(f.pctCompany->isVisible());
        QTRY_VERIFY(f.grdCompany->hasFocus());
        QCOMPARE(f.txtLastName->text(), QStringLiteral("-"));
        QCOMPARE(f.txtFirstName->text(), QStringLiteral("JUAN"));
        // Pressing D moves the company grid to a company starting with D; the double click then
        // searches by that company.
        QTest::keyClick(f.grdCompany, Qt::Key_D);
        fx.clearStatements();
        emit f.grdCompany->DblClick();
        QCOMPARE(f.grdPatient->TextMatrix(1, 1), QStringLiteral("DELA CRUZ"));
        QCOMPARE(f.grdResults->FormatString(), frmSearchResult::GeneralHeader);
    });
    // The company search passes code 3 even in Taiwan mode, blank name and number arguments, and
    // the company code last, here C2; the typed first name is not sent.
    QCOMPARE(fx.statements(), QStringList{"QUINSET..spQns_SearchResult ('3','','','','','C2')"});
}

void TestFrmSearchResult::choosingAPatientListsResults_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("statement");
    // Choosing a patient lists their results with code 4 in general mode, 6 in Selvan and 8 in
    // Taiwan, passing the hospital number alone.
    QTest::newRow("general") << "SearchResult" << "QUINSET..spQns_SearchResult ('4','','','00000002','','')";
    QTest::newRow("selvan") << "SelvanResult" << "QUINSET..spQns_SearchResult ('6','','','00000002','','')";
    QTest::newRow("taiwan") << "TaiwanResult" << "QUINSET..spQns_SearchResult ('8','','','00000002','','')";
}

void TestFrmSearchResult::choosingAPatientListsResults()
{
    QFETCH(QString, mode);
    QFETCH(QString, statement);
    Fixture fx;
    inWindow<frmSearchResult>(mode, [&](frmSearchResult &f) {
        emit f.lblGo->Click();
        // B moves the company grid to a company starting with B, whose patients the double click
        // lists.
        QTest::keyClick(f.grdCompany, Qt::Key_B);
        // Every patient of the list, whatever the mode, to choose from.
        Globals::SearchModeKey = QStringLiteral("SearchResult");
        emit f.grdCompany->DblClick();
        Globals::SearchModeKey = mode;
        // The hospital number is written with blanks around it, and the expected statement shows
        // that it is trimmed before it is sent.
        f.grdPatient->setTextMatrix(1, 5, QStringLiteral(" 00000002 "));
        fx.clearStatements();
        emit f.grdPatient->Click();
    });
    // Only the first statement after the click is compared; value(0) gives an empty string if
    // nothing ran.
    QCOMPARE(fx.statements().value(0), statement);
}

void TestFrmSearchResult::emptyListsRunNoResultsSearch()
{
    Fixture fx;
    // With nothing listed, clicks, double clicks and Enter in the grids must run no statement and
    // show no message, both before any search and after a search that found nobody.
    inWindow<frmSearchResult>(QStringLiteral("SearchResult"), [&](frmSearchResult &f) {
        fx.clearStatements();
        emit f.grdPatient->Click();
        emit f.grdResults->DblClick();
        type(f.txtLastName, QStringLiteral("zzz"));
        enter(f.txtLastName);
        fx.clearStatements();
        f.grdPatient->setFocus();
        enter(f.grdPatient);
        emit f.grdResults->DblClick();
    });
    QCOMPARE(fx.statements(), QStringList());
    QVERIFY(fx.messages.isEmpty());
}

// Double-clicking a saved result opens a sheet only in general and Taiwan modes, and each then
// lists the results again with its own code; Selvan and any other key do nothing.
void TestFrmSearchResult::savedResultOpensOnlyInItsModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("relist");
    QTest::newRow("general") << "SearchResult" << "QUINSET..spQns_SearchResult ('4','','','00000001','','')";
    QTest::newRow("taiwan") << "TaiwanResult" << "QUINSET..spQns_SearchResult ('8','','','00000001','','')";
    QTest::newRow("selvan does nothing") << "SelvanResult" << "";
    QTest::newRow("another key does nothing") << "Taiwan" << "";
}

void TestFrmSearchResult::savedResultOpensOnlyInItsModes()
{
    QFETCH(QString, mode);
    QFETCH(QString, relist);
    Fixture fx;
    // The sheet opens modally, so the step that closes it is set up before the window is driven.
    if (mode == QLatin1String("SearchResult"))
        testsupport::inModal<frmPhysicalExamination>([](frmPhysicalExamination &sheet) { sheet.close(); });
    // A key without a saved Taiwan result shows the empty sheet.
    if (mode == QLatin1String("TaiwanResult"))
        testsupport::inModal<frmPETaiwan>([](frmPETaiwan &sheet) { sheet.cmdCancel->click(); });
    inWindow<frmSearchResult>(mode, [&](frmSearchResult &f) {
        // Patients are listed as the general mode lists them; the mode under test is set back only
        // for the double click.
        Globals::SearchModeKey = QStringLiteral("SearchResult");
        type(f.txtHospNo, QStringLiteral("00000001"));
        enter(f.txtHospNo);
        Globals::SearchModeKey = mode;
        // Cell (1, 1) is given an ID number, so the double click has a result row to open.
        f.grdResults->setTextMatrix(1, 1, QStringLiteral("0000000001B"));
        fx.clearStatements();
        emit f.grdResults->DblClick();
    });
    // An empty relist means no statement at all after the double click; otherwise only the last
    // statement, the relisting, is compared.
    if (relist.isEmpty())
        QCOMPARE(fx.statements(), QStringList());
    else
        QCOMPARE(fx.statements().last(), relist);
}

void TestFrmSearchResult::taiwanResultOpensLoadedAndListsAgain()
{
    Fixture fx;
    // A saved Taiwan result for the first sample patient, whose fields the opened sheets must
    // show.
    fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetTaiwanResult (IDNum, HospNum, ControlNum, LastName, FirstName,"
                            " MiddleName, ExamDate, Skin, SkinRemarks, Heart, HeartRemarks, Screening, Tuberculosis,"
                            " Remarks, Examiner, DeptHead) VALUES ('0000000001B', '00000001', '00001', 'DELA CRUZ',"
                            " 'JUAN', 'SANTOS', '2024-03-05', 'A', 'RASH', 'N', 'SOFT MURMUR', 'OTHERS-ELISA', 'A-SCAR',"
                            " 'FIT', '1001', '1002')"));
    QStringList shown;
    // The fields are read while the modal sheet is open, before Cancel closes it.
    testsupport::inModal<frmPETaiwan>([&](frmPETaiwan &sheet) {
        // The screening, TB and examiner fields are read from frmExamTaiwan, and the identity,
        // date, skin and heart fields from the sheet itself.
        auto &entry = platform::Forms::load<frmExamTaiwan>();
        shown = QStringList{sheet.txtIDNum->text(), sheet.dtExamDate->Value().date().toString(Qt::ISODate),
                            QString::number(sheet.optSkin->checkedIndex()), sheet.txtSkin->text(),
                            QString::number(sheet.optHeart->checkedIndex()), sheet.txtHeart->text(),
                            QString::number(entry.optScreen->checkedIndex()), entry.txtScreen->text(),
                            entry.txtTB->text(), entry.txtExaminer->text(), entry.txtECode->text(),
                            entry.txtDeptHead->text(), entry.txtHCode->text()};
        fx.clearStatements();
        QTest::mouseClick(sheet.cmdCancel, Qt::LeftButton);
    });
    inWindow<frmSearchResult>(QStringLiteral("TaiwanResult"), [&](frmSearchResult &f) {
        type(f.txtHospNo, QStringLiteral("00000001"));
        enter(f.txtHospNo);
        emit f.grdPatient->Click();
        QCOMPARE(f.grdResults->TextMatrix(1, 1), QStringLiteral("0000000001B"));
        QCOMPARE(f.grdResults->TextMatrix(1, 3), QStringLiteral("FIT"));
        f.grdResults->setRow(1);
        emit f.grdResults->DblClick();
    });
    // Saved codes appear as option indexes and texts: skin 'A' as index 1 with RASH, heart 'N' as
    // 0, 'OTHERS-ELISA' as index 2 with ELISA in its box, 'A-SCAR' as SCAR, and codes 1001 and
    // 1002 with examiner names.
    QCOMPARE(shown, (QStringList{"0000000001B", "2024-03-05", "1", "RASH", "0", "SOFT MURMUR", "2", "ELISA", "SCAR",
                                 "SANTOS, MARIA ELENA REYES", "1001", "DELA CRUZ, JOSE MANALO", "1002"}));
    // After the sheet is cancelled, the Taiwan results are listed again with code 8.
    QCOMPARE(fx.statements().last(), QStringLiteral("QUINSET..spQns_SearchResult ('8','','','00000001','','')"));
}

void TestFrmSearchResult::arrowThenEnterListsResults()
{
    Fixture fx;
    inWindow<frmSearchResult>(QStringLiteral("SearchResult"), [&](frmSearchResult &f) {
        type(f.txtHospNo, QStringLiteral("00000001"));
        enter(f.txtHospNo);
        // Down in the last name box moves focus to the patient grid, and Enter there lists the
        // patient's results with code 4, as a click would.
        focus(f.txtLastName);
        QTest::keyClick(f.txtLastName, Qt::Key_Down);
        QTRY_VERIFY(f.grdPatient->hasFocus());
        fx.clearStatements();
        enter(f.grdPatient);
    });
    QCOMPARE(fx.statements().value(0), QStringLiteral("QUINSET..spQns_SearchResult ('4','','','00000001','','')"));
}

void TestFrmSearchResult::shiftedLetterJumps()
{
    Fixture fx;
    inWindow<frmSearchResult>(QStringLiteral("SearchResult"), [&](frmSearchResult &f) {
        emit f.lblGo->Click();
        // A letter typed with Shift also moves the company grid; with Shift+T the current row
        // names TORVEL ELECTRONICS PHILIPPINES.
        QTest::keyClick(f.grdCompany, Qt::Key_T, Qt::ShiftModifier);
        QCOMPARE(f.grdCompany->TextMatrix(f.grdCompany->Row(), 1), QStringLiteral("TORVEL ELECTRONICS PHILIPPINES"));
    });
}

VELMORA_TEST_MAIN(TestFrmSearchResult)
#include "tst_frmsearchresult.moc"
