/*
 * Drives the two client search windows, the request entry list (frmSearchCompany) and the result
 * inquiry (frmSearchCompanyResult), and checks the statements each action sends through the
 * Fixture's recorder. inWindow opens a window for a search mode and account and runs the test body
 * inside it. search types a last name and presses Enter, and watchSheets arms a handler that
 * records and closes any examination sheet shown, so tests can assert which sheet opened and for
 * which ID. Many tests clear the recorded statements just before an action, so an empty list
 * proves that the action sent nothing. Globals::ClientCompanyCode and Globals::SearchModeKey are
 * read after the windows close.
 */
#include "tst_search_support.h"

#include "controls/DatePicker.h"
#include "controls/TypingLimit.h"
#include "db/Quote.h"
#include "controls/Form.h"
#include "exam/ExamSheet.h"
#include "exam/client/frmPESelvan.h"
#include "exam/overseas/frmExamOtherCountry.h"
#include "exam/overseas/frmPEOtherCountry.h"
#include "exam/tst_clientsheet_support.h"
#include "globals/Globals.h"
#include "search/frmSearchCompany.h"
#include "search/frmSearchCompanyResult.h"
#include "support/Fixture.h"
#include "support/Windows.h"

#include <QLineEdit>

using platform::Forms;
using searchtest::inWindow;
using testsupport::Fixture;
using testsupport::type;

namespace {

// Types a last name into the window's box and presses Enter.
void search(ClientSearchWindow &window, const QString &lastName)
{
    // The box is cleared first so that each search replaces the previous name rather than
    // appending to it.
    window.txtLastName->clear();
    type(window.txtLastName, lastName);
    // The search is started by Return in the box, not by a button.
    QTest::keyClick(window.txtLastName, Qt::Key_Return);
}

// Any examination sheet that shows while the test runs: its name and ID number.
struct Opened
{
    // Object names of the sheets shown, in order; idNum holds the ID of the last one, and both
    // stay empty when no sheet opened.
    QStringList sheets;
    QString idNum;
};

void watchSheets(Opened &opened)
{
    // The handler runs only if a sheet actually appears. It records the sheet's name and ID and
    // closes it at once, so the search window can continue.
    testsupport::inModalIfShown<exam::ExamSheet>([&opened](exam::ExamSheet &sheet) {
        opened.sheets << sheet.objectName();
        opened.idNum = sheet.txtIDNum->text();
        sheet.close();
    });
}

// A saved Selvan result and a saved Other Country result of the fourth sample
// patient, each under its client's account.
void saveOverseasAndSelvan(Fixture &fx)
{
    // Result 801 is saved under company SELV with no request. Request 802 is filed under OTHE with
    // Status R, and its Other Country result row has a blank AccountNum.
    fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetSelvanResult (IDNum, HospNum, ControlNum, LastName, FirstName,"
                            " MiddleName, CompanyCode, Height, Transdate)"
                            " VALUES ('0000000801B', '00000004', '00801', 'SANTOS', 'ANA', 'GARCIA', 'SELV', '158',"
                            " '2024-05-10')"));
    fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum, LastName,"
                            " FirstName, MiddleName, AccountNum, DoctorID, RefNum, Status)"
                            " VALUES ('00000802', '00000004', '0000000802B', '00802', 'SANTOS', 'ANA', 'GARCIA',"
                            " 'OTHE', '1012', '00000802', 'R')"));
    fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetOtherCountryResult (IDNum, HospNum, ControlNum, AccountNum,"
                            " Height, ResultDate) VALUES ('0000000802B', '00000004', '00802', '', '161', '2024-05-11')"));
}

// The listing the entry window sends on opening for account C2, which is its last argument.
const QString DorvelList = QStringLiteral("QUINSET..spQns_SearchRequest ('3','','','','','C2')");

} // namespace

class TestClientSearch : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void entryListsTheClientsRequests_data();
    void entryListsTheClientsRequests();
    void nameBoxKeys_data();
    void nameBoxKeys();
    void entryOpensNothingWithoutARequest_data();
    void entryOpensNothingWithoutARequest();
    void onlyTheEntryWindowForgetsTheClient();
    void inquiryListsPatientsThenResults();
    void newSearchEmptiesTheResults();
    void savedResultOpensInTheSheetOfItsMode_data();
    void savedResultOpensInTheSheetOfItsMode();
    void otherCountryEntryAndInquiryMeet();
    void accountListsItsOwnRows_data();
    void accountListsItsOwnRows();
};

