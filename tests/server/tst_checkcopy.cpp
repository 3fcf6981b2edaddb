#include "db/Error.h"
#include "server/EmbeddedServer.h"
#include "server/LogCheck.h"
#include "server/Sqlite.h"
#include "support/DatabaseFiles.h"
#include "support/Fixture.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/fanotify.h>
#include <thread>
#include <unistd.h>

namespace {

using testsupport::contentOf;

const char *const kRoleVariable = "VELMORA_CHECKCOPY_ROLE";
const char *const kFolderVariable = "VELMORA_CHECKCOPY_FOLDER";
const char *const kTempVariable = "VELMORA_CHECKCOPY_TMPDIR";
const char *const kKillVariable = "VELMORA_CHECKCOPY_KILL";
const char *const kPauseVariable = "VELMORA_CHECKCOPY_PAUSE";
const char *const kWatchVariable = "VELMORA_CHECKCOPY_WATCH";
constexpr uint nobody = 65534;
constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;

QByteArray hashOf(const QString &path)
{
    return QCryptographicHash::hash(contentOf(path), QCryptographicHash::Sha256);
}

// Every file under folder, with its size.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files << QStringLiteral("%1 %2").arg(it.filePath()).arg(it.fileInfo().size());
    }
    return files;
}

bool holdsCopy(const QString &folder)
{
    QDirIterator it(folder, {QStringLiteral("Velmora.sqlite")}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext();
}

QProcess *childProcess(const QString &role, const QProcessEnvironment &extra)
{
    auto *process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kRoleVariable), role);
    for (const QString &key : extra.keys())
        environment.insert(key, extra.value(key));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
    return process;
}

QStringList childArguments()
{
    return {QCoreApplication::applicationFilePath(), QStringLiteral("tst_checkcopy"), QStringLiteral("child")};
}

// A workstation in a process of its own that has the database open: role
// "journal", one long write in rollback mode whose pages spill into the file
// before its journal is done; "wal", a save left in the write-ahead log.
// Killed as the process it returns goes; nothing where it did not start.
struct KilledAsItGoes
{
    void operator()(QProcess *process) const
    {
        process->kill();
        process->waitForFinished();
        delete process;
    }
};
using Workstation = std::unique_ptr<QProcess, KilledAsItGoes>;

Workstation startWorkstation(const QString &folder, const QString &role)
{
    QProcessEnvironment extra;
    extra.insert(QString::fromLatin1(kFolderVariable), folder);
    Workstation writer(childProcess(role, extra));
    const QStringList arguments = childArguments();
    writer->start(arguments.first(), arguments.mid(1));
    QByteArray out;
    while (!out.contains("ready\n") && writer->waitForReadyRead(60000))
        out += writer->readAllStandardOutput();
    if (!out.contains("ready\n")) {
        qWarning("the workstation did not start: %s", out.constData());
        writer.reset();
    }
    return writer;
}

// The workstation killed with SIGKILL while it has the database open.
void leaveLogByStop(const QString &folder, const QString &role)
{
    Workstation writer = startWorkstation(folder, role);
    QVERIFY(writer);
}

// The clinic's database, rows of its own making the file large, and a stop
// without closing while it was in rollback mode.
void leaveJournalByStop(const QString &folder, int rows)
{
    // Made before the first start, as a clinic's folder is: the start makes its files there.
    QVERIFY(QDir().mkpath(folder));
    {
        server::EmbeddedServer clinic(folder);
        clinic.query(QStringLiteral("INSERT INTO Patient_Data.tbUser VALUES ('CLINIC', 'THE CLINIC''S OWN', '$argon2id$c')"));
        clinic.query(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                                    " INSERT INTO Patient_Data.tbUser SELECT 'C' || i, 'CLINIC USER ' || i ||"
                                    " printf('%.80c', 'c'), '$argon2id$c' FROM n")
                         .arg(rows));
    }
    leaveLogByStop(folder, QStringLiteral("journal"));
    QVERIFY(QFileInfo(server::EmbeddedServer::databaseFile(folder) + QStringLiteral("-journal")).size() > 0);
}

struct Started
{
    bool killed = false;
    QString out;
    // The writes to the temporary folder's file system during the start,
    // where they were watched: nothing where they could not be.
    std::optional<int> tempWrites;
    QString unwatched;
};

