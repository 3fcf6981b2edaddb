/*
 * Builds the main window and runs the start-up from it. The constructor builds the menu bar from a
 * table of rows and adds a four-panel status bar. Form_Load replaces the global script host, login
 * component and code search, runs the login, copies the hospital's information into globals and
 * writes the user's code and name into the status bar. Each menu handler writes the globals or
 * static settings its target reads, then shows that window modally. Closing the window unloads
 * every form and quits the event loop.
 */
#include "app/frmVelmora.h"

#include "app/Artwork.h"
#include "app/HospitalInfo.h"
#include "charges/frmPostCharge.h"
#include "charges/frmRequestCancellation.h"
#include "globals/Globals.h"
#include "codesearch/clsCodeSearch.h"
#include "controls/Form.h"
#include "controls/MsgBox.h"
#include "controls/ScriptHost.h"
#include "controls/StatusBar.h"
#include "login/clsCurrentUser.h"
#include "registration/frmOutPatientIndex.h"
#include "reports/frmReportDate.h"
#include "reports/frmReportDateRange.h"
#include "search/frmSearchCompany.h"
#include "search/frmSearchCompanyResult.h"
#include "search/frmSearchResult.h"
#include "search/frmSearcher.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHash>
#include <QMenuBar>

using namespace platform;

frmVelmora::frmVelmora(LoginFactory createLogin, QWidget *parent)
    : QMainWindow(parent), m_createLogin(std::move(createLogin))
{
    setObjectName(QStringLiteral("frmVelmora"));
    setWindowTitle(QStringLiteral("Corvanta - Velmora Medicine"));
    setWindowIcon(app::applicationIcon());
    setCentralWidget(new app::BackgroundPicture(this));
    // Both are built here so that Form_Load can write into sbMenu's panels.
    buildMenus();
    buildStatusBar();
}