void TestClientSearch::cleanup()
{
    Forms::unloadAll();
    testsupport::settle();
}

// Each row gives the mode shown in the title, the account, the one statement expected on opening,
// the last names listed from row 1, and the count label.
void TestClientSearch::entryListsTheClientsRequests_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("count");
    QTest::newRow("dorvel") << "Dorvel" << "C2" << DorvelList << QStringList{"DELA CRUZ"} << "1";
    // The Torvel entry has no account: every client's pending requests.
    QTest::newRow("kvn") << "KVN" << "" << "QUINSET..spQns_SearchRequest ('3','','','','','')"
                         << QStringList{"CHEN", "O'BRIEN", "DELA CRUZ", "BRIONES"} << "4";
    // Nothing pending: the list keeps its design, one empty row.
    QTest::newRow("brask") << "Brask" << "P19" << "QUINSET..spQns_SearchRequest ('3','','','','','P19')"
                           << QStringList{""} << "1";
}

void TestClientSearch::entryListsTheClientsRequests()
{
    QFETCH(QString, mode);
    QFETCH(QString, account);
    QFETCH(QString, statement);
    QFETCH(QStringList, names);
    QFETCH(QString, count);
    Fixture fx;
    inWindow<frmSearchCompany>(mode, account, [&](frmSearchCompany &f) {
        QCOMPARE(f.windowTitle(), QStringLiteral("Search Company ( %1 )").arg(mode));
        QCOMPARE(f.Label3->text(), QStringLiteral("List of Patients for Annual P.E."));
        // Focus arrives through event processing, hence QTRY_VERIFY, which polls until the
        // condition holds.
        QTRY_VERIFY(f.txtLastName->hasFocus());
        QStringList listed;
        // Row 0 is the header, so names are read from row 1, column 1.
        for (int row = 1; row < f.grdPatient->Rows(); ++row)
            listed << f.grdPatient->TextMatrix(row, 1);
        QCOMPARE(listed, names);
        QCOMPARE(f.lblNumber->text(), count);
    });
    // Opening sends exactly the listing statement and nothing more.
    QCOMPARE(fx.statements(), QStringList{statement});
}

// The entry search sends the trimmed name as the second argument of spQns_SearchRequest with the
// account last. The inquiry sends spQns_SearchCompanyResult with the account second and the name
// third.
void TestClientSearch::nameBoxKeys_data()
{
    QTest::addColumn<bool>("inquiry");
    QTest::addColumn<QString>("statement");
    QTest::newRow("entry") << false << "QUINSET..spQns_SearchRequest ('4','DE LA','','','','C2')";
    QTest::newRow("inquiry") << true << "QUINSET..spQns_SearchCompanyResult '0','C2','DE LA',''";
}

