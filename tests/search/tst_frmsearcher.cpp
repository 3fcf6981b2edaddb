/*
 * Drives the search window through each of its modes against a Fixture database, and checks what
 * it shows, which statements it sends and which window a chosen row opens. Each test builds a
 * fresh Fixture and opens frmSearcher in a mode string such as "SearchPatient" or "Taiwan", either
 * through inWindow or, in one case, by setting the global SearchModeKey and calling showModal. It
 * then types into the boxes, presses Enter and compares the grid, the labels and the recorded
 * statements. Windows that a found row opens are caught with inModal, which is set up before the
 * action that opens them. Globals such as FinalExaminerCode are shared between cases, so the cases
 * that read them clear or set them first, and cleanup unloads every form after each case.
 */
#include "tst_search_support.h"

#include "charges/frmOutConsultation.h"
#include "charges/frmOutRequest.h"
#include "controls/DatePicker.h"
#include "controls/Form.h"
#include "exam/client/frmPESelvan.h"
#include "exam/general/frmPhysicalExamination.h"
#include "exam/overseas/frmPETaiwan.h"
#include "db/Error.h"
#include "login/clsCurrentUser.h"
#include "registration/frmDataEntry.h"
#include "globals/Globals.h"
#include "search/LinkLabel.h"
#include "search/frmSearcher.h"
#include "support/Fixture.h"
#include "support/Windows.h"

#include <QApplication>
#include <QRadioButton>
#include <QSignalSpy>

using searchtest::inWindow;
using testsupport::enter;
using testsupport::Fixture;
using testsupport::focus;
using testsupport::type;

namespace {

// The only statement the window sends when it opens, which loads the company panel with the active
// companies sorted by name. opensWithEmptyLastNameAndDashes compares the whole statement log to
// this text, so a change to that load query must be made here as well.
const QString companyList = QStringLiteral(
    "SELECT CompanyID AS Code, Company, Accountnum FROM BUILD_FILE..tbCoCompany WHERE Status = 'A' ORDER BY Company");

// A window that a single found row opens at once; the test closes it unsaved.
template<class Window> void expectWindow()
{
    // The body only closes the window and checks nothing in it. As in the tests, call this before
    // the Enter that finds the row.
    testsupport::inModal<Window>([](Window &w) { w.close(); });
}

// A single pending request found opens the general sheet at once.
void expectGeneralSheet()
{
    expectWindow<frmPhysicalExamination>();
}

// What a window shows in a field: a box its text, an option array the
// element chosen (-1 none), a date picker its date as "MM/dd/yyyy".
QString shown(QWidget *window, const QString &field)
{
    // A date picker with exactly this name is tried first, so a date field never reaches the text
    // lookup below.
    if (auto *date = window->findChild<platform::DatePicker *>(field))
        return date->Value().date().toString(QStringLiteral("MM/dd/yyyy"));
    // Option arrays are named field_0, field_1 and so on. A line edit with the plain name takes
    // priority, and an array counts only if its _0 element exists.
    if (!window->findChild<QLineEdit *>(field) && window->findChild<QRadioButton *>(field + QStringLiteral("_0"))) {
        // Walks the elements up to the first missing index. For example, with elements _0 to _3
        // and _2 checked it returns "2"; with none checked it stops at _4 and returns "-1".
        for (int i = 0;; ++i) {
            auto *option = window->findChild<QRadioButton *>(field + QLatin1Char('_') + QString::number(i));
            if (!option)
                return QStringLiteral("-1");
            if (option->isChecked())
                return QString::number(i);
        }
    }
    // Anything else is read as a line edit. qPrintable turns the name into the char pointer that
    // control takes.
    return testsupport::control<QLineEdit>(window, qPrintable(field))->text();
}

// The list starts at grid column 1, so list index i is grid column i+1. Every expected list below
// is written in that shifted order.
QStringList row(const platform::FlexGrid &grid, int r)
{
    QStringList cells;
    for (int c = 1; c < grid.Cols(); ++c)
        cells << grid.TextMatrix(r, c);
    return cells;
}

// A connection whose every statement fails, as a lost server's does.
class Unreachable : public db::Connection
{
public:
    // Every statement throws db::Error with this text, and
    // databaseErrorIsReportedAndWindowStaysUsable expects that text back word for word. The
    // transaction calls do nothing, and executeWithOutput returns an empty string.
    db::Recordset execute(const QString &) override { throw db::Error(QStringLiteral("The server is unreachable.")); }
    void beginTrans() override {}
    void commitTrans() override {}
    void rollbackTrans() override {}
    QString executeWithOutput(const QString &, const QString &, int) override { return {}; }
};

// A second pending request, of a patient without a company.
void addRequest(Fixture &fx, const QString &hospNum, const QString &idNum, const QString &control,
                const QString &last, const QString &first)
{
    // Request number, control number and reference number are all given the control argument, and
    // the doctor is fixed to '1001'. The final examiner code that singleRowOpensAtOnceTwoRowsDoNot
    // expects after opening one of these requests matches that doctor.
    fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum, LastName,"
                            " FirstName, MiddleName, AccountNum, DoctorID, CaseType, Category, PackageID, RefNum)"
                            " VALUES (?, ?, ?, ?, ?, ?, '', '', '1001', 'P', '01', '01', ?)"),
             {control, hospNum, idNum, control, last, first, control});
}

} // namespace

