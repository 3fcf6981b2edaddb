#include "db/Error.h"
#include "server/EmbeddedServer.h"
#include "server/LogCheck.h"
#include "server/Sqlite.h"
#include "support/DatabaseFiles.h"
#include "support/Fixture.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <thread>

namespace {

const char *const kFolderVariable = "VELMORA_STOP_FOLDER";
const char *const kModeVariable = "VELMORA_STOP_MODE";
// Saves of each of the two runs a workstation makes before it is killed.
constexpr int savesPerRun = 300;

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

QString integrityOf(server::EmbeddedServer &server)
{
    return server.query(QStringLiteral("PRAGMA integrity_check")).field(0).toString();
}

int savesIn(server::EmbeddedServer &server)
{
    return server.query(QStringLiteral("SELECT count(*) FROM Patient_Data.tbUser WHERE UserCode LIKE 'S%'"))
        .field(0)
        .toInt();
}

bool holdsClinicMark(server::EmbeddedServer &server)
{
    return !server.query(QStringLiteral("SELECT 1 FROM Patient_Data.tbUser WHERE UserCode = 'CLINIC'")).eof();
}

// The clinic's database: made, one save of its own, closed as a workstation
// closes it; with rows of its own, its pages are not those of a database made later.
void makeClinicDatabase(const QString &folder, bool ownRows = true)
{
    server::EmbeddedServer clinic(folder);
    clinic.query(QStringLiteral("INSERT INTO Patient_Data.tbUser VALUES ('CLINIC', 'THE CLINIC''S OWN', '$argon2id$c')"));
    if (ownRows)
        clinic.query(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
                                " INSERT INTO Patient_Data.tbUser SELECT 'C' || i, 'CLINIC USER ' || i, '$argon2id$c' FROM n"));
}

// A workstation as a real process: it saves on the folder's database and is
// killed with SIGKILL while it holds the database open.
class Workstation
{
public:
    Workstation(const QString &folder, const QString &mode)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kFolderVariable), folder);
        environment.insert(QString::fromLatin1(kModeVariable), mode);
        m_process.setProcessEnvironment(environment);
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("tst_logleftbystop"), QStringLiteral("workstationChild")});
    }
    ~Workstation() { killed(); }

    // Waits until it has saved all it saves; false when it ended first.
    bool saved()
    {
        while (!m_out.contains("ready\n") && m_process.waitForReadyRead(60000))
            m_out += m_process.readAllStandardOutput();
        return m_out.contains("ready\n");
    }

    void killed()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

private:
    QProcess m_process;
    QByteArray m_out;
};

// The log a kill left in folder, and its index, each with its content.
QMap<QString, QByteArray> logsIn(const QString &folder)
{
    QMap<QString, QByteArray> logs;
    const QString file = server::EmbeddedServer::databaseFile(folder);
    for (const char *suffix : {"-wal", "-shm", "-journal", "-logsfor"}) {
        if (QFile::exists(file + QLatin1String(suffix)))
            logs.insert(QLatin1String(suffix), contentOf(file + QLatin1String(suffix)));
    }
    return logs;
}

// The logs kept in folder under names of their own, by what they were.
QMap<QString, QByteArray> keptIn(const QString &folder)
{
    QMap<QString, QByteArray> kept;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("Velmora.sqlite-*.kept-*")})) {
        const QString suffix = name.mid(QStringLiteral("Velmora.sqlite").size()).section(QLatin1Char('.'), 0, 0);
        kept.insert(suffix, contentOf(dir.filePath(name)));
    }
    return kept;
}

QByteArray hashOf(const QString &path)
{
    return QCryptographicHash::hash(contentOf(path), QCryptographicHash::Sha256);
}

} // namespace

// A start after a stop without closing (a workstation killed, files moved and
// copied as a clinic does): the log is applied only to a file that is whole
// with it, found out before the file is written; else it is kept.
class TestLogLeftByStop : public QObject
{
    Q_OBJECT
private slots:
    void workstationChild();
    void startAfterStopWithoutClosing_data();
    void startAfterStopWithoutClosing();
    void runningWorkstationsLogIsLeftAlone();
};

