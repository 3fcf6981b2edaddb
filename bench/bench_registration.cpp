// The registration at a hospital's size, on a folder of 1,000,000 patients
// (made on first use):  VELMORA_BENCH_DATA=<folder> bench_registration
//  - the save of a new patient: two number draws and the master record and
//    visit written in one durable transaction, through the program's own
//    path, beside the same statements prepared straight on SQLite;
//  - the out-patient index: from "&Search" pressed to the list filled in the
//    window, for common surname prefixes and for a hospital number, beside the
//    same query prepared straight on SQLite.
#include "controls/FlexGrid.h"
#include "controls/Form.h"
#include "controls/ScriptHost.h"
#include "db/Error.h"
#include "generator/PatientGenerator.h"
#include "globals/Globals.h"
#include "login/clsCurrentUser.h"
#include "registration/RegistrationData.h"
#include "registration/frmOutPatientIndex.h"
#include "server/EmbeddedServer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sqlite3.h>

namespace {

constexpr qint64 targetPatients = 1000000;
const QStringList surnamePrefixes = {"SANTOS", "DELA", "GARCIA", "REYES", "CRUZ"};

struct Bench
{
    QString folder;
    std::shared_ptr<server::EmbeddedServer> server;
    sqlite3 *direct = nullptr;
    qint64 firstHospNum = 0;
    qint64 lastHospNum = 0;
};

Bench &bench()
{
    static Bench b;
    return b;
}

void exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        throw db::Error(message);
    }
}

