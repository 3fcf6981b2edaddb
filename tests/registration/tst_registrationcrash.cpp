#include "RegistrationDesk.h"

#include "controls/MaskedBox.h"
#include "controls/MsgBox.h"
#include "login/clsCurrentUser.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QThread>

using testsupport::Fixture;

namespace {

const char *const kFolderVariable = "VELMORA_REGISTRATION_CRASH_FOLDER";

// One new patient through the registration window, as the clerk saves it.
bool registerOnePatient(int n)
{
    auto &f = registrationtest::prepareRegistration(QStringLiteral("NEW"), QStringLiteral("NEW"));
    f.load();
    f.txtLastName->setText(QStringLiteral("CRASH"));
    f.txtFirstName->setText(QStringLiteral("TEST %1").arg(n));
    f.txtZipcode->setText(QStringLiteral("1000"));
    f.txtBirthDate->setText(QStringLiteral("01/02/1980"));
    f.txtPackageCode->setText(QStringLiteral("03"));
    const bool saved = f.ValidateData() && f.SaveData();
    platform::Forms::unloadAll();
    return saved;
}

} // namespace

// A workstation killed at random moments while it saves registrations:
// every save is found whole or not at all, and no number is issued twice.
class TestRegistrationCrash : public QObject
{
    Q_OBJECT
private slots:
    void savingWorkstationKilledAtRandom();
    void saveLoopChild();
};

void TestRegistrationCrash::saveLoopChild()
{
    const QString folder = qEnvironmentVariable(kFolderVariable);
    if (folder.isEmpty())
        QSKIP("run by savingWorkstationKilledAtRandom as the workstation it kills");
    auto server = std::make_shared<server::EmbeddedServer>(folder);
    Globals::CurrentUser = new login::clsCurrentUser;
    Globals::CurrentUser->adopt(server, QStringLiteral("CRASH"), QStringLiteral("CRASH TEST"));
    platform::setMessageBoxResponder([](const platform::MessageBoxCall &call) { return platform::defaultAnswer(call); });
    for (int n = 1;; ++n)
        QVERIFY(registerOnePatient(n));
}

void TestRegistrationCrash::savingWorkstationKilledAtRandom()
{
    Fixture fx;
    const int kills = qEnvironmentVariableIntValue("VELMORA_REGISTRATION_CRASH_KILLS") > 0
                          ? qEnvironmentVariableIntValue("VELMORA_REGISTRATION_CRASH_KILLS")
                          : 20;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kFolderVariable), fx.folder());
    int killedWhileSaving = 0;
    for (int kill = 0; kill < kills; ++kill) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("tst_registrationcrash"), QStringLiteral("saveLoopChild")});
        QVERIFY(child.waitForStarted());
        QThread::msleep(300 + QRandomGenerator::global()->bounded(600));
        QVERIFY2(child.state() == QProcess::Running, child.readAllStandardOutput().constData());
        ++killedWhileSaving;
        child.kill();  // SIGKILL
        child.waitForFinished();

        // The database as the next workstation finds it.
        server::EmbeddedServer after(fx.folder());
        QCOMPARE(after.query(QStringLiteral("PRAGMA integrity_check")).field(0).toString(), QStringLiteral("ok"));
        QCOMPARE(after.query(QStringLiteral("SELECT count(*) FROM Patient_Data.tbMaster m WHERE m.LastName = 'CRASH' "
                                            "AND NOT EXISTS (SELECT 1 FROM Patient_Data.tbOutpatient o "
                                            "WHERE o.IDNum = m.LastIDNum AND o.HospNum = m.HospNum)"))
                     .field(0).toInt(),
                 0);
        QCOMPARE(after.query(QStringLiteral("SELECT count(*) FROM Patient_Data.tbOutpatient o WHERE NOT EXISTS "
                                            "(SELECT 1 FROM Patient_Data.tbMaster m WHERE m.HospNum = o.HospNum)"))
                     .field(0).toInt(),
                 0);
        // Every number saved lies within what the counters have issued, so the next draw is a new one.
        QVERIFY(after.query(QStringLiteral("SELECT coalesce(max(CAST(HospNum AS INTEGER)), 0) <= (SELECT LastNumber "
                                           "FROM Patient_Data.tbNumberCounter WHERE Name = 'HospNum') "
                                           "FROM Patient_Data.tbMaster WHERE LastName = 'CRASH'"))
                    .field(0).toBool());
        QVERIFY(after.query(QStringLiteral("SELECT coalesce(max(CAST(substr(IDNum, 1, 10) AS INTEGER)), 0) <= "
                                           "(SELECT LastNumber FROM Patient_Data.tbNumberCounter WHERE Name = 'OPDNum') "
                                           "FROM Patient_Data.tbOutpatient WHERE UserID = 'CRASH'"))
                    .field(0).toBool());
    }
    const db::Recordset saved = fx.query(QStringLiteral("SELECT count(*) FROM Patient_Data.tbMaster WHERE LastName = 'CRASH'"));
    qInfo("%d kills, %d registrations saved whole", killedWhileSaving, saved.field(0).toInt());
    QVERIFY(saved.field(0).toInt() > 0);
}

VELMORA_TEST_MAIN(TestRegistrationCrash)
#include "tst_registrationcrash.moc"