void TestLogLeftByStop::workstationChild()
{
    const QString folder = qEnvironmentVariable(kFolderVariable);
    if (folder.isEmpty())
        QSKIP("run as a workstation by the tests below");
    const QString mode = qEnvironmentVariable(kModeVariable);
    // Open until the process is killed.
    std::unique_ptr<sqlite::Database> writer;
    std::unique_ptr<server::EmbeddedServer> workstation;
    try {
        if (mode == QLatin1String("journal")) {
            // One long write in a journal, as the patient generator makes it:
            // its pages spill into the file before the journal is done.
            {
                server::EmbeddedServer prepare(folder);
            }
            writer = std::make_unique<sqlite::Database>(server::EmbeddedServer::databaseFile(folder), false);
            writer->exec(QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA cache_size=10; BEGIN IMMEDIATE;"));
            writer->exec(QStringLiteral("UPDATE Patient_Data__tbUser SET UserName = 'HALF WRITTEN'"));
            writer->exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
                                   " INSERT INTO Patient_Data__tbUser SELECT 'J' || i, 'WRITTEN IN THE JOURNAL ' || i"
                                   " || printf('%.60c', 'x'), '$argon2id$j' FROM n"));
        } else if (mode == QLatin1String("one")) {
            workstation = std::make_unique<server::EmbeddedServer>(folder);
            workstation->query(QStringLiteral("INSERT INTO Patient_Data.tbUser VALUES ('NEW', 'A NEW DATABASE''S', '$argon2id$n')"));
        } else {
            // Two runs of saves, the log written back into the file between
            // them as the engine does when it grows long.
            workstation = std::make_unique<server::EmbeddedServer>(folder);
            for (int run = 0; run < 2; ++run) {
                for (int i = 0; i < savesPerRun; ++i) {
                    workstation->query(QStringLiteral("INSERT INTO Patient_Data.tbUser VALUES (?, ?, '$argon2id$s')"),
                                      {QStringLiteral("S%1%2").arg(run).arg(i, 5, 10, QLatin1Char('0')),
                                       QStringLiteral("SAVED BY A WORKSTATION %1 %2").arg(i).arg(QString(60, QLatin1Char('x')))});
                }
                if (run == 0)
                    workstation->query(QStringLiteral("PRAGMA wal_checkpoint(RESTART)"));
            }
        }
    } catch (const db::Error &e) {
        QFAIL(qPrintable(e.description()));
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

void TestLogLeftByStop::startAfterStopWithoutClosing_data()
{
    // What the folder holds at the start, and what the start does.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("start");
    QTest::newRow("plain crash: the log is the file's own") << "crash" << "applies";
    QTest::newRow("plain crash in a journal") << "journal crash" << "applies";
    QTest::newRow("the clinic's file put back over a new database beside its log") << "put back" << "asks";
    // Both made alike, the new one's log fits the clinic's pages: the engine's check alone would pass it.
    QTest::newRow("the clinic's file put back over a new database of the same make") << "put back, alike" << "asks";
    QTest::newRow("a backup written over the file beside its log") << "backup" << "asks";
    QTest::newRow("an empty file beside a log") << "empty, log" << "makes";
    QTest::newRow("an empty file beside a journal") << "empty, journal" << "makes";
    QTest::newRow("a damaged file beside a log") << "damaged" << "refuses";
}

void TestLogLeftByStop::startAfterStopWithoutClosing()
{
    QFETCH(QString, folder);
    QFETCH(QString, start);
    const QTemporaryDir dir;
    const QTemporaryDir aside;
    const QString file = server::EmbeddedServer::databaseFile(dir.path());
    const QString backup = QDir(aside.path()).filePath(QStringLiteral("Velmora.sqlite"));
    makeClinicDatabase(dir.path(), folder != QLatin1String("put back, alike"));

    if (folder.startsWith(QLatin1String("put back"))) {
        // The clinic's file moved away, a new database made and saved in, the workstation killed, the file moved back.
        QVERIFY(QFile::rename(file, backup));
        { server::EmbeddedServer fresh(dir.path()); }
        Workstation station(dir.path(), folder == QLatin1String("put back") ? QStringLiteral("wal") : QStringLiteral("one"));
        QVERIFY(station.saved());
        station.killed();
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::rename(backup, file));
    } else if (folder == QLatin1String("backup")) {
        // A copy of the file, later saves, a kill, the copy written over the file.
        QVERIFY(QFile::copy(file, backup));
        Workstation station(dir.path(), QStringLiteral("wal"));
        QVERIFY(station.saved());
        station.killed();
        writeFile(file, contentOf(backup));
    } else {
        Workstation station(dir.path(), folder.contains(QLatin1String("journal")) ? QStringLiteral("journal")
                                                                                   : QStringLiteral("wal"));
        QVERIFY(station.saved());
        station.killed();
        if (folder.startsWith(QLatin1String("empty")))
            writeFile(file, {});
        if (folder == QLatin1String("damaged")) {
            // The file's own pages overwritten in the middle, as a failing disk leaves them.
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::ReadWrite));
            QVERIFY(damaged.seek(damaged.size() / 2 / 4096 * 4096));
            damaged.write(QByteArray(3 * 4096, '\x5a'));
        }
    }
    const QMap<QString, QByteArray> logs = logsIn(dir.path());
    QVERIFY(!logs.isEmpty());
    const QByteArray fileBefore = hashOf(file);
    const QStringList before = testsupport::folderState(dir.path());

    if (start == QLatin1String("applies")) {
        server::EmbeddedServer opened(dir.path());
        QCOMPARE(integrityOf(opened), QStringLiteral("ok"));
        QVERIFY(holdsClinicMark(opened));
        // Every committed save is back; the journal's half-written one is not.
        QCOMPARE(savesIn(opened), folder == QLatin1String("crash") ? 2 * savesPerRun : 0);
        QCOMPARE(opened.query(QStringLiteral("SELECT count(*) FROM Patient_Data.tbUser WHERE UserName = 'HALF WRITTEN'"))
                     .field(0)
                     .toInt(),
                 0);
        QVERIFY(keptIn(dir.path()).isEmpty());
        return;
    }
    if (start == QLatin1String("makes")) {
        // As where the file is missing: a new database, the log kept as it was, never applied.
        {
            server::EmbeddedServer made(dir.path());
            QCOMPARE(integrityOf(made), QStringLiteral("ok"));
            QVERIFY(!holdsClinicMark(made));
            QCOMPARE(savesIn(made), 0);
        }
        QCOMPARE(keptIn(dir.path()), logs);
        return;
    }

    // Refused before anything is written: the file, its log and the folder as they were.
    QString refusal;
    QStringList state;
    try {
        server::EmbeddedServer opened(dir.path());
        QFAIL(qPrintable(QStringLiteral("opened: integrity %1, clinic's save %2, workstation's saves %3")
                             .arg(integrityOf(opened))
                             .arg(holdsClinicMark(opened))
                             .arg(savesIn(opened))));
    } catch (const server::LogNotApplied &refused) {
        QCOMPARE(start, QStringLiteral("asks"));
        QCOMPARE(refused.file, file);
        state = refused.state;
        refusal = refused.description();
    } catch (const db::Error &refused) {
        QCOMPARE(start, QStringLiteral("refuses"));
        refusal = refused.description();
    }
    QVERIFY2(refusal.contains(file), qPrintable(refusal));
    QCOMPARE(hashOf(file), fileBefore);
    QCOMPARE(logsIn(dir.path()), logs);
    QCOMPARE(testsupport::folderState(dir.path()), before);
    if (start == QLatin1String("refuses"))
        return;

    // Told to keep the log, a start opens the file without it: whole, the
    // clinic's saves there, the log kept byte for byte.
    server::EmbeddedServer::Opening opening;
    opening.keepLog = state;
    {
        server::EmbeddedServer opened(dir.path(), opening);
        QCOMPARE(integrityOf(opened), QStringLiteral("ok"));
        QVERIFY(holdsClinicMark(opened));
        QCOMPARE(savesIn(opened), 0);
    }
    QCOMPARE(keptIn(dir.path()), logs);
    // A later start opens it as any other.
    server::EmbeddedServer later(dir.path());
    QVERIFY(holdsClinicMark(later));
}

void TestLogLeftByStop::runningWorkstationsLogIsLeftAlone()
{
    // A start beside a workstation that has the database open: the log is
    // that workstation's, in use, and nothing is checked or kept.
    const QTemporaryDir dir;
    makeClinicDatabase(dir.path());
    Workstation station(dir.path(), QStringLiteral("wal"));
    QVERIFY(station.saved());
    const QString wal = server::EmbeddedServer::databaseFile(dir.path()) + QStringLiteral("-wal");
    QVERIFY(QFile::exists(wal));
    {
        server::EmbeddedServer second(dir.path());
        QCOMPARE(savesIn(second), 2 * savesPerRun);
        QVERIFY(keptIn(dir.path()).isEmpty());
        QVERIFY(QFile::exists(wal));
    }
    station.killed();
    server::EmbeddedServer after(dir.path());
    QCOMPARE(integrityOf(after), QStringLiteral("ok"));
    QCOMPARE(savesIn(after), 2 * savesPerRun);
}

VELMORA_TEST_MAIN(TestLogLeftByStop)
#include "tst_logleftbystop.moc"
