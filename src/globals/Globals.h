#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

namespace db { class Connection; }
namespace login { class clsCurrentUser; }
namespace codesearch { class clsCodeSearch; }
namespace platform { class ScriptHost; }
namespace reportengine { class Report; }
class clsHelp;

// The program-wide variables; no other module keeps state between windows.
namespace Globals {

extern platform::ScriptHost *ScriptHost;
extern login::clsCurrentUser *CurrentUser;
extern codesearch::clsCodeSearch *CodeSearch;
extern clsHelp *HelpLookup;
extern std::shared_ptr<reportengine::Report> CurrentReport;

extern QString SearchModeKey;
extern QString ClientCompanyCode;
extern QString HospitalName;
extern QString HospitalAddress;
extern QDateTime ServerDate;
extern QString MTSServer;
extern int ResultEntryViewed;

// The final results of the older examination form set: within normal
// limits (N) and significant findings (F) per examination, the remarks, the
// recommendation code ("F", "U", "P") and its memo, and the two doctors.
extern QString FinalNXray, FinalNECG, FinalNCBC, FinalNUrine, FinalNFecalysis, FinalNOther;
extern QString FinalFXray, FinalFECG, FinalFCBC, FinalFUrine, FinalFFecalysis, FinalFOther;
extern QString FinalRemarks, FinalRecommend, FinalRecoMemo;
extern QString FinalExaminerCode, FinalDeptHeadCode, FinalExaminerName, FinalDeptHeadName;

// The login component's open connection, read afresh at every use.
db::Connection &connection();

// Every variable back to its value at start: the user, the code search, the
// script host and the current report released, the texts empty. The help
// lookup belongs to its own module, which releases it.
void reset();

} // namespace Globals
