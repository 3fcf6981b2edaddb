// The search window's Enter at a hospital's size: the text into the embedded
// server, the rows bound to the patient list, painted and counted, beside the same
// procedure prepared straight on SQLite and, for the name searches, the
// engine's limit (the same rows read straight from the index that holds them). Runs on a folder of 1,000,000
// patients with their visits, a third of them with a pending request, made
// on first use:
//     VELMORA_BENCH_DATA=<folder> bench_searcher
#include "controls/Form.h"
#include "controls/MsgBox.h"
#include "db/Error.h"
#include "globals/Globals.h"
#include "login/clsCurrentUser.h"
#include "search/frmSearcher.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <map>

namespace {

const QStringList lastNamePrefixes = {"SANTOS", "DELA", "PEÑ", "MA", "O'B", "GARCIA", "VILLANUEVA", "TAN", "QUI", "LUNA"};
// Texts looked for anywhere in the last name ("-AN" typed in the request search).
const QStringList containsTexts = {"AN", "EZ", "OS", "IL", "RA", "UY", "ÑA", "MAN", "DEL", "CRU"};
// First names nobody bears.
const QStringList absentFirstNames = {"XAVIERA", "ZENAIDA", "YOLANDA", "QUIRINO", "URSULA",
                                      "OSWALDO", "HEIDI", "IGNACIO", "FAUSTINO", "DOMINADOR"};

struct Bench
{
    std::shared_ptr<server::EmbeddedServer> server;
    sqlite::Database direct;
    QStringList hospNums;
    QStringList controlNums;
    QStringList commonFirstNames; // "MA" and the names the data was made with
    QStringList rareFirstNames;   // the sample patients', one bearer each
};

Bench &bench()
{
    static Bench b;
    return b;
}

// The window as the clerk leaves it before pressing Enter in a box: the
// others show "-", the first name box is empty unless it is the one.
void enterIn(frmSearcher &f, const QString &mode, const QString &code, QLineEdit *box, const QString &text,
             bool billedToCompany)
{
    Globals::SearchModeKey = mode;
    f.SearchCode = code;
    for (QLineEdit *other : {f.txtLastName, f.txtHospNo, f.txtControlNo})
        other->setText(other == box ? text : QStringLiteral("-"));
    f.txtFirstName->setText(box == f.txtFirstName ? text : QString());
    f.chkReceivable->setChecked(billedToCompany);
    f.cmdSearch_Click();
}

// The next of a case's values: each case goes on through its list from one
// round to the next, so that a long list is met whole.
const QString &nextOf(const QStringList &values)
{
    static std::map<const QStringList *, qsizetype> next;
    qsizetype &i = next[&values];
    return values.at(i++ % values.size());
}

void Searcher(benchmark::State &state, const QString &mode, const QString &code, QLineEdit *frmSearcher::*box,
              const QStringList &values, bool billedToCompany = false)
{
    auto &f = platform::Forms::load<frmSearcher>();
    qint64 rows = 0;
    for (auto _ : state) {
        enterIn(f, mode, code, f.*box, nextOf(values), billedToCompany);
        benchsupport::paintNow(f.grdPatient);
        rows += f.grdPatient->Rows() - 1;
    }
    state.counters["rows"] = double(rows) / double(state.iterations());
}

// The procedure's statements prepared straight on SQLite (one branch run, as
// the server runs it), its values bound by name, one of them varying.
void Direct(benchmark::State &state, benchsupport::Direct &query, const std::map<std::string, QString> &fixed,
            const char *varying, const QStringList &values)
{
    qint64 rows = 0;
    for (auto _ : state) {
        for (const auto &[name, value] : fixed)
            query.bind(name.c_str(), value);
        query.bind(varying, nextOf(values));
        const auto result = query.run();
        rows += qint64(result.size());
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void Procedure(benchmark::State &state, const char *procedure, const std::map<std::string, QString> &fixed,
               const char *varying, const QStringList &values)
{
    benchsupport::Direct query(bench().direct.handle(), *bench().server, QStringLiteral("QUINSET"), QString::fromLatin1(procedure));
    Direct(state, query, fixed, varying, values);
}

// The same rows read straight from the index that holds them, nothing else
// asked: what the engine cannot do faster.
void Limit(benchmark::State &state, const QString &sql, const char *varying, const QStringList &values)
{
    benchsupport::Direct query(bench().direct.handle(), bench().server->forEngine(sql));
    Direct(state, query, {}, varying, values);
}

// The pending requests by name, in the list's order, with the company and
// the examiner each row names, their columns read as stored.
const QString requestLimit = QStringLiteral(
    "SELECT r.LastName, r.FirstName, r.MiddleName, r.ControlNum, r.HospNum, r.AccountNum, c.Company, r.RequestNum,"
    " r.IDNum, r.ExaminerID, r.DoctorID, d.LastName, d.FirstName, d.MiddleName"
    " FROM QUINSET.tbQuinsetRequest r"
    " LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = r.AccountNum"
    " LEFT JOIN Patient_Data.tbDoctor d ON d.DoctorID = r.DoctorID"
    " WHERE r.Status = '' AND %1"
    " ORDER BY r.LastName, r.FirstName, r.MiddleName, r.TransDate DESC LIMIT 500");
// The out-patient visits of the patients by last name, in the list's order:
// the name index and each patient's visits from the newest.
const QString patientLimit = QStringLiteral(
    "SELECT m.LastName, m.FirstName, m.MiddleName, m.HospNum, o.IDNum, o.AccountNum"
    " FROM Patient_Data.tbMaster m JOIN Patient_Data.tbOutpatient o ON o.HospNum = m.HospNum"
    " WHERE m.LastName >= @LastName AND m.LastName < @LastName || char(1114111) AND o.OPDStatus <> 'R' AND o.PatientType = 'O'"
    " ORDER BY m.LastName, m.FirstName, m.MiddleName, m.HospNum, m.Sex, m.BirthDateShown, m.AddressShown,"
    " m.LastVisitShown, m.rowid, o.AdmDate DESC LIMIT 500");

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
    // The first names the data was made with are each borne by some 10,000
    // patients; the sample patients' by one.
    b.commonFirstNames << QStringLiteral("MA");
    const db::Recordset firstNames = b.server->query(QStringLiteral(
        "SELECT FirstName, count(*) FROM Patient_Data.tbMaster GROUP BY FirstName HAVING count(*) = 1 OR count(*) > 1000"));
    for (int r = 0; r < firstNames.recordCount(); ++r)
        (firstNames.value(r, 1).toLongLong() == 1 ? b.rareFirstNames : b.commonFirstNames) << firstNames.value(r, 0).toString();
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
    QStringList containsTyped;
    for (const QString &text : containsTexts)
        containsTyped << QLatin1Char('-') + text;
    using Fixed = std::map<std::string, QString>;
    const Fixed patientName = {{"@SearchCode", "0"}, {"@FirstName", ""}, {"@HospNum", "-"}, {"@ControlNum", "-"},
                               {"@PatientType", "O"}, {"@Receivable", "0"}};
    const Fixed patientFirstName = {{"@SearchCode", "2"}, {"@LastName", "-"}, {"@HospNum", "-"}, {"@ControlNum", "-"},
                                    {"@PatientType", "O"}, {"@Receivable", "0"}};
    Fixed patientFirstNameBilled = patientFirstName;
    patientFirstNameBilled["@Receivable"] = "1";
    const Fixed patientHospNum = {{"@SearchCode", "0"}, {"@LastName", "-"}, {"@FirstName", ""}, {"@ControlNum", "-"},
                                  {"@PatientType", "O"}, {"@Receivable", "0"}};
    const Fixed requestName = {{"@SearchCode", "0"}, {"@FirstName", ""}, {"@HospNum", "-"}, {"@ControlNum", "-"}, {"@AccountNum", ""}};
    const Fixed requestContains = {{"@SearchCode", "5"}, {"@FirstName", ""}, {"@HospNum", "-"}, {"@ControlNum", "-"}, {"@AccountNum", ""}};
    const Fixed requestControl = {{"@SearchCode", "1"}, {"@LastName", "-"}, {"@FirstName", ""}, {"@HospNum", "-"}, {"@AccountNum", ""}};
    const char *patients = "spQns_SearchPatient_New";
    const char *requests = "spQns_SearchRequestForResult";
    std::vector<benchsupport::Case> cases = {
        {"LastName_Searcher", [&](benchmark::State &s) { Searcher(s, patient, "0", &frmSearcher::txtLastName, lastNamePrefixes); }},
        {"LastName_Direct", [&](benchmark::State &s) { Procedure(s, patients, patientName, "@LastName", lastNamePrefixes); }},
        {"LastName_Limit", [&](benchmark::State &s) { Limit(s, patientLimit, "@LastName", lastNamePrefixes); }},
    };
    // Enter to a filled list within 50 ms; the statement within twice the
    // engine's limit for the same rows.
    std::vector<benchsupport::Comparison> comparisons = {
        {"patients by last name, window/SQL", "LastName_Searcher", "LastName_Direct", 0, 50},
        {"patients by last name, SQL/limit", "LastName_Direct", "LastName_Limit", 2, 0},
    };
    // First names alone (search code '2'), by how many bear them, alone and
    // billed to a company: the window and the statement, each within 50 ms.
    const std::vector<std::pair<std::string, const QStringList *>> firstNameSets = {
        {"Common", &b.commonFirstNames}, {"Rare", &b.rareFirstNames}, {"Absent", &absentFirstNames}};
    for (const auto &[label, names] : firstNameSets) {
        for (const bool billed : {false, true}) {
            const std::string name = "FirstName" + label + (billed ? "Billed" : "");
            const Fixed *fixed = billed ? &patientFirstNameBilled : &patientFirstName;
            cases.push_back({name + "_Searcher", [&, names, billed](benchmark::State &s) {
                                 Searcher(s, patient, "2", &frmSearcher::txtFirstName, *names, billed);
                             }});
            cases.push_back({name + "_Direct", [&, names, fixed](benchmark::State &s) {
                                 Procedure(s, patients, *fixed, "@FirstName", *names);
                             }});
            const std::string title = "first name, " + QString::fromStdString(label).toLower().toStdString()
                                + (billed ? ", billed" : "") + ", window/SQL";
            comparisons.push_back({title, name + "_Searcher", name + "_Direct", 0, 50});
        }
    }
    cases.insert(cases.end(), {
        {"HospNum_Searcher", [&](benchmark::State &s) { Searcher(s, patient, "0", &frmSearcher::txtHospNo, b.hospNums); }},
        {"HospNum_Direct", [&](benchmark::State &s) { Procedure(s, patients, patientHospNum, "@HospNum", b.hospNums); }},
        {"RequestName_Searcher",
         [&](benchmark::State &s) { Searcher(s, request, "0", &frmSearcher::txtLastName, lastNamePrefixes); }},
        {"RequestName_Direct", [&](benchmark::State &s) { Procedure(s, requests, requestName, "@LastName", lastNamePrefixes); }},
        {"RequestName_Limit",
         [&](benchmark::State &s) {
             Limit(s, requestLimit.arg("r.LastName >= @LastName AND r.LastName < @LastName || char(1114111)"), "@LastName",
                   lastNamePrefixes);
         }},
        {"RequestContains_Searcher",
         [&](benchmark::State &s) { Searcher(s, request, "0", &frmSearcher::txtLastName, containsTyped); }},
        {"RequestContains_Direct",
         [&](benchmark::State &s) { Procedure(s, requests, requestContains, "@LastName", containsTexts); }},
        {"RequestContains_Limit",
         [&](benchmark::State &s) { Limit(s, requestLimit.arg("instr(r.LastName, @LastName) > 0"), "@LastName", containsTexts); }},
        {"ControlNum_Searcher",
         [&](benchmark::State &s) { Searcher(s, request, "1", &frmSearcher::txtControlNo, b.controlNums); }},
        {"ControlNum_Direct", [&](benchmark::State &s) { Procedure(s, requests, requestControl, "@ControlNum", b.controlNums); }},
    });
    comparisons.insert(comparisons.end(), {
        {"patients by hospital number, window/SQL", "HospNum_Searcher", "HospNum_Direct", 0, 50},
        {"requests by last name, window/SQL", "RequestName_Searcher", "RequestName_Direct", 0, 50},
        {"requests by last name, SQL/limit", "RequestName_Direct", "RequestName_Limit", 2, 0},
        {"requests containing a text, window/SQL", "RequestContains_Searcher", "RequestContains_Direct", 0, 50},
        {"requests containing a text, SQL/limit", "RequestContains_Direct", "RequestContains_Limit", 2, 0},
        {"request by control number, window/SQL", "ControlNum_Searcher", "ControlNum_Direct", 0, 50},
    });
    const int status = benchsupport::run(argc, argv, cases, comparisons);
    if (!benchsupport::countingInstructions())
        std::printf("Targets: Enter to a filled list within 50 ms; the statement within twice the engine's limit.\n");
    platform::Forms::unloadAll();
    return status;
}