// A start of the database as a program's start makes it: a process of its
// own, working in the data folder, TMPDIR as given; as another user, and in
// a mount namespace of its own with a file system mounted over a folder (or
// the data folder mounted read-only), where asked.
class Start
{
public:
    Start(const QString &folder, const QString &temp) : m_folder(folder), m_temp(temp) {}
    // A start a failed test leaves running (or stopped) ends with it.
    ~Start()
    {
        if (m_process && m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished();
        }
    }
    Start(const Start &) = delete;
    Start &operator=(const Start &) = delete;

    Start &asUser(uint uid)
    {
        m_uid = uid;
        return *this;
    }
    Start &withMount(const QString &options, const QString &over)
    {
        m_mount = {QStringLiteral("mount -t tmpfs -o \"$1\" tmpfs \"$2\" && shift 2 && exec \"$@\""), options, over};
        return *this;
    }
    Start &withFolderReadOnly()
    {
        m_mount = {QStringLiteral("mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" && shift && exec \"$@\""),
                   m_folder};
        return *this;
    }
    // The start kills itself with SIGKILL while its check has a copy made.
    Start &killedInCheck()
    {
        m_toldInCheck = kKillVariable;
        return *this;
    }
    // The start stops itself (SIGSTOP, every thread) while its check has a
    // copy made, until resumed.
    Start &pausedInCheck()
    {
        m_toldInCheck = kPauseVariable;
        return *this;
    }
    // The start tells what was written to the temporary folder's file system.
    Start &watchingTempWrites()
    {
        m_toldInCheck = kWatchVariable;
        return *this;
    }

    void begin()
    {
        QProcessEnvironment extra;
        extra.insert(QString::fromLatin1(kFolderVariable), m_folder);
        extra.insert(QString::fromLatin1(kTempVariable), m_temp);
        if (m_toldInCheck)
            extra.insert(QString::fromLatin1(m_toldInCheck), QStringLiteral("1"));
        m_process.reset(childProcess(QStringLiteral("start"), extra));
        QStringList command = childArguments();
        if (m_uid) {
            command = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(*m_uid),
                                  QStringLiteral("--regid=%1").arg(*m_uid), QStringLiteral("--clear-groups"),
                                  QStringLiteral("--")}
                      + command;
        }
        if (!m_mount.isEmpty()) {
            command = QStringList{QStringLiteral("unshare"), QStringLiteral("-m"), QStringLiteral("--"),
                                  QStringLiteral("sh"), QStringLiteral("-c"), m_mount.first(), QStringLiteral("sh")}
                      + m_mount.mid(1) + command;
        }
        m_process->start(command.first(), command.mid(1));
    }

    // Waits until the start has stopped itself in its check.
    bool paused()
    {
        while (!m_out.contains("paused\n") && m_process->waitForReadyRead(120000))
            m_out += m_process->readAll();
        if (!m_out.contains("paused\n"))
            return false;
        // Every thread stopped: the check's own, too, once out of a write it was in.
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(m_process->processId()));
        for (int tries = 0; tries < 2000; ++tries) {
            const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            if (!threads.isEmpty() && std::all_of(threads.cbegin(), threads.cend(), [&](const QString &thread) {
                    // The state follows the name in parentheses: T, stopped.
                    const QByteArray status = contentOf(tasks.filePath(thread + QStringLiteral("/stat")));
                    return status.mid(status.lastIndexOf(')') + 2, 1) == "T";
                }))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    void resume() { ::kill(pid_t(m_process->processId()), SIGCONT); }

    Started end()
    {
        Started started;
        if (!m_process->waitForFinished(240000))
            m_process->kill();
        started.killed = m_process->exitStatus() == QProcess::CrashExit;
        // The start's answer, without what the test run prints about itself.
        const QString all = QString::fromUtf8(m_out + m_process->readAll());
        m_out.clear();
        const QLatin1String writes("temporary folder writes: ");
        for (const QString &line : all.split(QLatin1Char('\n'))) {
            for (const char *answer : {"opened: ", "refused: ", "asks: "}) {
                if (started.out.isEmpty() && line.startsWith(QLatin1String(answer)))
                    started.out = line;
            }
            if (line.startsWith(writes)) {
                bool number = false;
                const int count = line.mid(writes.size()).toInt(&number);
                if (number)
                    started.tempWrites = count;
                else
                    started.unwatched = line.mid(writes.size());
            }
        }
        if (started.out.isEmpty())
            started.out = all;
        return started;
    }

    Started run()
    {
        begin();
        return end();
    }

private:
    QString m_folder;
    QString m_temp;
    std::optional<uint> m_uid;
    // The script that mounts, and its arguments before the command.
    QStringList m_mount;
    // What the start is told to do in its check.
    const char *m_toldInCheck = nullptr;
    std::unique_ptr<QProcess> m_process;
    QByteArray m_out;
};