void TestClientSearch::nameBoxKeys()
{
    QFETCH(bool, inquiry);
    QFETCH(QString, statement);
    Fixture fx;
    // The same checks run in both windows through the ClientSearchWindow type they share.
    const auto keys = [&](ClientSearchWindow &f) {
        fx.clearStatements();
        // Typed keys appear in capitals with punctuation and blanks kept. Typing alone sends
        // nothing, as the exact count after the two Enter presses shows.
        type(f.txtLastName, QStringLiteral(" de la-1. "));
        QCOMPARE(f.txtLastName->text(), QStringLiteral(" DE LA-1. "));
        f.txtLastName->clear();
        QTest::keyClicks(f.txtLastName, QStringLiteral(" de la "));
        // Enter searches with the box trimmed, each time it is pressed.
        QTest::keyClick(f.txtLastName, Qt::Key_Return);
        // The main Return key and the keypad Enter key both search.
        QTest::keyClick(f.txtLastName, Qt::Key_Enter);
        QCOMPARE(fx.statements(), (QStringList{statement, statement}));
        // The box keeps its blanks; only the statement is trimmed.
        QCOMPARE(f.txtLastName->text(), QStringLiteral(" DE LA "));
        // Text that arrives otherwise keeps its case.
        f.txtLastName->insert(QStringLiteral("x"));
        QCOMPARE(f.txtLastName->text(), QStringLiteral(" DE LA x"));
        // Down and Shift+Up both move focus into the patient list.
        QTest::keyClick(f.txtLastName, Qt::Key_Down);
        QVERIFY(f.grdPatient->hasFocus());
        // Focus is returned to the box, and awaited, before the next key is tried.
        f.txtLastName->setFocus();
        QTRY_VERIFY(f.txtLastName->hasFocus());
        QTest::keyClick(f.txtLastName, Qt::Key_Up, Qt::ShiftModifier);
        QVERIFY(f.grdPatient->hasFocus());
        f.txtLastName->setFocus();
        QTRY_VERIFY(f.txtLastName->hasFocus());
        // Left is an ordinary editing key and leaves focus in the box.
        QTest::keyClick(f.txtLastName, Qt::Key_Left);
        QVERIFY(f.txtLastName->hasFocus());
        // The box accepts at most 30 characters.
        QCOMPARE(platform::typingLimit(f.txtLastName), 30);
    };
    if (inquiry)
        inWindow<frmSearchCompanyResult>(QStringLiteral("Dorvel"), QStringLiteral("C2"), keys);
    else
        inWindow<frmSearchCompany>(QStringLiteral("Dorvel"), QStringLiteral("C2"), keys);
}

// Each row is a case where no request gets opened: an empty list, a search finding nobody, the
// header row, the Taiwan mode, and a mode name written in small letters.
void TestClientSearch::entryOpensNothingWithoutARequest_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("lastName"); // searched first, when not empty
    QTest::addColumn<int>("row");
    QTest::newRow("empty list") << "Brask" << "P19" << "" << 1;
    QTest::newRow("search found nobody") << "Dorvel" << "C2" << "ZZZ" << 1;
    QTest::newRow("header row") << "Dorvel" << "C2" << "" << 0;
    QTest::newRow("taiwan") << "Taiwan" << "C2" << "" << 1;
    QTest::newRow("small letters") << "dorvel" << "C2" << "" << 1;
}

void TestClientSearch::entryOpensNothingWithoutARequest()
{
    QFETCH(QString, mode);
    QFETCH(QString, account);
    QFETCH(QString, lastName);
    QFETCH(int, row);
    Fixture fx;
    Opened opened;
    // Armed before the window opens, so any sheet shown during the test is caught.
    watchSheets(opened);
    inWindow<frmSearchCompany>(mode, account, [&](frmSearchCompany &f) {
        if (!lastName.isEmpty()) {
            search(f, lastName);
            // A search that finds nobody leaves the first row blank.
            QCOMPARE(f.grdPatient->TextMatrix(1, 1), QString());
        }
        // From here nothing may be sent, neither by Enter on the list nor by a double-click.
        fx.clearStatements();
        // Enter is tried only on data rows; the header row case checks the double-click alone.
        if (row > 0) {
            f.grdPatient->setFocus();
            QTest::keyClick(f.grdPatient, Qt::Key_Return);
        }
        f.grdPatient->setRow(row);
        emit f.grdPatient->DblClick();
        QVERIFY(fx.statements().isEmpty());
    });
    testsupport::settle();
    // Besides no sheet being shown, the Selvan sheet was not even loaded.
    QCOMPARE(opened.sheets, QStringList());
    QVERIFY(!Forms::exists<frmPESelvan>());
}

// The inquiry window leaves the client code set when it closes, while closing the entry window
// through cmdClose clears the code and keeps the search mode.
void TestClientSearch::onlyTheEntryWindowForgetsTheClient()
{
    Fixture fx;
    inWindow<frmSearchCompanyResult>(QStringLiteral("Brask"), QStringLiteral("P19"), [](frmSearchCompanyResult &f) {
        QCOMPARE(f.windowTitle(), QStringLiteral("Search Engine"));
    });
    QCOMPARE(Globals::ClientCompanyCode, QStringLiteral("P19"));
    inWindow<frmSearchCompany>(QStringLiteral("Brask"), QStringLiteral("P19"), [](frmSearchCompany &f) {
        QCOMPARE(Globals::ClientCompanyCode, QStringLiteral("P19"));
        f.cmdClose->click();
    });
    QCOMPARE(Globals::ClientCompanyCode, QString());
    QCOMPARE(Globals::SearchModeKey, QStringLiteral("Brask"));
}

