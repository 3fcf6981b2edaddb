/*
 * Defines the program-wide state declared in Globals.h: the login, code search and script host
 * objects, the current report, the session texts and the final-result texts. connection() reaches
 * the database through the current user, and reset() returns every variable it names to its
 * starting value.
 */
#include "globals/Globals.h"

#include "codesearch/clsCodeSearch.h"
#include "controls/ScriptHost.h"
#include "login/clsCurrentUser.h"
#include "reportengine/Report.h"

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

QString FinalNXray, FinalNECG, FinalNCBC, FinalNUrine, FinalNFecalysis, FinalNOther;
QString FinalFXray, FinalFECG, FinalFCBC, FinalFUrine, FinalFFecalysis, FinalFOther;
QString FinalRemarks, FinalRecommend, FinalRecoMemo;
QString FinalExaminerCode, FinalDeptHeadCode, FinalExaminerName, FinalDeptHeadName;

db::Connection &connection()
{
    // CurrentUser must be set; reset() nulls it, so connection() cannot be called again until a
    // user is set.
    return CurrentUser->sqlconnection();
}

void reset()
{
    // Each owned object is deleted and then nulled, so a second reset() deletes nothing twice.
    CurrentReport.reset();
    delete CodeSearch;
    CodeSearch = nullptr;
    delete CurrentUser;
    CurrentUser = nullptr;
    delete ScriptHost;
    ScriptHost = nullptr;

    for (QString *text : {&SearchModeKey, &ClientCompanyCode, &HospitalName, &HospitalAddress, &MTSServer,
                          &FinalNXray, &FinalNECG, &FinalNCBC, &FinalNUrine, &FinalNFecalysis, &FinalNOther,
                          &FinalFXray, &FinalFECG, &FinalFCBC, &FinalFUrine, &FinalFFecalysis, &FinalFOther,
                          &FinalRemarks, &FinalRecommend, &FinalRecoMemo, &FinalExaminerCode, &FinalDeptHeadCode,
                          &FinalExaminerName, &FinalDeptHeadName})
        text->clear();
    ServerDate = QDateTime();
    ResultEntryViewed = 0;
}

} // namespace Globals