// Counts the writes, by any process, to the file system that a folder lies
// on (fanotify, which needs the administrator's rights).
class WritesWatch
{
public:
    explicit WritesWatch(const QString &folder)
    {
        m_fd = ::fanotify_init(FAN_CLASS_NOTIF | FAN_NONBLOCK | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC);
        if (m_fd < 0
            || ::fanotify_mark(m_fd, FAN_MARK_ADD | FAN_MARK_MOUNT, FAN_MODIFY, AT_FDCWD, QFile::encodeName(folder).constData())
                   != 0)
            m_unwatched = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~WritesWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    WritesWatch(const WritesWatch &) = delete;
    WritesWatch &operator=(const WritesWatch &) = delete;

    // How many writes there were since it began; why it could not watch instead.
    QString told() const
    {
        if (!m_unwatched.isEmpty())
            return m_unwatched;
        int writes = 0;
        alignas(struct fanotify_event_metadata) char buffer[4096];
        ssize_t length = 0;
        while ((length = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            auto *event = reinterpret_cast<struct fanotify_event_metadata *>(buffer);
            for (; FAN_EVENT_OK(event, length); event = FAN_EVENT_NEXT(event, length)) {
                writes += (event->mask & FAN_MODIFY) ? 1 : 0;
                if (event->fd >= 0)
                    ::close(event->fd);
            }
        }
        return QString::number(writes);
    }

private:
    int m_fd = -1;
    QString m_unwatched;
};

bool asRoot()
{
    return ::geteuid() == 0;
}

bool canRunAsAnotherUser()
{
    return !QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty();
}

// Whether this machine lets a start have a file system of its own mounted.
bool canMount()
{
    if (!asRoot() || QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
        return false;
    const QTemporaryDir over;
    return QProcess::execute(QStringLiteral("unshare"),
                             {QStringLiteral("-m"), QStringLiteral("--"), QStringLiteral("mount"), QStringLiteral("-t"),
                              QStringLiteral("tmpfs"), QStringLiteral("tmpfs"), over.path()})
           == 0;
}

// Hands folder (and all in it) to the user, and lets every user reach it.
void giveTo(const QString &folder, uint uid)
{
    QCOMPARE(QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("%1:%1").arg(uid), folder}), 0);
}

void openToAll(const QString &folder)
{
    QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther
                                              | QFile::ReadGroup | QFile::ExeGroup));
}

} // namespace

// The check of a file that a stop without closing left with a journal
// works on a copy in the temporary folder: that copy never lands anywhere
// else, never stays behind, and a start that cannot apply the log says so.
class TestCheckCopy : public QObject
{
    Q_OBJECT
private slots:
    void child();
    void tempFolderThatCannotHoldTheCopy_data();
    void tempFolderThatCannotHoldTheCopy();
    void stoppedCheckLeavesNoCopy();
    void sweepLeavesARunningChecksCopy();
    void fileThatCannotBeWritten_data();
    void fileThatCannotBeWritten();
    void folderThatCannotBeWritten_data();
    void folderThatCannotBeWritten();
};