// The inquiry sends nothing on opening and lists results only after a patient is double-clicked.
void TestClientSearch::inquiryListsPatientsThenResults()
{
    Fixture fx;
    inWindow<frmSearchCompanyResult>(QStringLiteral("Dorvel"), QStringLiteral("C2"), [&](frmSearchCompanyResult &f) {
        // Nothing is listed before the first search.
        QCOMPARE(f.grdPatient->TextMatrix(1, 1), QString());
        QCOMPARE(f.grdResults->TextMatrix(1, 1), QString());
        QVERIFY(fx.statements().isEmpty());

        search(f, QStringLiteral("dela"));
        QCOMPARE(f.grdPatient->TextMatrix(1, 1), QStringLiteral("DELA CRUZ"));
        // Column 5 holds the hospital number that the results statement is later sent with.
        QCOMPARE(f.grdPatient->TextMatrix(1, 5), QStringLiteral("00000001"));
        QCOMPARE(f.lblNumber->text(), QStringLiteral("1"));
        // No Enter handling in the lists.
        fx.clearStatements();
        f.grdPatient->setFocus();
        QTest::keyClick(f.grdPatient, Qt::Key_Return);
        QVERIFY(fx.statements().isEmpty());

        emit f.grdPatient->DblClick();
        // The results statement carries the account, an empty name and the hospital number taken
        // from column 5.
        QCOMPARE(fx.statements(), QStringList{"QUINSET..spQns_SearchCompanyResult ('1','C2','','00000001')"});
        QStringList cells;
        for (int col = 1; col <= 7; ++col)
            cells << f.grdResults->TextMatrix(1, col);
        // The date cell is reduced to filled or empty, so the comparison does not depend on its
        // value.
        cells[1] = cells[1].isEmpty() ? QString() : QStringLiteral("(date)");
        QCOMPARE(cells, (QStringList{"0000000001B", "(date)", "", "DELA CRUZ, JOSE MANALO", "1002",
                                     "SANTOS, MARIA ELENA REYES", "1001"}));

        // A search that finds nobody empties the patients: none left to open.
        search(f, QStringLiteral("ZZZ"));
        // The list keeps its header and one blank row rather than shrinking to the header alone.
        QCOMPARE(f.grdPatient->Rows(), 2);
        QCOMPARE(f.grdPatient->TextMatrix(1, 1), QString());
        QCOMPARE(f.grdPatient->TextMatrix(1, 5), QString());
        fx.clearStatements();
        // Double-clicking that blank row sends nothing, and the results list stays empty.
        f.grdPatient->setRow(1);
        emit f.grdPatient->DblClick();
        QVERIFY(fx.statements().isEmpty());
        QCOMPARE(f.grdResults->TextMatrix(1, 1), QString());
        f.grdResults->setFocus();
        QTest::keyClick(f.grdResults, Qt::Key_Return);
        QVERIFY(fx.statements().isEmpty());
    });
}

// Any new search clears the results of the patient chosen before, even when the same name is
// searched again, and nothing is opened.
void TestClientSearch::newSearchEmptiesTheResults()
{
    Fixture fx;
    Opened opened;
    watchSheets(opened);
    inWindow<frmSearchCompanyResult>(QStringLiteral("Dorvel"), QStringLiteral("C2"), [&](frmSearchCompanyResult &f) {
        search(f, QStringLiteral("DELA"));
        emit f.grdPatient->DblClick();
        QCOMPARE(f.grdResults->TextMatrix(1, 1), QStringLiteral("0000000001B"));
        for (const QString &name : {QStringLiteral("O"), QStringLiteral("DELA")}) {
            search(f, name);
            // The results of the patient chosen before are gone: nothing to open by mistake.
            QCOMPARE(f.grdResults->TextMatrix(1, 1), QString());
            fx.clearStatements();
            emit f.grdResults->DblClick();
            QVERIFY(fx.statements().isEmpty());
        }
        // The header row of the results list opens nothing either.
        emit f.grdPatient->DblClick();
        f.grdResults->setRow(0);
        fx.clearStatements();
        emit f.grdResults->DblClick();
        QVERIFY(fx.statements().isEmpty());
    });
    QCOMPARE(opened.sheets, QStringList());
}

