/*
 * Supplies what the bench programs share: the data folder, made on first use, the embedded server,
 * a second plain SQLite connection to the same file, and Direct, which prepares a stored
 * procedure's statements straight on that connection. run() works in two modes chosen by an
 * environment variable. In a child started under callgrind it runs one case for a set number of
 * iterations inside countedRun. Otherwise it times every case, keeps each one's median through
 * Reporter, and may start such children two cases at a time. It then prints the comparison table
 * and returns 1 when any target is missed.
 */
#include "support/BenchSupport.h"

#include "db/Error.h"
#include "generator/PatientGenerator.h"
#include "server/EngineFunctions.h"
#include "server/ProcedureFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace benchsupport {

namespace {

// Set in a child run under callgrind: "<case>:<iterations>".
const char *const countVariable = "VELMORA_BENCH_COUNT";

// Used for the procedure files in Qt's resources; a path that cannot be opened throws db::Error
// rather than yielding empty text.
QString resourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw db::Error(QStringLiteral("No file %1").arg(path));
    return QString::fromUtf8(file.readAll());
}

// The medians (or single runs) of every case, by name.
class Reporter : public benchmark::ConsoleReporter
{
public:
    // Both values are in milliseconds once ReportRuns has scaled them.
    struct Times
    {
        double real = 0; // milliseconds
        double cpu = 0;
    };

    // Keeps a case's median aggregate, or its only run when it has a single repetition, and skips
    // runs that failed or did none; for example 1234 reported in microseconds is stored as 1.234
    // ms.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if ((median || single) && !run.error_occurred && run.iterations > 0) {
                const double scale = run.time_unit == benchmark::kMillisecond   ? 1.0
                                     : run.time_unit == benchmark::kMicrosecond ? 1e-3
                                                                                : 1e-6;
                // Keyed by the registered case name, which is what a Comparison names in measured
                // and against.
                times[run.run_name.function_name] = {run.GetAdjustedRealTime() * scale, run.GetAdjustedCPUTime() * scale};
            }
        }
    }
    std::map<std::string, Times> times;
};

} // namespace

// Runs one case: a function of its own, so that callgrind collects inside it alone.
__attribute__((noinline)) void countedRun(benchmark::State &state, const Case &c)
{
    // Kept out of line so that callgrind's --toggle-collect pattern finds a real frame and counts
    // only this call and what it calls.
    c.run(state);
}

namespace {

// Reads a callgrind output file: a "totals:" line wins over a "summary:" line, and the first
// number after the colon is taken, so "totals: 123456" gives 123456; nullopt when the file cannot
// be opened or holds neither line.
std::optional<double> callgrindTotal(const QString &file)
{
    QFile out(file);
    if (!out.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<double> total;
    while (!out.atEnd()) {
        const QByteArray line = out.readLine().trimmed();
        if (line.startsWith("totals:") || (!total && line.startsWith("summary:")))
            total = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble();
    }
    return total;
}

// A child run of this program under callgrind that counts the instructions
// of one case's run of n iterations.
class CountingRun
{
public:
    // Starts the child at once; the output name carries this process's id, the case and the
    // iteration count, so the one- and many-iteration runs of several cases never share a file.
    // The child is this same program, which sees the count variable and takes run's child branch.
    CountingRun(const std::string &name, int iterations)
        : m_out(QDir::temp().filePath(QStringLiteral("velmora-bench-%1-%2-%3.callgrind")
                                          .arg(QCoreApplication::applicationPid())
                                          .arg(QString::fromStdString(name))
                                          .arg(iterations)))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(countVariable), QStringLiteral("%1:%2").arg(QString::fromStdString(name)).arg(iterations));
        m_child.setProcessEnvironment(environment);
        m_child.setStandardOutputFile(QProcess::nullDevice());
        m_child.setStandardErrorFile(QProcess::nullDevice());
        m_child.start(QStringLiteral("valgrind"),
                      {QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=") + m_out,
                       QStringLiteral("--toggle-collect=benchsupport::countedRun*"), QCoreApplication::applicationFilePath()});
    }
    // Each output file is removed when its run object goes.
    ~CountingRun() { QFile::remove(m_out); }

