#pragma once

#include <QMainWindow>
#include <functional>

class QAction;
class QMenu;

namespace login { class clsCurrentUser; }
namespace platform { class StatusBar; }

// The start-up window and the only modeless one: its load logs the user in
// and reads the hospital's information; its menus lead to every other window.
// Closing it ends the program.
class frmVelmora : public QMainWindow
{
    Q_OBJECT
public:
    // Creates the login component; by default the suite's own.
    using LoginFactory = std::function<login::clsCurrentUser *()>;

    explicit frmVelmora(LoginFactory createLogin = {}, QWidget *parent = nullptr);

    // The start-up. False when the user gave up the login: the run ends here,
    // without a statement sent and without the window ever shown.
    bool Form_Load();

    platform::StatusBar *sbMenu;

    QMenu *mnuPEEntry;
    QAction *mnuOutPatientRegister;
    QMenu *mnuPost;
    QAction *mnuPERegister;
    QAction *mnuPostCharge;
    QAction *mnuSeparator3;
    QAction *mnuCancellation;
    QMenu *mnuOPEntry;
    QAction *mnuOPRequest;
    QAction *mnuOPConsult;
    QMenu *mnuAnnualEntry;
    QAction *mnuAnnualPE;
    QAction *mnuSeparator1;
    QAction *mnuDorvel;
    QAction *mnuKVN;
    QAction *mnuSelvan;
    QAction *mnuBrask;
    QAction *mnuTaiwan;
    QAction *mnuOtherCountry;
    QMenu *mnuInquiry;
    QAction *mnuUpdate;
    QAction *mnuSeparator2;
    QAction *mnuDorvelResult;
    QAction *mnuKVNResult;
    QAction *mnuSelvanResult;
    QAction *mnuBraskResult;
    QAction *mnuTaiwanResult;
    QAction *mnuOtherResult;
    QMenu *mnuReports;
    QAction *mnuDaily;
    QAction *mnuDailyCensus;
    QMenu *mnuCensusReport;
    QAction *mnuCompany;
    QAction *mnuAll;
    QAction *mniCensusWalkIn;
    QMenu *mnuExit;
    QAction *mnuExitApp;

public slots:
    void mnuOutPatientRegister_Click();
    void mnuPERegister_Click();
    void mnuPostCharge_Click();
    void mnuCancellation_Click();
    void mnuOPRequest_Click();
    void mnuOPConsult_Click();
    void mnuAnnualPE_Click();
    void mnuDorvel_Click();
    void mnuKVN_Click();
    void mnuSelvan_Click();
    void mnuBrask_Click();
    void mnuTaiwan_Click();
    void mnuOtherCountry_Click();
    void mnuUpdate_Click();
    void mnuDorvelResult_Click();
    void mnuKVNResult_Click();
    void mnuSelvanResult_Click();
    void mnuBraskResult_Click();
    void mnuTaiwanResult_Click();
    void mnuOtherResult_Click();
    void mnuDaily_Click();
    void mnuDailyCensus_Click();
    void mnuCompany_Click();
    void mnuAll_Click();
    void mniCensusWalkIn_Click();
    void mnuExitApp_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void buildStatusBar();

    LoginFactory m_createLogin;
};
