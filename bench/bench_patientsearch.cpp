// The master index searches and the visit write at a hospital's size: each
// through the program's own path (statement text into the embedded server,
// rows back as a record set) beside the same statement prepared straight on
// SQLite. Runs on a folder of 1,000,000 patients, made on first use:
//     VELMORA_BENCH_DATA=<folder> bench_patientsearch
#include "db/Error.h"
#include "db/Quote.h"
#include "generator/PatientGenerator.h"
#include "server/EmbeddedServer.h"
#include "server/ProcedureFile.h"
#include "server/Sqlite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

constexpr qint64 targetPatients = 1000000;

const QStringList lastNamePrefixes = {"SANTOS", "DELA", "PEÑ", "MA", "O'B", "GARCIA", "VILLANUEVA", "TAN", "QUI", "LUNA"};

struct Bench
{
    QString folder;
    std::unique_ptr<server::EmbeddedServer> server;
    sqlite::Database directFile;
    sqlite3 *direct = nullptr;
    qint64 firstHospNum = 0;
    qint64 lastHospNum = 0;
};

Bench &bench()
{
    static Bench b;
    return b;
}

// The body of a procedure file: the statement the server runs, its names as the file keeps them.
QString procedureBody(const QString &name)
{
    QFile file(QStringLiteral(":/server/Patient_Data/procedures/%1.sql").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        throw db::Error(QStringLiteral("No procedure %1").arg(name));
    const auto procedure = server::parseProcedureFile(QStringLiteral("Patient_Data"), name, QString::fromUtf8(file.readAll()));
    return bench().server->forEngine(procedure->body, QStringLiteral("Patient_Data"));
}

class Direct
{
public:
    explicit Direct(const QString &sql)
    {
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v3(bench().direct, utf8.constData(), -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) != SQLITE_OK)
            throw db::Error(QString::fromUtf8(sqlite3_errmsg(bench().direct)));
    }
    ~Direct() { sqlite3_finalize(m_stmt); }

    void bind(const char *name, const std::string &value)
    {
        sqlite3_bind_text(m_stmt, sqlite3_bind_parameter_index(m_stmt, name), value.data(), int(value.size()), SQLITE_TRANSIENT);
    }

    // Steps to the end, keeping every value as text: the rows a caller would hold.
    std::vector<std::vector<std::string>> rows()
    {
        std::vector<std::vector<std::string>> result;
        const int columns = sqlite3_column_count(m_stmt);
        int rc;
        while ((rc = sqlite3_step(m_stmt)) == SQLITE_ROW) {
            std::vector<std::string> row;
            row.reserve(columns);
            for (int i = 0; i < columns; ++i) {
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
                row.emplace_back(text ? text : "");
            }
            result.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE)
            throw db::Error(QString::fromUtf8(sqlite3_errmsg(bench().direct)));
        sqlite3_reset(m_stmt);
        return result;
    }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

void exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        throw db::Error(message);
    }
}

std::string hospNum(std::mt19937_64 &random)
{
    std::uniform_int_distribution<qint64> pick(bench().firstHospNum, bench().lastHospNum);
    return QStringLiteral("%1").arg(pick(random), 8, 10, QLatin1Char('0')).toStdString();
}