    // Blocks until the child ends; a crash or a non-zero exit, such as run's 2 for an unknown
    // case, gives nullopt.
    std::optional<double> total()
    {
        m_child.waitForFinished(-1);
        if (m_child.exitStatus() != QProcess::NormalExit || m_child.exitCode() != 0)
            return std::nullopt;
        return callgrindTotal(m_out);
    }

private:
    QString m_out;
    QProcess m_child;
};

// Per iteration, for each case: a run of 1 + n iterations less a run of
// one, so that the case's preparation and its first, cold iteration drop
// out. The runs go a few at a time.
std::map<std::string, std::optional<double>> instructionsPerIteration(const std::vector<std::string> &names, int iterations)
{
    // Two cases at a time means four callgrind children at once, each case's short run beside its
    // long one.
    constexpr std::size_t atOnce = 2;
    std::map<std::string, std::optional<double>> counts;
    for (std::size_t first = 0; first < names.size(); first += atOnce) {
        std::vector<std::unique_ptr<CountingRun>> one, more;
        for (std::size_t i = first; i < std::min(names.size(), first + atOnce); ++i) {
            one.push_back(std::make_unique<CountingRun>(names[i], 1));
            more.push_back(std::make_unique<CountingRun>(names[i], 1 + iterations));
        }
        for (std::size_t i = 0; i < one.size(); ++i) {
            const auto a = one[i]->total();
            const auto b = more[i]->total();
            // For example 5,000,000 instructions for one iteration and 45,000,000 for 21 give
            // (45,000,000 - 5,000,000) / 20 = 2,000,000 per iteration; a failure in either run
            // leaves the case without a count.
            counts[names[first + i]] = a && b ? std::optional<double>((*b - *a) / iterations) : std::nullopt;
        }
    }
    return counts;
}

// Examples: 2,345,678 prints as "2.35 M", 12,345 as "12.3 k", and no count as "-".
QString instructionText(std::optional<double> count)
{
    if (!count)
        return QStringLiteral("-");
    return *count >= 1e6 ? QString::number(*count / 1e6, 'f', 2) + QStringLiteral(" M") : QString::number(*count / 1e3, 'f', 1) + QStringLiteral(" k");
}

} // namespace

// The variable's folder is made absolute. Without it the folder is velmora/bench-data under the
// writable cache location, or under ~/.cache when there is none.
QString dataFolder()
{
    const QByteArray folder = qgetenv("VELMORA_BENCH_DATA");
    if (!folder.isEmpty())
        return QDir(QString::fromLocal8Bit(folder)).absolutePath();
    // Some 700 MB: in the user's cache, never in the checkout.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return QDir(cache.isEmpty() ? QDir::homePath() + QStringLiteral("/.cache") : cache).filePath(QStringLiteral("velmora/bench-data"));
}

// Only the shortfall is generated: with 400,000 patients there and 1,000,000 asked for, 600,000
// are made. The server is dropped before populate writes, and a new one is opened afterwards on
// the grown data.
std::shared_ptr<server::EmbeddedServer> openPatients(const QString &folder, qint64 patients)
{
    auto server = std::make_shared<server::EmbeddedServer>(folder);
    const qint64 there = server->query(QStringLiteral("SELECT count(*) FROM Patient_Data.tbMaster")).field(0).toLongLong();
    if (there >= patients)
        return server;
    server.reset();
    std::printf("Making %lld patients in %s ...\n", static_cast<long long>(patients - there), qPrintable(folder));
    std::fflush(stdout);
    tools::GeneratorOptions options;
    options.folder = folder;
    options.patients = patients - there;
    const auto made = tools::populate(options);
    std::printf("... %lld patients and %lld visits in %.1f s.\n", static_cast<long long>(made.patients),
                static_cast<long long>(made.visits), made.seconds);
    return std::make_shared<server::EmbeddedServer>(folder);
}

