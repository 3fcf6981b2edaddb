#include "app/frmVelmora.h"

#include "app/Artwork.h"
#include "app/HospitalInfo.h"
#include "app/WindowOpener.h"
#include "app/globals/Globals.h"
#include "codesearch/clsCodeSearch.h"
#include "controls/Form.h"
#include "controls/MsgBox.h"
#include "controls/ScriptHost.h"
#include "controls/StatusBar.h"
#include "login/clsCurrentUser.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>

using namespace platform;

frmVelmora::frmVelmora(LoginFactory createLogin, QWidget *parent)
    : QMainWindow(parent), m_createLogin(std::move(createLogin))
{
    setObjectName(QStringLiteral("frmVelmora"));
    setWindowTitle(QStringLiteral("Corvanta - Velmora Medicine"));
    setWindowIcon(app::applicationIcon());
    setCentralWidget(new app::BackgroundPicture(this));
    buildMenus();
    buildStatusBar();
}

QMenu *frmVelmora::addMenu(QMenu *parent, const char *name, const QString &caption)
{
    QMenu *menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

QAction *frmVelmora::addCommand(QMenu *menu, const char *name, const QString &caption, void (frmVelmora::*slot)())
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, slot);
    return action;
}

QAction *frmVelmora::addSeparator(QMenu *menu, const char *name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    return separator;
}

void frmVelmora::buildMenus()
{
    mnuPEEntry = addMenu(nullptr, "mnuPEEntry", QStringLiteral("&Registration Entry"));
    mnuOutPatientRegister = addCommand(mnuPEEntry, "mnuOutPatientRegister", QStringLiteral("&Register Out Patient"),
                                       &frmVelmora::mnuOutPatientRegister_Click);

    mnuPost = addMenu(nullptr, "mnuPost", QStringLiteral("Posting of &Charges"));
    mnuPERegister = addCommand(mnuPost, "mnuPERegister", QStringLiteral("&Post Package"), &frmVelmora::mnuPERegister_Click);
    mnuPostCharge = addCommand(mnuPost, "mnuPostCharge", QStringLiteral("Posting of &Additional Charges"),
                               &frmVelmora::mnuPostCharge_Click);
    mnuSeparator3 = addSeparator(mnuPost, "mnuSeparator3");
    mnuCancellation = addCommand(mnuPost, "mnuCancellation", QStringLiteral("Request Cancellation/Reprinting"),
                                 &frmVelmora::mnuCancellation_Click);

    mnuOPEntry = addMenu(nullptr, "mnuOPEntry", QStringLiteral("&Out-patient Request"));
    mnuOPRequest = addCommand(mnuOPEntry, "mnuOPRequest", QStringLiteral("Out-patient Request Entry"),
                              &frmVelmora::mnuOPRequest_Click);
    mnuOPConsult = addCommand(mnuOPEntry, "mnuOPConsult", QStringLiteral("Out-patient Consultation"),
                              &frmVelmora::mnuOPConsult_Click);

    mnuAnnualEntry = addMenu(nullptr, "mnuAnnualEntry", QStringLiteral("&Result Entry"));
    mnuAnnualPE = addCommand(mnuAnnualEntry, "mnuAnnualPE", QStringLiteral("&P.E. Result Entry"), &frmVelmora::mnuAnnualPE_Click);
    mnuSeparator1 = addSeparator(mnuAnnualEntry, "mnuSeparator1");
    mnuDorvel = addCommand(mnuAnnualEntry, "mnuDorvel", QStringLiteral("&Dorvel Annual P.E. Result Entry"),
                           &frmVelmora::mnuDorvel_Click);
    mnuKVN = addCommand(mnuAnnualEntry, "mnuKVN", QStringLiteral("&ZELTA Annual P.E. Result Entry"), &frmVelmora::mnuKVN_Click);
    mnuSelvan = addCommand(mnuAnnualEntry, "mnuSelvan", QStringLiteral("Se&lvan Annual P.E. Result Entry"),
                           &frmVelmora::mnuSelvan_Click);
    mnuBrask = addCommand(mnuAnnualEntry, "mnuBrask", QStringLiteral("&Brask Annual P.E. Result Entry"),
                          &frmVelmora::mnuBrask_Click);
    mnuTaiwan = addCommand(mnuAnnualEntry, "mnuTaiwan", QStringLiteral("&Taiwan Pre-Employment P.E. Entry"),
                           &frmVelmora::mnuTaiwan_Click);
    mnuOtherCountry = addCommand(mnuAnnualEntry, "mnuOtherCountry", QStringLiteral("&Other Country Pre-Employment P.E. Entry"),
                                 &frmVelmora::mnuOtherCountry_Click);

    mnuInquiry = addMenu(nullptr, "mnuInquiry", QStringLiteral("&Inquiry/Update"));
    mnuUpdate = addCommand(mnuInquiry, "mnuUpdate", QStringLiteral("Inquiry/Update of Patient's Result"),
                           &frmVelmora::mnuUpdate_Click);
    mnuSeparator2 = addSeparator(mnuInquiry, "mnuSeparator2");
    mnuDorvelResult = addCommand(mnuInquiry, "mnuDorvelResult", QStringLiteral("&Dorvel Annual P.E. Result Inquiry/Update"),
                                 &frmVelmora::mnuDorvelResult_Click);
    mnuKVNResult = addCommand(mnuInquiry, "mnuKVNResult", QStringLiteral("&ZELTA Annual P.E. Result Inquiry/Update"),
                              &frmVelmora::mnuKVNResult_Click);
    mnuSelvanResult = addCommand(mnuInquiry, "mnuSelvanResult", QStringLiteral("Se&lvan Annual P.E. Result Inquiry/Update"),
                                 &frmVelmora::mnuSelvanResult_Click);
    mnuBraskResult = addCommand(mnuInquiry, "mnuBraskResult", QStringLiteral("&Brask Annual P.E. Result Inquiry/Update"),
                                &frmVelmora::mnuBraskResult_Click);
    mnuTaiwanResult = addCommand(mnuInquiry, "mnuTaiwanResult", QStringLiteral("&Taiwan Annual P.E. Result Inquiry/Update"),
                                 &frmVelmora::mnuTaiwanResult_Click);
    mnuOtherResult = addCommand(mnuInquiry, "mnuOtherResult",
                                QStringLiteral("&Other Country Annual P.E. Result Inquiry/Update"),
                                &frmVelmora::mnuOtherResult_Click);

    mnuReports = addMenu(nullptr, "mnuReports", QStringLiteral("R&eports"));
    mnuDaily = addCommand(mnuReports, "mnuDaily", QStringLiteral("&Daily Transaction Report"), &frmVelmora::mnuDaily_Click);
    mnuDailyCensus = addCommand(mnuReports, "mnuDailyCensus", QStringLiteral("Daily Census Report (Out Patient)"),
                                &frmVelmora::mnuDailyCensus_Click);
    mnuCensusReport = addMenu(mnuReports, "mnuCensusReport", QStringLiteral("Census Report (per Company)"));
    mnuCompany = addCommand(mnuCensusReport, "mnuCompany", QStringLiteral("Company"), &frmVelmora::mnuCompany_Click);
    mnuAll = addCommand(mnuCensusReport, "mnuAll", QStringLiteral("All"), &frmVelmora::mnuAll_Click);
    mniCensusWalkIn = addCommand(mnuReports, "mniCensusWalkIn", QStringLiteral("Census Report (Walkin)"),
                                 &frmVelmora::mniCensusWalkIn_Click);

    mnuExit = addMenu(nullptr, "mnuExit", QStringLiteral("&Exit"));
    mnuExitApp = addCommand(mnuExit, "mnuExitApp", QStringLiteral("Exit Application"), &frmVelmora::mnuExitApp_Click);

    // As designed: the out-patient request menu and the client and overseas
    // commands are not offered.
    mnuOPEntry->menuAction()->setVisible(false);
    mnuSeparator1->setVisible(false);
    mnuSeparator2->setVisible(false);
    for (QAction *hidden : {mnuDorvel, mnuKVN, mnuSelvan, mnuBrask, mnuTaiwan, mnuOtherCountry, mnuDorvelResult,
                            mnuKVNResult, mnuSelvanResult, mnuBraskResult, mnuTaiwanResult, mnuOtherResult}) {
        hidden->setVisible(false);
        hidden->setEnabled(false);
    }
}