// Each private slot is a Qt Test case. Each _data slot feeds rows to the slot of the same name
// through QFETCH, and cleanup runs after every case.
class TestFrmSearcher : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void opensWithEmptyLastNameAndDashes_data();
    void opensWithEmptyLastNameAndDashes();
    void focusedBoxSetsCodeAndDashes_data();
    void focusedBoxSetsCodeAndDashes();
    void searchStatementPerMode_data();
    void searchStatementPerMode();
    void patientListColumns();
    void requestListColumns();
    void outPatientListColumns();
    void apostropheReachesTheServerIntact();
    void singleRowOpensAtOnceTwoRowsDoNot();
    void taiwanRequestOpensTheTaiwanSheet();
    void nothingFoundEmptiesTheList_data();
    void nothingFoundEmptiesTheList();
    void companySearchPerMode_data();
    void companySearchPerMode();
    void companyPanelSetsDashesKeepsFirstName();
    void letterJumpsToFirstCompany_data();
    void letterJumpsToFirstCompany();
    void arrowsMoveToTheList();
    void databaseErrorIsReportedAndWindowStaysUsable();
    void chosenRowFillsTheWindowOfTheMode_data();
    void chosenRowFillsTheWindowOfTheMode();
    void newRecordOpensDataEntry();
    void altWithALetterTypesNothing();
};

void TestFrmSearcher::cleanup()
{
    // Unloading every form means the next case loads a new window, instead of one left with text,
    // focus or an open company panel.
    platform::Forms::unloadAll();
    testsupport::settle();
}

void TestFrmSearcher::opensWithEmptyLastNameAndDashes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("patientOptions");
    QTest::addColumn<bool>("controlEnabled");
    QTest::addColumn<bool>("newEnabled");
    // Only the posting mode shows the in/out-patient option and the receivable box, and only the
    // out-patient request mode disables the control number box. The new-record button is enabled
    // in posting and consultation, even though it is hidden in every mode.
    QTest::newRow("post package") << "SearchPatient" << true << true << true;
    QTest::newRow("result entry") << "SearchRequest" << false << true << false;
    QTest::newRow("taiwan") << "Taiwan" << false << true << false;
    QTest::newRow("selvan") << "Selvan" << false << true << false;
    QTest::newRow("out-patient request") << "SearchOutPatient" << false << false << false;
    QTest::newRow("consultation") << "SearchOutConsultation" << false << true << true;
}

void TestFrmSearcher::opensWithEmptyLastNameAndDashes()
{
    QFETCH(QString, mode);
    QFETCH(bool, patientOptions);
    QFETCH(bool, controlEnabled);
    QFETCH(bool, newEnabled);
    Fixture fx;
    inWindow<frmSearcher>(mode, [&](frmSearcher &f) {
        QCOMPARE(f.windowTitle(), QStringLiteral("Search Engine"));
        // QTRY_VERIFY retries, because the last name box receives focus only once the window is
        // up.
        QTRY_VERIFY(f.txtLastName->hasFocus());
        QCOMPARE(f.txtLastName->text(), QString());
        QCOMPARE(f.txtFirstName->text(), QString());
        // Both number boxes start as a dash and SearchCode as "0". This is the state that the
        // last-name rows of searchStatementPerMode start from.
        QCOMPARE(f.txtHospNo->text(), QStringLiteral("-"));
        QCOMPARE(f.txtControlNo->text(), QStringLiteral("-"));
        QCOMPARE(f.SearchCode, QStringLiteral("0"));
        QVERIFY(!f.pctCompany->isVisible());
        QVERIFY(!f.cmdNew->isVisible());
        QCOMPARE(f.optOutPatient->isVisible(), patientOptions);
        QCOMPARE(f.chkReceivable->isVisible(), patientOptions);
        // The out-patient option is checked in every mode, including the modes that hide it.
        QVERIFY(f.optOutPatient->isChecked());
        QCOMPARE(f.txtControlNo->isEnabled(), controlEnabled);
        QCOMPARE(f.cmdNew->isEnabled(), newEnabled);
        // The active companies by name, code, name and account in that order.
        QCOMPARE(f.grdCompany->TextMatrix(1, 1), QStringLiteral("BRASK MARINE SERVICES"));
        QCOMPARE(f.grdCompany->TextMatrix(1, 2), QStringLiteral("P19"));
        // Row 0 is the header, so every data row is checked; no row may hold the inactive company,
        // which proves the Status filter.
        for (int r = 1; r < f.grdCompany->Rows(); ++r)
            QVERIFY(f.grdCompany->TextMatrix(r, 1) != QLatin1String("OLD HORIZON TRADING"));
    });
    // Comparing the whole log proves that opening sends exactly one statement, the company list,
    // and no search.
    QCOMPARE(fx.statements(), QStringList{companyList});
}

