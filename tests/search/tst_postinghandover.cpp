/*
 * Drives the search window in posting mode with a hospital number and checks which posting window
 * receives the visit. A visit that is not yet charged opens package posting with the patient
 * filled in and shows no message. A charged visit shows a notice, then asks a Yes/No question, and
 * only Yes opens the editing window. Each test sets up its window handler with inModal before the
 * search, and queues the message box answers in the order the boxes appear.
 */
#include "tst_search_support.h"

#include "charges/frmPERegister.h"
#include "charges/frmPERegisterEditing.h"
#include "controls/Form.h"
#include "globals/Globals.h"
#include "search/frmSearcher.h"
#include "support/Fixture.h"
#include "support/Windows.h"

using testsupport::Fixture;

namespace {

// The patient fields of a posting window, in the order the search window writes them.
QStringList patientFields(PERegisterForm &w)
{
    // Status and sex are the checked index of their option groups, as text, and the control number
    // sits at index 3.
    return {w.txtSname->text(), w.txtFname->text(), w.txtMname->text(), w.txtControlNo->text(), w.txtHospNo->text(),
            QString::number(w.optStatus->checkedIndex()), QString::number(w.optSex->checkedIndex()),
            w.txtBirth->text(), w.txtWork->text(), w.txtSSS->text(), w.txtCode->text(), w.txtCompany->text(),
            w.txtAdmNo->text()};
}

// Opens the search window for posting and presses Enter on a hospital number.
void searchHospitalNumber(Fixture &fx, const QString &hospNum)
{
    searchtest::inWindow<frmSearcher>(QStringLiteral("SearchPatient"), [&](frmSearcher &f) {
        testsupport::type(f.txtHospNo, hospNum);
        // Cleared after typing and before Enter, so the statements kept are only those the Enter
        // handling sends.
        fx.clearStatements();
        testsupport::enter(f.txtHospNo);
    });
}

} // namespace

class TestPostingHandOver : public QObject
{
    Q_OBJECT
private slots:
    void uncheckedVisitOpensPackagePosting();
    void chargedVisitOffersEditing_data();
    void chargedVisitOffersEditing();
};

void TestPostingHandOver::uncheckedVisitOpensPackagePosting()
{
    Fixture fx;
    QStringList fields;
    testsupport::inModal<frmPERegister>([&](frmPERegister &w) {
        fields = patientFields(w);
        w.close();
    });
    searchHospitalNumber(fx, QStringLiteral("00000004"));
    // The control number is the window's own proposal for a visit without one.
    fields.removeAt(3);
    QCOMPARE(fields, (QStringList{"SANTOS", "ANA", "GARCIA", "00000004", "0", "1", "01/30/2001", "STUDENT", "", "", "",
                                  "0000000004B"}));
    // The visit is checked by its admission number, and the empty message list shows the charged
    // path was not taken.
    QVERIFY(fx.statements().contains(QStringLiteral("Quinset..spQns_CheckIFCharge '0000000004B'")));
    QVERIFY(fx.messages.isEmpty());
}

void TestPostingHandOver::chargedVisitOffersEditing_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes edits") << int(platform::vbYes);
    QTest::newRow("no opens nothing") << int(platform::vbNo);
}

void TestPostingHandOver::chargedVisitOffersEditing()
{
    QFETCH(int, answer);
    Fixture fx;
    // Two answers, used in order: OK for the notice that the package was charged, then the row's
    // answer to the question.
    fx.answer(platform::vbOK);
    fx.answer(answer);
    QStringList fields;
    if (answer == platform::vbYes) {
        testsupport::inModal<frmPERegisterEditing>([&](frmPERegisterEditing &w) {
            fields = patientFields(w);
            w.close();
        });
    }
    searchHospitalNumber(fx, QStringLiteral("00000001"));
    // The package description is read from the fixture's database, so the expected text follows
    // whatever that row holds.
    QCOMPARE(fx.messageTexts(), (QStringList{"Package " + fx.query("SELECT Description FROM BUILD_FILE.tbPackage WHERE PackageID = '04'").field(0).toString()
                                                 + " was already charged to this patient.",
                                             "Do you want to edit information?"}));
    QCOMPARE(fx.messages.at(1).title, QStringLiteral("Message"));
    QCOMPARE(fx.messages.at(1).icon, int(platform::vbInformation));
    QCOMPARE(fx.messages.at(1).buttons, int(platform::vbYesNo));
    if (answer == platform::vbYes)
        QCOMPARE(fields, (QStringList{"DELA CRUZ", "JUAN", "SANTOS", "00001", "00000001", "0", "0", "03/14/1985",
                                      "SEAMAN", "03-1234567-1", "C2", "DORVEL SHIPPING CORPORATION", "0000000001B"}));
    else
        QVERIFY(!platform::Forms::exists<frmPERegisterEditing>());
}

VELMORA_TEST_MAIN(TestPostingHandOver)
#include "tst_postinghandover.moc"
