#include "globals/Globals.h"

#include "login/clsCurrentUser.h"

namespace Globals {

platform::ScriptHost *ScriptHost = nullptr;
login::clsCurrentUser *CurrentUser = nullptr;
codesearch::clsCodeSearch *CodeSearch = nullptr;
clsHelp *HelpLookup = nullptr;
std::shared_ptr<reportengine::Report> CurrentReport;

QString SearchModeKey;
QString ClientCompanyCode;
QString HospitalName;
QString HospitalAddress;
QDateTime ServerDate;
QString MTSServer;
int ResultEntryViewed = 0;

QString FinalNXray, FinalXray, FinalNLab, FinalLab, FinalNEcg, FinalEcg, FinalNDrug, FinalDrug, FinalClass,
    FinalReco, FinalRecoMemo;
QString FinalExaminerCode, FinalDeptHeadCode, FinalExaminerName, FinalDeptHeadName;

db::Connection &connection()
{
    return CurrentUser->sqlconnection();
}

} // namespace Globals