void frmVelmora::buildStatusBar()
{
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
    delete global;
    global = created;
    return *created;
}

} // namespace

bool frmVelmora::Form_Load()
{
    replaceComponent(Globals::ScriptHost, new ScriptHost);

    login::clsCurrentUser &user = replaceComponent(
        Globals::CurrentUser, m_createLogin ? m_createLogin() : new login::clsCurrentUser);
    user.setPasswordDeptCode(QStringLiteral("QS"));
    user.sethwndParentForm(this);
    user.ShowMain();
    if (!user.Connected())
        return false;

    const app::HospitalInfo hospital = app::HospitalInfo::read(user.sqlconnection());
    Globals::HospitalName = hospital.name;
    Globals::HospitalAddress = hospital.address;
    Globals::ServerDate = hospital.serverDate;
    Globals::MTSServer = hospital.mtsServer;
    if (!hospital.problems.isEmpty())
        MsgBox(hospital.problemMessage(), vbExclamation);

    codesearch::clsCodeSearch &codeSearch = replaceComponent(Globals::CodeSearch, new codesearch::clsCodeSearch);
    codeSearch.setMTS_Server(QString());
    codeSearch.setSearchMode(true);
    codeSearch.Initialize_Classes();
    codeSearch.setConnection(&user.sqlconnection());
    codeSearch.setCompanyName(Globals::HospitalName);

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
    QCoreApplication::quit();
}

void frmVelmora::search(const QString &key, const QString &window)
{
    Globals::SearchModeKey = key;
    app::showWindow(window);
}

