/*
 * Tests the hand over from the search windows to the general physical examination sheet. A request
 * chosen in frmSearcher must fill the sheet's identity boxes and exam date and set the final
 * examiner globals. A saved result double-clicked in frmSearchResult must open in the sheet, after
 * which the results are listed again. Each test uses inModal to read the sheet's boxes and close
 * it while the search window is driven.
 */
#include "tst_search_support.h"

#include "controls/DatePicker.h"
#include "controls/Form.h"
#include "exam/general/frmPhysicalExamination.h"
#include "exam/general/frmResultEntry.h"
#include "globals/Globals.h"
#include "search/frmSearchResult.h"
#include "search/frmSearcher.h"
#include "support/Fixture.h"
#include "support/Windows.h"

#include <QLineEdit>

using searchtest::inWindow;
using testsupport::enter;
using testsupport::Fixture;
using testsupport::type;

namespace {

// A saved general result of the first sample visit.
void saveResult(Fixture &fx)
{
    // Inserted into the fixture's database before the window opens, so the patient's result list
    // finds this row.
    fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetPhysicalExam (IDNum, HospNum, ControlNum, LastName, FirstName,"
                            " MiddleName, Height, MedicalExaminer, Examdate, Type)"
                            " VALUES ('0000000001B', '00000001', '00001', 'DELA CRUZ', 'JUAN', 'SANTOS', '170',"
                            " '1002', '2024-05-06', 'P')"));
}

} // namespace

class TestGeneralHandOver : public QObject
{
    Q_OBJECT
private slots:
    void requestFillsTheGeneralSheet();
    void savedResultOpensInTheSheetThenListsAgain();
};

void TestGeneralHandOver::requestFillsTheGeneralSheet()
{
    Fixture fx;
    // One second of slack on each side lets the exam date, taken from the clock, be checked
    // against the test's own time.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QStringList identity;
    QDateTime examDate;
    testsupport::inModal<frmPhysicalExamination>([&](frmPhysicalExamination &sheet) {
        identity = QStringList{sheet.txtSname->text(), sheet.txtFname->text(),   sheet.txtMname->text(),
                               sheet.txtContNo->text(), sheet.txtHospNo->text(), sheet.txtIDNum->text(),
                               sheet.txtCode->text(),   sheet.txtCompany->text(), sheet.txtTransNo->text()};
        examDate = sheet.dtExamDate->Value();
        sheet.close();
    });
    inWindow<frmSearcher>(QStringLiteral("SearchRequest"), [&](frmSearcher &f) {
        type(f.txtControlNo, QStringLiteral("00002"));
        fx.clearStatements();
        // Enter on the control number opens the sheet for the chosen request.
        enter(f.txtControlNo);
        // The search window is as it was: the same list, no new search.
        QCOMPARE(f.grdPatient->TextMatrix(1, 1), QStringLiteral("O'BRIEN"));
        // Only one statement runs after Enter, and the window keeps its patient list.
        QCOMPARE(fx.statements().size(), 1);
    });

    QCOMPARE(identity, (QStringList{"O'BRIEN", "MARY ANNE", "REYES", "00002", "00000002", "0000000002B", "M9",
                                    "TORVEL ELECTRONICS PHILIPPINES", "00000002"}));
    QVERIFY(examDate >= before && examDate <= QDateTime::currentDateTime().addSecs(1));
    // The final examiner globals come from the request row: code 1012 with that examiner's name.
    QCOMPARE(Globals::FinalExaminerCode, QStringLiteral("1012"));
    QCOMPARE(Globals::FinalExaminerName, QStringLiteral("IBAÑEZ, ROSARIO VALDEZ"));
}

void TestGeneralHandOver::savedResultOpensInTheSheetThenListsAgain()
{
    Fixture fx;
    saveResult(fx);
    QStringList opened;
    testsupport::inModal<frmPhysicalExamination>([&](frmPhysicalExamination &sheet) {
        opened = QStringList{sheet.txtIDNum->text(), sheet.txtHt->text(), sheet.txtCode->text(),
                             sheet.txtCompany->text()};
        sheet.close();
    });
    inWindow<frmSearchResult>(QStringLiteral("SearchResult"), [&](frmSearchResult &f) {
        testsupport::typeAndEnter(f.txtHospNo, QStringLiteral("00000001"));
        emit f.grdPatient->Click();
        QCOMPARE(f.grdResults->TextMatrix(1, 1), QStringLiteral("0000000001B"));
        QCOMPARE(f.grdResults->TextMatrix(1, 6), QStringLiteral("C2"));
        fx.clearStatements();
        emit f.grdResults->DblClick();
        // The double click first views the saved result with spQns_ViewResult and ends by listing
        // the results again with code 4.
        QCOMPARE(fx.statements().value(0), QStringLiteral("QUINSET..spQns_ViewResult '0','0000000001B'"));
        QCOMPARE(fx.statements().last(), QStringLiteral("QUINSET..spQns_SearchResult ('4','','','00000001','','')"));
        QCOMPARE(f.grdResults->TextMatrix(1, 1), QStringLiteral("0000000001B"));
    });
    // The sheet shows the company name for code C2 beside the saved height and ID number.
    QCOMPARE(opened, (QStringList{"0000000001B", "170", "C2", "DORVEL SHIPPING CORPORATION"}));
}

VELMORA_TEST_MAIN(TestGeneralHandOver)
#include "tst_generalhandover.moc"