void TestCheckCopy::child()
{
    const QString role = qEnvironmentVariable(kRoleVariable);
    const QString folder = qEnvironmentVariable(kFolderVariable);
    if (role.isEmpty())
        QSKIP("run as a process of its own by the tests below");
    if (role == QLatin1String("journal") || role == QLatin1String("wal")) {
        // Open until the process is killed.
        static std::unique_ptr<sqlite::Database> writer;
        static std::unique_ptr<server::EmbeddedServer> workstation;
        try {
            if (role == QLatin1String("wal")) {
                workstation = std::make_unique<server::EmbeddedServer>(folder);
                workstation->query(QStringLiteral("INSERT INTO Patient_Data.tbUser VALUES ('CLINIC', 'THE CLINIC''S OWN', '$argon2id$c')"));
                testsupport::sayReadyAndWaitToBeKilled();
            }
            writer = std::make_unique<sqlite::Database>(server::EmbeddedServer::databaseFile(folder), false);
            writer->exec(QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA cache_size=10; BEGIN IMMEDIATE;"));
            writer->exec(QStringLiteral("UPDATE Patient_Data__tbUser SET UserName = 'HALF WRITTEN'"));
            writer->exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
                                        " INSERT INTO Patient_Data__tbUser SELECT 'J' || i, 'WRITTEN IN THE JOURNAL ' || i"
                                        " || printf('%.60c', 'x'), '$argon2id$j' FROM n"));
        } catch (const db::Error &e) {
            QFAIL(qPrintable(e.description()));
        }
        testsupport::sayReadyAndWaitToBeKilled();
    }
    // A start: from the data folder, with the temporary folder asked for.
    const QString temp = qEnvironmentVariable(kTempVariable);
    qputenv("TMPDIR", QFile::encodeName(temp));
    QVERIFY(QDir::setCurrent(folder));
    server::EmbeddedServer::Opening opening;
    if (qEnvironmentVariableIsSet(kKillVariable)) {
        opening.progress = [temp](int) {
            if (holdsCopy(temp))
                ::kill(::getpid(), SIGKILL);
            return true;
        };
    }
    if (qEnvironmentVariableIsSet(kPauseVariable)) {
        opening.progress = [temp, paused = false](int) mutable {
            if (!paused && holdsCopy(temp)) {
                paused = true;
                std::printf("paused\n");
                std::fflush(stdout);
                ::kill(::getpid(), SIGSTOP);
            }
            return true;
        };
    }
    std::optional<WritesWatch> watch;
    if (qEnvironmentVariableIsSet(kWatchVariable))
        watch.emplace(temp);
    try {
        server::EmbeddedServer opened(folder, opening);
        std::printf("opened: %s, clinic's %d, half written %d\n",
                    qPrintable(opened.query(QStringLiteral("PRAGMA integrity_check")).field(0).toString()),
                    opened.query(QStringLiteral("SELECT count(*) FROM Patient_Data.tbUser WHERE UserCode = 'CLINIC'"))
                        .field(0)
                        .toInt(),
                    opened.query(QStringLiteral("SELECT count(*) FROM Patient_Data.tbUser WHERE UserName = 'HALF WRITTEN'"
                                                " OR UserCode LIKE 'J%'"))
                        .field(0)
                        .toInt());
    } catch (const server::LogNotApplied &refused) {
        std::printf("asks: %s\n", qPrintable(refused.description()));
    } catch (const db::Error &refused) {
        std::printf("refused: %s\n", qPrintable(refused.description()));
    }
    if (watch)
        std::printf("temporary folder writes: %s\n", qPrintable(watch->told()));
    std::fflush(stdout);
}

void TestCheckCopy::tempFolderThatCannotHoldTheCopy_data()
{
    QTest::addColumn<QString>("temp");
    QTest::newRow("missing, a normal user") << "missing";
    QTest::newRow("missing") << "missing, root";
    QTest::newRow("read-only") << "read-only";
    QTest::newRow("too small for the copy") << "small";
}