void TestFrmSearcher::focusedBoxSetsCodeAndDashes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("texts"); // last, first, hospital, control after the focus

    // The names were typed in lowercase and come back in capitals. Focusing the last name,
    // hospital or control box clears that box and dashes the other two of those three, and the
    // first name always survives. Focusing the first name keeps the last name and dashes only the
    // numbers. The codes are "2" for first name, "1" for control number, and "0" for last name and
    // hospital number.
    QTest::newRow("last name") << "txtLastName" << "0" << QStringList{"", "ANA", "-", "-"};
    QTest::newRow("first name") << "txtFirstName" << "2" << QStringList{"SAN", "ANA", "-", "-"};
    QTest::newRow("hospital number") << "txtHospNo" << "0" << QStringList{"-", "ANA", "", "-"};
    QTest::newRow("control number") << "txtControlNo" << "1" << QStringList{"-", "ANA", "-", ""};
}

void TestFrmSearcher::focusedBoxSetsCodeAndDashes()
{
    QFETCH(QString, box);
    QFETCH(QString, code);
    QFETCH(QStringList, texts);
    Fixture fx;
    inWindow<frmSearcher>(QStringLiteral("SearchPatient"), [&](frmSearcher &f) {
        // The names are typed so that the capitals come from the window. The numbers are set
        // directly, and in every row the focus rule then replaces them with a dash or an empty
        // box.
        type(f.txtFirstName, QStringLiteral("ana"));
        type(f.txtLastName, QStringLiteral("san"));
        f.txtHospNo->setText(QStringLiteral("123"));
        f.txtControlNo->setText(QStringLiteral("456"));
        // Focus elsewhere first, so the box's rule runs on its own focus.
        f.cmdSearch->setFocus();
        focus(testsupport::control<QLineEdit>(&f, qPrintable(box)));
        // SearchCode is read right after the focus, before any search, so it shows which box the
        // next search is keyed on.
        QCOMPARE(f.SearchCode, code);
        QCOMPARE((QStringList{f.txtLastName->text(), f.txtFirstName->text(), f.txtHospNo->text(),
                              f.txtControlNo->text()}),
                 texts);
    });
}

void TestFrmSearcher::searchStatementPerMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("option"); // "", "in", "receivable"
    QTest::addColumn<QString>("statement");

    // The posting arguments are SearchCode, last name, first name, hospital number, control
    // number, then 'O' or 'I' from the option, then '1' only when receivable is ticked. Typed text
    // is sent in capitals, untouched number boxes as dashes, and the untouched first name as an
    // empty string.
    QTest::newRow("patient by last name")
        << "SearchPatient" << "txtLastName" << "abc" << ""
        << "QUINSET..spQns_SearchPatient_New '0','ABC','','-','-', 'O', '0'";
    QTest::newRow("patient, empty last name")
        << "SearchPatient" << "txtLastName" << "" << ""
        << "QUINSET..spQns_SearchPatient_New '0','','','-','-', 'O', '0'";
    QTest::newRow("in-patient by control number")
        << "SearchPatient" << "txtControlNo" << "00001" << "in"
        << "QUINSET..spQns_SearchPatient_New '1','-','','-','00001', 'I', '0'";
    QTest::newRow("receivable by hospital number")
        << "SearchPatient" << "txtHospNo" << "00000001" << "receivable"
        << "QUINSET..spQns_SearchPatient_New '0','-','','00000001','-', 'O', '1'";
    // A leading dash on the last name switches the request search to code '5' and drops the dash,
    // so "-abc" is sent as 'ABC'. A dash on its own keeps code '0' and is sent unchanged.
    QTest::newRow("request, dash and name")
        << "SearchRequest" << "txtLastName" << "-abc" << ""
        << "QUINSET..spQns_SearchRequestForResult '5','ABC','','-','-',''";
    QTest::newRow("request, dash alone")
        << "SearchRequest" << "txtLastName" << "-" << ""
        << "QUINSET..spQns_SearchRequestForResult '0','-','','-','-',''";
    // Trailing spaces are trimmed, so "77 " is sent as '77'.
    QTest::newRow("request by control number")
        << "SearchRequest" << "txtControlNo" << "77 " << ""
        << "QUINSET..spQns_SearchRequestForResult '1','-','','-','77',''";
    // Taiwan and Selvan search with the same request statement as result entry. The
    // Taiwan-specific statement follows only once a row is chosen, as
    // taiwanRequestOpensTheTaiwanSheet shows.
    QTest::newRow("taiwan")
        << "Taiwan" << "txtHospNo" << "00000009" << ""
        << "QUINSET..spQns_SearchRequestForResult '0','-','','00000009','-',''";
    QTest::newRow("selvan")
        << "Selvan" << "txtLastName" << "garcia" << ""
        << "QUINSET..spQns_SearchRequestForResult '0','GARCIA','','-','-',''";
    // The out-patient statement puts its five arguments in parentheses and has no option or
    // receivable flag.
    QTest::newRow("out-patient")
        << "SearchOutPatient" << "txtLastName" << "santos" << ""
        << "QUINSET..spQns_SearchOutPatient ('0','SANTOS','','-','')";
    // Focusing the control box still sets code '1', but the typed 5 appears nowhere in the
    // statement; the last argument stays empty.
    QTest::newRow("consultation by control box never sends it")
        << "SearchOutConsultation" << "txtControlNo" << "5" << ""
        << "QUINSET..spQns_SearchOutPatient ('1','-','','-','')";
}