namespace {

// One row a menu entry, in the order shown: a top menu (no parent), a
// sub-menu, a command with its handler, or a separator (empty caption).
struct MenuEntry
{
    // The object name of the menu or action, and the key a later row uses to name it as parent.
    const char *name;
    // The name of an earlier menu row; nullptr puts a menu straight on the menu bar.
    const char *parent;
    // An empty caption on a row that is not a menu makes a separator.
    const char *caption;
    // Connected to triggered only for command rows; menu and separator rows leave it null.
    void (frmVelmora::*handler)() = nullptr;
    // True, written as Menu, for a top menu or a sub-menu; its action is then the menu's own
    // menuAction.
    bool isMenu = false;
};

// Named so that the table's last column reads as Menu rather than a bare true.
constexpr bool Menu = true;

// Order matters: each parent row must come before its children, because buildMenus looks parents
// up while it walks the table. For example, mnuCompany finds mnuCensusReport only because that
// sub-menu row comes earlier.
const MenuEntry menuEntries[] = {
    {"mnuPEEntry", nullptr, "&Registration Entry", nullptr, Menu},
    {"mnuOutPatientRegister", "mnuPEEntry", "&Register Out Patient", &frmVelmora::mnuOutPatientRegister_Click},
    {"mnuPost", nullptr, "Posting of &Charges", nullptr, Menu},
    {"mnuPERegister", "mnuPost", "&Post Package", &frmVelmora::mnuPERegister_Click},
    {"mnuPostCharge", "mnuPost", "Posting of &Additional Charges", &frmVelmora::mnuPostCharge_Click},
    {"mnuSeparator3", "mnuPost", ""},
    {"mnuCancellation", "mnuPost", "Request Cancellation/Reprinting", &frmVelmora::mnuCancellation_Click},
    {"mnuOPEntry", nullptr, "&Out-patient Request", nullptr, Menu},
    {"mnuOPRequest", "mnuOPEntry", "Out-patient Request Entry", &frmVelmora::mnuOPRequest_Click},
    {"mnuOPConsult", "mnuOPEntry", "Out-patient Consultation", &frmVelmora::mnuOPConsult_Click},
    {"mnuAnnualEntry", nullptr, "&Result Entry", nullptr, Menu},
    {"mnuAnnualPE", "mnuAnnualEntry", "&P.E. Result Entry", &frmVelmora::mnuAnnualPE_Click},
    {"mnuSeparator1", "mnuAnnualEntry", ""},
    {"mnuDorvel", "mnuAnnualEntry", "&Dorvel Annual P.E. Result Entry", &frmVelmora::mnuDorvel_Click},
    {"mnuKVN", "mnuAnnualEntry", "&ZELTA Annual P.E. Result Entry", &frmVelmora::mnuKVN_Click},
    {"mnuSelvan", "mnuAnnualEntry", "Se&lvan Annual P.E. Result Entry", &frmVelmora::mnuSelvan_Click},
    {"mnuBrask", "mnuAnnualEntry", "&Brask Annual P.E. Result Entry", &frmVelmora::mnuBrask_Click},
    {"mnuTaiwan", "mnuAnnualEntry", "&Taiwan Pre-Employment P.E. Entry", &frmVelmora::mnuTaiwan_Click},
    {"mnuOtherCountry", "mnuAnnualEntry", "&Other Country Pre-Employment P.E. Entry", &frmVelmora::mnuOtherCountry_Click},
    {"mnuInquiry", nullptr, "&Inquiry/Update", nullptr, Menu},
    {"mnuUpdate", "mnuInquiry", "Inquiry/Update of Patient's Result", &frmVelmora::mnuUpdate_Click},
    {"mnuSeparator2", "mnuInquiry", ""},
    {"mnuDorvelResult", "mnuInquiry", "&Dorvel Annual P.E. Result Inquiry/Update", &frmVelmora::mnuDorvelResult_Click},
    {"mnuKVNResult", "mnuInquiry", "&ZELTA Annual P.E. Result Inquiry/Update", &frmVelmora::mnuKVNResult_Click},
    {"mnuSelvanResult", "mnuInquiry", "Se&lvan Annual P.E. Result Inquiry/Update", &frmVelmora::mnuSelvanResult_Click},
    {"mnuBraskResult", "mnuInquiry", "&Brask Annual P.E. Result Inquiry/Update", &frmVelmora::mnuBraskResult_Click},
    {"mnuTaiwanResult", "mnuInquiry", "&Taiwan Annual P.E. Result Inquiry/Update", &frmVelmora::mnuTaiwanResult_Click},
    {"mnuOtherResult", "mnuInquiry", "&Other Country Annual P.E. Result Inquiry/Update", &frmVelmora::mnuOtherResult_Click},
    {"mnuReports", nullptr, "R&eports", nullptr, Menu},
    {"mnuDaily", "mnuReports", "&Daily Transaction Report", &frmVelmora::mnuDaily_Click},
    {"mnuDailyCensus", "mnuReports", "Daily Census Report (Out Patient)", &frmVelmora::mnuDailyCensus_Click},
    {"mnuCensusReport", "mnuReports", "Census Report (per Company)", nullptr, Menu},
    {"mnuCompany", "mnuCensusReport", "Company", &frmVelmora::mnuCompany_Click},
    {"mnuAll", "mnuCensusReport", "All", &frmVelmora::mnuAll_Click},
    {"mniCensusWalkIn", "mnuReports", "Census Report (Walkin)", &frmVelmora::mniCensusWalkIn_Click},
    {"mnuExit", nullptr, "&Exit", nullptr, Menu},
    {"mnuExitApp", "mnuExit", "Exit Application", &frmVelmora::mnuExitApp_Click},
};

} // namespace

