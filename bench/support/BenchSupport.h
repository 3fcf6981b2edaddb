#pragma once

#include "server/EmbeddedServer.h"
#include "server/ProcedureFile.h"
#include "server/Sqlite.h"

#include <QList>
#include <QPair>
#include <QString>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

class QWidget;
struct sqlite3;
struct sqlite3_stmt;

// What the benchmarks share: the data folder of a million patients, the
// program's statements prepared straight on SQLite beside it, the medians
// of the rounds and the instruction counts of a short run under callgrind.
namespace benchsupport {

constexpr qint64 hospitalPatients = 1000000;

// VELMORA_BENCH_DATA, or velmora/bench-data in the user's cache folder (~/.cache).
QString dataFolder();

// The folder's server, the folder first filled up to patients (about 25 s
// for a million) when it holds fewer.
std::shared_ptr<server::EmbeddedServer> openPatients(const QString &folder, qint64 patients = hospitalPatients);

// A second connection to the folder's file, set as the server sets its own:
// the statements straight on SQLite that the program's path is held against.
sqlite::Database openDirect(const QString &folder);

void exec(sqlite3 *db, const char *sql);

// The generated hospital numbers, from which the searches draw.
struct HospNums
{
    qint64 first = 0;
    qint64 last = 0;
    qint64 count = 0;
    std::string random(std::mt19937_64 &generator) const;
};
HospNums generatedHospNums(server::EmbeddedServer &server);

// A procedure's statements as the server runs them, prepared straight on
// SQLite, their parameters bound by name (@LastName); a procedure that
// chooses (IF ... ELSE) asks its condition and runs one branch, as the server
// does. replacements: texts of the body changed before it is prepared (a
// date the program converts given already converted).
class Direct
{
public:
    Direct(sqlite3 *db, const server::EmbeddedServer &server, const QString &database, const QString &procedure,
           const QList<QPair<QString, QString>> &replacements = {});
    // A statement of the benchmark's own.
    Direct(sqlite3 *db, const QString &sql);
    ~Direct();
    Direct(const Direct &) = delete;
    Direct &operator=(const Direct &) = delete;

    Direct &bind(const char *name, const std::string &value);
    Direct &bind(const char *name, const QString &value) { return bind(name, value.toStdString()); }
    // Runs every statement; the rows of the last that has columns, each
    // value kept as text: the rows a caller would hold.
    std::vector<std::vector<std::string>> run();

private:
    Direct(sqlite3 *db, const server::Procedure &procedure);
    void prepare(const QByteArray &sql);

    sqlite3 *m_db;
    std::vector<sqlite3_stmt *> m_statements;
    sqlite3_stmt *m_test = nullptr; // a choosing procedure's condition
    std::unique_ptr<Direct> m_whenTrue, m_whenFalse;
};

// Paints the widget now, as the screen would show it.
void paintNow(QWidget *widget);

// A benchmark run by name.
struct Case
{
    std::string name;
    std::function<void(benchmark::State &)> run;
};

// Two cases held against each other in the summary: the ratio of their
// medians must stay within maxRatio, the first's time within maxMs (0: any).
struct Comparison
{
    std::string what;
    std::string measured;
    std::string against;
    double maxRatio = 0;
    double maxMs = 0;
};

// Runs the cases (five rounds each, taking turns, compared by their medians),
// prints the comparisons with the instruction counts per iteration beside
// the times, and answers the exit status: 1 when a target is missed.
// Instruction counts come from callgrind when valgrind is installed
// (VELMORA_BENCH_INSTRUCTIONS=0 leaves them out); a child run under it
// counts one case, which is why every bench calls this from main with its
// own arguments, after its preparation.
int run(int argc, char **argv, const std::vector<Case> &cases, const std::vector<Comparison> &comparisons);

// Whether this process is such a child run (a bench may skip work that
// only the timed rounds need).
bool countingInstructions();

} // namespace benchsupport
