#include "db/Error.h"
#include "server/EmbeddedServer.h"
#include "support/DatabaseFiles.h"
#include "support/Fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const char *const kFolderVariable = "VELMORA_NEW_FOLDER";
// A file the test holds locked until every workstation waits for it, so that
// all of them open the folder at one moment.
const char *const kGateVariable = "VELMORA_NEW_GATE";
// How long (microseconds) a workstation waits after the gate opens.
const char *const kDelayVariable = "VELMORA_NEW_DELAY_US";

// What a made database holds: sample patients and visits, charge lines,
// hospital information, applied files, generated checks.
const QString madeCounts = QStringLiteral(
    "SELECT (SELECT count(*) FROM Patient_Data..tbMaster) || '/' || (SELECT count(*) FROM Patient_Data..tbOutpatient)"
    " || '/' || (SELECT count(*) FROM QUINSET..tbQuinsetCharges) || '/' || (SELECT count(*) FROM Patient_Data..tbHospitalInfo)"
    " || '/' || (SELECT count(*) FROM Patient_Data..tbAppliedScript)"
    " || '/' || (SELECT count(*) FROM sqlite_master WHERE type = 'trigger')");

std::unique_ptr<QProcess> startWorkstation(const QString &folder, const QString &gate, int delayUs)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kFolderVariable), folder);
    environment.insert(QString::fromLatin1(kGateVariable), gate);
    environment.insert(QString::fromLatin1(kDelayVariable), QString::number(delayUs));
    process->setProcessEnvironment(environment);
    process->start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("tst_newfolderstart"), QStringLiteral("openFolderChild")});
    return process;
}

int envOr(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value >= 0 ? value : fallback;
}

// An exclusive or shared lock on a file, held until destroyed.
class FileLock
{
public:
    FileLock(const QString &path, int operation)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {
        while (m_fd >= 0 && ::flock(m_fd, operation) != 0 && errno == EINTR) {
        }
    }
    ~FileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

private:
    int m_fd;
};

QString madeAlone()
{
    QTemporaryDir dir;
    server::EmbeddedServer alone(dir.path());
    return alone.query(madeCounts).field(0).toString();
}

// Reads a workstation's output until it waits at the gate (or has ended).
void untilWaiting(QProcess &process, QByteArray &out)
{
    while (!out.contains("waiting\n") && process.waitForReadyRead(30000))
        out += process.readAllStandardOutput();
}

quint32 seedFor(const char *variable)
{
    const quint32 seed = qEnvironmentVariableIsSet(variable) ? quint32(qEnvironmentVariableIntValue(variable))
                                                             : QRandomGenerator::global()->generate();
    qInfo("seed %u (%s replays it)", seed, variable);
    return seed;
}