void LastNameSearch_Server(benchmark::State &state)
{
    std::size_t i = 0, rows = 0;
    for (auto _ : state) {
        const QString last = lastNamePrefixes.at(int(i++ % lastNamePrefixes.size()));
        const db::Recordset rs = bench().server->execute(
            QStringLiteral("Patient_Data..sp_AOPD_MasterPatientSearch ") + db::quoted(last) + QStringLiteral(",'',''"));
        rows += rs.recordCount();
        benchmark::DoNotOptimize(rs);
    }
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void LastNameSearch_Direct(benchmark::State &state)
{
    Direct query(procedureBody(QStringLiteral("sp_AOPD_MasterPatientSearch")));
    std::size_t i = 0, rows = 0;
    for (auto _ : state) {
        query.bind("@LastName", lastNamePrefixes.at(int(i++ % lastNamePrefixes.size())).toStdString());
        query.bind("@FirstName", "");
        query.bind("@MiddleName", "");
        const auto result = query.rows();
        rows += result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void HospNumSearch_Server(benchmark::State &state)
{
    std::mt19937_64 random(1);
    for (auto _ : state) {
        const db::Recordset rs = bench().server->execute(
            QStringLiteral("Patient_Data..sp_AOPD_MasterPatientSearch_ByHospNum '") + QString::fromStdString(hospNum(random))
            + QStringLiteral("'"));
        if (rs.recordCount() != 1)
            state.SkipWithError("hospital number not found");
        benchmark::DoNotOptimize(rs);
    }
}

void HospNumSearch_Direct(benchmark::State &state)
{
    Direct query(procedureBody(QStringLiteral("sp_AOPD_MasterPatientSearch_ByHospNum")));
    std::mt19937_64 random(1);
    for (auto _ : state) {
        query.bind("@HospNum", hospNum(random));
        const auto result = query.rows();
        if (result.size() != 1)
            state.SkipWithError("hospital number not found");
        benchmark::DoNotOptimize(result);
    }
}

// The visit values as the registration sends them; the first two are the
// hospital number and the new ID number.
std::vector<std::string> visitValues(const std::string &hosp, const std::string &id)
{
    return {hosp, id, "C2", "ANNUAL EXAM", "03", "", "", "", "", "1012", "", "C", "W", "68", "36.5", "120/80",
            "O", "ADMIN", "05/06/2024 02:05 PM", "03"};
}

void VisitWrite_Server(benchmark::State &state)
{
    std::mt19937_64 random(2);
    qint64 next = 0;
    for (auto _ : state) {
        const auto values = visitValues(hospNum(random), QStringLiteral("8%1B").arg(++next, 9, 10, QLatin1Char('0')).toStdString());
        QString text = QStringLiteral("Patient_Data..sp_Velmora_Update_tbOutpatient ");
        for (std::size_t v = 0; v < values.size(); ++v)
            text += (v ? QStringLiteral(", ") : QString()) + db::quoted(QString::fromStdString(values[v]));
        bench().server->execute(text);
    }
}

void VisitWrite_Direct(benchmark::State &state)
{
    // The same statement; the date arrives already in ISO form.
    Direct query(procedureBody(QStringLiteral("sp_Velmora_Update_tbOutpatient")).replace(QStringLiteral("mdy(@AdmDate)"), QStringLiteral("@AdmDate")));
    static const char *names[] = {"@HospNum", "@IDNum", "@AccountNum", "@Remarks", "@ServiceID1", "@ServiceID2",
                                  "@ServiceID3", "@ServiceID4", "@ServiceID5", "@DoctorID1", "@DoctorID2", "@HospPlan",
                                  "@ConsultationType", "@Weight", "@Temperature", "@BloodPressure", "@PatientType",
                                  "@UserID", "@AdmDate", "@PackageID"};
    std::mt19937_64 random(2);
    qint64 next = 0;
    for (auto _ : state) {
        auto values = visitValues(hospNum(random), QStringLiteral("9%1B").arg(++next, 9, 10, QLatin1Char('0')).toStdString());
        values[18] = "2024-05-06 14:05:00";
        exec(bench().direct, "BEGIN IMMEDIATE");
        for (std::size_t v = 0; v < values.size(); ++v)
            query.bind(names[v], values[v]);
        query.rows();
        exec(bench().direct, "COMMIT");
    }
}

// Keeps the median real and CPU time of every benchmark for the comparison
// at the end.
class Reporter : public benchmark::ConsoleReporter
{
public:
    struct Times
    {
        double real = 0; // milliseconds
        double cpu = 0;
    };

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if ((median || single) && !run.error_occurred && run.iterations > 0) {
                const double scale = run.time_unit == benchmark::kMillisecond ? 1.0
                                   : run.time_unit == benchmark::kMicrosecond ? 1e-3 : 1e-6;
                times[run.run_name.function_name] = {run.GetAdjustedRealTime() * scale, run.GetAdjustedCPUTime() * scale};
            }
        }
    }
    std::map<std::string, Times> times;
};

void prepare()
{
    Bench &b = bench();
    const char *folder = std::getenv("VELMORA_BENCH_DATA");
    b.folder = QDir(QString::fromLocal8Bit(folder ? folder : "bench-data")).absolutePath();
    b.server = std::make_unique<server::EmbeddedServer>(b.folder);
    const qint64 patients = b.server->query(QStringLiteral("SELECT count(*) FROM Patient_Data.tbMaster")).field(0).toLongLong();
    if (patients < targetPatients) {
        b.server.reset();
        std::printf("Making %lld patients in %s ...\n", static_cast<long long>(targetPatients - patients), qPrintable(b.folder));
        std::fflush(stdout);
        tools::GeneratorOptions options;
        options.folder = b.folder;
        options.patients = targetPatients - patients;
        const auto made = tools::populate(options);
        std::printf("... %lld patients and %lld visits in %.1f s.\n", static_cast<long long>(made.patients),
                    static_cast<long long>(made.visits), made.seconds);
        b.server = std::make_unique<server::EmbeddedServer>(b.folder);
    }
    const db::Recordset range = b.server->query(
        QStringLiteral("SELECT min(CAST(HospNum AS INTEGER)), max(CAST(HospNum AS INTEGER)), count(*) FROM Patient_Data.tbMaster"));
    b.firstHospNum = range.field(0).toLongLong();
    b.lastHospNum = range.field(1).toLongLong();
    std::printf("%s: %lld patients\n", qPrintable(b.folder), range.field(2).toLongLong());
    // Visits of earlier runs go, so that every write is a new visit.
    b.server->query(QStringLiteral("DELETE FROM Patient_Data.tbOutpatient WHERE IDNum >= '8'"));

    b.directFile = sqlite::Database(server::EmbeddedServer::databaseFile(b.folder), false);
    b.direct = b.directFile.handle();
    sqlite3_busy_timeout(b.direct, 10000);
    // The same settings as the server's connection.
    exec(b.direct, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA cache_size=-131072; PRAGMA foreign_keys=ON");
}

using Function = void (*)(benchmark::State &);

struct Pair
{
    const char *what;
    const char *serverName;
    Function server;
    const char *directName;
    Function direct;
    bool search;
};

const Pair pairs[] = {
    {"last-name prefix search", "LastNameSearch_Server", LastNameSearch_Server, "LastNameSearch_Direct", LastNameSearch_Direct, true},
    {"hospital-number search", "HospNumSearch_Server", HospNumSearch_Server, "HospNumSearch_Direct", HospNumSearch_Direct, true},
    {"visit registration write", "VisitWrite_Server", VisitWrite_Server, "VisitWrite_Direct", VisitWrite_Direct, false},
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The rounds of the program's path and of the direct statement take
    // turns, so that a change in the machine's load touches both alike.
    std::vector<char *> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    if (std::none_of(arguments.begin(), arguments.end(), [](const char *a) {
            return std::string(a).rfind("--benchmark_enable_random_interleaving", 0) == 0;
        }))
        arguments.push_back(interleave.data());
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    try {
        prepare();
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    // Five rounds each, compared by their medians: a busy machine moves single
    // runs a lot.
    for (const Pair &pair : pairs) {
        benchmark::RegisterBenchmark(pair.serverName, pair.server)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(pair.directName, pair.direct)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    }
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    bool met = true;
    std::printf("\n%-26s %12s %12s %8s %10s\n", "median of 5", "program ms", "direct ms", "ratio", "CPU ratio");
    for (const Pair &pair : pairs) {
        if (!reporter.times.count(pair.serverName) || !reporter.times.count(pair.directName))
            continue;
        const Reporter::Times server = reporter.times[pair.serverName];
        const Reporter::Times direct = reporter.times[pair.directName];
        const double ratio = server.real / direct.real;
        const bool ok = ratio <= 1.5 && (!pair.search || server.real < 20.0);
        met = met && ok;
        std::printf("%-26s %12.3f %12.3f %8.2f %10.2f  %s\n", pair.what, server.real, direct.real, ratio,
                    server.cpu / direct.cpu, ok ? "ok" : "MISSED");
    }
    std::printf("Targets: searches under 20 ms, the program's path within 1.5 times the direct statement.\n");
    bench().server.reset();
    bench().directFile = sqlite::Database();
    benchmark::Shutdown();
    return met ? 0 : 1;
}