// A procedure's body prepared straight on SQLite, every statement of it,
// its parameters bound by name.
class Direct
{
public:
    Direct(const QString &database, const QString &name, const QList<QPair<QString, QString>> &replacements = {})
    {
        QFile file(QStringLiteral(":/server/%1/procedures/%2.sql").arg(database, name));
        if (!file.open(QIODevice::ReadOnly))
            throw db::Error(QStringLiteral("No procedure %1").arg(name));
        QString text = QString::fromUtf8(file.readAll());
        static const QRegularExpression asLine(QStringLiteral("^\\s*AS\\s*$"),
                                               QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
        text = text.mid(asLine.match(text).capturedEnd());
        for (const auto &r : replacements)
            text.replace(r.first, r.second);
        m_sql = text.toUtf8();
        const char *tail = m_sql.constData();
        while (tail && *tail) {
            sqlite3_stmt *stmt = nullptr;
            if (sqlite3_prepare_v3(bench().direct, tail, -1, SQLITE_PREPARE_PERSISTENT, &stmt, &tail) != SQLITE_OK)
                throw db::Error(QString::fromUtf8(sqlite3_errmsg(bench().direct)));
            if (stmt)
                m_statements.push_back(stmt);
        }
    }
    ~Direct()
    {
        for (sqlite3_stmt *stmt : m_statements)
            sqlite3_finalize(stmt);
    }

    void bind(const char *name, const QString &value)
    {
        const QByteArray utf8 = value.toUtf8();
        for (sqlite3_stmt *stmt : m_statements) {
            if (const int index = sqlite3_bind_parameter_index(stmt, name))
                sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
    }

    // Runs every statement; the rows of the last one that answers rows, as text.
    std::vector<std::vector<std::string>> run()
    {
        std::vector<std::vector<std::string>> result;
        for (sqlite3_stmt *stmt : m_statements) {
            const int columns = sqlite3_column_count(stmt);
            int rc;
            std::vector<std::vector<std::string>> rows;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                std::vector<std::string> row;
                for (int i = 0; i < columns; ++i) {
                    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
                    row.emplace_back(text ? text : "");
                }
                rows.push_back(std::move(row));
            }
            if (rc != SQLITE_DONE)
                throw db::Error(QString::fromUtf8(sqlite3_errmsg(bench().direct)));
            sqlite3_reset(stmt);
            if (columns > 0)
                result = std::move(rows);
        }
        return result;
    }

private:
    QByteArray m_sql;
    std::vector<sqlite3_stmt *> m_statements;
};

registration::RegistrationEntries newPatient()
{
    registration::RegistrationEntries e;
    e.lastName = "BENCH";
    e.firstName = "MARIA";
    e.middleName = "SANTOS";
    e.houseStreet = "12 MABINI ST.";
    e.barangay = "POBLACION";
    e.zipCode = "1000";
    e.telNum = "0917";
    e.age = "34";
    e.sex = "F";
    e.birthDate = "03/14/1990";
    e.civilStatus = "2";
    e.guarantor = {"ROSA", "12 MABINI ST.", "", "DORVEL", ""};
    e.informant = {"PEDRO", "12 MABINI ST.", "0917", "FATHER"};
    e.services = {"04", "", "", "", ""};
    e.doctors = {"1001", ""};
    e.planCode = "P";
    e.weight = "55";
    e.patientType = "N";
    e.userCode = "ADMIN";
    e.admDateTime = "05/06/2024 08:15 AM";
    e.packageCode = "03";
    return e;
}

void RegistrationSave_Program(benchmark::State &state)
{
    db::Connection &connection = *bench().server;
    registration::RegistrationEntries e = newPatient();
    for (auto _ : state) {
        e.hospNum = registration::drawHospNum(connection);
        e.opdNum = registration::drawOPDNum(connection);
        registration::writeRegistration(connection, e);
    }
}

void RegistrationSave_Direct(benchmark::State &state)
{
    // The same procedures; dates arrive already in ISO form.
    Direct hospNum(QStringLiteral("Patient_Data"), QStringLiteral("sp_adm_GetNewHospNum"));
    Direct opdNum(QStringLiteral("Patient_Data"), QStringLiteral("sp_aopd_GetNewOPDID"));
    Direct master(QStringLiteral("Patient_Data"), QStringLiteral("sp_Velmora_Update_TbMaster"),
                  {{QStringLiteral("substr(mdy(@Birthdate), 1, 10)"), QStringLiteral("@Birthdate")}});
    Direct visit(QStringLiteral("Patient_Data"), QStringLiteral("sp_Velmora_Update_tbOutpatient"),
                 {{QStringLiteral("mdy(@AdmDate)"), QStringLiteral("@AdmDate")}});
    const registration::RegistrationEntries e = newPatient();
    const QList<QPair<const char *, QString>> masterValues{
        {"@LastName", e.lastName}, {"@FirstName", e.firstName}, {"@MiddleName", e.middleName},
        {"@HouseStreet", e.houseStreet}, {"@Barangay", e.barangay}, {"@ZipCode", e.zipCode}, {"@Sex", e.sex},
        {"@Birthdate", "1990-03-14"}, {"@TelNum", e.telNum}, {"@Age", e.age}, {"@Employer", ""},
        {"@EmployerAddress", ""}, {"@EmployerTelNum", ""}, {"@GuarantorName", e.guarantor[0]},
        {"@GuarantorAddress", e.guarantor[1]}, {"@GuarantorTelNum", e.guarantor[3]},
        {"@GuarantorEmployer", e.guarantor[2]}, {"@InformantName", e.informant[0]},
        {"@InformantAddress", e.informant[1]}, {"@InformantRelation", e.informant[3]},
        {"@InformantTelNum", e.informant[2]}, {"@CivilStatus", e.civilStatus}, {"@GuarantorEmployerAddress", ""}};
    const QList<QPair<const char *, QString>> visitValues{
        {"@AccountNum", ""}, {"@Remarks", ""}, {"@ServiceID1", "04"}, {"@ServiceID2", ""}, {"@ServiceID3", ""},
        {"@ServiceID4", ""}, {"@ServiceID5", ""}, {"@DoctorID1", "1001"}, {"@DoctorID2", ""}, {"@HospPlan", "P"},
        {"@ConsultationType", ""}, {"@Weight", "55"}, {"@Temperature", ""}, {"@BloodPressure", ""},
        {"@PatientType", "N"}, {"@UserID", "ADMIN"}, {"@AdmDate", "2024-05-06 08:15:00"}, {"@PackageID", "03"}};
    for (auto _ : state) {
        exec(bench().direct, "BEGIN IMMEDIATE");
        const QString hosp = QString::fromStdString(hospNum.run().at(0).at(0));
        exec(bench().direct, "COMMIT");
        exec(bench().direct, "BEGIN IMMEDIATE");
        const QString id = QString::fromStdString(opdNum.run().at(0).at(0)) + QLatin1Char('B');
        exec(bench().direct, "COMMIT");
        exec(bench().direct, "BEGIN IMMEDIATE");
        for (const auto &v : masterValues)
            master.bind(v.first, v.second);
        master.bind("@HospNum", hosp);
        master.bind("@IDNum", id);
        master.run();
        for (const auto &v : visitValues)
            visit.bind(v.first, v.second);
        visit.bind("@HospNum", hosp);
        visit.bind("@IDNum", id);
        visit.run();
        exec(bench().direct, "COMMIT");
    }
}

frmOutPatientIndex &index()
{
    return platform::Forms::load<frmOutPatientIndex>();
}

// "&Search" pressed with the boxes as given; answers the rows listed.
int searchInWindow(const QString &last, const QString &hospNum)
{
    frmOutPatientIndex &f = index();
    (*f.txtName)[0]->setText(last);
    f.txtHospitalNumber->setText(hospNum);
    (*f.txtName)[0]->setText(last + QLatin1Char(' '));  // a change enables "&Search"
    (*f.Command1)[0]->click();
    return f.grdPatient->Rows() - 1;
}

std::string randomHospNum(std::mt19937_64 &random)
{
    std::uniform_int_distribution<qint64> pick(bench().firstHospNum, bench().lastHospNum);
    return QStringLiteral("%1").arg(pick(random), 8, 10, QLatin1Char('0')).toStdString();
}

void IndexSurnameSearch_Window(benchmark::State &state)
{
    std::size_t i = 0, rows = 0;
    for (auto _ : state)
        rows += searchInWindow(surnamePrefixes.at(int(i++ % surnamePrefixes.size())), QString());
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void IndexSurnameSearch_Direct(benchmark::State &state)
{
    Direct query(QStringLiteral("Patient_Data"), QStringLiteral("sp_AOPD_MasterPatientSearch"));
    std::size_t i = 0, rows = 0;
    for (auto _ : state) {
        query.bind("@LastName", surnamePrefixes.at(int(i++ % surnamePrefixes.size())));
        query.bind("@FirstName", QString());
        query.bind("@MiddleName", QString());
        rows += query.run().size();
    }
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void IndexHospNumSearch_Window(benchmark::State &state)
{
    std::mt19937_64 random(3);
    for (auto _ : state) {
        if (searchInWindow(QStringLiteral("X"), QString::fromStdString(randomHospNum(random))) != 1)
            state.SkipWithError("hospital number not found");
    }
}

void IndexHospNumSearch_Direct(benchmark::State &state)
{
    Direct query(QStringLiteral("Patient_Data"), QStringLiteral("sp_AOPD_MasterPatientSearch_ByHospNum"));
    std::mt19937_64 random(3);
    for (auto _ : state) {
        query.bind("@HospNum", QString::fromStdString(randomHospNum(random)));
        if (query.run().size() != 1)
            state.SkipWithError("hospital number not found");
    }
}

class Reporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median && !run.error_occurred)
                times[run.run_name.function_name] = run.GetAdjustedRealTime()
                                                    * (run.time_unit == benchmark::kMillisecond ? 1.0 : 1e-3);
        }
    }
    std::map<std::string, double> times;
};