void frmVelmora::buildMenus()
{
    // Lookups by object name, filled row by row and read back below to set the members.
    QHash<QByteArray, QMenu *> menus;
    QHash<QByteArray, QAction *> actions;
    for (const MenuEntry &entry : menuEntries) {
        // A parent is looked up only among the menus created so far, in table order.
        QMenu *parent = entry.parent ? menus.value(entry.parent) : nullptr;
        const QString caption = QString::fromUtf8(entry.caption);
        QAction *action = nullptr;
        if (entry.isMenu) {
            // A row without a parent goes on the menu bar; a sub-menu such as mnuCensusReport goes
            // inside its parent menu.
            QMenu *menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
            menu->setObjectName(QLatin1String(entry.name));
            menus.insert(entry.name, menu);
            // A menu's action is its entry in the parent, so hiding that action hides the whole
            // menu.
            action = menu->menuAction();
        } else if (caption.isEmpty()) {
            action = parent->addSeparator();
        } else {
            action = parent->addAction(caption);
            // The member-function pointer from the table is called on this window each time the
            // command triggers.
            connect(action, &QAction::triggered, this, entry.handler);
        }
        // Every row, separators included, gets its name on its action, so each can be looked up by
        // name.
        action->setObjectName(QLatin1String(entry.name));
        actions.insert(entry.name, action);
    }

    // The members the handlers and tests use by name.
    const auto menu = [&](const char *name) { return menus.value(name); };
    // Both answer nullptr for a name the table lacks; menu also answers nullptr for a name that is
    // only a command.
    const auto command = [&](const char *name) { return actions.value(name); };
    mnuPEEntry = menu("mnuPEEntry");
    mnuOutPatientRegister = command("mnuOutPatientRegister");
    mnuPost = menu("mnuPost");
    mnuPERegister = command("mnuPERegister");
    mnuPostCharge = command("mnuPostCharge");
    mnuSeparator3 = command("mnuSeparator3");
    mnuCancellation = command("mnuCancellation");
    mnuOPEntry = menu("mnuOPEntry");
    mnuOPRequest = command("mnuOPRequest");
    mnuOPConsult = command("mnuOPConsult");
    mnuAnnualEntry = menu("mnuAnnualEntry");
    mnuAnnualPE = command("mnuAnnualPE");
    mnuSeparator1 = command("mnuSeparator1");
    mnuDorvel = command("mnuDorvel");
    mnuKVN = command("mnuKVN");
    mnuSelvan = command("mnuSelvan");
    mnuBrask = command("mnuBrask");
    mnuTaiwan = command("mnuTaiwan");
    mnuOtherCountry = command("mnuOtherCountry");
    mnuInquiry = menu("mnuInquiry");
    mnuUpdate = command("mnuUpdate");
    mnuSeparator2 = command("mnuSeparator2");
    mnuDorvelResult = command("mnuDorvelResult");
    mnuKVNResult = command("mnuKVNResult");
    mnuSelvanResult = command("mnuSelvanResult");
    mnuBraskResult = command("mnuBraskResult");
    mnuTaiwanResult = command("mnuTaiwanResult");
    mnuOtherResult = command("mnuOtherResult");
    mnuReports = menu("mnuReports");
    mnuDaily = command("mnuDaily");
    mnuDailyCensus = command("mnuDailyCensus");
    mnuCensusReport = menu("mnuCensusReport");
    mnuCompany = command("mnuCompany");
    mnuAll = command("mnuAll");
    mniCensusWalkIn = command("mniCensusWalkIn");
    mnuExit = menu("mnuExit");
    mnuExitApp = command("mnuExitApp");

    // The out-patient request menu and the client and overseas commands are
    // not offered to the desk.
    mnuOPEntry->menuAction()->setVisible(false);
    // The separators inside the hidden groups go too, so no stray line is left; mnuSeparator3
    // stays visible.
    mnuSeparator1->setVisible(false);
    mnuSeparator2->setVisible(false);
    for (QAction *hidden : {mnuDorvel, mnuKVN, mnuSelvan, mnuBrask, mnuTaiwan, mnuOtherCountry, mnuDorvelResult,
                            mnuKVNResult, mnuSelvanResult, mnuBraskResult, mnuTaiwanResult, mnuOtherResult}) {
        // Disabled as well as hidden, so a shortcut or a programmatic trigger on the action does
        // nothing.
        hidden->setVisible(false);
        hidden->setEnabled(false);
    }
}

void frmVelmora::buildStatusBar()
{
    // Captions sit in the first and third panels. Form_Load writes the user's code and name
    // through indexes 2 and 4, into the panels left empty here.
    sbMenu = new StatusBar(this);
    sbMenu->setObjectName(QStringLiteral("sbMenu"));
    sbMenu->addPanel(QStringLiteral("User I.D. :"), 1590);
    sbMenu->addPanel(QString(), 1410);
    sbMenu->addPanel(QStringLiteral("User Name :"), 1940);
    sbMenu->addPanel(QString(), 7060, true);
    setStatusBar(sbMenu);
}

