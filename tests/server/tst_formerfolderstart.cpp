/*
 * Starts several copies of this test executable at once as separate processes, each opening a
 * folder laid out as one file per database. Each copy must end with every database moved and all
 * rows readable. A second test kills one start at a random moment during the move. The former
 * files must then still read as before, and a later start must complete the move. A child process
 * receives its folder through VELMORA_FORMER_FOLDER and runs only openFolderChild. Round counts,
 * process counts, kill counts and the seed come from environment variables.
 */
#include "db/Error.h"
#include "server/EmbeddedServer.h"
#include "support/Fixture.h"
#include "support/FormerFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <vector>

namespace {

// Set only for the child processes. In a normal run it is empty, and openFolderChild skips.
const char *const kFolderVariable = "VELMORA_FORMER_FOLDER";

// A workstation starting on folder: the test executable run as openFolderChild.
std::unique_ptr<QProcess> startWorkstation(const QString &folder)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kFolderVariable), folder);
    process->setProcessEnvironment(environment);
    // Reruns this executable with the test name and the slot name as arguments, so the child runs
    // openFolderChild alone.
    process->start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("tst_formerfolderstart"), QStringLiteral("openFolderChild")});
    return process;
}

// Unset, zero or negative values fall back to the default, so a value of 0 cannot turn a test off.
int envOr(const char *name, int fallback)
{
    const int value = qEnvironmentVariableIntValue(name);
    return value > 0 ? value : fallback;
}

} // namespace

// Workstations started at once on a folder the former version made (one file
// per database), as real processes: each one opens the moved file, and one
// killed in the middle of the move leaves the former files as they were.
class TestFormerFolderStart : public QObject
{
    Q_OBJECT
private slots:
    void openFolderChild();
    void workstationsStartingTogetherAllOpenTheMovedFile();
    void killedDuringTheMoveLeavesTheFormerFilesUsable();
};

void TestFormerFolderStart::openFolderChild()
{
    const QString folder = qEnvironmentVariable(kFolderVariable);
    if (folder.isEmpty())
        QSKIP("run as a starting workstation by the tests below");
    try {
        server::EmbeddedServer workstation(folder);
        const int patients = workstation.query(QStringLiteral("SELECT count(*) FROM Patient_Data..tbMaster")).field(0).toInt();
        std::printf("opened %d\n", patients);
        std::fflush(stdout);
    } catch (const db::Error &e) {
        QFAIL(qPrintable(e.description()));
    }
}

void TestFormerFolderStart::workstationsStartingTogetherAllOpenTheMovedFile()
{
    const int rounds = envOr("VELMORA_FORMER_ROUNDS", 20);
    const int workstations = envOr("VELMORA_FORMER_WORKSTATIONS", 4);
    int failed = 0;
    for (int round = 1; round <= rounds; ++round) {
        QTemporaryDir dir;
        testsupport::writeFormerFolder(dir.path());
        // Counts taken from the former files before any start. Every start afterwards must arrive
        // at the same text.
        const QString expected = testsupport::formerFolderCounts(dir.path(), true);
        std::vector<std::unique_ptr<QProcess>> started;
        for (int i = 0; i < workstations; ++i)
            started.push_back(startWorkstation(dir.path()));
        for (auto &process : started) {
            QVERIFY(process->waitForFinished(60000));
            const QByteArray out = process->readAllStandardOutput();
            // A start counts as failed if it crashed, exited non-zero, or did not report the 50
            // sample patients.
            if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0 || !out.contains("opened 50")) {
                ++failed;
                qWarning("round %d: a start failed (exit %d): %s", round, process->exitCode(), out.constData());
            }
        }
        // Counts read again after all starts, with false in place of true. They must match the
        // counts read from the former files.
        QCOMPARE(testsupport::formerFolderCounts(dir.path(), false), expected);
        for (const QString &database : server::EmbeddedServer::databaseNames()) {
            const QString former = QDir(dir.path()).filePath(database + QStringLiteral(".sqlite"));
            // Each former database file has been renamed with a ".moved" suffix rather than left
            // in place or deleted.
            QVERIFY(!QFile::exists(former));
            QVERIFY(QFile::exists(former + QStringLiteral(".moved")));
        }
    }
    qInfo("%d rounds of %d workstations starting together: %d failed starts", rounds, workstations, failed);
    QCOMPARE(failed, 0);
}

void TestFormerFolderStart::killedDuringTheMoveLeavesTheFormerFilesUsable()
{
    const int kills = envOr("VELMORA_FORMER_KILLS", 10);
    // A given seed replays the same kill times. Otherwise a fresh seed is drawn and printed.
    const quint32 seed = qEnvironmentVariableIsSet("VELMORA_FORMER_SEED")
                             ? quint32(qEnvironmentVariableIntValue("VELMORA_FORMER_SEED"))
                             : QRandomGenerator::global()->generate();
    qInfo("seed %u (VELMORA_FORMER_SEED replays it)", seed);
    QRandomGenerator random(seed);
    // How long a start takes that moves the files, so the kills fall within it.
    qint64 moveMs = 0;
    {
        QTemporaryDir dir;
        testsupport::writeFormerFolder(dir.path());
        QElapsedTimer timer;
        timer.start();
        auto process = startWorkstation(dir.path());
        QVERIFY(process->waitForFinished(60000));
        // Measured on one undisturbed start, so the kill delays can be scaled to the length of the
        // move.
        moveMs = timer.elapsed();
        QCOMPARE(process->exitCode(), 0);
    }
    int cutOff = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        QTemporaryDir dir;
        testsupport::writeFormerFolder(dir.path());
        const QString expected = testsupport::formerFolderCounts(dir.path(), true);
        auto process = startWorkstation(dir.path());
        QVERIFY(process->waitForStarted());
        // Delays range over 0 to 1.5 × moveMs. For moveMs 400 that is bounded(601), 0–600 ms, so
        // some kills land after the move has finished.
        QThread::msleep(random.bounded(int(moveMs * 3 / 2) + 1));
        process->kill();
        process->waitForFinished();
        // No new database file means the kill came before the moved file was complete. That case
        // is counted in cutOff.
        if (!QFile::exists(server::EmbeddedServer::databaseFile(dir.path()))) {
            ++cutOff;
            // The former files are untouched and read as before.
            QCOMPARE(testsupport::formerFolderCounts(dir.path(), true), expected);
        }
        // A later start finishes (or finds) the move with every row.
        QCOMPARE(testsupport::formerFolderCounts(dir.path(), false), expected);
    }
    qInfo("%d kills within %lld ms of the start, %d before the moved file was whole", kills, moveMs, cutOff);
}

VELMORA_TEST_MAIN(TestFormerFolderStart)
#include "tst_formerfolderstart.moc"