sqlite::Database openDirect(const QString &folder)
{
    // The ten-second busy timeout makes this connection wait on locks held by the server's own
    // connection instead of failing. The engine functions are registered so that statements
    // rewritten by forEngine can call them here too.
    sqlite::Database direct(server::EmbeddedServer::databaseFile(folder), false);
    sqlite3_busy_timeout(direct.handle(), 10000);
    server::registerEngineFunctions(direct.handle());
    // A negative cache_size counts KiB, so -131072 gives this connection a 128 MiB page cache.
    direct.exec(QStringLiteral("PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON; PRAGMA cache_size=-131072;"));
    return direct;
}

// SQLite's message is copied before its buffer is freed and then thrown as db::Error.
void exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        throw db::Error(message);
    }
}

// Picks uniformly in [first, last], both ends included, and pads to eight digits: 4521 becomes
// "00004521".
std::string HospNums::random(std::mt19937_64 &generator) const
{
    std::uniform_int_distribution<qint64> pick(first, last);
    return QStringLiteral("%1").arg(pick(generator), 8, 10, QLatin1Char('0')).toStdString();
}

// The bounds keep to numbers starting with a digit, since ':' is the character after '9'; the
// string is then read as an integer.
HospNums generatedHospNums(server::EmbeddedServer &server)
{
    // Read from the key's ends: a scan of the table would take as long as a
    // short run under callgrind.
    const auto number = [&](const char *sql) {
        return server.query(QString::fromLatin1(sql)).field(0).toString().toLongLong();
    };
    return {number("SELECT HospNum FROM Patient_Data.tbMaster WHERE HospNum >= '0' ORDER BY HospNum LIMIT 1"),
            number("SELECT HospNum FROM Patient_Data.tbMaster WHERE HospNum < ':' ORDER BY HospNum DESC LIMIT 1"),
            server.query(QStringLiteral("SELECT count(*) FROM Patient_Data.tbMaster")).field(0).toLongLong()};
}

namespace {

// Loads :/server/<database>/procedures/<procedure>.sql and passes each body through forEngine. The
// replacements are then applied in list order, each to the text the previous one left.
std::shared_ptr<server::Procedure> parsedProcedure(const server::EmbeddedServer &server, const QString &database,
                                                   const QString &procedure, const QList<QPair<QString, QString>> &replacements)
{
    const auto parsed = server::parseProcedureFile(
        database, procedure, resourceText(QStringLiteral(":/server/%1/procedures/%2.sql").arg(database, procedure)));
    server::prepareBodies(*parsed, [&](const QString &body) {
        QString text = server.forEngine(body, database);
        for (const auto &r : replacements)
            text.replace(r.first, r.second);
        return text;
    });
    return parsed;
}

} // namespace

Direct::Direct(sqlite3 *db, const server::EmbeddedServer &server, const QString &database, const QString &procedure,
               const QList<QPair<QString, QString>> &replacements)
    : Direct(db, *parsedProcedure(server, database, procedure, replacements))
{
}

// A procedure with no choice becomes its body's statements. One that chooses becomes a one-column
// test, SELECT CASE WHEN (condition) THEN 1 ELSE 0 END, plus a Direct for each branch, so that run
// only steps statements already prepared.
Direct::Direct(sqlite3 *db, const server::Procedure &procedure) : m_db(db)
{
    if (!procedure.chooses()) {
        prepare(procedure.body.toUtf8());
        return;
    }
    const QByteArray test = "SELECT CASE WHEN (" + procedure.condition.toUtf8() + ") THEN 1 ELSE 0 END";
    if (sqlite3_prepare_v3(m_db, test.constData(), -1, SQLITE_PREPARE_PERSISTENT, &m_test, nullptr) != SQLITE_OK)
        throw db::Error(QString::fromUtf8(sqlite3_errmsg(m_db)));
    m_whenTrue.reset(new Direct(db, *procedure.whenTrue));
    m_whenFalse.reset(new Direct(db, *procedure.whenFalse));
}

Direct::Direct(sqlite3 *db, const QString &sql) : m_db(db)
{
    prepare(sql.toUtf8());
}