void TestCheckCopy::tempFolderThatCannotHoldTheCopy()
{
    QFETCH(QString, temp);
    QTemporaryDir base;
    openToAll(base.path());
    const QString folder = QDir(base.path()).filePath(QStringLiteral("data"));
    const QString tempFolder = QDir(base.path()).filePath(QStringLiteral("tmp"));
    const QString file = server::EmbeddedServer::databaseFile(folder);
    leaveJournalByStop(folder, temp == QLatin1String("small") ? 20000 : 0);

    Start start(folder, tempFolder);
    if (temp == QLatin1String("missing")) {
        // As a clinic's clerk is: not the administrator.
        if (asRoot()) {
            if (!canRunAsAnotherUser())
                QSKIP("no way here to start as a normal user");
            giveTo(folder, nobody);
            start.asUser(nobody);
        }
    } else if (temp != QLatin1String("missing, root")) {
        QVERIFY(QDir().mkpath(tempFolder));
        if (!canMount())
            QSKIP("no file system of a start's own can be mounted here");
        start.withMount(temp == QLatin1String("small") ? QStringLiteral("size=1m") : QStringLiteral("ro"), tempFolder);
        if (temp == QLatin1String("small")) {
            QVERIFY(QFileInfo(file).size() > 2 << 20);
            start.watchingTempWrites();
        }
    }

    const QByteArray fileBefore = hashOf(file);
    const QByteArray journalBefore = hashOf(file + QStringLiteral("-journal"));
    const QStringList before = testsupport::folderState(folder);
    const QStringList baseBefore = filesUnder(base.path());
    const Started started = start.run();

    // Refused, the temporary folder named; nothing in the data folder changed, no copy anywhere.
    QVERIFY2(started.out.startsWith(QLatin1String("refused: ")), qPrintable(started.out));
    QVERIFY2(started.out.contains(QStringLiteral("\"%1\"").arg(tempFolder)), qPrintable(started.out));
    QCOMPARE(hashOf(file), fileBefore);
    QCOMPARE(hashOf(file + QStringLiteral("-journal")), journalBefore);
    QCOMPARE(testsupport::folderState(folder).join(QLatin1Char('\n')), before.join(QLatin1Char('\n')));
    QCOMPARE(filesUnder(base.path()), baseBefore);
    // The room asked for before the copy begins: not one byte written
    // there (a copy begun and removed again leaves the folder as empty).
    if (temp == QLatin1String("small") && started.tempWrites)
        QCOMPARE(*started.tempWrites, 0);

    // With a temporary folder that holds it, the log is applied as after any such stop.
    QVERIFY(QDir().mkpath(tempFolder));
    openToAll(tempFolder);
    const Started later = Start(folder, tempFolder).run();
    QCOMPARE(later.out.trimmed(), QStringLiteral("opened: ok, clinic's 1, half written 0"));
    QCOMPARE(filesUnder(tempFolder), QStringList());
    if (temp == QLatin1String("small") && !started.tempWrites)
        QSKIP(qPrintable(QStringLiteral("the writes to the temporary folder cannot be watched here: ") + started.unwatched));
}