void TestFrmSearcher::searchStatementPerMode()
{
    QFETCH(QString, mode);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, option);
    QFETCH(QString, statement);
    Fixture fx;
    // A single charged visit found asks whether to edit it: no.
    fx.answer(platform::vbOK);
    // The two answers are queued in the order the messages come: OK for the notice, then No for
    // the question.
    fx.answer(platform::vbNo);
    inWindow<frmSearcher>(mode, [&](frmSearcher &f) {
        if (option == QLatin1String("in"))
            f.optInPatient->click();
        if (option == QLatin1String("receivable"))
            f.chkReceivable->click();
        auto *target = testsupport::control<QLineEdit>(&f, qPrintable(box));
        type(target, typed);
        // The log is cleared after typing, so only what the Enter sends is compared. value(0)
        // takes the first spQns_ statement, because a single found row can add more, such as the
        // charge check. An empty log gives an empty string and fails the compare.
        fx.clearStatements();
        enter(target);
    });
    QCOMPARE(fx.statements().filter(QStringLiteral("spQns_")).value(0), statement);
}

void TestFrmSearcher::patientListColumns()
{
    Fixture fx;
    inWindow<frmSearcher>(QStringLiteral("SearchPatient"), [&](frmSearcher &f) {
        type(f.txtHospNo, QStringLiteral("00000001"));
        // The answers are queued before the Enter whose single result raises the two messages.
        fx.answer(platform::vbOK);
        fx.answer(platform::vbNo);
        enter(f.txtHospNo);
        // lblNumber shows how many rows are listed, here the one patient with that hospital
        // number.
        QCOMPARE(f.lblNumber->text(), QStringLiteral("1"));
        // Patient rows begin with last, first and middle name, then the control and hospital
        // numbers. A change in the column order of the search statement shows up here.
        QCOMPARE(row(*f.grdPatient, 1),
                 (QStringList{"DELA CRUZ", "JUAN", "SANTOS", "00001", "00000001", "1", "M", "03/14/1985", "SEAMAN",
                              "03-1234567-1", "C2", "DORVEL SHIPPING CORPORATION", "0000000001B"}));
    });
}

void TestFrmSearcher::requestListColumns()
{
    Fixture fx;
    // Set up before the window opens, because the one request found by control number opens the
    // general sheet during the Enter.
    expectGeneralSheet();
    inWindow<frmSearcher>(QStringLiteral("SearchRequest"), [&](frmSearcher &f) {
        type(f.txtControlNo, QStringLiteral("00001"));
        enter(f.txtControlNo);
        // Request rows put the company code and name before the ID number, and end with a code and
        // a name. That code is the one taiwanRequestOpensTheTaiwanSheet expects as
        // FinalExaminerCode for the same request.
        QCOMPARE(row(*f.grdPatient, 1),
                 (QStringList{"DELA CRUZ", "JUAN", "SANTOS", "00001", "00000001", "C2", "DORVEL SHIPPING CORPORATION",
                              "00000001", "0000000001B", "1002", "DELA CRUZ, JOSE MANALO"}));
    });
}

void TestFrmSearcher::outPatientListColumns()
{
    Fixture fx;
    inWindow<frmSearcher>(QStringLiteral("SearchOutPatient"), [&](frmSearcher &f) {
        // A single out-patient found opens the request window at once.
        expectWindow<frmOutRequest>();
        type(f.txtHospNo, QStringLiteral("00000004"));
        enter(f.txtHospNo);
        // Columns 7 and 8 of the list are not checked; the name, number, sex and birth columns
        // come before them and the account columns after.
        const QStringList cells = row(*f.grdPatient, 1);
        QCOMPARE(cells.mid(0, 7), (QStringList{"SANTOS", "ANA", "GARCIA", "00000004", "1", "F", "01/30/2001"}));
        // A patient who pays for himself: his own number and name as the account.
        QCOMPARE(cells.mid(9), (QStringList{"00000004", "SANTOS, ANA GARCIA", "3 SAMPAGUITA ST.", "MALANDAY",
                                            "QUEZON CITY"}));

        // Back in the search window once the request window has closed.
        f.activateWindow();
        // Waits until the search window is active again, so that the focus and typing that follow
        // reach it.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // As in focusedBoxSetsCodeAndDashes, focus goes elsewhere first so that the hospital box's
        // own focus handling runs again.
        f.cmdSearch->setFocus();
        // A new catch is set up for the second patient's single row, which opens the request
        // window again.
        expectWindow<frmOutRequest>();
        type(f.txtHospNo, QStringLiteral("00000005"));
        enter(f.txtHospNo);
        // For a patient with a company, grid columns 10 and 11 hold the company code and name
        // instead of his own number and name.
        QCOMPARE(row(*f.grdPatient, 1).mid(9, 2), (QStringList{"P19", "BRASK MARINE SERVICES"}));
    });
}