// Walks a text that may hold several statements by following tail; a null statement means only
// blanks or comments remain, and the loop stops.
void Direct::prepare(const QByteArray &sql)
{
    const char *tail = sql.constData();
    const char *end = tail + sql.size();
    while (tail && tail < end) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v3(m_db, tail, int(end - tail), SQLITE_PREPARE_PERSISTENT, &stmt, &tail) != SQLITE_OK)
            throw db::Error(QString::fromUtf8(sqlite3_errmsg(m_db)));
        if (!stmt)
            break;
        m_statements.push_back(stmt);
    }
}

// sqlite3_finalize on a null handle does nothing, so a Direct without a test needs no check here.
Direct::~Direct()
{
    for (sqlite3_stmt *stmt : m_statements)
        sqlite3_finalize(stmt);
    sqlite3_finalize(m_test);
}

// A statement gets the value only if it uses that parameter name. SQLITE_TRANSIENT makes SQLite
// copy the text. Bindings survive sqlite3_reset, so a fixed value bound once stays for later runs
// until it is bound again.
Direct &Direct::bind(const char *name, const std::string &value)
{
    for (sqlite3_stmt *stmt : m_statements) {
        if (const int index = sqlite3_bind_parameter_index(stmt, name))
            sqlite3_bind_text(stmt, index, value.data(), int(value.size()), SQLITE_TRANSIENT);
    }
    if (m_test) {
        if (const int index = sqlite3_bind_parameter_index(m_test, name))
            sqlite3_bind_text(m_test, index, value.data(), int(value.size()), SQLITE_TRANSIENT);
        // Both branches are bound, whichever the test will pick, so each holds every value when it
        // runs.
        m_whenTrue->bind(name, value);
        m_whenFalse->bind(name, value);
    }
    return *this;
}

// A choosing procedure evaluates its test afresh on each call, resetting it so that the next call
// steps it again, and returns the chosen branch's rows.
std::vector<std::vector<std::string>> Direct::run()
{
    if (m_test) {
        const bool holds = sqlite3_step(m_test) == SQLITE_ROW && sqlite3_column_int(m_test, 0) == 1;
        sqlite3_reset(m_test);
        return holds ? m_whenTrue->run() : m_whenFalse->run();
    }
    std::vector<std::vector<std::string>> result;
    // Statements run in order, each for its effect. NULL columns come back as empty strings. On an
    // error the statement is reset before the message is thrown.
    for (sqlite3_stmt *stmt : m_statements) {
        const int columns = sqlite3_column_count(stmt);
        std::vector<std::vector<std::string>> rows;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            std::vector<std::string> row;
            row.reserve(std::size_t(columns));
            for (int i = 0; i < columns; ++i) {
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
                row.emplace_back(text ? text : "", text ? std::size_t(sqlite3_column_bytes(stmt, i)) : 0);
            }
            rows.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE) {
            const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
            sqlite3_reset(stmt);
            throw db::Error(message);
        }
        sqlite3_reset(stmt);
        // The rows kept are those of the last statement that has columns, even when it returns
        // none: a DELETE, an INSERT and then a SELECT give the SELECT's rows.
        if (columns > 0)
            result = std::move(rows);
    }
    return result;
}

// The image is handed to DoNotOptimize so that the drawing is not dropped as unused.
void paintNow(QWidget *widget)
{
    // Drawn into an image as the screen would show it; the window is not
    // shown, so no focus moves and no box runs its checks on leaving.
    benchmark::DoNotOptimize(widget->grab());
}

// True only in a child started by CountingRun.
bool countingInstructions()
{
    return qEnvironmentVariableIsSet(countVariable);
}

