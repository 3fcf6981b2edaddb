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

using testsupport::Fixture;

namespace {

void type(QLineEdit *box, const QString &text)
{
    box->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClicks(box, text);
}

// A saved general result of the first sample visit.
void saveResult(Fixture &fx)
{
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
    Globals::SearchModeKey = QStringLiteral("SearchRequest");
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
    testsupport::inModal<frmSearcher>([&](frmSearcher &f) {
        type(f.txtControlNo, QStringLiteral("00002"));
        fx.clearStatements();
        QTest::keyClick(f.txtControlNo, Qt::Key_Return);
        // The search window is as it was: the same list, no new search.
        QCOMPARE(f.grdPatient->TextMatrix(1, 1), QStringLiteral("O'BRIEN"));
        QCOMPARE(fx.statements().size(), 1);
        f.close();
    });
    platform::Forms::instance<frmSearcher>().showModal();
    testsupport::settle();

    QCOMPARE(identity, (QStringList{"O'BRIEN", "MARY ANNE", "REYES", "00002", "00000002", "0000000002B", "M9",
                                    "TORVEL ELECTRONICS PHILIPPINES", "00000002"}));
    QVERIFY(examDate >= before && examDate <= QDateTime::currentDateTime().addSecs(1));
    QCOMPARE(Globals::FinalExaminerCode, QStringLiteral("1012"));
    QCOMPARE(Globals::FinalExaminerName, QStringLiteral("IBAÑEZ, ROSARIO VALDEZ"));
}

void TestGeneralHandOver::savedResultOpensInTheSheetThenListsAgain()
{
    Fixture fx;
    saveResult(fx);
    Globals::SearchModeKey = QStringLiteral("SearchResult");
    QStringList opened;
    testsupport::inModal<frmPhysicalExamination>([&](frmPhysicalExamination &sheet) {
        opened = QStringList{sheet.txtIDNum->text(), sheet.txtHt->text(), sheet.txtCode->text(),
                             sheet.txtCompany->text()};
        sheet.close();
    });
    testsupport::inModal<frmSearchResult>([&](frmSearchResult &f) {
        type(f.txtHospNo, QStringLiteral("00000001"));
        QTest::keyClick(f.txtHospNo, Qt::Key_Return);
        emit f.grdPatient->Click();
        QCOMPARE(f.grdResults->TextMatrix(1, 1), QStringLiteral("0000000001B"));
        QCOMPARE(f.grdResults->TextMatrix(1, 6), QStringLiteral("C2"));
        fx.clearStatements();
        emit f.grdResults->DblClick();
        QCOMPARE(fx.statements().value(0), QStringLiteral("QUINSET..spQns_ViewResult '0','0000000001B'"));
        QCOMPARE(fx.statements().last(), QStringLiteral("QUINSET..spQns_SearchResult ('4','','','00000001','','')"));
        QCOMPARE(f.grdResults->TextMatrix(1, 1), QStringLiteral("0000000001B"));
        f.close();
    });
    platform::Forms::instance<frmSearchResult>().showModal();
    testsupport::settle();
    QCOMPARE(opened, (QStringList{"0000000001B", "170", "C2", "DORVEL SHIPPING CORPORATION"}));
}

VELMORA_TEST_MAIN(TestGeneralHandOver)
#include "tst_generalhandover.moc"