namespace {

// Puts a component in place of the one an earlier start-up left. The new one
// is created before the old one goes, so that a component that cannot be
// created leaves no dangling global behind.
template<class T>
T &replaceComponent(T *&global, T *created)
{
    // Deleting nullptr does nothing, so the first start-up needs no check.
    delete global;
    global = created;
    // Answers a reference so the caller can set up the new component straight away.
    return *created;
}

} // namespace

bool frmVelmora::Form_Load()
{
    // The script host comes first, then the login, then the code search, which needs the login's
    // connection.
    replaceComponent(Globals::ScriptHost, new ScriptHost);

    login::clsCurrentUser &user = replaceComponent(
        Globals::CurrentUser, m_createLogin ? m_createLogin() : new login::clsCurrentUser);
    // The department code and the parent window are set before ShowMain, so the login sees them.
    user.setPasswordDeptCode(QStringLiteral("QS"));
    user.sethwndParentForm(this);
    user.ShowMain();
    // A login that was given up ends the start-up here, with the hospital globals, code search and
    // status bar left untouched.
    if (!user.Connected())
        return false;

    // Read through the login's connection; the four values go into globals that other windows
    // read.
    const app::HospitalInfo hospital = app::HospitalInfo::read(user.sqlconnection());
    Globals::HospitalName = hospital.name;
    Globals::HospitalAddress = hospital.address;
    Globals::ServerDate = hospital.serverDate;
    Globals::MTSServer = hospital.mtsServer;
    // Reading problems are shown once as a warning; they do not stop the start-up.
    if (!hospital.problems.isEmpty())
        MsgBox(hospital.problemMessage(), vbExclamation);

    codesearch::clsCodeSearch &codeSearch = replaceComponent(Globals::CodeSearch, new codesearch::clsCodeSearch);
    codeSearch.setMTS_Server(QString());
    codeSearch.setSearchMode(true);
    codeSearch.Initialize_Classes();
    // The code search keeps the address of the connection owned by the user component replaced
    // above.
    codeSearch.setConnection(&user.sqlconnection());
    // The company name is the hospital name just read, so this step must follow the HospitalInfo
    // read.
    codeSearch.setCompanyName(Globals::HospitalName);

    // Fills the two empty panels that buildStatusBar left.
    sbMenu->setPanelText(2, user.employeecode());
    sbMenu->setPanelText(4, user.EmployeeName());
    return true;
}

void frmVelmora::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program: every other window goes
    // without its own closing code.
    Forms::unloadAll();
    event->accept();
    // Ends the event loop that run waits in once the main window closes.
    QCoreApplication::quit();
}

namespace {

template<class Dialog>
void showReportDialog(const QString &reportType)
{
    // The report type is written before the dialog is shown, so the dialog opens on that report.
    auto &dialog = Forms::instance<Dialog>();
    dialog.setReportType(reportType);
    dialog.showModal();
}

// A search window in the mode a command chose.
template<class Window = frmSearcher>
void showSearcher(const QString &key)
{
    // The mode goes through a global, written before the window is shown.
    Globals::SearchModeKey = key;
    Forms::instance<Window>().showModal();
}

// A client search window for a client's account.
template<class Window>
void showClientSearch(const QString &key, const QString &client)
{
    // Both globals are written before the window is shown. An empty client code still overwrites
    // the code a previous command left.
    Globals::SearchModeKey = key;
    Globals::ClientCompanyCode = client;
    Forms::instance<Window>().showModal();
}

} // namespace

