#include "search/EntryWindows.h"

#include "charges/frmPERegister.h"
#include "charges/frmPERegisterEditing.h"
#include "controls/DatePicker.h"
#include "controls/Form.h"
#include "exam/general/frmPhysicalExamination.h"
#include "exam/overseas/frmPETaiwan.h"
#include "globals/Globals.h"
#include "runtime/Runtime.h"

#include <QLineEdit>


namespace EntryWindows {

namespace {

void keepExaminer(const HandOverRows::RequestRow &row)
{
    Globals::FinalExaminerCode = row.ExaminerCode;
    Globals::FinalExaminerName = row.ExaminerName;
}

} // namespace

namespace {

// The two posting windows share their patient fields; the first write loads
// the window, then the fields follow in the order the window takes them.
template<class Window>
void openPosting(const HandOverRows::PostingRow &row)
{
    auto &window = platform::Forms::load<Window>();
    window.txtSname->setText(row.Sname);
    window.txtFname->setText(row.Fname);
    window.txtMname->setText(row.Mname);
    window.txtControlNo->setText(row.ControlNo);
    window.txtHospNo->setText(row.HospNo);
    // A code the window does not know leaves its own choice.
    if (row.Status >= 0)
        window.optStatus->setChecked(row.Status);
    if (row.Sex >= 0)
        window.optSex->setChecked(row.Sex);
    window.txtBirth->setText(row.Birth);
    window.txtWork->setText(row.Work);
    window.txtSSS->setText(row.SSS);
    window.txtCode->setText(row.Code);
    window.txtCompany->setText(row.Company);
    window.txtAdmNo->setText(row.AdmNo);
    window.showModal();
}

} // namespace

void openPackagePosting(const HandOverRows::PostingRow &row)
{
    openPosting<frmPERegister>(row);
}

void openRegistrationEditing(const HandOverRows::PostingRow &row)
{
    openPosting<frmPERegisterEditing>(row);
}

void openGeneralExamination(const HandOverRows::RequestRow &row)
{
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
}

void openTaiwanExamination(const HandOverRows::RequestRow &row)
{
    // The first write loads the sheet, which dates a new entry today.
    auto &sheet = platform::Forms::load<frmPETaiwan>();
    sheet.txtSname->setText(row.Sname);
    sheet.txtFname->setText(row.Fname);
    sheet.txtMname->setText(row.Mname);
    sheet.txtContNo->setText(row.ContNo);
    sheet.txtHospNo->setText(row.HospNo);
    sheet.txtIDNum->setText(row.IDNum);
    sheet.txtTransNo->setText(row.TransNo);
    keepExaminer(row);
    sheet.showModal();
}

// The Selvan, out-patient request, consultation and data-entry
// windows are not in this build yet: their rows open nothing.
void openSelvanExamination(const HandOverRows::RequestRow &) {}
void openOutPatientRequest(const HandOverRows::OutPatientRow &) {}
void openConsultation(const HandOverRows::OutPatientRow &) {}
void openDataEntry() {}

} // namespace EntryWindows