// Each row gives the mode, account and last name searched, the single spQns_ViewResult statement
// expected when the first result is opened (empty when none), and the sheet and ID it opens. The
// Other Country statement is expected exactly as written, spacing and letter case included.
void TestClientSearch::savedResultOpensInTheSheetOfItsMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("load"); // the statement that reads the result; empty when none
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("idNum");

    QTest::newRow("dorvel") << "Dorvel" << "C2" << "DELA" << "QUINSET..spQns_ViewResult '1','0000000001B'"
                            << "frmPEDorvel" << "0000000001B";
    QTest::newRow("kvn") << "KVN" << "M9" << "O'B" << "QUINSET..spQns_ViewResult '2','0000000594B'"
                         << "frmPETorvelDoctors" << "0000000594B";
    QTest::newRow("brask") << "Brask" << "P19" << "NU" << "QUINSET..spQns_ViewResult '4','0000000005B'"
                           << "frmPEBrask" << "0000000005B";
    QTest::newRow("selvan") << "SelvanResult" << "SELV" << "SANTOS" << "QUINSET..spQns_ViewResult '3','0000000801B'"
                            << "frmPESelvan" << "0000000801B";
    QTest::newRow("selvan in small letters") << "selvanresult" << "SELV" << "SANTOS"
                                             << "QUINSET..spQns_ViewResult '3','0000000801B'" << "frmPESelvan"
                                             << "0000000801B";
    QTest::newRow("other country") << "OtherCountry" << "OTHE" << "SANTOS"
                                   << "Quinset..spQns_ViewResult '6', '0000000802B'" << "frmPEOtherCountry"
                                   << "0000000802B";
    // Dorvel in small letters and Taiwan list results but open nothing, while SelvanResult in
    // small letters still opens its sheet.
    QTest::newRow("dorvel in small letters") << "dorvel" << "C2" << "DELA" << "" << "" << "";
    QTest::newRow("taiwan") << "Taiwan" << "C2" << "DELA" << "" << "" << "";
}

void TestClientSearch::savedResultOpensInTheSheetOfItsMode()
{
    QFETCH(QString, mode);
    QFETCH(QString, account);
    QFETCH(QString, lastName);
    QFETCH(QString, load);
    QFETCH(QString, sheet);
    QFETCH(QString, idNum);
    Fixture fx;
    // Adds the Selvan and Other Country rows that those two cases open.
    saveOverseasAndSelvan(fx);
    Opened opened;
    watchSheets(opened);
    QString relist;
    inWindow<frmSearchCompanyResult>(mode, account, [&](frmSearchCompanyResult &f) {
        search(f, lastName);
        emit f.grdPatient->DblClick();
        // The last statement sent after choosing the patient is the results listing. It is kept in
        // order to check that opening a result ends by sending it again.
        relist = fx.statements().last();
        QVERIFY(!f.grdResults->TextMatrix(1, 1).isEmpty());
        // A key shown with blanks around it is sent without them.
        f.grdResults->setTextMatrix(1, 1, QLatin1Char(' ') + f.grdResults->TextMatrix(1, 1) + QLatin1Char(' '));
        fx.clearStatements();
        emit f.grdResults->DblClick();
        QStringList expected;
        if (!load.isEmpty())
            expected << load;
        // The results are listed again after the sheet closes, whatever opened.
        const QStringList sent = fx.statements();
        QVERIFY2(!sent.isEmpty() && sent.last() == relist, qPrintable(sent.join(QLatin1Char('\n'))));
        // Only the view statements are compared, so whatever else is sent while a sheet opens is
        // not checked here.
        QCOMPARE(sent.filter(QStringLiteral("spQns_ViewResult")), expected);
    });
    testsupport::settle();
    // With no sheet expected, both the sheet list and the ID stay empty, matching the empty
    // expectations of those rows.
    QCOMPARE(opened.sheets, sheet.isEmpty() ? QStringList() : QStringList{sheet});
    QCOMPARE(opened.idNum, idNum);
    // The sheets that take a key forget it when they close.
    if (Forms::exists<frmPESelvan>())
        QCOMPARE(Forms::instance<frmPESelvan>().AdmissionNumber, QString());
}