void frmVelmora::mnuOutPatientRegister_Click()
{
    // The index window's settings are static, so they are written before the window is loaded.
    // Clearing the names keeps an earlier search from carrying over.
    frmOutPatientIndex::setFormType(QStringLiteral("New Registration"));
    frmOutPatientIndex::setLastName(QString());
    frmOutPatientIndex::setFirstName(QString());
    frmOutPatientIndex::setMiddleName(QString());
    frmOutPatientIndex::setReturnColumn(3);
    platform::Forms::load<frmOutPatientIndex>().showModal();
}
// Posting a package starts from the patient search, in the mode named by the key.
void frmVelmora::mnuPERegister_Click() { showSearcher(QStringLiteral("SearchPatient")); }
void frmVelmora::mnuPostCharge_Click() { Forms::load<frmPostCharge>().showModal(); }
void frmVelmora::mnuCancellation_Click() { Forms::load<frmRequestCancellation>().showModal(); }
void frmVelmora::mnuOPRequest_Click() { showSearcher(QStringLiteral("SearchOutPatient")); }
void frmVelmora::mnuOPConsult_Click() { showSearcher(QStringLiteral("SearchOutConsultation")); }
void frmVelmora::mnuAnnualPE_Click() { showSearcher(QStringLiteral("SearchRequest")); }


// These commands are hidden and disabled in buildMenus but keep their handlers. Each pairs a mode
// key with a client code for the company search window.
void frmVelmora::mnuDorvel_Click() { showClientSearch<frmSearchCompany>(QStringLiteral("Dorvel"), QStringLiteral("C2")); }
void frmVelmora::mnuKVN_Click() { showClientSearch<frmSearchCompany>(QStringLiteral("KVN"), QString()); }
void frmVelmora::mnuSelvan_Click() { showClientSearch<frmSearchCompany>(QStringLiteral("Selvan"), QStringLiteral("SELV")); }
void frmVelmora::mnuBrask_Click() { showClientSearch<frmSearchCompany>(QStringLiteral("Brask"), QStringLiteral("P19")); }
void frmVelmora::mnuTaiwan_Click() { showSearcher(QStringLiteral("Taiwan")); }
void frmVelmora::mnuOtherCountry_Click() { showClientSearch<frmSearchCompany>(QStringLiteral("OtherCountry"), QStringLiteral("Other")); }

// Result inquiry uses the result search window, set up through the same global mode key.
void frmVelmora::mnuUpdate_Click() { showSearcher<frmSearchResult>(QStringLiteral("SearchResult")); }
void frmVelmora::mnuDorvelResult_Click() { showClientSearch<frmSearchCompanyResult>(QStringLiteral("Dorvel"), QStringLiteral("C2")); }
void frmVelmora::mnuKVNResult_Click() { showClientSearch<frmSearchCompanyResult>(QStringLiteral("KVN"), QStringLiteral("M9")); }
void frmVelmora::mnuSelvanResult_Click() { showClientSearch<frmSearchCompanyResult>(QStringLiteral("SelvanResult"), QStringLiteral("SELV")); }
void frmVelmora::mnuBraskResult_Click() { showClientSearch<frmSearchCompanyResult>(QStringLiteral("Brask"), QStringLiteral("P19")); }
void frmVelmora::mnuTaiwanResult_Click() { showSearcher<frmSearchResult>(QStringLiteral("TaiwanResult")); }
void frmVelmora::mnuOtherResult_Click() { showClientSearch<frmSearchCompanyResult>(QStringLiteral("OtherCountry"), QStringLiteral("OTHE")); }

// The daily transaction report and the company, all and walk-in census reports share the
// date-range dialog and differ only by report type letter. The daily census uses the single-date
// dialog.
void frmVelmora::mnuDaily_Click() { showReportDialog<frmReportDateRange>(QStringLiteral("A")); }
void frmVelmora::mnuDailyCensus_Click() { showReportDialog<frmReportDate>(QStringLiteral("A")); }
void frmVelmora::mnuCompany_Click() { showReportDialog<frmReportDateRange>(QStringLiteral("D")); }
void frmVelmora::mnuAll_Click() { showReportDialog<frmReportDateRange>(QStringLiteral("B")); }
void frmVelmora::mniCensusWalkIn_Click() { showReportDialog<frmReportDateRange>(QStringLiteral("C")); }

void frmVelmora::mnuExitApp_Click()
{
    // Only Yes closes the window; close goes through closeEvent, which ends the program.
    if (MsgBox(QStringLiteral("Do you really want to exit ?"), vbYesNo | vbQuestion, QStringLiteral("Exit Application")) == vbYes)
        close();
}