void TestCheckCopy::stoppedCheckLeavesNoCopy()
{
    // Two data folders with a journal each; the first start of each killed
    // while its check has its copy, the next ones started at once.
    QTemporaryDir base;
    const QString tempFolder = QDir(base.path()).filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(tempFolder));
    QStringList folders;
    for (const char *name : {"one", "two"}) {
        folders << QDir(base.path()).filePath(QLatin1String(name));
        leaveJournalByStop(folders.last(), 150000);
        const Started killed = Start(folders.last(), tempFolder).killedInCheck().run();
        QVERIFY2(killed.killed, qPrintable(QStringLiteral("the check ended before it could be stopped: ") + killed.out));
    }
    QVERIFY(holdsCopy(tempFolder));

    Start first(folders.at(0), tempFolder);
    Start second(folders.at(1), tempFolder);
    first.begin();
    second.begin();
    for (Start *start : {&first, &second}) {
        const Started started = start->end();
        QCOMPARE(started.out.trimmed(), QStringLiteral("opened: ok, clinic's 1, half written 0"));
    }
    QCOMPARE(filesUnder(tempFolder), QStringList());
    QCOMPARE(QDir(tempFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestCheckCopy::sweepLeavesARunningChecksCopy()
{
    // A start stopped in its check, its copy made, while another start
    // sweeps the temporary folder: a killed start's copy goes, the running
    // check's stays as it is, and that check ends as any other.
    QTemporaryDir base;
    const QString tempFolder = QDir(base.path()).filePath(QStringLiteral("tmp"));
    const QString folder = QDir(base.path()).filePath(QStringLiteral("data"));
    const QString other = QDir(base.path()).filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(tempFolder));
    QVERIFY(QDir().mkpath(other));
    leaveJournalByStop(folder, 150000);
    Start checking(folder, tempFolder);
    checking.pausedInCheck().begin();
    QVERIFY2(checking.paused(), "the check ended before it could be stopped");
    QVERIFY(holdsCopy(tempFolder));
    const QStringList copy = filesUnder(tempFolder);

    // As a start killed in its check leaves its copy: a lock that no process holds.
    const QDir killed(QDir(tempFolder).filePath(QStringLiteral("velmora-check-killed")));
    QVERIFY(QDir().mkpath(killed.path()));
    for (const char *name : {"lock", "Velmora.sqlite"}) {
        QFile left(killed.filePath(QLatin1String(name)));
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write(QByteArray(4096, 'k'));
    }

    const Started sweeping = Start(other, tempFolder).run();
    QCOMPARE(sweeping.out.trimmed(), QStringLiteral("opened: ok, clinic's 0, half written 0"));
    QVERIFY(!killed.exists());
    QCOMPARE(filesUnder(tempFolder), copy);

    checking.resume();
    QCOMPARE(checking.end().out.trimmed(), QStringLiteral("opened: ok, clinic's 1, half written 0"));
    QCOMPARE(filesUnder(tempFolder), QStringList());
}

void TestCheckCopy::fileThatCannotBeWritten_data()
{
    // The log beside the file (a stop's, or a running workstation's), what
    // of it is another account's, and what the refusal names.
    QTest::addColumn<QString>("log");
    QTest::addColumn<QStringList>("othersOwn");
    QTest::addColumn<QString>("named");
    const QString file = QStringLiteral("Velmora.sqlite");
    QTest::newRow("a journal, the file") << "journal" << QStringList{file} << file;
    QTest::newRow("a write-ahead log, the file") << "wal" << QStringList{file} << file;
    QTest::newRow("a journal, the folder") << "journal" << QStringList{QStringLiteral(".")} << QStringLiteral(".");
    QTest::newRow("a journal, the journal") << "journal" << QStringList{file + QStringLiteral("-journal")}
                                            << file + QStringLiteral("-journal");
    QTest::newRow("a write-ahead log, the log") << "wal" << QStringList{file + QStringLiteral("-wal")}
                                                << file + QStringLiteral("-wal");
    QTest::newRow("a write-ahead log, its index") << "wal" << QStringList{file + QStringLiteral("-shm")}
                                                  << file + QStringLiteral("-shm");
    // Its account started first: the lock file beside the database is its own too.
    QTest::newRow("a running workstation's log and index")
        << "running"
        << QStringList{file + QStringLiteral("-move"), file + QStringLiteral("-wal"), file + QStringLiteral("-shm")}
        << file + QStringLiteral("-wal");
    QTest::newRow("a running workstation's index") << "running" << QStringList{file + QStringLiteral("-shm")}
                                                   << file + QStringLiteral("-shm");
}

void TestCheckCopy::fileThatCannotBeWritten()
{
    QFETCH(QString, log);
    QFETCH(QStringList, othersOwn);
    QFETCH(QString, named);
    // Permissions bind a normal user only.
    if (asRoot() && !canRunAsAnotherUser())
        QSKIP("no way here to start as a normal user");
    QTemporaryDir base;
    openToAll(base.path());
    const QString folder = QDir(base.path()).filePath(QStringLiteral("data"));
    const QString file = server::EmbeddedServer::databaseFile(folder);
    Workstation running;
    if (log == QLatin1String("journal")) {
        leaveJournalByStop(folder, 0);
    } else {
        QVERIFY(QDir().mkpath(folder));
        if (log == QLatin1String("wal")) {
            { server::EmbeddedServer made(folder); }
            leaveLogByStop(folder, QStringLiteral("wal"));
        } else {
            running = startWorkstation(folder, QStringLiteral("wal"));
            QVERIFY(running);
        }
        QVERIFY(QFileInfo(file + QStringLiteral("-wal")).size() > 0);
    }
    Start start(folder, QDir::tempPath());
    if (asRoot()) {
        giveTo(folder, nobody);
        start.asUser(nobody);
    }
    // Another account's: the administrator's, where the start is nobody's;
    // else one this user may not write.
    QHash<QString, QFile::Permissions> own;
    for (const QString &name : othersOwn) {
        const QString path = QDir(folder).filePath(name);
        own.insert(path, QFile::permissions(path));
        if (asRoot())
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 0, 0), 0);
        else
            QVERIFY(QFile::setPermissions(path, own.value(path) & ~anyWrite));
    }

    const QString logFile = file + (log == QLatin1String("journal") ? QStringLiteral("-journal") : QStringLiteral("-wal"));
    const QByteArray fileBefore = hashOf(file);
    const QByteArray logBefore = hashOf(logFile);
    const QStringList before = testsupport::folderState(folder);
    const Started started = start.run();
    QVERIFY2(started.out.startsWith(QLatin1String("refused: ")), qPrintable(started.out));
    const QString why = running ? QStringLiteral("Every save writes to the database's log and its index beside it")
                                : QStringLiteral("A stop without closing left a log beside the database");
    QVERIFY2(started.out.contains(QStringLiteral("Cannot write %1: Permission denied. %2")
                                      .arg(QDir::cleanPath(QDir(folder).filePath(named)), why)),
             qPrintable(started.out));
    QCOMPARE(hashOf(file), fileBefore);
    QCOMPARE(hashOf(logFile), logBefore);
    QCOMPARE(testsupport::folderState(folder).join(QLatin1Char('\n')), before.join(QLatin1Char('\n')));

    // Its own again, the start applies the log (or opens the database beside the running workstation).
    for (auto it = own.cbegin(); it != own.cend(); ++it) {
        if (asRoot())
            QCOMPARE(::chown(QFile::encodeName(it.key()).constData(), nobody, nobody), 0);
        else
            QVERIFY(QFile::setPermissions(it.key(), it.value()));
    }
    const Started later = start.run();
    QCOMPARE(later.out.trimmed(), QStringLiteral("opened: ok, clinic's 1, half written 0"));
    QVERIFY(!QFile::exists(file + QStringLiteral("-journal")));
}

