/*
 * Fills the Patient_Data tables of a folder's database file with random patients and their
 * outpatient visits, writing straight to SQLite rather than through the server. populate first
 * opens the folder through EmbeddedServer, so the databases exist, and has it rewrite the SQL into
 * the table names the file uses. It then opens the file itself and does all its work in one
 * IMMEDIATE transaction: it drops indexes when the insert is large, inserts rows driven by one
 * seeded engine, rebuilds the indexes and stores the HospNum and OPDNum counters. Any exception
 * rolls everything back and is rethrown.
 */
#include "generator/PatientGenerator.h"

#include "db/Error.h"
#include "generator/NamePool.h"
#include "server/DatabaseStamp.h"
#include "server/EmbeddedServer.h"

#include <QDate>
#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <sqlite3.h>
#include "server/Sqlite.h"
#include <string>

namespace tools {

namespace {

// The generator's own writes to the database file, past the server: one
// big transaction at a hospital's size.
class Database : public sqlite::Database
{
public:
    using sqlite::Database::Database;

    // This returns the query's first column as a 64-bit integer.
    qint64 count(const QString &sql) { return scalar(sql).toLongLong(); }

    // A missing counter row reads as 0, so numbering then starts at 1.
    qint64 counter(const QString &table, const char *name)
    {
        // The table name goes into the text, quoted, because identifiers cannot be bound.
        sqlite::Statement read = prepare(QStringLiteral("SELECT LastNumber FROM \"%1\" WHERE Name = ?").arg(table));
        read.bindText(1, name);
        return read.step() ? read.int64(0) : 0;
    }