void TestFrmSearcher::apostropheReachesTheServerIntact()
{
    Fixture fx;
    expectGeneralSheet();
    inWindow<frmSearcher>(QStringLiteral("SearchRequest"), [&](frmSearcher &f) {
        // The typed quote must reach the SQL text doubled and still match the stored name, which
        // the grid shows with a single quote.
        type(f.txtLastName, QStringLiteral("o'b"));
        enter(f.txtLastName);
        QCOMPARE(f.grdPatient->TextMatrix(1, 1), QStringLiteral("O'BRIEN"));
    });
    // The filtered log is searched with contains, because it can hold more than one spQns_
    // statement.
    QVERIFY(fx.statements().filter(QStringLiteral("spQns_"))
                .contains(QStringLiteral("QUINSET..spQns_SearchRequestForResult '0','O''B','','-','-',''")));
}

void TestFrmSearcher::singleRowOpensAtOnceTwoRowsDoNot()
{
    Fixture fx;
    // The two added requests share the last name but differ in first name. "santos" lists both of
    // them, and "rob" narrows the list to one.
    addRequest(fx, QStringLiteral("00000004"), QStringLiteral("0000000004B"), QStringLiteral("00077"),
               QStringLiteral("SANTOS"), QStringLiteral("ANA"));
    addRequest(fx, QStringLiteral("00000010"), QStringLiteral("0000000011B"), QStringLiteral("00078"),
               QStringLiteral("SANTOS"), QStringLiteral("ROBERTO"));
    // Cleared so that, if it is still empty after the two-row search, that proves no request was
    // opened.
    Globals::FinalExaminerCode.clear();
    inWindow<frmSearcher>(QStringLiteral("SearchRequest"), [&](frmSearcher &f) {
        type(f.txtLastName, QStringLiteral("santos"));
        enter(f.txtLastName);
        QCOMPARE(f.lblNumber->text(), QStringLiteral("2"));
        QCOMPARE(Globals::FinalExaminerCode, QString());

        // Narrowed by the first name to one request, which opens by itself.
        expectGeneralSheet();
        type(f.txtFirstName, QStringLiteral("rob"));
        enter(f.txtFirstName);
        QCOMPARE(f.lblNumber->text(), QStringLiteral("1"));
        // Opening the one request sets both examiner globals; the code is the doctor given in
        // addRequest.
        QCOMPARE(Globals::FinalExaminerCode, QStringLiteral("1001"));
        QCOMPARE(Globals::FinalExaminerName, QStringLiteral("SANTOS, MARIA ELENA REYES"));
    });

    // In the posting mode the open asks first whether the visit is charged
    // (the request above charged one).
    fx.clearStatements();
    fx.answer(platform::vbOK);
    fx.answer(platform::vbNo);
    inWindow<frmSearcher>(QStringLiteral("SearchPatient"), [&](frmSearcher &f) {
        type(f.txtHospNo, QStringLiteral("00000004"));
        enter(f.txtHospNo);
    });
    // The charge check is sent with the found patient's ID number, not with the hospital number
    // that was searched.
    QCOMPARE(fx.statements().filter(QStringLiteral("spQns_")),
             (QStringList{"QUINSET..spQns_SearchPatient_New '0','-','','00000004','-', 'O', '0'",
                          "Quinset..spQns_CheckIFCharge '0000000004B'"}));
    // The two message texts pair with the two queued answers, in the same order.
    QCOMPARE(fx.messageTexts(), (QStringList{"Package PRE-EMPLOYMENT BASIC (MALE) was already charged to this patient.",
                                             "Do you want to edit information?"}));
}

void TestFrmSearcher::taiwanRequestOpensTheTaiwanSheet()
{
    Fixture fx;
    Globals::FinalExaminerCode.clear();
    QStringList handed;
    QDate examined;
    // The sheet is caught before the search. Its boxes are copied before Cancel is clicked, so the
    // values are the ones the sheet received.
    testsupport::inModal<frmPETaiwan>([&](frmPETaiwan &sheet) {
        handed = QStringList{sheet.txtSname->text(), sheet.txtFname->text(), sheet.txtMname->text(),
                             sheet.txtContNo->text(), sheet.txtHospNo->text(), sheet.txtIDNum->text(),
                             sheet.txtTransNo->text(), sheet.txtSex->text()};
        examined = sheet.dtExamDate->Value().date();
        sheet.cmdCancel->click();
    });
    inWindow<frmSearcher>(QStringLiteral("Taiwan"), [&](frmSearcher &f) {
        type(f.txtHospNo, QStringLiteral("00000001"));
        enter(f.txtHospNo);
    });
    // The request's identity, a new entry dated today, and the applicant's sex read by the sheet itself.
    QCOMPARE(handed, (QStringList{"DELA CRUZ", "JUAN", "SANTOS", "00001", "00000001", "0000000001B", "00000001", "MALE"}));
    // A new entry is dated with the day the test runs.
    QCOMPARE(examined, QDate::currentDate());
    QCOMPARE(Globals::FinalExaminerCode, QStringLiteral("1002"));
    // The Taiwan statement is only checked to be present, because the common request search is
    // sent before it.
    QVERIFY(fx.statements().contains(QStringLiteral("QUINSET..spQns_SearchTaiwanRequest '00000001'")));
}

void TestFrmSearcher::nothingFoundEmptiesTheList_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("patients") << "SearchPatient";
    QTest::newRow("requests") << "SearchRequest";
    QTest::newRow("out-patients") << "SearchOutPatient";
}