void frmVelmora::searchClient(const QString &key, const QString &client, const QString &window)
{
    Globals::SearchModeKey = key;
    Globals::ClientCompanyCode = client;
    app::showWindow(window);
}

void frmVelmora::showReport(const QString &window, const QString &reportType)
{
    app::showWindow(window, {{QStringLiteral("ReportType"), reportType}});
}

void frmVelmora::ShowSearchCompany()
{
    app::showWindow(QStringLiteral("frmSearchCompany"));
}

void frmVelmora::mnuOutPatientRegister_Click()
{
    app::showWindow(QStringLiteral("frmOutPatientIndex"), {{QStringLiteral("FormType"), QStringLiteral("New Registration")},
                                                           {QStringLiteral("LastName"), QString()},
                                                           {QStringLiteral("FirstName"), QString()},
                                                           {QStringLiteral("MiddleName"), QString()},
                                                           {QStringLiteral("ReturnColumn"), 3}});
}

void frmVelmora::mnuPERegister_Click() { search(QStringLiteral("SearchPatient"), QStringLiteral("frmSearcher")); }
void frmVelmora::mnuPostCharge_Click() { app::showWindow(QStringLiteral("frmPostCharge")); }
void frmVelmora::mnuCancellation_Click() { app::showWindow(QStringLiteral("frmRequestCancellation")); }
void frmVelmora::mnuOPRequest_Click() { search(QStringLiteral("SearchOutPatient"), QStringLiteral("frmSearcher")); }
void frmVelmora::mnuOPConsult_Click() { search(QStringLiteral("SearchOutConsultation"), QStringLiteral("frmSearcher")); }
void frmVelmora::mnuAnnualPE_Click() { search(QStringLiteral("SearchRequest"), QStringLiteral("frmSearcher")); }

void frmVelmora::mnuDorvel_Click()
{
    searchClient(QStringLiteral("Dorvel"), QStringLiteral("C2"), QStringLiteral("frmSearchCompany"));
}
void frmVelmora::mnuKVN_Click()
{
    searchClient(QStringLiteral("KVN"), QString(), QStringLiteral("frmSearchCompany"));
}
void frmVelmora::mnuSelvan_Click()
{
    searchClient(QStringLiteral("Selvan"), QStringLiteral("SELV"), QStringLiteral("frmSearchCompany"));
}
void frmVelmora::mnuBrask_Click()
{
    searchClient(QStringLiteral("Brask"), QStringLiteral("P19"), QStringLiteral("frmSearchCompany"));
}
void frmVelmora::mnuTaiwan_Click() { search(QStringLiteral("Taiwan"), QStringLiteral("frmSearcher")); }
void frmVelmora::mnuOtherCountry_Click()
{
    searchClient(QStringLiteral("OtherCountry"), QStringLiteral("Other"), QStringLiteral("frmSearchCompany"));
}

void frmVelmora::mnuUpdate_Click() { search(QStringLiteral("SearchResult"), QStringLiteral("frmSearchResult")); }
void frmVelmora::mnuDorvelResult_Click()
{
    searchClient(QStringLiteral("Dorvel"), QStringLiteral("C2"), QStringLiteral("frmSearchCompanyResult"));
}
void frmVelmora::mnuKVNResult_Click()
{
    searchClient(QStringLiteral("KVN"), QStringLiteral("M9"), QStringLiteral("frmSearchCompanyResult"));
}
void frmVelmora::mnuSelvanResult_Click()
{
    searchClient(QStringLiteral("SelvanResult"), QStringLiteral("SELV"), QStringLiteral("frmSearchCompanyResult"));
}
void frmVelmora::mnuBraskResult_Click()
{
    searchClient(QStringLiteral("Brask"), QStringLiteral("P19"), QStringLiteral("frmSearchCompanyResult"));
}
void frmVelmora::mnuTaiwanResult_Click() { search(QStringLiteral("TaiwanResult"), QStringLiteral("frmSearchResult")); }
void frmVelmora::mnuOtherResult_Click()
{
    searchClient(QStringLiteral("OtherCountry"), QStringLiteral("OTHE"), QStringLiteral("frmSearchCompanyResult"));
}

void frmVelmora::mnuDaily_Click() { showReport(QStringLiteral("frmReportDateRange"), QStringLiteral("A")); }
void frmVelmora::mnuDailyCensus_Click() { showReport(QStringLiteral("frmReportDate"), QStringLiteral("A")); }
void frmVelmora::mnuCompany_Click() { showReport(QStringLiteral("frmReportDateRange"), QStringLiteral("D")); }
void frmVelmora::mnuAll_Click() { showReport(QStringLiteral("frmReportDateRange"), QStringLiteral("B")); }
void frmVelmora::mniCensusWalkIn_Click() { showReport(QStringLiteral("frmReportDateRange"), QStringLiteral("C")); }

void frmVelmora::mnuExitApp_Click()
{
    if (MsgBox(QStringLiteral("Do you really want to exit ?"), vbYesNo | vbQuestion, QStringLiteral("Exit Application")) == vbYes)
        close();
}
