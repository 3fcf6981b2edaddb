#include "RegistrationDesk.h"

#include "controls/MaskedBox.h"
#include "controls/MsgBox.h"
#include "login/clsCurrentUser.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>

using testsupport::Fixture;

namespace {

const char *const kFolderVariable = "VELMORA_REGISTRATION_CRASH_FOLDER";

// The child's connection: tells the parent every number the server issues
// to it, before the save that uses it, so a number issued twice shows even
// when the kill came before either save.
class DrawReporter : public db::Connection
{
public:
    explicit DrawReporter(std::shared_ptr<db::Connection> inner) : m_inner(std::move(inner)) {}
    db::Recordset execute(const QString &text) override { return m_inner->execute(text); }
    void beginTrans() override { m_inner->beginTrans(); }
    void commitTrans() override { m_inner->commitTrans(); }
    void rollbackTrans() override { m_inner->rollbackTrans(); }
    QString executeWithOutput(const QString &procedure, const QString &parameter, int size) override
    {
        const QString number = m_inner->executeWithOutput(procedure, parameter, size);
        std::printf("drew %s %s\n", qPrintable(parameter), qPrintable(number));
        std::fflush(stdout);
        return number;
    }

private:
    std::shared_ptr<db::Connection> m_inner;
};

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
// every save is found whole or not at all (a master record with its visit),
// and no number is issued twice: the numbers the server answered to every
// child are collected and must all differ. (The counters themselves move in
// their own committed draw before each save, so comparing them with the
// saved numbers could never fail.)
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
    auto server = std::make_shared<DrawReporter>(std::make_shared<server::EmbeddedServer>(folder));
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
    const quint32 seed = qEnvironmentVariableIsSet("VELMORA_REGISTRATION_CRASH_SEED")
                             ? qEnvironmentVariable("VELMORA_REGISTRATION_CRASH_SEED").toUInt()
                             : QRandomGenerator::global()->generate();
    qInfo("seed %u (VELMORA_REGISTRATION_CRASH_SEED replays the kill times)", seed);
    QRandomGenerator random(seed);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kFolderVariable), fx.folder());
    QMap<QString, int> drawn; // "@HospNum 00000051": how often the server issued it
    for (int kill = 0; kill < kills; ++kill) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("tst_registrationcrash"), QStringLiteral("saveLoopChild")});
        QVERIFY(child.waitForStarted());
        QThread::msleep(300 + random.bounded(600));
        // A save the child could not make (a number taken already) ends it.
        QVERIFY2(child.state() == QProcess::Running, child.readAllStandardOutput().constData());
        child.kill();  // SIGKILL
        child.waitForFinished();
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            if (line.startsWith("drew "))
                ++drawn[QString::fromLatin1(line.mid(5))];
        }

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
    }
    QStringList twice;
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it) {
        if (it.value() > 1)
            twice << it.key();
    }
    QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("issued more than once: ") + twice.join(QStringLiteral(", "))));
    // Every saved number was one the server issued to a child.
    const db::Recordset stored = fx.query(QStringLiteral("SELECT HospNum FROM Patient_Data.tbMaster WHERE LastName = 'CRASH'"));
    for (db::Recordset rows = stored; !rows.eof(); rows.moveNext())
        QVERIFY2(drawn.contains(QStringLiteral("@HospNum ") + rows.field(0).toString()), qPrintable(rows.field(0).toString()));
    qInfo("%d kills, %d registrations saved whole, %d numbers issued, none twice", kills, int(stored.recordCount()),
          int(drawn.size()));
    QVERIFY(stored.recordCount() > 0);
}

VELMORA_TEST_MAIN(TestRegistrationCrash)
#include "tst_registrationcrash.moc"
