// The master index searches and the visit write at a hospital's size: each
// through the program's own path (statement text into the embedded server,
// rows back as a record set), beside the same statement prepared straight on
// SQLite, and the searches beside the engine's own limit: the same rows read
// straight from the index that holds them. Runs on a folder of 1,000,000
// patients, made on first use:
//     VELMORA_BENCH_DATA=<folder> bench_patientsearch
#include "db/Error.h"
#include "db/Quote.h"
#include "support/BenchSupport.h"

#include <QCoreApplication>
#include <cstdio>

using namespace benchsupport;

namespace {

const QStringList lastNamePrefixes = {"SANTOS", "DELA", "PEÑ", "MA", "O'B", "GARCIA", "VILLANUEVA", "TAN", "QUI", "LUNA"};

struct Bench
{
    std::shared_ptr<server::EmbeddedServer> server;
    sqlite::Database direct;
    HospNums hospNums;
};

Bench &bench()
{
    static Bench b;
    return b;
}

// The rows the searches list read straight from the index that holds them,
// with nothing else asked: what the engine cannot do faster for the same rows.
const QString limitColumns = QStringLiteral(
    "SELECT LastName, FirstName, MiddleName, HospNum, Sex, BirthDateShown, AddressShown, LastVisitShown"
    " FROM Patient_Data.tbMaster ");

void LastNameSearch_Program(benchmark::State &state)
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

void lastNameDirect(benchmark::State &state, Direct &query)
{
    std::size_t i = 0, rows = 0;
    for (auto _ : state) {
        query.bind("@LastName", lastNamePrefixes.at(int(i++ % lastNamePrefixes.size())));
        query.bind("@FirstName", std::string());
        query.bind("@MiddleName", std::string());
        const auto result = query.run();
        rows += result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void LastNameSearch_Statement(benchmark::State &state)
{
    Direct query(bench().direct.handle(), *bench().server, QStringLiteral("Patient_Data"), QStringLiteral("sp_AOPD_MasterPatientSearch"));
    lastNameDirect(state, query);
}

void LastNameSearch_Limit(benchmark::State &state)
{
    Direct query(bench().direct.handle(),
                 bench().server->forEngine(limitColumns + QStringLiteral(
                     "WHERE LastName >= @LastName AND LastName < @LastName || char(1114111)"
                     " ORDER BY LastName, FirstName, MiddleName, HospNum LIMIT 500")));
    lastNameDirect(state, query);
}

void HospNumSearch_Program(benchmark::State &state)
{
    std::mt19937_64 random(1);
    for (auto _ : state) {
        const db::Recordset rs = bench().server->execute(
            QStringLiteral("Patient_Data..sp_AOPD_MasterPatientSearch_ByHospNum '") + QString::fromStdString(bench().hospNums.random(random))
            + QStringLiteral("'"));
        if (rs.recordCount() != 1)
            state.SkipWithError("hospital number not found");
        benchmark::DoNotOptimize(rs);
    }
}

void hospNumDirect(benchmark::State &state, Direct &query)
{
    std::mt19937_64 random(1);
    for (auto _ : state) {
        query.bind("@HospNum", bench().hospNums.random(random));
        const auto result = query.run();
        if (result.size() != 1)
            state.SkipWithError("hospital number not found");
        benchmark::DoNotOptimize(result);
    }
}

void HospNumSearch_Statement(benchmark::State &state)
{
    Direct query(bench().direct.handle(), *bench().server, QStringLiteral("Patient_Data"),
                 QStringLiteral("sp_AOPD_MasterPatientSearch_ByHospNum"));
    hospNumDirect(state, query);
}

void HospNumSearch_Limit(benchmark::State &state)
{
    Direct query(bench().direct.handle(), bench().server->forEngine(limitColumns + QStringLiteral("WHERE HospNum = @HospNum")));
    hospNumDirect(state, query);
}

// The visit values as the registration sends them; the first two are the
// hospital number and the new ID number.
std::vector<std::string> visitValues(const std::string &hosp, const std::string &id)
{
    return {hosp, id, "C2", "ANNUAL EXAM", "03", "", "", "", "", "1012", "", "C", "W", "68", "36.5", "120/80",
            "O", "ADMIN", "05/06/2024 02:05 PM", "03"};
}

// Each round writes visits of its own numbers, 8... for the program and
// 9... for the direct statement, removed again at the end.
qint64 nextVisit = 0;

void VisitWrite_Program(benchmark::State &state)
{
    std::mt19937_64 random(2);
    for (auto _ : state) {
        const auto values = visitValues(bench().hospNums.random(random),
                                        QStringLiteral("8%1B").arg(++nextVisit, 9, 10, QLatin1Char('0')).toStdString());
        QString text = QStringLiteral("Patient_Data..sp_Velmora_Update_tbOutpatient ");
        for (std::size_t v = 0; v < values.size(); ++v)
            text += (v ? QStringLiteral(", ") : QString()) + db::quoted(QString::fromStdString(values[v]));
        bench().server->execute(text);
    }
}

void VisitWrite_Direct(benchmark::State &state)
{
    // The same statement; the date arrives already in ISO form.
    Direct query(bench().direct.handle(), *bench().server, QStringLiteral("Patient_Data"),
                 QStringLiteral("sp_Velmora_Update_tbOutpatient"), {{QStringLiteral("mdy(@AdmDate)"), QStringLiteral("@AdmDate")}});
    static const char *names[] = {"@HospNum", "@IDNum", "@AccountNum", "@Remarks", "@ServiceID1", "@ServiceID2",
                                  "@ServiceID3", "@ServiceID4", "@ServiceID5", "@DoctorID1", "@DoctorID2", "@HospPlan",
                                  "@ConsultationType", "@Weight", "@Temperature", "@BloodPressure", "@PatientType",
                                  "@UserID", "@AdmDate", "@PackageID"};
    std::mt19937_64 random(2);
    for (auto _ : state) {
        auto values = visitValues(bench().hospNums.random(random),
                                  QStringLiteral("9%1B").arg(++nextVisit, 9, 10, QLatin1Char('0')).toStdString());
        values[18] = "2024-05-06 14:05:00";
        exec(bench().direct.handle(), "BEGIN IMMEDIATE");
        for (std::size_t v = 0; v < values.size(); ++v)
            query.bind(names[v], values[v]);
        query.run();
        exec(bench().direct.handle(), "COMMIT");
    }
}

void removeBenchVisits()
{
    bench().server->query(QStringLiteral("DELETE FROM Patient_Data.tbOutpatient WHERE IDNum >= '8'"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Bench &b = bench();
    try {
        b.server = openPatients(dataFolder());
        b.hospNums = generatedHospNums(*b.server);
        if (!countingInstructions())
            std::printf("%s: %lld patients\n", qPrintable(dataFolder()), static_cast<long long>(b.hospNums.count));
        // Visits of a run cut short go, so that every write is a new visit;
        // a run under callgrind numbers its own after this run's.
        if (!countingInstructions())
            removeBenchVisits();
        else
            nextVisit = 100000000 + (QCoreApplication::applicationPid() % 8000) * 100000;
        b.direct = openDirect(dataFolder());
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    const std::vector<Case> cases = {
        {"LastNameSearch_Program", LastNameSearch_Program},   {"LastNameSearch_Statement", LastNameSearch_Statement},
        {"LastNameSearch_Limit", LastNameSearch_Limit},       {"HospNumSearch_Program", HospNumSearch_Program},
        {"HospNumSearch_Statement", HospNumSearch_Statement}, {"HospNumSearch_Limit", HospNumSearch_Limit},
        {"VisitWrite_Program", VisitWrite_Program},           {"VisitWrite_Direct", VisitWrite_Direct},
    };
    const std::vector<Comparison> comparisons = {
        {"last-name search (500 rows): program/SQL", "LastNameSearch_Program", "LastNameSearch_Statement", 1.2, 20},
        {"last-name search: SQL/limit", "LastNameSearch_Statement", "LastNameSearch_Limit", 1.5, 0},
        {"last-name search: program/limit", "LastNameSearch_Program", "LastNameSearch_Limit", 0, 0},
        {"hospital-number search: program/SQL", "HospNumSearch_Program", "HospNumSearch_Statement", 1.2, 20},
        {"hospital-number search: SQL/limit", "HospNumSearch_Statement", "HospNumSearch_Limit", 1.5, 0},
        {"hospital-number search: program/limit", "HospNumSearch_Program", "HospNumSearch_Limit", 0, 0},
        {"visit write: program/SQL", "VisitWrite_Program", "VisitWrite_Direct", 1.5, 0},
    };
    int status = 1;
    try {
        status = run(argc, argv, cases, comparisons);
        if (!countingInstructions())
            removeBenchVisits();
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
    }
    if (!countingInstructions())
        std::printf("Targets: searches under 20 ms; the program's path within 1.2 times the statement straight on SQLite,\n"
                    "the statement within 1.5 times the engine's limit; a write within 1.5 times.\n");
    b.direct = sqlite::Database();
    b.server.reset();
    return status;
}