void TestCheckCopy::folderThatCannotBeWritten_data()
{
    // What the folder holds, and why it cannot be written.
    QTest::addColumn<QString>("holds");
    QTest::addColumn<QString>("readOnly");
    QTest::newRow("nothing yet, on a read-only mount") << "nothing" << "mount";
    QTest::newRow("a log left by a stop, on a read-only mount") << "wal" << "mount";
    QTest::newRow("nothing yet, another account's") << "nothing" << "account";
}

void TestCheckCopy::folderThatCannotBeWritten()
{
    QFETCH(QString, holds);
    QFETCH(QString, readOnly);
    if (readOnly == QLatin1String("mount") && !canMount())
        QSKIP("no file system of a start's own can be mounted here");
    if (readOnly == QLatin1String("account") && asRoot() && !canRunAsAnotherUser())
        QSKIP("no way here to start as a normal user");
    QTemporaryDir base;
    openToAll(base.path());
    const QString folder = QDir(base.path()).filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(folder));
    if (holds == QLatin1String("wal")) {
        { server::EmbeddedServer made(folder); }
        leaveLogByStop(folder, QStringLiteral("wal"));
    }
    Start start(folder, QDir::tempPath());
    QString reason = QStringLiteral("Permission denied");
    const QFile::Permissions writable = QFile::permissions(folder);
    if (readOnly == QLatin1String("mount")) {
        start.withFolderReadOnly();
        reason = QStringLiteral("Read-only file system");
    } else if (asRoot()) {
        // The administrator's folder; the start as a normal user.
        start.asUser(nobody);
    } else {
        QVERIFY(QFile::setPermissions(folder, writable & ~anyWrite));
    }

    const QStringList before = testsupport::folderState(folder);
    const Started started = start.run();
    QCOMPARE(started.out.trimmed(), QStringLiteral("refused: Cannot write %1: %2. The database is opened only in a "
                                                   "folder that can be written; nothing was changed.")
                                        .arg(folder, reason));
    QCOMPARE(testsupport::folderState(folder).join(QLatin1Char('\n')), before.join(QLatin1Char('\n')));

    // Writable, it is opened.
    Start later(folder, QDir::tempPath());
    if (readOnly == QLatin1String("account") && asRoot()) {
        giveTo(folder, nobody);
        later.asUser(nobody);
    } else if (!asRoot()) {
        QVERIFY(QFile::setPermissions(folder, writable));
    }
    const Started opened = later.run();
    QCOMPARE(opened.out.trimmed(),
             QStringLiteral("opened: ok, clinic's %1, half written 0").arg(holds == QLatin1String("wal") ? 1 : 0));
}

VELMORA_TEST_MAIN(TestCheckCopy)
#include "tst_checkcopy.moc"