void TestClientSearch::otherCountryEntryAndInquiryMeet()
{
    // The menus name the agency "Other" for entry and "OTHE" for the inquiry;
    // its requests are filed under "OTHE".
    Fixture fx;
    // A pending request under OTHE that the entry window, opened with the account Other, is
    // expected to list.
    fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum, LastName,"
                            " FirstName, MiddleName, AccountNum, DoctorID, RefNum, Status)"
                            " VALUES ('00000803', '00000004', '0000000803B', '00803', 'SANTOS', 'ANA', 'GARCIA',"
                            " 'OTHE', '1012', '00000803', '')"));
    QString entered;
    // Armed before the entry window opens the sheet. It records the ID the sheet received, sets
    // the examiner code on the result entry, completes the entry through the shared helper, and
    // saves.
    testsupport::inModal<frmPEOtherCountry>([&](frmPEOtherCountry &sheet) {
        entered = sheet.txtIDNum->text();
        Forms::load<frmExamOtherCountry>().txtECode->setText(QStringLiteral("1001"));
        clientsheet::resultEntry<frmExamOtherCountry>(sheet);
        sheet.cmdSave->click();
    });
    // Choosing row 1 opens the sheet, which the handler above then deals with.
    inWindow<frmSearchCompany>(QStringLiteral("OtherCountry"), QStringLiteral("Other"), [&](frmSearchCompany &f) {
        QCOMPARE(f.grdPatient->TextMatrix(1, 1), QStringLiteral("SANTOS"));
        f.grdPatient->setRow(1);
        emit f.grdPatient->DblClick();
    });
    testsupport::settle();
    QCOMPARE(entered, QStringLiteral("0000000803B"));
    // The save stored the examiner code that was set on the entry form.
    QCOMPARE(fx.query(QStringLiteral("SELECT Examiner FROM QUINSET.tbQuinsetOtherCountryResult"
                                     " WHERE IDNum = '0000000803B'")).text(QStringLiteral("Examiner")),
             QStringLiteral("1001"));

    QString reopened, examiner;
    // A second handler, for the sheet the inquiry opens: it reads back the ID and the reloaded
    // examiner code, then closes the sheet.
    testsupport::inModal<frmPEOtherCountry>([&](frmPEOtherCountry &sheet) {
        reopened = sheet.txtIDNum->text();
        examiner = Forms::load<frmExamOtherCountry>().txtECode->text();
        sheet.close();
    });
    inWindow<frmSearchCompanyResult>(QStringLiteral("OtherCountry"), QStringLiteral("OTHE"),
                                     [&](frmSearchCompanyResult &f) {
                                         search(f, QStringLiteral("SANTOS"));
                                         // The inquiry lists the patient by hospital number, then
                                         // the saved result under OTHE.
                                         QCOMPARE(f.grdPatient->TextMatrix(1, 5), QStringLiteral("00000004"));
                                         emit f.grdPatient->DblClick();
                                         QCOMPARE(f.grdResults->TextMatrix(1, 1), QStringLiteral("0000000803B"));
                                         f.grdResults->setRow(1);
                                         emit f.grdResults->DblClick();
                                     });
    testsupport::settle();
    QCOMPARE(reopened, QStringLiteral("0000000803B"));
    QCOMPARE(examiner, QStringLiteral("1001"));
}