void prepare()
{
    Bench &b = bench();
    const char *folder = std::getenv("VELMORA_BENCH_DATA");
    b.folder = QDir(QString::fromLocal8Bit(folder ? folder : "bench-data")).absolutePath();
    b.server = std::make_shared<server::EmbeddedServer>(b.folder);
    const qint64 patients = b.server->query(QStringLiteral("SELECT count(*) FROM Patient_Data.tbMaster")).field(0).toLongLong();
    if (patients < targetPatients) {
        b.server.reset();
        tools::GeneratorOptions options;
        options.folder = b.folder;
        options.patients = targetPatients - patients;
        std::printf("Making %lld patients in %s ...\n", static_cast<long long>(options.patients), qPrintable(b.folder));
        std::fflush(stdout);
        tools::populate(options);
        b.server = std::make_shared<server::EmbeddedServer>(b.folder);
    }
    const db::Recordset range = b.server->query(QStringLiteral(
        "SELECT min(CAST(HospNum AS INTEGER)), max(CAST(HospNum AS INTEGER)), count(*) FROM Patient_Data.tbMaster "
        "WHERE HospNum GLOB '[0-9]*' AND LastName <> 'BENCH'"));
    b.firstHospNum = range.field(0).toLongLong();
    b.lastHospNum = range.field(1).toLongLong();
    std::printf("%s: %lld patients\n", qPrintable(b.folder), range.field(2).toLongLong());

    if (sqlite3_open_v2(":memory:", &b.direct, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw db::Error(QStringLiteral("Cannot open SQLite"));
    sqlite3_busy_timeout(b.direct, 10000);
    const QByteArray attach = QStringLiteral("ATTACH DATABASE '%1' AS Patient_Data")
                                  .arg(server::EmbeddedServer::databaseFile(b.folder, QStringLiteral("Patient_Data"))
                                           .replace(QLatin1Char('\''), QStringLiteral("''")))
                                  .toUtf8();
    exec(b.direct, attach.constData());
    exec(b.direct, "PRAGMA Patient_Data.journal_mode=WAL; PRAGMA Patient_Data.synchronous=FULL;"
                   " PRAGMA Patient_Data.cache_size=-65536; PRAGMA foreign_keys=ON");

    Globals::ScriptHost = new platform::ScriptHost;
    Globals::CurrentUser = new login::clsCurrentUser;
    Globals::CurrentUser->adopt(b.server, QStringLiteral("ADMIN"), QStringLiteral("BENCH"));
    frmOutPatientIndex::setFormType(QStringLiteral("New Registration"));
    frmOutPatientIndex::setReturnColumn(3);
}

struct Pair
{
    const char *what;
    const char *programName;
    void (*program)(benchmark::State &);
    const char *directName;
    void (*direct)(benchmark::State &);
    double targetMs;
};

const Pair pairs[] = {
    {"new patient registration", "RegistrationSave_Program", RegistrationSave_Program, "RegistrationSave_Direct",
     RegistrationSave_Direct, 5.0},
    {"index: surname prefix", "IndexSurnameSearch_Window", IndexSurnameSearch_Window, "IndexSurnameSearch_Direct",
     IndexSurnameSearch_Direct, 50.0},
    {"index: hospital number", "IndexHospNumSearch_Window", IndexHospNumSearch_Window, "IndexHospNumSearch_Direct",
     IndexHospNumSearch_Direct, 50.0},
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<char *> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.push_back(interleave.data());
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    try {
        prepare();
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    for (const Pair &pair : pairs) {
        benchmark::RegisterBenchmark(pair.programName, pair.program)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(pair.directName, pair.direct)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    }
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    bool met = true;
    std::printf("\n%-26s %12s %12s %8s %10s\n", "median of 5", "program ms", "direct ms", "ratio", "target ms");
    for (const Pair &pair : pairs) {
        if (!reporter.times.count(pair.programName) || !reporter.times.count(pair.directName))
            continue;
        const double program = reporter.times[pair.programName];
        const double direct = reporter.times[pair.directName];
        const bool ok = program <= pair.targetMs;
        met = met && ok;
        std::printf("%-26s %12.3f %12.3f %8.2f %10.1f  %s\n", pair.what, program, direct, program / direct,
                    pair.targetMs, ok ? "ok" : "MISSED");
    }
    platform::Forms::unloadAll();
    delete Globals::CurrentUser;
    Globals::CurrentUser = nullptr;
    bench().server.reset();
    sqlite3_close(bench().direct);
    benchmark::Shutdown();
    return met ? 0 : 1;
}
