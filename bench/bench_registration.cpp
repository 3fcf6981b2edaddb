// The registration at a hospital's size, on a folder of 1,000,000 patients
// (made on first use):  VELMORA_BENCH_DATA=<folder> bench_registration
//  - the save of a new patient: two number draws and the master record and
//    visit written in one durable transaction, through the program's own
//    path, beside the same statements prepared straight on SQLite;
//  - the out-patient index: from "&Search" pressed to the list filled and
//    painted in the window, for common surname prefixes and for a hospital number, beside the
//    same query prepared straight on SQLite.
#include "controls/FlexGrid.h"
#include "controls/Form.h"
#include "controls/MsgBox.h"
#include "controls/ScriptHost.h"
#include "db/Error.h"
#include "globals/Globals.h"
#include "login/clsCurrentUser.h"
#include "registration/RegistrationData.h"
#include "registration/frmOutPatientIndex.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

using namespace benchsupport;

namespace {

// The surname-search cases cycle through these five prefixes in order, each round taking the next
// one, so the window case and the direct case query the same names in the same sequence.
const QStringList surnamePrefixes = {"SANTOS", "DELA", "GARCIA", "REYES", "CRUZ"};

// State shared by every case: the embedded server the program's path talks to, a direct SQLite
// handle on the same folder for the prepared statements, and the generated hospital numbers that
// searches draw from.
struct Bench
{
    std::shared_ptr<server::EmbeddedServer> server;
    sqlite::Database direct;
    HospNums hospNums;
};

// A function-local static, created on first call; main fills it in prepare and closes the direct
// handle before resetting the server.
Bench &bench()
{
    static Bench b;
    return b;
}

// Prepares a Patient_Data procedure straight on the direct handle; each replacement pair swaps
// text in the procedure, e.g. mdy(@AdmDate) becomes @AdmDate, so a date bound in ISO form is used
// as given.
Direct patientDataProcedure(const QString &name, const QList<QPair<QString, QString>> &replacements = {})
{
    return Direct(bench().direct.handle(), *bench().server, QStringLiteral("Patient_Data"), name, replacements);
}

// Every patient saved gets the last name BENCH, which removeBenchPatients depends on to find and
// delete them; hospNum and opdNum are left empty here and filled each round.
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

// The same entries serve every round; only the two drawn numbers change before each write.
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
    Direct hospNum = patientDataProcedure(QStringLiteral("sp_adm_GetNewHospNum"));
    Direct opdNum = patientDataProcedure(QStringLiteral("sp_aopd_GetNewOPDID"));
    Direct master = patientDataProcedure(QStringLiteral("sp_Velmora_Update_TbMaster"),
                  {{QStringLiteral("substr(mdy(@Birthdate), 1, 10)"), QStringLiteral("@Birthdate")}});
    Direct visit = patientDataProcedure(QStringLiteral("sp_Velmora_Update_tbOutpatient"),
                 {{QStringLiteral("mdy(@AdmDate)"), QStringLiteral("@AdmDate")}});
    const registration::RegistrationEntries e = newPatient();
    // Mirrors newPatient's entries. The birth date 03/14/1990 is written by hand as 1990-03-14
    // because the mdy call was replaced. The guarantor's telephone is index 3 and its employer
    // index 2, while the informant's telephone is index 2 and its relation index 3.
    const QList<QPair<const char *, QString>> masterValues{
        {"@LastName", e.lastName}, {"@FirstName", e.firstName}, {"@MiddleName", e.middleName},
        {"@HouseStreet", e.houseStreet}, {"@Barangay", e.barangay}, {"@ZipCode", e.zipCode}, {"@Sex", e.sex},
        {"@Birthdate", "1990-03-14"}, {"@TelNum", e.telNum}, {"@Age", e.age}, {"@Employer", ""},
        {"@EmployerAddress", ""}, {"@EmployerTelNum", ""}, {"@GuarantorName", e.guarantor[0]},
        {"@GuarantorAddress", e.guarantor[1]}, {"@GuarantorTelNum", e.guarantor[3]},
        {"@GuarantorEmployer", e.guarantor[2]}, {"@InformantName", e.informant[0]},
        {"@InformantAddress", e.informant[1]}, {"@InformantRelation", e.informant[3]},
        {"@InformantTelNum", e.informant[2]}, {"@CivilStatus", e.civilStatus}, {"@GuarantorEmployerAddress", ""}};
    // The same visit as newPatient's services, doctor, plan, weight, type, user and package, with
    // 05/06/2024 08:15 AM written as 2024-05-06 08:15:00.
    const QList<QPair<const char *, QString>> visitValues{
        {"@AccountNum", ""}, {"@Remarks", ""}, {"@ServiceID1", "04"}, {"@ServiceID2", ""}, {"@ServiceID3", ""},
        {"@ServiceID4", ""}, {"@ServiceID5", ""}, {"@DoctorID1", "1001"}, {"@DoctorID2", ""}, {"@HospPlan", "P"},
        {"@ConsultationType", ""}, {"@Weight", "55"}, {"@Temperature", ""}, {"@BloodPressure", ""},
        {"@PatientType", "N"}, {"@UserID", "ADMIN"}, {"@AdmDate", "2024-05-06 08:15:00"}, {"@PackageID", "03"}};
    for (auto _ : state) {
        // Each number draw commits in its own transaction; the master record and visit then share
        // a third.
        exec(bench().direct.handle(), "BEGIN IMMEDIATE");
        // The new number is the first column of the first row; at() throws if the procedure
        // returns nothing.
        const QString hosp = QString::fromStdString(hospNum.run().at(0).at(0));
        exec(bench().direct.handle(), "COMMIT");
        exec(bench().direct.handle(), "BEGIN IMMEDIATE");
        // The drawn OPD number with B appended becomes the visit's ID number.
        const QString id = QString::fromStdString(opdNum.run().at(0).at(0)) + QLatin1Char('B');
        exec(bench().direct.handle(), "COMMIT");
        exec(bench().direct.handle(), "BEGIN IMMEDIATE");
        for (const auto &v : masterValues)
            master.bind(v.first, v.second);
        // The numbers that change are bound after the fixed values, every round.
        master.bind("@HospNum", hosp);
        master.bind("@IDNum", id);
        master.run();
        for (const auto &v : visitValues)
            visit.bind(v.first, v.second);
        visit.bind("@HospNum", hosp);
        visit.bind("@IDNum", id);
        visit.run();
        exec(bench().direct.handle(), "COMMIT");
    }
}