    // Drops the indexes of the tables (not their keys) and their generated
    // checks, and answers the statements that build them again.
    QStringList dropIndexes(const QStringList &tables)
    {
        QStringList creates, drops;
        // Indexes that back a PRIMARY KEY or UNIQUE have no SQL text, so the sql IS NOT NULL test
        // keeps the keys. Triggers are taken only when "#check" is in their name.
        sqlite::Statement read = prepare(QStringLiteral(
            "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND tbl_name = ?"
            " AND (type = 'index' OR (type = 'trigger' AND instr(name, '#check') > 0))"));
        for (const QString &table : tables) {
            read.bind(1, table);
            while (read.step()) {
                // The type in upper case gives the statement, as in DROP INDEX "name" or DROP
                // TRIGGER "name".
                drops << QStringLiteral("DROP %1 \"%2\"").arg(read.text(0).toUpper(), read.text(1));
                creates << read.text(2);
            }
            // The reset lets the same statement be bound to the next table.
            read.reset();
        }
        // Drops run only after all reading is done, so sqlite_master does not change under the
        // stepping statement.
        for (const QString &drop : drops)
            exec(drop);
        return creates;
    }
};

void bind(sqlite3_stmt *stmt, int index, const std::string &text)
{
    // SQLITE_STATIC means SQLite does not copy the text, so the string must live until the
    // statement runs. The callers bind loop locals that outlive run().
    sqlite3_bind_text(stmt, index, text.data(), int(text.size()), SQLITE_STATIC);
}

std::string number(qint64 value, int width)
{
    std::string text = std::to_string(value);
    // Numbers are zero-padded on the left but never cut: number(42, 8) gives "00000042", and
    // number(123456789, 8) gives "123456789".
    return std::string(std::size_t(std::max(0, width - int(text.size()))), '0') + text;
}

// A company's account goes on each visit, and its name and address on the patient row.
struct Company
{
    const char *account;
    const char *name;
    const char *address;
};

const std::array<Company, 7> companies = {{
    {"C2", "DORVEL SHIPPING CORPORATION", "12 PIER ROAD, ERMITA"},
    {"M9", "TORVEL ELECTRONICS PHILIPPINES", "LOT 5 TECHNOPARK, CALAMBA"},
    {"SELV", "SELVAN MANUFACTURING INC.", "KM 20 NATIONAL HIGHWAY, DASMARIÑAS"},
    {"P19", "BRASK MARINE SERVICES", "88 HARBOR DRIVE, PASIG"},
    {"OTHE", "OTHER COUNTRY MANPOWER AGENCY", "3F VELMORA TOWER, MAKATI"},
    {"A0006", "ST. JUDE'S SCHOOL", "45 MABINI STREET, SAMPALOC"},
    {"A0007", "PEÑAFRANCIA FOODS CORP.", "9 INDUSTRIAL AVE., SAN FERNANDO"},
}};

const std::array<const char *, 12> zipCodes = {"1000", "1008", "1100", "1200", "1600", "1700",
                                               "1740", "2000", "4000", "4100", "6000", "8000"};
const std::array<const char *, 10> streets = {"MABINI ST.", "RIZAL AVE.", "BONIFACIO ST.", "LUNA ST.",
                                              "AGUINALDO HWY.", "ACACIA LANE", "NARRA ST.", "SAMPAGUITA ST.",
                                              "DEL PILAR ST.", "LAPU-LAPU ST."};
const std::array<const char *, 8> barangays = {"POBLACION", "SAN ISIDRO", "SAN ROQUE", "MALANDAY",
                                               "BARANGAY 12", "STO. NIÑO", "SAN ANTONIO", "BAGONG SILANG"};
const std::array<const char *, 12> occupations = {"NURSE", "SEAMAN", "ENGINEER", "CLERK", "WELDER", "COOK",
                                                  "ELECTRICIAN", "TEACHER", "DRIVER", "CAREGIVER", "ACCOUNTANT",
                                                  "FACTORY WORKER"};
const std::array<const char *, 5> bloodPressures = {"110/70", "120/80", "130/80", "140/90", "100/60"};
const std::array<const char *, 4> doctors = {"1001", "1002", "1007", "1012"};

// The item is drawn uniformly over all N entries. The reference points into a static array, so
// pointers taken from it stay valid after the call.
template <typename T, std::size_t N>
const T &pick(const std::array<T, N> &items, std::mt19937_64 &random)
{
    return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

// NationalityID is fixed in the text, so 17 columns take 16 parameters, with ?16 holding
// LastIDNum.
const char *masterInsert =
    "INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, Sex, Birthdate,"
    " Age, CivilStatus, TelNum, Employer, EmployerAddress, Occupation, NationalityID, LastIDNum)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, '01', ?16)";

// PatientType and UserID are fixed, so ?13 is VisitType and ?14 is PackageID.
const char *visitInsert =
    "INSERT INTO tbOutpatient (IDNum, HospNum, AdmDate, AccountNum, Remarks, ServiceID1, DoctorID1, HospPlan,"
    " ConsultationType, Weight, Temperature, BloodPressure, PatientType, VisitType, UserID, PackageID)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, 'O', ?13, 'ADMIN', ?14)";

} // namespace

GeneratorResult populate(const GeneratorOptions &options)
{
    QElapsedTimer timer;
    timer.start();
    // The server creates or brings up to date every database of the folder,
    // and names the tables as the file keeps them.
    QString masterSql, visitSql, counterSql, master, outpatient, counters;
    {
        // The server is destroyed at the end of this block, before the file is opened directly
        // below.
        server::EmbeddedServer prepare(options.folder);
        const QString home = QStringLiteral("Patient_Data");
        masterSql = prepare.forEngine(QString::fromUtf8(masterInsert), home);
        visitSql = prepare.forEngine(QString::fromUtf8(visitInsert), home);
        counterSql = prepare.forEngine(QStringLiteral("UPDATE tbNumberCounter SET LastNumber = ?1 WHERE Name = ?2"), home);
        // Plain table names are translated the same way, for the generator's own counts, counters
        // and index lookups.
        master = prepare.forEngine(QStringLiteral("tbMaster"), home);
        outpatient = prepare.forEngine(QStringLiteral("tbOutpatient"), home);
        counters = prepare.forEngine(QStringLiteral("tbNumberCounter"), home);
    }

    Database db(server::EmbeddedServer::databaseFile(options.folder), false);
    // One big write: a rollback journal, no waiting for the disk until the
    // end, a large cache and helper threads for sorting the new indexes.
    db.exec(QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA synchronous=OFF; PRAGMA cache_size=-1048576;"
                           " PRAGMA temp_store=MEMORY; PRAGMA threads=4"));
    // IMMEDIATE takes the write lock at once, so no other writer can start between here and
    // COMMIT.
    db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    GeneratorResult result;
    try {
        // This runs inside the transaction, so a rollback undoes it together with the rows.
        server::SaveCounter(db).advance();
        // Building an index once at the end is far quicker than keeping it
        // up to date row by row, unless the index is already much larger.
        QStringList indexes;
        // For example, 100000 new patients over 40000 existing rows drop the indexes, while 1000
        // over 40000 keep them. The drops run inside the transaction, so a rollback restores them.
        if (options.patients >= db.count(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(master)))
            indexes = db.dropIndexes({master, outpatient});
        sqlite::Statement masterRow = db.prepare(masterSql);
        sqlite::Statement visit = db.prepare(visitSql);
        // Every draw comes from this engine in a fixed order. Adding or moving a draw changes
        // every later row for the same seed.
        std::mt19937_64 random(options.seed);
        NamePool names(random);
        std::uniform_real_distribution<double> share(0.0, 1.0);
        const QDate today = QDate::currentDate();
        const qint64 todayJulian = today.toJulianDay();
        // Birth days run from the start of 1940 to yesterday, visits from 5·365 days back to
        // today, and visit minutes from 420 to 1020 (07:00 to 17:00).
        std::uniform_int_distribution<qint64> birthDay(QDate(1940, 1, 1).toJulianDay(), todayJulian - 1);
        std::uniform_int_distribution<qint64> visitDay(todayJulian - 5 * 365, todayJulian);
        std::uniform_int_distribution<int> minuteOfDay(7 * 60, 17 * 60);

        // New numbers continue from the stored counters.
        qint64 hospNum = db.counter(counters, "HospNum");
        qint64 opdNum = db.counter(counters, "OPDNum");
        for (qint64 i = 0; i < options.patients; ++i) {
            // The counter is raised before use: a stored 500 makes the first patient "00000501".
            const std::string hosp = number(++hospNum, 8);
            const bool female = share(random) < 0.5;
            const QDate birth = QDate::fromJulianDay(birthDay(random));
            // The year difference drops by one until this year's birthday: 34 years apart with the
            // birthday still ahead gives 33.
            int age = today.year() - birth.year();
            if (today < birth.addYears(age))
                --age;
            // About 35% of patients get an employer. The rest get a null pointer, which leads to
            // empty employer fields and plan "P".
            const Company *company = share(random) < 0.35 ? &pick(companies, random) : nullptr;
            // Ages under 15 give "0" and ages 15 to 24 give "1". Older patients get int(share·5) +
            // 1, a value from "1" to "5" because share is below 1.
            const std::string civil = age < 15 ? "0" : age < 25 ? "1" : std::to_string(1 + int(share(random) * 5));

            const int visits = share(random) < options.returningShare ? 2 : 1;

            const std::string last = names.lastName();
            const std::string first = names.firstName(female);
            const std::string middle = names.middleName();
            const std::string street = std::to_string(1 + int(share(random) * 300)) + " " + pick(streets, random);
            const std::string birthText = birth.toString(Qt::ISODate).toStdString();
            // The middle pair runs 15 to 99 and the last four 0000 to 9999. A share of 0.5 gives
            // "0957-555-" followed by the four digits.
            const std::string tel = "09" + number(15 + qint64(share(random) * 85), 2) + "-555-"
                                    + number(qint64(share(random) * 10000), 4);
            // This is the ID of the patient's last visit, worked out before opdNum moves. With
            // opdNum at 1000 and two visits it is "0000001002B", the ID the second visit gets
            // below.
            const std::string lastID = number(opdNum + visits, 10) + "B";
            sqlite3_stmt *ms = masterRow.get();
            bind(ms, 1, hosp);
            bind(ms, 2, last);
            bind(ms, 3, first);
            bind(ms, 4, middle);
            bind(ms, 5, street);
            // Literals from the static arrays are NUL-terminated, so a length of -1 with
            // SQLITE_STATIC is enough.
            sqlite3_bind_text(ms, 6, pick(barangays, random), -1, SQLITE_STATIC);
            sqlite3_bind_text(ms, 7, pick(zipCodes, random), -1, SQLITE_STATIC);
            sqlite3_bind_text(ms, 8, female ? "F" : "M", -1, SQLITE_STATIC);
            bind(ms, 9, birthText);
            sqlite3_bind_int(ms, 10, age);
            bind(ms, 11, civil);
            bind(ms, 12, tel);
            // Patients without an employer get empty text, not NULL.
            sqlite3_bind_text(ms, 13, company ? company->name : "", -1, SQLITE_STATIC);
            sqlite3_bind_text(ms, 14, company ? company->address : "", -1, SQLITE_STATIC);
            sqlite3_bind_text(ms, 15, pick(occupations, random), -1, SQLITE_STATIC);
            bind(ms, 16, lastID);
            masterRow.run();
            if (i == 0)
                result.firstHospNum = QString::fromStdString(hosp);

            std::vector<qint64> days;
            for (int v = 0; v < visits; ++v)
                days.push_back(std::max(visitDay(random), birth.toJulianDay()));
            std::sort(days.begin(), days.end());
            sqlite3_stmt *vs = visit.get();
            for (int v = 0; v < visits; ++v) {
                const std::string id = number(++opdNum, 10) + "B";
                const int minute = minuteOfDay(random);
                // The text takes the form "YYYY-MM-DD HH:MM:00": minute 545 gives "09:05:00".
                const std::string admitted = QDate::fromJulianDay(days[v]).toString(Qt::ISODate).toStdString() + " "
                                             + number(minute / 60, 2) + ":" + number(minute % 60, 2) + ":00";
                // Only company patients can have an annual exam, and about half of them do.
                const bool annual = company && share(random) < 0.5;
                const std::string weight = std::to_string(40 + int(share(random) * 50));
                // Temperatures run from 36.0 to 36.9.
                const std::string temperature = "36." + std::to_string(int(share(random) * 10));
                bind(vs, 1, id);
                bind(vs, 2, hosp);
                bind(vs, 3, admitted);
                sqlite3_bind_text(vs, 4, company ? company->account : "", -1, SQLITE_STATIC);
                sqlite3_bind_text(vs, 5, company ? (annual ? "ANNUAL EXAM" : "PRE-EMPLOYMENT") : "CONSULTATION", -1, SQLITE_STATIC);
                sqlite3_bind_text(vs, 6, company ? (annual ? "03" : "02") : "01", -1, SQLITE_STATIC);
                sqlite3_bind_text(vs, 7, pick(doctors, random), -1, SQLITE_STATIC);
                sqlite3_bind_text(vs, 8, company ? "C" : "P", -1, SQLITE_STATIC);
                sqlite3_bind_text(vs, 9, company ? "W" : "", -1, SQLITE_STATIC);
                bind(vs, 10, weight);
                bind(vs, 11, temperature);
                sqlite3_bind_text(vs, 12, pick(bloodPressures, random), -1, SQLITE_STATIC);
                sqlite3_bind_text(vs, 13, v == 0 ? "N" : "O", -1, SQLITE_STATIC);
                // An annual exam uses package "03". A pre-employment exam uses "02" for women and
                // "01" for men. Visits without a company get no package.
                sqlite3_bind_text(vs, 14, company ? (annual ? "03" : female ? "02" : "01") : "", -1, SQLITE_STATIC);
                visit.run();
                ++result.visits;
            }
            result.lastHospNum = QString::fromStdString(hosp);
            ++result.patients;
        }
        // Indexes and checks are rebuilt once, after all rows, still inside the transaction.
        for (const QString &sql : indexes)
            db.exec(sql);
        // Counters are written once, with their final values, so a rollback leaves them as they
        // were.
        sqlite::Statement counter = db.prepare(counterSql);
        counter.bindInt(1, hospNum).bindText(2, "HospNum").run();
        counter.bindInt(1, opdNum).bindText(2, "OPDNum").run();
    } catch (...) {
        // The rollback also brings back any dropped indexes before the exception goes on to the
        // caller.
        db.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
    db.exec(QStringLiteral("COMMIT"));
    // WAL is restored only after COMMIT, because SQLite does not switch into WAL inside a
    // transaction.
    db.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // The time includes opening the server and rebuilding the indexes.
    result.seconds = double(timer.nsecsElapsed()) / 1e9;
    return result;
}

} // namespace tools