void TestFrmSearcher::nothingFoundEmptiesTheList()
{
    QFETCH(QString, mode);
    Fixture fx;
    inWindow<frmSearcher>(mode, [&](frmSearcher &f) {
        // An Enter with an empty last name lists more than one data row, so the later shrink to
        // two rows shows a real reset.
        enter(f.txtLastName);
        QVERIFY(f.grdPatient->Rows() > 2);

        type(f.txtLastName, QStringLiteral("zzz"));
        enter(f.txtLastName);
        // With nothing found, the grid is reset to a header and one empty row of four data
        // columns, and lblNumber still reads "1".
        QCOMPARE(f.grdPatient->Rows(), 2);
        QCOMPARE(f.grdPatient->Cols(), 5);
        // The header texts carry trailing spaces, and the compare includes them.
        QCOMPARE(f.grdPatient->TextMatrix(0, 1), QStringLiteral("Lastname                             "));
        QCOMPARE(f.grdPatient->TextMatrix(0, 4), QStringLiteral("Control No.      "));
        QCOMPARE(row(*f.grdPatient, 1), (QStringList{"", "", "", ""}));
        QCOMPARE(f.lblNumber->text(), QStringLiteral("1"));

        // The empty row opens nothing.
        fx.clearStatements();
        f.grdPatient->setFocus();
        // Both an Enter and a double click on the empty row are tried, and neither may send a
        // statement.
        enter(f.grdPatient);
        emit f.grdPatient->DblClick();
        QVERIFY(fx.statements().isEmpty());
    });
    // No message either, so an empty result is not reported as an error.
    QVERIFY(fx.messages.isEmpty());
}

void TestFrmSearcher::companySearchPerMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("count");
    // count is lblNumber after choosing company C2. Posting, request and out-patient modes each
    // send their own company statement; consultation, Taiwan and Selvan send none and show "1".
    QTest::newRow("patients") << "SearchPatient" << "QUINSET..spQns_SearchByCompany ('C2')" << "8";
    QTest::newRow("requests") << "SearchRequest" << "QUINSET..spQns_SearchRequest ('3','','','','','C2')" << "1";
    QTest::newRow("out-patients") << "SearchOutPatient" << "QUINSET..spQns_SearchOutPatient ('2','','','','C2')"
                                  << "6";
    QTest::newRow("consultation") << "SearchOutConsultation" << "" << "1";
    QTest::newRow("taiwan") << "Taiwan" << "" << "1";
    QTest::newRow("selvan") << "Selvan" << "" << "1";
}

void TestFrmSearcher::companySearchPerMode()
{
    QFETCH(QString, mode);
    QFETCH(QString, statement);
    QFETCH(QString, count);
    Fixture fx;
    Globals::FinalExaminerCode.clear();
    inWindow<frmSearcher>(mode, [&](frmSearcher &f) {
        // The label's Click signal is emitted directly to open the company panel.
        emit f.lblGo->Click();
        QVERIFY(f.pctCompany->isVisible());
        f.grdCompany->setFocus();
        // Pressing D on the list jumps to the first company whose name starts with D, whose code
        // must be C2.
        QTest::keyClick(f.grdCompany, Qt::Key_D);
        QCOMPARE(f.grdCompany->TextMatrix(f.grdCompany->Row(), 2), QStringLiteral("C2"));
        // Cleared after the jump, so the compare below sees only what the double click sends.
        fx.clearStatements();
        emit f.grdCompany->DblClick();
        QCOMPARE(f.lblNumber->text(), count);
    });
    // An empty statement in the data row means the log must stay empty.
    QCOMPARE(fx.statements(), statement.isEmpty() ? QStringList() : QStringList{statement});
    // A company search that finds one row never opens it by itself.
    QCOMPARE(Globals::FinalExaminerCode, QString());
}

void TestFrmSearcher::companyPanelSetsDashesKeepsFirstName()
{
    Fixture fx;
    inWindow<frmSearcher>(QStringLiteral("SearchPatient"), [&](frmSearcher &f) {
        type(f.txtFirstName, QStringLiteral("juan"));
        type(f.txtHospNo, QStringLiteral("123"));
        // Opening the panel dashes the last name and both numbers and resets SearchCode to "0".
        // The first name stays, shown in capitals.
        emit f.lblGo->Click();
        QCOMPARE(f.txtLastName->text(), QStringLiteral("-"));
        QCOMPARE(f.txtHospNo->text(), QStringLiteral("-"));
        QCOMPARE(f.txtControlNo->text(), QStringLiteral("-"));
        QCOMPARE(f.txtFirstName->text(), QStringLiteral("JUAN"));
        QCOMPARE(f.SearchCode, QStringLiteral("0"));
        // The back label hides the panel again.
        emit f.lblBack->Click();
        QVERIFY(!f.pctCompany->isVisible());
    });
}

