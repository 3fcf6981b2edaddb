#include "search/EntryWindows.h"

#include "controls/DatePicker.h"
#include "controls/Form.h"
#include "globals/Globals.h"
#include "runtime/Runtime.h"

#include <QLineEdit>

// The entry windows other areas build; a window not in this build yet takes nothing.
#if __has_include("exam/general/frmPhysicalExamination.h")
#include "exam/general/frmPhysicalExamination.h"
#define VELMORA_GENERAL_SHEET 1
#endif

namespace EntryWindows {

namespace {

void keepExaminer(const HandOverRows::RequestRow &row)
{
    Globals::FinalExaminerCode = row.ExaminerCode;
    Globals::FinalExaminerName = row.ExaminerName;
}

} // namespace

void openPackagePosting(const HandOverRows::PostingRow &) {}
void openRegistrationEditing(const HandOverRows::PostingRow &) {}

void openGeneralExamination(const HandOverRows::RequestRow &row)
{
#ifdef VELMORA_GENERAL_SHEET
    // The first write loads the sheet; its own load changes none of these.
    auto &sheet = platform::Forms::load<frmPhysicalExamination>();
    sheet.txtSname->setText(row.Sname);
    sheet.txtFname->setText(row.Fname);
    sheet.txtMname->setText(row.Mname);
    sheet.txtContNo->setText(row.ContNo);
    sheet.txtHospNo->setText(row.HospNo);
    sheet.txtIDNum->setText(row.IDNum);
    sheet.txtCode->setText(row.Code);
    sheet.txtCompany->setText(row.Company);
    sheet.txtTransNo->setText(row.TransNo);
    keepExaminer(row);
    sheet.dtExamDate->setValue(vb::Now());
    sheet.showModal();
#else
    keepExaminer(row);
#endif
}

void openTaiwanExamination(const HandOverRows::RequestRow &row)
{
    keepExaminer(row);
}

void openSelvanExamination(const HandOverRows::RequestRow &) {}
void openOutPatientRequest(const HandOverRows::OutPatientRow &) {}
void openConsultation(const HandOverRows::OutPatientRow &) {}
void openDataEntry() {}

} // namespace EntryWindows