void TestClientSearch::accountListsItsOwnRows_data()
{
    // Each argument: the control numbers of the pending requests it lists,
    // and the saved results it lists of the one patient who has a result
    // under each fixture account.
    QTest::addColumn<QString>("account");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("short account") << "C2" << QStringList{"00001"} << QStringList{};
    QTest::newRow("four characters") << "A000" << QStringList{"90000"} << QStringList{"0000090000B"};
    QTest::newRow("five, sharing its first four") << "A0006" << QStringList{"90006"} << QStringList{"0000090006B"};
    QTest::newRow("five") << "A0010" << QStringList{"90010"} << QStringList{"0000090010B"};
    QTest::newRow("eight") << "PERSONAL" << QStringList{"90011"} << QStringList{"0000090011B"};
    QTest::newRow("eight, in small letters") << "personal" << QStringList{"90011"} << QStringList{"0000090011B"};
    QTest::newRow("no account: its first four") << "A0001" << QStringList{"90000"} << QStringList{"0000090000B"};
    QTest::newRow("Other") << "Other" << QStringList{"90005"} << QStringList{"0000090005B"};
    QTest::newRow("other") << "other" << QStringList{"90005"} << QStringList{"0000090005B"};
}

// An account on file lists exactly its own rows, whatever its length; only
// an argument that is no account falls back to its first four characters.
void TestClientSearch::accountListsItsOwnRows()
{
    QFETCH(QString, account);
    QFETCH(QStringList, requests);
    QFETCH(QStringList, results);
    Fixture fx;
    // Puts A000 on file as the account of company C900.
    fx.query(QStringLiteral("INSERT INTO BUILD_FILE.tbCoCompany (CompanyID, Company, Accountnum)"
                            " VALUES ('C900', 'FOUR-CHARACTER ACCOUNT', 'A000')"));
    // Only the fixture's rows are pending or saved under these accounts.
    fx.query(QStringLiteral("UPDATE QUINSET.tbQuinsetRequest SET Status = 'C' WHERE Status = '' AND AccountNum <> 'C2'"));
    const QStringList accounts{"A000", "A0006", "A0010", "PERSONAL", "OTHE"};
    const QStringList suffixes{"0000", "0006", "0010", "0011", "0005"};
    // For each account this adds a pending request and a saved Selvan result for one patient with
    // hospital number 00009000. For suffix 0006, the request and control numbers are 90006 and the
    // ID is 0000090006B.
    for (int i = 0; i < accounts.size(); ++i) {
        fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum, LastName,"
                                " FirstName, AccountNum, DoctorID, RefNum, Status)"
                                " VALUES (?1, '00009000', ?2, ?3, 'ACCOUNT', 'HOLDER', ?4, '1012', ?1, '')"),
                 {QStringLiteral("9%1").arg(suffixes[i]), QStringLiteral("000009%1B").arg(suffixes[i]),
                  QStringLiteral("9%1").arg(suffixes[i].right(4)), accounts[i]});
        fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetSelvanResult (IDNum, HospNum, ControlNum, LastName,"
                                " FirstName, MiddleName, CompanyCode, Transdate)"
                                " VALUES (?1, '00009000', ?2, 'ACCOUNT', 'HOLDER', '', ?3, '2024-05-10')"),
                 {QStringLiteral("000009%1B").arg(suffixes[i]), QStringLiteral("9%1").arg(suffixes[i].right(4)),
                  accounts[i]});
    }
    // The argument is quoted as a literal, exactly as given, small letters included.
    const QString quoted = db::quoted(account);
    // Column 3 of the pending listing holds the control numbers.
    QCOMPARE(testsupport::columnOf(fx.recorder().open(QStringLiteral("QUINSET..spQns_SearchRequest ('3','','','','',%1)").arg(quoted)), 3),
             requests);
    // The patient search by the last name ACCOUNT finds the holder (hospital number in column 4)
    // only when the account has a result.
    QCOMPARE(testsupport::columnOf(fx.recorder().open(QStringLiteral("QUINSET..spQns_SearchCompanyResult '0',%1,'ACCOUNT',''").arg(quoted)), 4),
             results.isEmpty() ? QStringList{} : QStringList{"00009000"});
    // The results listing for that hospital number gives the IDs in column 0.
    QCOMPARE(testsupport::columnOf(fx.recorder().open(QStringLiteral("QUINSET..spQns_SearchCompanyResult ('1',%1,'','00009000')").arg(quoted)), 0),
             results);
}

// The moc include below is needed because the Q_OBJECT test class is declared in this .cpp file.
VELMORA_TEST_MAIN(TestClientSearch)
#include "tst_clientsearch.moc"