void TestFrmSearcher::letterJumpsToFirstCompany_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("company");
    // Each letter selects the first company whose name starts with it. A digit, or a letter that
    // starts no company name, leaves row 1, the first company, selected.
    QTest::newRow("S") << int(Qt::Key_S) << "SELVAN MANUFACTURING INC.";
    QTest::newRow("P") << int(Qt::Key_P) << "PERSONAL ACCOUNT";
    QTest::newRow("T") << int(Qt::Key_T) << "TORVEL ELECTRONICS PHILIPPINES";
    QTest::newRow("5 does nothing") << int(Qt::Key_5) << "BRASK MARINE SERVICES";
    QTest::newRow("no company with Z") << int(Qt::Key_Z) << "BRASK MARINE SERVICES";
}

void TestFrmSearcher::letterJumpsToFirstCompany()
{
    QFETCH(int, key);
    QFETCH(QString, company);
    Fixture fx;
    inWindow<frmSearcher>(QStringLiteral("SearchPatient"), [&](frmSearcher &f) {
        emit f.lblGo->Click();
        f.grdCompany->setFocus();
        QTest::keyClick(f.grdCompany, Qt::Key(key));
        QCOMPARE(f.grdCompany->TextMatrix(f.grdCompany->Row(), 1), company);
        // After a jump away from row 1, the selection is extended to the last column.
        if (f.grdCompany->Row() > 1) {
            QCOMPARE(f.grdCompany->ColSel(), f.grdCompany->Cols() - 1);
        }
        // On the header row a letter does nothing.
        f.grdCompany->setRow(0);
        QTest::keyClick(f.grdCompany, Qt::Key_D);
        QCOMPARE(f.grdCompany->Row(), 0);
    });
}

void TestFrmSearcher::arrowsMoveToTheList()
{
    Fixture fx;
    inWindow<frmSearcher>(QStringLiteral("SearchRequest"), [&](frmSearcher &f) {
        focus(f.txtLastName);
        // Both Down and Up move focus from the last name box to the result list; QTRY_VERIFY waits
        // for the change.
        QTest::keyClick(f.txtLastName, Qt::Key_Down);
        QTRY_VERIFY(f.grdPatient->hasFocus());
        // Focus goes back to the box before the second key, so that check cannot pass on the focus
        // left by the first key.
        focus(f.txtLastName);
        QTest::keyClick(f.txtLastName, Qt::Key_Up);
        QTRY_VERIFY(f.grdPatient->hasFocus());
    });
}

void TestFrmSearcher::databaseErrorIsReportedAndWindowStaysUsable()
{
    Fixture fx;
    inWindow<frmSearcher>(QStringLiteral("SearchRequest"), [&](frmSearcher &f) {
        // The current user's connection is swapped for one whose every statement throws.
        Globals::CurrentUser->adopt(std::make_shared<Unreachable>(), QStringLiteral("ADMIN"), QString());
        type(f.txtLastName, QStringLiteral("dela"));
        enter(f.txtLastName);
        QCOMPARE(fx.messageTexts(), QStringList{"The server is unreachable."});
        // The message must carry the critical icon.
        QCOMPARE(fx.messages.first().icon, int(platform::vbCritical));
        // The deleter does nothing, so the shared_ptr never deletes the Fixture's recorder, which
        // the Fixture still holds.
        Globals::CurrentUser->adopt(std::shared_ptr<db::Connection>(&fx.recorder(), [](db::Connection *) {}),
                                    QStringLiteral("ADMIN"), QString());
        expectGeneralSheet();
        // The same Enter again, now against the working connection, must search normally, so the
        // failure left the window usable.
        enter(f.txtLastName);
        QCOMPARE(f.grdPatient->TextMatrix(1, 1), QStringLiteral("DELA CRUZ"));
    });
}

void TestFrmSearcher::chosenRowFillsTheWindowOfTheMode_data()
{
    // Computed once when the rows are built; the Selvan sheet's exam date must equal it.
    const QString today = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("values");

    // fields and values pair up by position. shown reads each one as text, as a chosen option
    // index or as a date.
    QTest::newRow("selvan request")
        << "Selvan" << "txtControlNo" << "00002" << "frmPESelvan"
        << QStringList{"txtSname", "txtFname", "txtMname", "txtContNo", "txtHospNo", "txtIDNum", "txtTransNo",
                       "dtExamDate"}
        << QStringList{"O'BRIEN", "MARY ANNE", "REYES", "00002", "00000002", "0000000002B", "00000002", today};
    QTest::newRow("out-patient request")
        << "SearchOutPatient" << "txtHospNo" << "00000005" << "frmOutRequest"
        << QStringList{"txtSname", "txtFname", "txtMname", "txtHospNo"}
        << QStringList{"NUÑEZ", "RICARDO", "LIM", "00000005"};
    // His list row says civil status "3" (separated), the third option.
    QTest::newRow("consultation, company plan")
        << "SearchOutConsultation" << "txtHospNo" << "00000005" << "frmOutConsultation"
        << QStringList{"txtSname", "txtFname", "txtMname", "txtHospNo", "optStatus", "optSex", "txtBirth",
                       "txtStreet", "txtBarangay", "optPlan", "txtCompCode", "txtCompany"}
        << QStringList{"NUÑEZ", "RICARDO", "LIM", "00000005", "2", "0", "05/09/1969", "101 DEL PILAR ST.",
                       "SAN ISIDRO", "1", "P19", "BRASK MARINE SERVICES"};
    // A patient billed to his own account gets plan option 0, and the company code and name stay
    // empty.
    QTest::newRow("consultation, own account is the personal plan")
        << "SearchOutConsultation" << "txtHospNo" << "00000004" << "frmOutConsultation"
        << QStringList{"txtSname", "txtHospNo", "optStatus", "optSex", "txtBirth", "txtStreet", "txtBarangay",
                       "txtTown", "optPlan", "txtCompCode", "txtCompany"}
        << QStringList{"SANTOS", "00000004", "0", "1", "01/30/2001", "3 SAMPAGUITA ST.", "MALANDAY", "QUEZON CITY",
                       "0", "", ""};
}