int run(int argc, char **argv, const std::vector<Case> &cases, const std::vector<Comparison> &comparisons)
{
    // The variable reads "<case>:<iterations>". An unknown case returns 2, which the parent's
    // total() takes as a failure. The count of 1 hands Initialize only the program name, so the
    // parent's command-line filters play no part here.
    if (countingInstructions()) {
        const QStringList what = qEnvironmentVariable(countVariable).split(QLatin1Char(':'));
        const auto found = std::find_if(cases.begin(), cases.end(),
                                        [&](const Case &c) { return QString::fromStdString(c.name) == what.value(0); });
        if (found == cases.end())
            return 2;
        const Case &c = *found;
        benchmark::RegisterBenchmark(c.name.c_str(), [&c](benchmark::State &state) { countedRun(state, c); })
            ->Iterations(what.value(1).toLongLong())
            ->Repetitions(1);
        int count = 1;
        benchmark::Initialize(&count, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }

    // The rounds of the cases take turns, so that a change in the machine's
    // load touches all alike.
    std::vector<char *> arguments(argv, argv + argc);
    // Random interleaving is added unless the caller already passed that flag in any form; rfind
    // from position 0 is a prefix test.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    if (std::none_of(arguments.begin(), arguments.end(), [](const char *a) {
            return std::string(a).rfind("--benchmark_enable_random_interleaving", 0) == 0;
        }))
        arguments.push_back(interleave.data());
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    // Five rounds each, compared by their medians: a busy machine moves single runs a lot.
    for (const Case &c : cases) {
        // Registered in milliseconds, so Reporter's scale is 1.0 for these cases.
        benchmark::RegisterBenchmark(c.name.c_str(), c.run)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::map<std::string, std::optional<double>> instructions;
    // Setting VELMORA_BENCH_INSTRUCTIONS to 0 turns counting off, as does a PATH without valgrind.
    const bool count_ = qEnvironmentVariable("VELMORA_BENCH_INSTRUCTIONS") != QLatin1String("0")
                        && !QStandardPaths::findExecutable(QStringLiteral("valgrind")).isEmpty();
    if (count_) {
        std::printf("\nCounting instructions under callgrind ...\n");
        std::fflush(stdout);
        std::vector<std::string> names;
        // Only cases that are named in a comparison and that have a median are counted, each once.
        for (const Comparison &c : comparisons) {
            for (const std::string &name : {c.measured, c.against}) {
                if (reporter.times.count(name) && std::find(names.begin(), names.end(), name) == names.end())
                    names.push_back(name);
            }
        }
        instructions = instructionsPerIteration(names, 20);
    }

    bool met = true;
    std::printf("\n%-40s %10s %10s %7s %7s %11s %11s %7s\n", "median of 5, ms", "measured", "against", "ratio",
                "CPU", "instr.", "against", "ratio");
    for (const Comparison &c : comparisons) {
        // A comparison whose side has no median, for example one filtered out by the command line,
        // is left out of the table and out of the verdict.
        if (!reporter.times.count(c.measured) || !reporter.times.count(c.against))
            continue;
        const Reporter::Times measured = reporter.times[c.measured];
        const Reporter::Times against = reporter.times[c.against];
        const double ratio = measured.real / against.real;
        // A maxRatio or maxMs of 0 or below sets no target of that kind. For example 30 ms against
        // 12 ms gives a ratio of 2.5, which misses a maxRatio of 2.
        const bool ok = (c.maxRatio <= 0 || ratio <= c.maxRatio) && (c.maxMs <= 0 || measured.real <= c.maxMs);
        met = met && ok;
        const auto mine = instructions[c.measured];
        const auto theirs = instructions[c.against];
        // The instruction ratio is shown only when both counts exist and the divisor is positive.
        const QString irRatio = mine && theirs && *theirs > 0 ? QString::number(*mine / *theirs, 'f', 2) : QStringLiteral("-");
        QString target;
        if (c.maxRatio > 0)
            target += QStringLiteral(" ratio <= %1").arg(c.maxRatio);
        if (c.maxMs > 0)
            target += QStringLiteral(" under %1 ms").arg(c.maxMs);
        std::printf("%-40s %10.3f %10.3f %7.2f %7.2f %11s %11s %7s %s%s\n", c.what.c_str(), measured.real, against.real,
                    ratio, measured.cpu / against.cpu, qPrintable(instructionText(mine)), qPrintable(instructionText(theirs)),
                    qPrintable(irRatio), target.isEmpty() ? "" : (ok ? "ok" : "MISSED"), qPrintable(target));
    }
    if (!count_)
        std::printf("(No instruction counts: valgrind is not installed or VELMORA_BENCH_INSTRUCTIONS=0.)\n");
    benchmark::Shutdown();
    // The bench program returns this status, so a single missed target makes the whole run fail.
    return met ? 0 : 1;
}

} // namespace benchsupport
