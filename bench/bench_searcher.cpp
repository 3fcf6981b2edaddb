// The search window's Enter at a hospital's size: the text into the embedded
// server, the rows bound to the patient list and counted, beside the same
// procedure prepared straight on SQLite. Runs on a folder of 1,000,000
// patients with their visits, a third of them with a pending request, made
// on first use:
//     VELMORA_BENCH_DATA=<folder> bench_searcher
#include "controls/Form.h"
#include "controls/MsgBox.h"
#include "db/Error.h"
#include "globals/Globals.h"
#include "login/clsCurrentUser.h"
#include "search/frmSearcher.h"
#include "server/ProcedureFile.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <sqlite3.h>
#include <cstdio>

namespace {

const QStringList lastNamePrefixes = {"SANTOS", "DELA", "PEÑ", "MA", "O'B", "GARCIA", "VILLANUEVA", "TAN", "QUI", "LUNA"};

struct Bench
{
    std::shared_ptr<server::EmbeddedServer> server;
    sqlite::Database direct;
    QStringList hospNums;
    QStringList controlNums;
};

Bench &bench()
{
    static Bench b;
    return b;
}

// The window as the clerk leaves it before pressing Enter in a box.
void enterIn(frmSearcher &f, const QString &mode, const QString &code, QLineEdit *box, const QString &text)
{
    Globals::SearchModeKey = mode;
    f.SearchCode = code;
    for (QLineEdit *other : {f.txtLastName, f.txtHospNo, f.txtControlNo})
        other->setText(other == box ? text : QStringLiteral("-"));
    f.cmdSearch_Click();
}

void Searcher(benchmark::State &state, const QString &mode, const QString &code, QLineEdit *frmSearcher::*box,
              const QStringList &values)
{
    auto &f = platform::Forms::load<frmSearcher>();
    int i = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        enterIn(f, mode, code, f.*box, values.at(i++ % values.size()));
        rows += f.grdPatient->Rows() - 1;
    }
    state.counters["rows"] = double(rows) / double(state.iterations());
}

// The procedure's own statement, prepared once and run with its values bound.
void Direct(benchmark::State &state, const QString &procedure, const QStringList &fixed, int varying,
            const QStringList &values)
{
    QFile file(QStringLiteral(":/server/QUINSET/procedures/%1.sql").arg(procedure));
    if (!file.open(QIODevice::ReadOnly))
        throw db::Error(QStringLiteral("No procedure %1").arg(procedure));
    const auto parsed = server::parseProcedureFile(QStringLiteral("QUINSET"), procedure, QString::fromUtf8(file.readAll()));
    sqlite::Statement stmt = bench().direct.prepare(bench().server->forEngine(parsed->body, QStringLiteral("QUINSET")));
    int i = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        for (int p = 0; p < fixed.size(); ++p) {
            const QString name = QLatin1Char('@') + parsed->parameters.at(p).name;
            const int index = sqlite3_bind_parameter_index(stmt.get(), name.toUtf8().constData());
            if (index > 0)
                stmt.bind(index, p == varying ? values.at(i % values.size()) : fixed.at(p));
        }
        ++i;
        while (stmt.step())
            ++rows;
        stmt.reset();
    }
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void prepare()
{
    Bench &b = bench();
    const QString folder = benchsupport::dataFolder();
    b.server = benchsupport::openPatients(folder);
    // A pending request for every third visit, each with a control number of its own.
    if (b.server->query(QStringLiteral("SELECT count(*) FROM QUINSET.tbQuinsetRequest")).field(0).toLongLong() < 100000) {
        std::printf("Adding requests ...\n");
        std::fflush(stdout);
        b.server->query(QStringLiteral(
            "INSERT INTO QUINSET.tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum, LastName, FirstName,"
            " MiddleName, AccountNum, DoctorID, CaseType, Category, PackageID, RefNum, TransDate)"
            " SELECT 'R' || substr(o.IDNum, 2, 9), o.HospNum, o.IDNum, 'C' || substr(o.IDNum, 2, 9), m.LastName,"
            " m.FirstName, m.MiddleName, o.AccountNum, '1002', 'P', '01', '01', 'F' || substr(o.IDNum, 2, 9), o.AdmDate"
            " FROM Patient_Data.tbOutpatient o JOIN Patient_Data.tbMaster m ON m.HospNum = o.HospNum"
            " WHERE o.rowid % 3 = 0 AND o.IDNum NOT IN (SELECT IDNum FROM QUINSET.tbQuinsetRequest)"));
    }
    const db::Recordset sample = b.server->query(QStringLiteral(
        "SELECT HospNum, ControlNum FROM QUINSET.tbQuinsetRequest WHERE RequestID % 997 = 0 LIMIT 200"));
    for (int r = 0; r < sample.recordCount(); ++r) {
        b.hospNums << sample.value(r, 0).toString();
        b.controlNums << sample.value(r, 1).toString();
    }
    b.direct = benchsupport::openDirect(folder);

    Globals::CurrentUser = new login::clsCurrentUser;
    Globals::CurrentUser->adopt(b.server, QStringLiteral("BENCH"), QStringLiteral("BENCH"));
    // A charged visit's question is answered No; an entry window a single
    // row opens is closed at once.
    platform::setMessageBoxResponder([](const platform::MessageBoxCall &) { return int(platform::vbNo); });
    auto *closer = new QTimer(qApp);
    QObject::connect(closer, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && !qobject_cast<frmSearcher *>(modal))
            modal->close();
    });
    closer->start(1);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        prepare();
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    const Bench &b = bench();
    const QString patient = QStringLiteral("SearchPatient");
    const QString request = QStringLiteral("SearchRequest");
    const QStringList patientFixed = {"0", "", "", "-", "-", "O", "0"};
    const QStringList requestFixed = {"1", "-", "", "-", "", ""};
    const std::vector<benchsupport::Case> cases = {
        {"LastName_Searcher", [&](benchmark::State &s) { Searcher(s, patient, "0", &frmSearcher::txtLastName, lastNamePrefixes); }},
        {"LastName_Direct", [&](benchmark::State &s) { Direct(s, "spQns_SearchPatient_New", patientFixed, 1, lastNamePrefixes); }},
        {"HospNum_Searcher", [&](benchmark::State &s) { Searcher(s, patient, "0", &frmSearcher::txtHospNo, b.hospNums); }},
        {"HospNum_Direct",
         [&](benchmark::State &s) { Direct(s, "spQns_SearchPatient_New", {"0", "-", "", "", "-", "O", "0"}, 3, b.hospNums); }},
        {"ControlNum_Searcher",
         [&](benchmark::State &s) { Searcher(s, request, "1", &frmSearcher::txtControlNo, b.controlNums); }},
        {"ControlNum_Direct",
         [&](benchmark::State &s) { Direct(s, "spQns_SearchRequestForResult", requestFixed, 4, b.controlNums); }},
    };
    const std::vector<benchsupport::Comparison> comparisons = {
        {"last-name prefix, window/SQL", "LastName_Searcher", "LastName_Direct", 0, 0},
        {"hospital number, window/SQL", "HospNum_Searcher", "HospNum_Direct", 0, 0},
        {"control number, window/SQL", "ControlNum_Searcher", "ControlNum_Direct", 0, 0},
    };
    const int status = benchsupport::run(argc, argv, cases, comparisons);
    platform::Forms::unloadAll();
    return status;
}