void TestFrmSearcher::chosenRowFillsTheWindowOfTheMode()
{
    QFETCH(QString, mode);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, window);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, values);
    Fixture fx;
    QStringList seen;
    QStringList listed;
    // The mode is given through this global because the window is opened with showModal below,
    // which takes no mode.
    Globals::SearchModeKey = mode;
    // The catch is set up before showModal, which returns only after the body closes the search
    // window; the list row is read before that close.
    testsupport::inModal<frmSearcher>([&](frmSearcher &f) {
        // Watched from inside, so that the search window itself is not taken for it.
        testsupport::inModal<platform::Form>([&](platform::Form &w) {
            // objectName identifies which window opened, so the routing by mode is checked along
            // with the fields.
            QCOMPARE(w.objectName(), window);
            for (const QString &field : fields)
                seen << shown(&w, field);
            w.close();
        });
        auto *target = testsupport::control<QLineEdit>(&f, qPrintable(box));
        type(target, typed);
        enter(target);
        // The list stays as it was when the window closes.
        QCOMPARE(f.lblNumber->text(), QStringLiteral("1"));
        listed = row(*f.grdPatient, 1);
        f.close();
    });
    // showModal starts the run, and the compares of seen and listed happen only after it returns.
    platform::Forms::instance<frmSearcher>().showModal();
    testsupport::settle();
    QCOMPARE(seen, values);
    // The list's first cell and the first field value must be the same last name, which ties the
    // opened window to the listed row.
    QVERIFY(!listed.isEmpty() && listed.first() == values.first());
}

void TestFrmSearcher::newRecordOpensDataEntry()
{
    Fixture fx;
    bool empty = false;
    // Caught before the click. empty records whether both name boxes were blank and Save was
    // disabled at the moment the window opened.
    testsupport::inModal<frmDataEntry>([&](frmDataEntry &w) {
        empty = w.txtSname->text().isEmpty() && w.txtFname->text().isEmpty() && !w.cmdSave->isEnabled();
        w.close();
    });
    inWindow<frmSearcher>(QStringLiteral("SearchPatient"), [&](frmSearcher &f) {
        // Hidden as delivered; a click still opens the empty data entry.
        QVERIFY(!f.cmdNew->isVisible());
        f.cmdNew->click();
    });
    QVERIFY(empty);
    // Opening the data entry raises no message.
    QVERIFY(fx.messages.isEmpty());
}

// Alt with a letter that no button has types nothing into the boxes that
// turn typing into capitals; the window's access keys still press their buttons.
void TestFrmSearcher::altWithALetterTypesNothing()
{
    Fixture fx;
    QStringList seen;
    int searches = 0;
    inWindow<frmSearcher>(QStringLiteral("SearchPatient"), [&](frmSearcher &f) {
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // The hospital box gets a dash and the last name box "qz". Since 'q' is also one of the
        // Alt letters, an Alt letter that typed would show up as an extra character.
        for (QLineEdit *box : {f.txtHospNo, f.txtLastName}) {
            focus(box);
            QTest::keyClicks(box, box == f.txtLastName ? QStringLiteral("qz") : QStringLiteral("-"));
            // The cursor moves to the end with no selection, so a typed letter would be appended
            // instead of replacing a selection.
            box->end(false);
            const QString before = box->text();
            // Each event carries the letter as text along with the Alt modifier, and the box must
            // ignore that text.
            for (const char letter : {'x', 'k', 'q'})
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key(QChar(letter).toUpper().unicode()), QString(QChar(letter)),
                                    Qt::AltModifier);
            seen << before + QStringLiteral(" -> ") + box->text();
        }
        // The spy is set up before Alt+S, the key that must press the search button.
        QSignalSpy clicked(f.cmdSearch, &QPushButton::clicked);
        QTest::keyClick(f.txtLastName, Qt::Key_S, Qt::AltModifier);
        // An access key clicks its button as the mouse would, a moment later.
        QVERIFY(clicked.count() > 0 || clicked.wait(2000));
        // The count is kept so that the compare after the window closes can require exactly one
        // click.
        searches = int(clicked.count());
    });
    // "qz" typed without Alt came back as "QZ", so the box capitalised plain typing while ignoring
    // every Alt letter.
    QCOMPARE(seen, (QStringList{"- -> -", "QZ -> QZ"}));
    QCOMPARE(searches, 1);
}

// The moc file is included after this because TestFrmSearcher, which uses Q_OBJECT, is declared in
// this .cpp.
VELMORA_TEST_MAIN(TestFrmSearcher)
#include "tst_frmsearcher.moc"