frmOutPatientIndex &index()
{
    return platform::Forms::load<frmOutPatientIndex>();
}

// "&Search" pressed with the boxes as given, the list painted; answers the rows listed.
int searchInWindow(const QString &last, const QString &hospNum)
{
    // Each search reuses the form that platform::Forms::load returns.
    frmOutPatientIndex &f = index();
    (*f.txtName)[0]->setText(last);
    f.txtHospitalNumber->setText(hospNum);
    (*f.txtName)[0]->setText(last + QLatin1Char(' '));  // a change enables "&Search"
    (*f.Command1)[0]->click();
    // The grid is painted before returning, so the timed round includes the painting and not only
    // the fill.
    benchsupport::paintNow(f.grdPatient);
    // One less than the grid's row count is answered; e.g. 501 grid rows give 500 listed.
    return f.grdPatient->Rows() - 1;
}

std::string randomHospNum(std::mt19937_64 &random)
{
    return bench().hospNums.random(random);
}

void IndexSurnameSearch_Window(benchmark::State &state)
{
    std::size_t i = 0, rows = 0;
    for (auto _ : state)
        rows += searchInWindow(surnamePrefixes.at(int(i++ % surnamePrefixes.size())), QString());
    // The rows counter is the average number of rows listed per round.
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void IndexSurnameSearch_Direct(benchmark::State &state)
{
    Direct query = patientDataProcedure(QStringLiteral("sp_AOPD_MasterPatientSearch"));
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
    // The same seed as the direct case, so both look up the same sequence of hospital numbers.
    std::mt19937_64 random(3);
    for (auto _ : state) {
        // A name is typed alongside the hospital number; anything but exactly one listed row marks
        // the run with an error.
        if (searchInWindow(QStringLiteral("X"), QString::fromStdString(randomHospNum(random))) != 1)
            state.SkipWithError("hospital number not found");
    }
}

void IndexHospNumSearch_Direct(benchmark::State &state)
{
    Direct query = patientDataProcedure(QStringLiteral("sp_AOPD_MasterPatientSearch_ByHospNum"));
    std::mt19937_64 random(3);
    for (auto _ : state) {
        query.bind("@HospNum", QString::fromStdString(randomHospNum(random)));
        // As in the window case, a hospital-number lookup must return exactly one row.
        if (query.run().size() != 1)
            state.SkipWithError("hospital number not found");
    }
}

// The patients the save benchmark adds, and their visits, go at the end.
void removeBenchPatients()
{
    // The visits go first: the subquery finds them through the BENCH masters, so deleting the
    // masters first would leave those visits behind.
    bench().server->query(QStringLiteral(
        "DELETE FROM Patient_Data.tbOutpatient WHERE HospNum IN (SELECT HospNum FROM Patient_Data.tbMaster WHERE LastName = 'BENCH')"));
    bench().server->query(QStringLiteral("DELETE FROM Patient_Data.tbMaster WHERE LastName = 'BENCH'"));
}

void prepare()
{
    Bench &b = bench();
    b.server = openPatients(dataFolder());
    b.hospNums = generatedHospNums(*b.server);
    if (!countingInstructions())
        std::printf("%s: %lld patients\n", qPrintable(dataFolder()), static_cast<long long>(b.hospNums.count));
    b.direct = openDirect(dataFolder());

    // The script host and the current user are in place before any form loads; the user adopts the
    // bench server, so the window's queries go through it.
    Globals::ScriptHost = new platform::ScriptHost;
    Globals::CurrentUser = new login::clsCurrentUser;
    Globals::CurrentUser->adopt(b.server, QStringLiteral("ADMIN"), QStringLiteral("BENCH"));
    // A message nobody expected is told and answered Yes, never left waiting.
    platform::setMessageBoxResponder([](const platform::MessageBoxCall &call) {
        std::fprintf(stderr, "Message: %s\n", qPrintable(call.text));
        return int(platform::vbYes);
    });
    // The form type and return column are set once, before index() first loads the form.
    frmOutPatientIndex::setFormType(QStringLiteral("New Registration"));
    frmOutPatientIndex::setReturnColumn(3);
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is chosen before QApplication is built, so windows can paint without
    // a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        prepare();
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    const std::vector<Case> cases = {
        {"RegistrationSave_Program", RegistrationSave_Program},   {"RegistrationSave_Direct", RegistrationSave_Direct},
        {"IndexSurnameSearch_Window", IndexSurnameSearch_Window}, {"IndexSurnameSearch_Direct", IndexSurnameSearch_Direct},
        {"IndexHospNumSearch_Window", IndexHospNumSearch_Window}, {"IndexHospNumSearch_Direct", IndexHospNumSearch_Direct},
    };
    const std::vector<Comparison> comparisons = {
        {"new patient registration: program/SQL", "RegistrationSave_Program", "RegistrationSave_Direct", 0, 5.0},
        {"index: surname prefix, window filled/SQL", "IndexSurnameSearch_Window", "IndexSurnameSearch_Direct", 0, 50.0},
        {"index: hospital number, window filled/SQL", "IndexHospNumSearch_Window", "IndexHospNumSearch_Direct", 0, 50.0},
    };
    int status = 1;
    try {
        status = run(argc, argv, cases, comparisons);
        // When instructions are being counted, the patients the run adds are not deleted.
        if (!countingInstructions())
            removeBenchPatients();
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
    }
    // Forms are unloaded before the current user they use is deleted, and the direct handle is
    // closed before the server is reset.
    platform::Forms::unloadAll();
    delete Globals::CurrentUser;
    Globals::CurrentUser = nullptr;
    bench().direct = sqlite::Database();
    bench().server.reset();
    return status;
}
