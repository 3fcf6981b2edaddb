#include "app/frmVelmora.h"
#include "controls/DatePicker.h"
#include "controls/Form.h"
#include "exam/ExamSheet.h"
#include "exam/client/frmPESelvan.h"
#include "exam/overseas/frmPEOtherCountry.h"
#include "globals/Globals.h"
#include "search/frmSearchCompany.h"
#include "support/Fixture.h"
#include "support/Windows.h"

#include <QApplication>
#include <QLineEdit>

using platform::Forms;
using testsupport::Fixture;

namespace {

const QString StaleKey = QStringLiteral("0000000999B");

// A pending request of the fourth sample patient under the account.
void pendingRequest(Fixture &fx, const QString &account)
{
    fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum, LastName,"
                            " FirstName, MiddleName, AccountNum, DoctorID, RefNum, Status)"
                            " VALUES ('00000811', '00000004', '0000000811B', '00811', 'SANTOS', 'ANA', 'GARCIA', ?,"
                            " '1012', '00000811', '')"),
             {account});
}

QWidget *loadedWindow(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// What the chosen request put into the sheet and into the holder of its examiner.
struct Entry
{
    QString sheet;
    QStringList identity;
    QStringList examiner;
    QDateTime examDate;
};

} // namespace

class TestClientMenus : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void requestOpensAsANewEntry_data();
    void requestOpensAsANewEntry();
};

void TestClientMenus::cleanup()
{
    Forms::unloadAll();
    testsupport::settle();
}

void TestClientMenus::requestOpensAsANewEntry_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("account");  // of the pending request
    QTest::addColumn<QString>("lastName"); // searched before the choice, when not empty
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("holder");   // the window that keeps the examiner
    QTest::addColumn<bool>("datedNow");

    QTest::newRow("dorvel") << "mnuDorvel" << "C2" << "" << "frmPEDorvel" << "frmExamDorvel" << true;
    QTest::newRow("kvn, every client") << "mnuKVN" << "P19" << "san" << "frmPETorvelDoctors" << "frmPETorvelDoctors"
                                       << true;
    QTest::newRow("selvan") << "mnuSelvan" << "SELV" << "" << "frmPESelvan" << "frmExamSelvan" << false;
    QTest::newRow("brask") << "mnuBrask" << "P19" << "SANTOS" << "frmPEBrask" << "frmExamBrask" << true;
    // The Other Country sheet dates itself when it opens; the menu's "Other"
    // finds the agency's "OTHE" requests.
    QTest::newRow("other country") << "mnuOtherCountry" << "OTHE" << "" << "frmPEOtherCountry"
                                   << "frmExamOtherCountry" << true;
}

void TestClientMenus::requestOpensAsANewEntry()
{
    QFETCH(QString, command);
    QFETCH(QString, account);
    QFETCH(QString, lastName);
    QFETCH(QString, sheet);
    QFETCH(QString, holder);
    QFETCH(bool, datedNow);
    Fixture fx;
    pendingRequest(fx, account);
    // An earlier inquiry left these sheets pointing at a saved result.
    Forms::instance<frmPESelvan>().AdmissionNumber = StaleKey;
    Forms::instance<frmPEOtherCountry>().AdmissionNumber = StaleKey;

    frmVelmora main;
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    Entry entry;
    testsupport::inModal<exam::ExamSheet>([&](exam::ExamSheet &s) {
        entry.sheet = s.objectName();
        entry.identity = QStringList{s.txtSname->text(),  s.txtFname->text(),   s.txtMname->text(), s.txtContNo->text(),
                                     s.txtHospNo->text(), s.txtTransNo->text(), s.txtIDNum->text()};
        QWidget *keeper = loadedWindow(holder);
        QVERIFY(keeper);
        entry.examiner = QStringList{testsupport::control<QLineEdit>(keeper, "txtECode")->text(),
                                     testsupport::control<QLineEdit>(keeper, "txtExaminer")->text()};
        entry.examDate = s.dtExamDate->Value();
        s.close();
    });
    testsupport::inModal<frmSearchCompany>([&](frmSearchCompany &f) {
        if (!lastName.isEmpty()) {
            f.txtLastName->setFocus();
            QTest::keyClicks(f.txtLastName, lastName);
            QTest::keyClick(f.txtLastName, Qt::Key_Return);
        }
        int row = 1;
        while (row < f.grdPatient->Rows() - 1 && f.grdPatient->TextMatrix(row, 9) != QLatin1String("0000000811B"))
            ++row;
        f.grdPatient->setRow(row);
        // Enter in the list opens the row as a double-click does.
        if (lastName.isEmpty()) {
            emit f.grdPatient->DblClick();
        } else {
            f.grdPatient->setFocus();
            QTest::keyClick(f.grdPatient, Qt::Key_Return);
        }
        f.close();
    });
    // The client commands are hidden in the delivered menus; their handlers run as a click would.
    QVERIFY(QMetaObject::invokeMethod(&main, qPrintable(command + QStringLiteral("_Click"))));
    testsupport::settle();

    QCOMPARE(entry.sheet, sheet);
    QCOMPARE(entry.identity,
             (QStringList{"SANTOS", "ANA", "GARCIA", "00811", "00000004", "00000811", "0000000811B"}));
    QCOMPARE(entry.examiner, (QStringList{"1012", "IBAÑEZ, ROSARIO VALDEZ"}));
    if (datedNow)
        QVERIFY(entry.examDate >= before && entry.examDate <= QDateTime::currentDateTime().addSecs(1));
    // A new entry shows no saved result.
    QCOMPARE(fx.statements().filter(StaleKey), QStringList());
    QCOMPARE(Globals::ClientCompanyCode, QString());
}

VELMORA_TEST_MAIN(TestClientMenus)
#include "tst_clientmenus.moc"
