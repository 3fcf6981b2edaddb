#include "db/Error.h"
#include "server/DatabaseFolder.h"
#include "server/DatabaseStamp.h"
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
#include <sqlite3.h>
#include <chrono>
#include <sys/stat.h>
#include <memory>
#include <optional>
#include <thread>

namespace {

using testsupport::contentOf;

const char *const kFolderVariable = "VELMORA_STOP_FOLDER";
const char *const kModeVariable = "VELMORA_STOP_MODE";
// Saves of each of the two runs a workstation makes before it is killed.
constexpr int savesPerRun = 300;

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

// The locks this process holds, as the kernel lists them.
QStringList locksOfThisProcess()
{
    // The kernel writes the list a page at a time: locks that other
    // processes take or let go of meanwhile shift it, so a line can be
    // missed or repeated. Read until two readings agree.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const auto reading = [&] {
        QStringList held;
        QFile locks(QStringLiteral("/proc/locks"));
        if (!locks.open(QIODevice::ReadOnly))
            return held;
        for (const QByteArray &line : locks.readAll().split('\n')) {
            const QStringList fields = QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (fields.size() >= 8 && fields.at(1) != QLatin1String("->") && fields.at(4) == pid)
                held << fields.mid(1).join(QLatin1Char(' '));
        }
        held.sort();
        held.removeDuplicates();
        return held;
    };
    QStringList last = reading();
    for (int tries = 0; tries < 50; ++tries) {
        const QStringList again = reading();
        if (again == last)
            return again;
        last = again;
    }
    return last;
}