// Busy loops beside the starts, as on a machine that is busy with other work.
class Load
{
public:
    explicit Load(int threads)
    {
        for (int i = 0; i < threads; ++i) {
            m_threads.emplace_back([this] {
                volatile quint64 spin = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    spin = spin + 1;
            });
        }
    }
    ~Load()
    {
        m_stop = true;
        for (std::thread &thread : m_threads)
            thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

} // namespace

// Workstations started at once on a new, empty folder, as real processes:
// each one opens the database, the database is made once, and one killed
// while making it leaves nothing a later start takes for a made database.
class TestNewFolderStart : public QObject
{
    Q_OBJECT
private slots:
    void openFolderChild();
    void workstationsStartingTogetherAllOpenOneMadeDatabase_data();
    void workstationsStartingTogetherAllOpenOneMadeDatabase();
    void killedWhileMakingLeavesNoHalfMadeDatabase();
};

void TestNewFolderStart::openFolderChild()
{
    const QString folder = qEnvironmentVariable(kFolderVariable);
    if (folder.isEmpty())
        QSKIP("run as a starting workstation by the test below");
    std::printf("waiting\n");
    std::fflush(stdout);
    {
        const FileLock gate(qEnvironmentVariable(kGateVariable), LOCK_SH);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(qEnvironmentVariableIntValue(kDelayVariable)));
    try {
        server::EmbeddedServer workstation(folder);
        const QString counts = workstation.query(madeCounts).field(0).toString();
        std::printf("opened %s\n", qPrintable(counts));
        std::fflush(stdout);
    } catch (const db::Error &e) {
        QFAIL(qPrintable(e.description()));
    }
}

void TestNewFolderStart::workstationsStartingTogetherAllOpenOneMadeDatabase_data()
{
    QTest::addColumn<QString>("left");
    QTest::newRow("empty folder") << QString();
    // What a start of an earlier version left when cut off before the file had its journal.
    QTest::newRow("empty database file") << QStringLiteral("empty file");
    // A database taken away from the folder, its log left there: kept once, never applied.
    QTest::newRow("log without its database") << QStringLiteral("log");
}

void TestNewFolderStart::workstationsStartingTogetherAllOpenOneMadeDatabase()
{
    QFETCH(QString, left);
    const int rounds = envOr("VELMORA_NEW_ROUNDS", 10);
    const int workstations = envOr("VELMORA_NEW_WORKSTATIONS", 4);
    const int loadThreads = envOr("VELMORA_NEW_LOAD", 0);
    const int spreadUs = envOr("VELMORA_NEW_SPREAD_US", 2000);
    qInfo("%d busy loops beside", loadThreads);
    QRandomGenerator random(seedFor("VELMORA_NEW_SEED"));
    const QString expected = madeAlone();

    const Load load(loadThreads);
    const QTemporaryDir gates;
    const QString gate = QDir(gates.path()).filePath(QStringLiteral("gate"));
    int failed = 0;
    for (int round = 1; round <= rounds; ++round) {
        QTemporaryDir dir;
        const QString file = server::EmbeddedServer::databaseFile(dir.path());
        if (left == QLatin1String("empty file"))
            QFile(file).open(QIODevice::WriteOnly);
        if (left == QLatin1String("log")) {
            testsupport::leaveSaveInLog(dir.path());
            QVERIFY(QFile::remove(file));
        }
        std::vector<std::unique_ptr<QProcess>> started;
        std::vector<QByteArray> out(workstations);
        {
            const FileLock closed(gate, LOCK_EX);
            // Each workstation a moment after the gate opens, by the seed, so
            // that later ones come at different steps of the making.
            for (int i = 0; i < workstations; ++i)
                started.push_back(startWorkstation(dir.path(), gate, int(random.bounded(quint32(spreadUs) + 1))));
            for (int i = 0; i < workstations; ++i)
                untilWaiting(*started[i], out[i]);
        }
        for (int i = 0; i < workstations; ++i) {
            QProcess &process = *started[i];
            QVERIFY(process.waitForFinished(120000));
            out[i] += process.readAllStandardOutput();
            if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0
                || !out[i].contains("opened " + expected.toUtf8() + '\n')) {
                ++failed;
                qWarning("round %d: a start failed (exit %d): %s", round, process.exitCode(), out[i].constData());
            }
        }
        server::EmbeddedServer after(dir.path());
        QCOMPARE(after.query(madeCounts).field(0).toString(), expected);
        QVERIFY(!testsupport::holdsLoggedSave(after));
        const QStringList kept = QDir(dir.path()).entryList({QStringLiteral("Velmora.sqlite-wal.kept-*")});
        QCOMPARE(kept.size(), left == QLatin1String("log") ? 1 : 0);
    }
    qInfo("%d rounds of %d workstations starting together on a new folder: %d failed starts", rounds, workstations,
          failed);
    QCOMPARE(failed, 0);
}

void TestNewFolderStart::killedWhileMakingLeavesNoHalfMadeDatabase()
{
    const int kills = envOr("VELMORA_NEW_KILLS", 5);
    QRandomGenerator random(seedFor("VELMORA_NEW_SEED"));
    const QString expected = madeAlone();
    const QTemporaryDir gates;
    const QString gate = QDir(gates.path()).filePath(QStringLiteral("gate"));
    // How long a start takes that makes the database, so the kills fall within it.
    qint64 makeMs = 0;
    {
        QTemporaryDir dir;
        auto process = startWorkstation(dir.path(), gate, 0);
        QByteArray out;
        untilWaiting(*process, out);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(process->waitForFinished(60000));
        makeMs = timer.elapsed();
        QCOMPARE(process->exitCode(), 0);
    }
    int cutOff = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        QTemporaryDir dir;
        auto process = startWorkstation(dir.path(), gate, 0);
        QByteArray out;
        untilWaiting(*process, out);
        QThread::msleep(random.bounded(int(makeMs * 3 / 2) + 1));
        process->kill();
        process->waitForFinished();
        if (!QFile::exists(server::EmbeddedServer::databaseFile(dir.path())))
            ++cutOff;
        // A later start makes (or finds) the whole database.
        server::EmbeddedServer after(dir.path());
        QCOMPARE(after.query(madeCounts).field(0).toString(), expected);
    }
    qInfo("%d kills within %lld ms of the start, %d before the database was in place", kills, makeMs, cutOff);
}

VELMORA_TEST_MAIN(TestNewFolderStart)
#include "tst_newfolderstart.moc"