// Runs a command a clinic copies folders with; false when it fails.
bool ran(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A folder on another file system than the temporary folder's, where this
// machine has one (a tmpfs at /dev/shm); empty where it has none.
QString otherFileSystem()
{
    struct stat shm {}, temp {};
    if (::stat("/dev/shm", &shm) != 0 || ::stat(QFile::encodeName(QDir::tempPath()).constData(), &temp) != 0
        || shm.st_dev == temp.st_dev || !QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        return {};
    return QStringLiteral("/dev/shm");
}

// The database of folder as an earlier version made it: no identity in its
// file, and beside it the note of which file (device and inode) its logs are for.
void asMadeBefore(const QString &folder)
{
    const QString file = server::EmbeddedServer::databaseFile(folder);
    {
        sqlite::Database raw(file, false);
        raw.exec(QStringLiteral("DROP TABLE IF EXISTS tbDatabaseIdentity"));
    }
    struct stat status {};
    QVERIFY(::stat(QFile::encodeName(file).constData(), &status) == 0);
    writeFile(file + QStringLiteral("-logsfor"),
              QStringLiteral("%1:%2").arg(quint64(status.st_dev)).arg(quint64(status.st_ino)).toLatin1());
}

// The clinic's work after its older copy was taken, closed as a workstation
// closes it (written back into the file, the log gone): changes in place
// that the older copy lacks and that leave its pages as they were.
void changeAndClose(const QString &folder)
{
    server::EmbeddedServer clinic(folder);
    for (int i = 1; i <= 3; ++i)
        clinic.query(QStringLiteral("UPDATE Patient_Data.tbUser SET UserName = ? WHERE UserCode = ?"),
                     {QStringLiteral("CLINIC USER %1").arg(QChar(u'A' + i)), QStringLiteral("C%1").arg(i)});
}

// A copy of the folder's database as the engine's online backup makes it.
void backUp(const QString &file, const QString &backup)
{
    sqlite::Database from(file, false);
    sqlite::Database to(backup);
    sqlite3_backup *copy = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
    QVERIFY(copy);
    QCOMPARE(sqlite3_backup_step(copy, -1), SQLITE_DONE);
    QCOMPARE(sqlite3_backup_finish(copy), SQLITE_OK);
}

// Copies the files of a folder one by one, in the order of the suffixes
// given (the rest after them, by name).
void copyFileByFile(const QString &from, const QString &to, const QStringList &first)
{
    const QDir dir(from);
    QStringList names = dir.entryList(QDir::Files, QDir::Name);
    QStringList ordered;
    for (const QString &suffix : first) {
        const QString name = QStringLiteral("Velmora.sqlite") + suffix;
        if (names.removeAll(name) > 0)
            ordered << name;
    }
    ordered += names;
    for (const QString &name : ordered) {
        QVERIFY(QFile::copy(dir.filePath(name), QDir(to).filePath(name)));
        // Each written after the one before, as a slow copy writes them.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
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
    void identityTravelsWithTheFile();
    void everySaveMovesTheCountOn();
    void logFitsTheFileItLeadsOnFrom_data();
    void logFitsTheFileItLeadsOnFrom();
    void madeBeforeIdentitiesKilledAsItGetsOne();
    void runningWorkstationsLogIsLeftAlone_data();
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
        } else if (mode == QLatin1String("identity")) {
            // A start of this version on a file made before identities,
            // killed after writing the identity and saves to the log, before
            // any of it reached the file.
            writer = std::make_unique<sqlite::Database>(server::EmbeddedServer::databaseFile(folder), false);
            writer->exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
            server::DatabaseFolder::giveIdentity(*writer);
            writer->exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                                        " INSERT INTO Patient_Data__tbUser SELECT 'S' || i, 'SAVED BY A WORKSTATION', "
                                        "'$argon2id$s' FROM n").arg(2 * savesPerRun - 1));
        } else if (mode == QLatin1String("checkpointed")) {
            // Part of the log written back into the file before the stop: a
            // reader's snapshot keeps the engine from writing back past it,
            // and from starting the log anew.
            workstation = std::make_unique<server::EmbeddedServer>(folder);
            for (int i = 0; i < 2 * savesPerRun; ++i) {
                if (i == savesPerRun) {
                    writer = std::make_unique<sqlite::Database>(server::EmbeddedServer::databaseFile(folder), false);
                    writer->exec(QStringLiteral("BEGIN; SELECT count(*) FROM Patient_Data__tbUser;"));
                }
                workstation->query(QStringLiteral("INSERT INTO Patient_Data.tbUser VALUES (?, 'SAVED BY A WORKSTATION', '$argon2id$s')"),
                                   {QStringLiteral("S%1").arg(i, 5, 10, QLatin1Char('0'))});
            }
            workstation->query(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
        } else if (mode == QLatin1String("few")) {
            // A short log: over a copy only a little older, the engine's check can pass the mix.
            workstation = std::make_unique<server::EmbeddedServer>(folder);
            for (int i = 0; i < 20; ++i)
                workstation->query(QStringLiteral("INSERT INTO Patient_Data.tbUser VALUES (?, 'SAVED BY A WORKSTATION', '$argon2id$s')"),
                                   {QStringLiteral("S%1").arg(i, 5, 10, QLatin1Char('0'))});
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
    testsupport::sayReadyAndWaitToBeKilled();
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
    // The folder taken elsewhere whole, as a clinic copies, restores and moves it: the log is the file's own.
    QTest::newRow("copied with cp -a") << "cp -a" << "applies";
    QTest::newRow("copied with a plain cp -r") << "cp -r" << "applies";
    QTest::newRow("copied file by file, in name order") << "copied" << "applies";
    QTest::newRow("restored from a tar archive into a new folder") << "tar" << "applies";
    QTest::newRow("moved to another file system") << "moved away" << "applies";
    QTest::newRow("moved to another file system and back") << "moved back" << "applies";
    // A remount gives the disk another device number; an earlier version's note names it.
    QTest::newRow("an earlier version's note, its disk mounted again") << "remount" << "applies";
    QTest::newRow("made before identities, copied after its next start") << "made before, cp -a" << "applies";
    // The freed inode taken again by the copy: the place on disk is the same, the database another.
    QTest::newRow("the clinic's file put back with rm and cp over a new database made alike")
        << "put back, alike, rm cp" << "asks";
    QTest::newRow("a file made before identities put back over a new database made alike")
        << "put back, alike, made before" << "asks";
    // A crash after the engine wrote part of the log back into the file: applying it again completes it.
    QTest::newRow("a crash after part of the log was written back") << "checkpointed" << "applies";
    // The clinic's own older copy, the later changes closed into the file
    // since, put back beside a later log: its saves lead from a state the
    // copy is not in.
    QTest::newRow("an older copy moved in") << "older, mv" << "asks";
    QTest::newRow("an older copy copied over the file") << "older, cp" << "asks";
    QTest::newRow("an older copy made by the engine's backup") << "older, backup" << "asks";
    QTest::newRow("an older copy made by VACUUM INTO") << "older, vacuum" << "asks";
    // Used on apart until its count is one the log passed through: another state all the same.
    QTest::newRow("an older copy used on apart") << "older, used apart" << "asks";
    // Another database's log (put back over a new database made alike)
    // whose note a copy wrote after it, or that lost its note: the log
    // itself says whose it is.
    QTest::newRow("another database's log, its note copied last") << "another, note last" << "asks";
    QTest::newRow("another database's log, its note touched") << "another, note touched" << "asks";
    QTest::newRow("another database's log, its note removed") << "another, note removed" << "asks";
    // The clinic's own folder copied file by file, in any order.
    QTest::newRow("copied file by file, the note last") << "copied, note last" << "applies";
    QTest::newRow("copied file by file, the log first and the file last") << "copied, file last" << "applies";
}

void TestLogLeftByStop::startAfterStopWithoutClosing()
{
    QFETCH(QString, folder);
    QFETCH(QString, start);
    const QString elsewhere = otherFileSystem();
    if ((folder == QLatin1String("moved away") || folder == QLatin1String("moved back")) && elsewhere.isEmpty())
        QSKIP("no other file system to move the folder to");
    const QTemporaryDir dir;
    const QTemporaryDir aside;
    // Where the folder is taken to, and where the start opens it.
    const QTemporaryDir taken(folder == QLatin1String("moved away") ? elsewhere + QStringLiteral("/velmora-XXXXXX")
                                                                   : QDir::tempPath() + QStringLiteral("/velmora-XXXXXX"));
    QString at = dir.path();
    const QString file = server::EmbeddedServer::databaseFile(dir.path());
    const QString backup = QDir(aside.path()).filePath(QStringLiteral("Velmora.sqlite"));
    const bool another = folder.startsWith(QLatin1String("another"));
    makeClinicDatabase(dir.path(), !folder.startsWith(QLatin1String("put back, alike")) && !another);
    if (folder.contains(QLatin1String("made before")))
        asMadeBefore(dir.path());

    if (folder.startsWith(QLatin1String("older"))) {
        // The older copy, the clinic's later changes closed into the file, a
        // workstation's saves, a kill, the copy put back.
        if (folder.endsWith(QLatin1String("backup"))) {
            backUp(file, backup);
        } else if (folder.endsWith(QLatin1String("vacuum"))) {
            server::EmbeddedServer clinic(dir.path());
            clinic.query(QStringLiteral("VACUUM INTO ?"), {backup});
        } else {
            QVERIFY(QFile::copy(file, backup));
        }
        changeAndClose(dir.path());
        Workstation station(dir.path(), QStringLiteral("few"));
        QVERIFY(station.saved());
        station.killed();
        if (folder.endsWith(QLatin1String("used apart"))) {
            const server::LogStamps log = server::LogStamps::of(file + QStringLiteral("-wal"));
            QVERIFY(log.stamps.size() > 2);
            const qint64 passed = log.stamps.at(log.stamps.size() / 2).saves;
            server::EmbeddedServer apart(aside.path());
            for (int i = 0; apart.query(QStringLiteral("SELECT Saves FROM tbDatabaseIdentity")).field(0).toLongLong() < passed; ++i)
                apart.query(QStringLiteral("INSERT INTO Patient_Data.tbUser VALUES (?, 'USED APART', '$argon2id$a')"),
                            {QStringLiteral("A%1").arg(i)});
            QCOMPARE(apart.query(QStringLiteral("SELECT Saves FROM tbDatabaseIdentity")).field(0).toLongLong(), passed);
        }
        if (folder.endsWith(QLatin1String("cp"))) {
            writeFile(file, contentOf(backup));
        } else {
            QVERIFY(ran(QStringLiteral("mv"), {backup, file}));
        }
    } else if (folder.startsWith(QLatin1String("put back")) || another) {
        // The clinic's file moved away, a new database made and saved in, the workstation killed, the file moved back.
        QVERIFY(QFile::rename(file, backup));
        { server::EmbeddedServer fresh(dir.path()); }
        Workstation station(dir.path(), folder == QLatin1String("put back") ? QStringLiteral("wal") : QStringLiteral("one"));
        QVERIFY(station.saved());
        station.killed();
        QVERIFY(QFile::remove(file));
        if (folder.endsWith(QLatin1String("rm cp")))
            QVERIFY(ran(QStringLiteral("cp"), {backup, file}));
        else
            QVERIFY(QFile::rename(backup, file));
        if (another) {
            // The folder then copied file by file, its note written after the log.
            copyFileByFile(dir.path(), taken.path(), {QString(), QStringLiteral("-shm"), QStringLiteral("-wal")});
            at = taken.path();
            const QString note = server::EmbeddedServer::databaseFile(at) + QStringLiteral("-logsfor");
            if (folder.endsWith(QLatin1String("touched"))) {
                QFile noted(note);
                QVERIFY(noted.open(QIODevice::ReadWrite));
                QVERIFY(noted.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
            } else if (folder.endsWith(QLatin1String("removed"))) {
                QVERIFY(QFile::remove(note));
            }
        }
    } else if (folder == QLatin1String("backup")) {
        // A copy of the file, later saves, a kill, the copy written over the file.
        QVERIFY(QFile::copy(file, backup));
        Workstation station(dir.path(), QStringLiteral("wal"));
        QVERIFY(station.saved());
        station.killed();
        writeFile(file, contentOf(backup));
    } else {
        const QByteArray clinicFile = hashOf(file);
        Workstation station(dir.path(), folder.contains(QLatin1String("journal")) ? QStringLiteral("journal")
                                        : folder == QLatin1String("checkpointed") ? QStringLiteral("checkpointed")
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
        const QString from = dir.path() + QStringLiteral("/.");
        if (folder.endsWith(QLatin1String("cp -a"))) {
            QVERIFY(ran(QStringLiteral("cp"), {QStringLiteral("-a"), from, taken.path()}));
            at = taken.path();
        } else if (folder == QLatin1String("cp -r")) {
            QVERIFY(ran(QStringLiteral("cp"), {QStringLiteral("-r"), from, taken.path()}));
            at = taken.path();
        } else if (folder == QLatin1String("copied")) {
            copyFileByFile(dir.path(), taken.path(), {});
            at = taken.path();
        } else if (folder == QLatin1String("copied, note last")) {
            copyFileByFile(dir.path(), taken.path(), {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")});
            at = taken.path();
        } else if (folder == QLatin1String("copied, file last")) {
            copyFileByFile(dir.path(), taken.path(), {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-logsfor")});
            at = taken.path();
        } else if (folder == QLatin1String("checkpointed")) {
            // Part of the log is in the file: not a state the engine can read alone.
            QVERIFY(hashOf(file) != clinicFile);
            QCOMPARE(server::DatabaseStamp::ofFile(file), std::nullopt);
        } else if (folder == QLatin1String("tar")) {
            const QString archive = QDir(aside.path()).filePath(QStringLiteral("folder.tar"));
            QVERIFY(ran(QStringLiteral("tar"), {QStringLiteral("-C"), dir.path(), QStringLiteral("-cf"), archive, QStringLiteral(".")}));
            QVERIFY(ran(QStringLiteral("tar"), {QStringLiteral("-C"), taken.path(), QStringLiteral("-xf"), archive}));
            at = taken.path();
        } else if (folder == QLatin1String("moved away")) {
            QVERIFY(QDir().rmdir(taken.path()));
            QVERIFY(ran(QStringLiteral("mv"), {dir.path(), taken.path()}));
            at = taken.path();
        } else if (folder == QLatin1String("moved back")) {
            const QTemporaryDir there(elsewhere + QStringLiteral("/velmora-XXXXXX"));
            const QString away = there.path() + QStringLiteral("/folder");
            QVERIFY(ran(QStringLiteral("mv"), {dir.path(), away}));
            QVERIFY(ran(QStringLiteral("mv"), {away, dir.path()}));
        } else if (folder == QLatin1String("remount")) {
            // The note as an earlier version wrote it, with the device number another mount gives the disk.
            const QString note = file + QStringLiteral("-logsfor");
            const QDateTime written = QFileInfo(note).lastModified();
            struct stat status {};
            QVERIFY(::stat(QFile::encodeName(file).constData(), &status) == 0);
            writeFile(note, QStringLiteral("%1:%2").arg(quint64(status.st_dev) + 2).arg(quint64(status.st_ino)).toLatin1());
            QFile noted(note);
            QVERIFY(noted.open(QIODevice::ReadWrite));
            QVERIFY(noted.setFileTime(written, QFileDevice::FileModificationTime));
        }
    }
    const QString startFile = server::EmbeddedServer::databaseFile(at);
    const QMap<QString, QByteArray> logs = logsIn(at);
    QVERIFY(!logs.isEmpty());
    const QByteArray fileBefore = hashOf(startFile);
    const QStringList before = testsupport::folderState(at);

    if (start == QLatin1String("applies")) {
        server::EmbeddedServer opened(at);
        QCOMPARE(integrityOf(opened), QStringLiteral("ok"));
        QVERIFY(holdsClinicMark(opened));
        // Every committed save is back; the journal's half-written one is not.
        QCOMPARE(savesIn(opened), folder.contains(QLatin1String("journal")) ? 0 : 2 * savesPerRun);
        QCOMPARE(opened.query(QStringLiteral("SELECT count(*) FROM Patient_Data.tbUser WHERE UserName = 'HALF WRITTEN'"))
                     .field(0)
                     .toInt(),
                 0);
        QVERIFY(keptIn(at).isEmpty());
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
        server::EmbeddedServer opened(at);
        QFAIL(qPrintable(QStringLiteral("opened: integrity %1, clinic's save %2, workstation's saves %3")
                             .arg(integrityOf(opened))
                             .arg(holdsClinicMark(opened))
                             .arg(savesIn(opened))));
    } catch (const server::LogNotApplied &refused) {
        QCOMPARE(start, QStringLiteral("asks"));
        QCOMPARE(refused.file, startFile);
        state = refused.state;
        refusal = refused.description();
    } catch (const db::Error &refused) {
        QCOMPARE(start, QStringLiteral("refuses"));
        refusal = refused.description();
    }
    QVERIFY2(refusal.contains(startFile), qPrintable(refusal));
    QCOMPARE(hashOf(startFile), fileBefore);
    QCOMPARE(logsIn(at), logs);
    QCOMPARE(testsupport::folderState(at), before);
    if (start == QLatin1String("refuses"))
        return;

    // Told to keep the log, a start opens the file without it: whole, the
    // clinic's saves there, the log kept byte for byte.
    server::EmbeddedServer::Opening opening;
    opening.keepLog = state;
    {
        server::EmbeddedServer opened(at, opening);
        QCOMPARE(integrityOf(opened), QStringLiteral("ok"));
        QVERIFY(holdsClinicMark(opened));
        QCOMPARE(savesIn(opened), 0);
    }
    QCOMPARE(keptIn(at), logs);
    // A later start opens it as any other.
    server::EmbeddedServer later(at);
    QVERIFY(holdsClinicMark(later));
}

void TestLogLeftByStop::identityTravelsWithTheFile()
{
    const QTemporaryDir dir, alike, copied;
    const QString file = server::EmbeddedServer::databaseFile(dir.path());
    makeClinicDatabase(dir.path(), false);
    { server::EmbeddedServer made(alike.path()); }
    const std::optional<QString> identity = server::DatabaseFolder(dir.path()).fileIdentity();
    QVERIFY(identity);
    QCOMPARE(identity->size(), 32);
    QCOMPARE(contentOf(file + QStringLiteral("-logsfor")), QByteArray("database ") + identity->toLatin1());
    // Made alike from the same sample data, another database.
    const std::optional<QString> other = server::DatabaseFolder(alike.path()).fileIdentity();
    QVERIFY(other && other->size() == 32 && *other != *identity);
    // The same in a copy, after the engine rewrites the file, and in its backup.
    QVERIFY(QFile::copy(file, server::EmbeddedServer::databaseFile(copied.path())));
    QCOMPARE(server::DatabaseFolder(copied.path()).fileIdentity(), identity);
    const QString backup = alike.filePath(QStringLiteral("backup/Velmora.sqlite"));
    QVERIFY(QDir().mkpath(QFileInfo(backup).path()));
    {
        server::EmbeddedServer opened(dir.path());
        opened.query(QStringLiteral("VACUUM"));
        opened.query(QStringLiteral("VACUUM INTO ?"), {backup});
    }
    QCOMPARE(server::DatabaseFolder(dir.path()).fileIdentity(), identity);
    QCOMPARE(server::DatabaseFolder(QFileInfo(backup).path()).fileIdentity(), identity);

    // A file made before identities gets one at its next start, in the file
    // itself, and only then noted.
    asMadeBefore(dir.path());
    QCOMPARE(server::DatabaseFolder(dir.path()).fileIdentity(), std::optional<QString>(QString()));
    { server::EmbeddedServer opened(dir.path()); }
    const std::optional<QString> given = server::DatabaseFolder(dir.path()).fileIdentity();
    QVERIFY(given && given->size() == 32 && *given != *identity);
    QCOMPARE(contentOf(file + QStringLiteral("-logsfor")), QByteArray("database ") + given->toLatin1());
    // Not a database: nothing to tell.
    writeFile(server::EmbeddedServer::databaseFile(copied.path()), QByteArray(8192, 'x'));
    QCOMPARE(server::DatabaseFolder(copied.path()).fileIdentity(), std::nullopt);
}

void TestLogLeftByStop::everySaveMovesTheCountOn()
{
    // Each way a change reaches the database counts one save, once, and the
    // log carries each count with the save; reads count nothing.
    const QTemporaryDir dir;
    const QString file = server::EmbeddedServer::databaseFile(dir.path());
    server::EmbeddedServer opened(dir.path());
    opened.query(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
    const auto saves = [&] { return opened.query(QStringLiteral("SELECT Saves FROM tbDatabaseIdentity")).field(0).toLongLong(); };
    const qint64 start = saves();
    QCOMPARE(start, 0);
    opened.query(QStringLiteral("INSERT INTO Patient_Data.tbUser VALUES ('Q1', 'BY A STATEMENT', '$argon2id$q')"));
    QCOMPARE(saves(), start + 1);
    opened.execute(QStringLiteral("UPDATE Patient_Data..tbUser SET UserName = 'BY A TEXT' WHERE UserCode = 'Q1'"));
    QCOMPARE(saves(), start + 2);
    opened.beginTrans();
    opened.execute(QStringLiteral("DELETE FROM Patient_Data..tbUser WHERE UserCode = 'Q1'"));
    opened.query(QStringLiteral("INSERT INTO Patient_Data.tbUser VALUES ('Q2', 'IN ONE SAVE', '$argon2id$q')"));
    opened.commitTrans();
    QCOMPARE(saves(), start + 3);
    opened.beginTrans();
    opened.execute(QStringLiteral("DELETE FROM Patient_Data..tbUser WHERE UserCode = 'Q2'"));
    opened.rollbackTrans();
    QCOMPARE(saves(), start + 3);
    opened.inWriteTransaction([&] {
        opened.query(QStringLiteral("INSERT INTO Patient_Data.tbUser VALUES ('Q3', 'AS THE LOGIN SAVES', '$argon2id$q')"));
        opened.query(QStringLiteral("UPDATE Patient_Data.tbUser SET UserName = 'ONE SAVE' WHERE UserCode = 'Q3'"));
    });
    QCOMPARE(saves(), start + 4);
    opened.query(QStringLiteral("SELECT count(*) FROM Patient_Data.tbUser"));
    opened.execute(QStringLiteral("Patient_Data..sp_Adm_ValidateLastName 'DELA CRUZ'"));
    QCOMPARE(saves(), start + 4);
    const server::LogStamps log = server::LogStamps::of(file + QStringLiteral("-wal"));
    QVERIFY(log.readable && log.holdsSaves);
    QList<qint64> counts;
    for (const server::DatabaseStamp &stamp : log.stamps) {
        QCOMPARE(stamp.identity, *server::DatabaseFolder(dir.path()).fileIdentity());
        counts << stamp.saves;
    }
    QCOMPARE(counts, (QList<qint64>{start + 1, start + 2, start + 3, start + 4}));
}

namespace {

// A state's token in the tables below: drawn anew by each save.
qint64 tokenAt(qint64 saves)
{
    return saves <= 0 ? 0 : 1000 + saves;
}

} // namespace

void TestLogLeftByStop::logFitsTheFileItLeadsOnFrom_data()
{
    // Where the file stands, and the log's saves (by their counts, each
    // with the token it drew and the one it replaced).
    QTest::addColumn<qint64>("file");
    QTest::addColumn<bool>("forked");
    QTest::addColumn<bool>("ownIdentity");
    QTest::addColumn<QList<qint64>>("log");
    QTest::addColumn<int>("fit");
    const int leads = int(server::LogFit::LeadsOnFromFile), another = int(server::LogFit::Another),
              unstamped = int(server::LogFit::Unstamped);
    const QList<qint64> log{41, 42, 43};
    QTest::newRow("the log begins where the file stands") << qint64(40) << false << true << log << leads;
    QTest::newRow("part of the log written back") << qint64(42) << false << true << log << leads;
    QTest::newRow("all of it written back") << qint64(43) << false << true << log << leads;
    QTest::newRow("a row written again without a save") << qint64(40) << false << true << QList<qint64>{41, 41, 42} << leads;
    QTest::newRow("an older copy") << qint64(39) << false << true << log << another;
    QTest::newRow("a log older than the file") << qint64(44) << false << true << log << another;
    QTest::newRow("a copy used on apart, as far as the log") << qint64(42) << true << true << log << another;
    QTest::newRow("another database's") << qint64(40) << false << false << log << another;
    QTest::newRow("a save missing between two of the log's") << qint64(40) << false << true << QList<qint64>{41, 43} << another;
    QTest::newRow("a log without a stamp") << qint64(40) << false << true << QList<qint64>{} << unstamped;
    QTest::newRow("the count begun beside a row without it") << qint64(0) << false << true << QList<qint64>{1, 2} << leads;
    // A file without an identity: only the log that gives it one can be its own.
    QTest::newRow("the identity given in the log") << qint64(-1) << false << true << QList<qint64>{0, 1, 2} << unstamped;
    QTest::newRow("a file without an identity beside a later log") << qint64(-1) << false << true << QList<qint64>{5, 6} << another;
}

void TestLogLeftByStop::logFitsTheFileItLeadsOnFrom()
{
    QFETCH(qint64, file);
    QFETCH(bool, forked);
    QFETCH(bool, ownIdentity);
    QFETCH(QList<qint64>, log);
    QFETCH(int, fit);
    const QString own = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QString other = QStringLiteral("fedcba9876543210fedcba9876543210");
    server::LogStamps stamps;
    stamps.readable = true;
    stamps.holdsSaves = true;
    for (const qint64 saves : log)
        stamps.stamps << server::DatabaseStamp{ownIdentity ? own : other, saves, tokenAt(saves), tokenAt(saves - 1)};
    const server::DatabaseStamp alone{file < 0 ? QString() : own, file, forked ? 5555 : tokenAt(file), tokenAt(file - 1)};
    QCOMPARE(int(server::fitOf(alone, stamps)), fit);
    QCOMPARE(int(server::fitOf(std::nullopt, stamps)), int(server::LogFit::Unstamped));
}

void TestLogLeftByStop::madeBeforeIdentitiesKilledAsItGetsOne()
{
    // Its identity and its saves only in the log, the note an earlier
    // version's: the log is judged by the engine's check and applied, and the
    // identity noted once it is in the file; a copy made after the next
    // workstation is killed keeps every save.
    const QTemporaryDir dir, taken;
    const QString file = server::EmbeddedServer::databaseFile(dir.path());
    makeClinicDatabase(dir.path());
    asMadeBefore(dir.path());
    {
        Workstation station(dir.path(), QStringLiteral("identity"));
        QVERIFY(station.saved());
        station.killed();
    }
    QCOMPARE(server::DatabaseFolder(dir.path()).fileIdentity(), std::optional<QString>(QString()));
    {
        server::EmbeddedServer opened(dir.path());
        QCOMPARE(integrityOf(opened), QStringLiteral("ok"));
        QCOMPARE(savesIn(opened), 2 * savesPerRun);
        QVERIFY(keptIn(dir.path()).isEmpty());
    }
    const std::optional<QString> identity = server::DatabaseFolder(dir.path()).fileIdentity();
    QVERIFY(identity && identity->size() == 32);
    QCOMPARE(contentOf(file + QStringLiteral("-logsfor")), QByteArray("database ") + identity->toLatin1());
    {
        Workstation station(dir.path(), QStringLiteral("one"));
        QVERIFY(station.saved());
        station.killed();
    }
    QVERIFY(ran(QStringLiteral("cp"), {QStringLiteral("-a"), dir.path() + QStringLiteral("/."), taken.path()}));
    server::EmbeddedServer copy(taken.path());
    QCOMPARE(integrityOf(copy), QStringLiteral("ok"));
    QCOMPARE(savesIn(copy), 2 * savesPerRun);
    QVERIFY(!copy.query(QStringLiteral("SELECT 1 FROM Patient_Data.tbUser WHERE UserCode = 'NEW'")).eof());
}

void TestLogLeftByStop::runningWorkstationsLogIsLeftAlone_data()
{
    // Every file system the test reaches: the temporary folder's, a tmpfs,
    // and the folders VELMORA_LOCK_FOLDERS names (a btrfs subvolume, where
    // the kernel's list of locks names the file by another device number
    // than stat gives).
    QTest::addColumn<QString>("base");
    QTest::newRow("temporary folder") << QDir::tempPath();
    if (!otherFileSystem().isEmpty())
        QTest::newRow("tmpfs") << otherFileSystem();
    for (const QString &base : qEnvironmentVariable("VELMORA_LOCK_FOLDERS").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        QTest::newRow(qPrintable(base)) << base;
}

void TestLogLeftByStop::runningWorkstationsLogIsLeftAlone()
{
    // A start beside a workstation that has the database open: the log is
    // that workstation's, in use, and nothing is checked or kept.
    QFETCH(QString, base);
    const QTemporaryDir dir(base + QStringLiteral("/velmora-XXXXXX"));
    QVERIFY(dir.isValid());
    makeClinicDatabase(dir.path());
    const QString wal = server::EmbeddedServer::databaseFile(dir.path()) + QStringLiteral("-wal");
    {
        Workstation station(dir.path(), QStringLiteral("wal"));
        QVERIFY(station.saved());
        QVERIFY(QFile::exists(wal));
        const server::DatabaseFolder place(dir.path());
        QVERIFY(place.inUse());
        QVERIFY(place.logLeftByStop().isEmpty());
        int checked = 0;
        server::EmbeddedServer::Opening opening;
        opening.progress = [&](int) {
            ++checked;
            return true;
        };
        {
            server::EmbeddedServer second(dir.path(), opening);
            QCOMPARE(checked, 0);
            QCOMPARE(savesIn(second), 2 * savesPerRun);
            QVERIFY(keptIn(dir.path()).isEmpty());
            QVERIFY(QFile::exists(wal));
        }
        station.killed();
        // Its locks gone with it, the log is one a stop left.
        QVERIFY(!place.inUse());
        QVERIFY(!place.logLeftByStop().isEmpty());
    }
    server::EmbeddedServer after(dir.path());
    QCOMPARE(integrityOf(after), QStringLiteral("ok"));
    QCOMPARE(savesIn(after), 2 * savesPerRun);
    // A workstation of this very process counts too, and asking leaves its locks in place.
    const QStringList held = locksOfThisProcess();
    QVERIFY(!held.isEmpty());
    const server::DatabaseFolder place(dir.path());
    QVERIFY(place.inUse());
    QCOMPARE(locksOfThisProcess(), held);
}

VELMORA_TEST_MAIN(TestLogLeftByStop)
#include "tst_logleftbystop.moc"
