#include "search/EntryWindows.h"
#include "search/HandOverWrites.h"

#include "charges/frmOutConsultation.h"
#include "charges/frmOutRequest.h"
#include "charges/frmPERegister.h"
#include "charges/frmPERegisterEditing.h"
#include "controls/DatePicker.h"
#include "controls/Form.h"
#include "exam/client/frmPESelvan.h"
#include "exam/general/frmPhysicalExamination.h"
#include "exam/overseas/frmPETaiwan.h"
#include "globals/Globals.h"
#include "registration/frmDataEntry.h"
#include "runtime/Runtime.h"

#include <QLineEdit>
#include <QRadioButton>


namespace EntryWindows {

using namespace HandOverWrites;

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
    writeNames(window, row);
    window.txtControlNo->setText(row.ControlNo);
    window.txtHospNo->setText(row.HospNo);
    writeStatusSexBirth(window, row);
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
    writeNames(sheet, row);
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
    writeRequestIdentity(sheet, row);
    keepExaminer(row);
    sheet.showModal();
}

void openSelvanExamination(const HandOverRows::RequestRow &row)
{
    // The first write loads the sheet, which first fills itself from its
    // AdmissionNumber; the request's identity then replaces that.
    auto &sheet = platform::Forms::load<frmPESelvan>();
    writeRequestIdentity(sheet, row);
    sheet.dtExamDate->setValue(vb::Now());
    sheet.showModal();
}

void openOutPatientRequest(const HandOverRows::OutPatientRow &row)
{
    // The first write loads the window, catalogues first.
    auto &window = platform::Forms::load<frmOutRequest>();
    writeNames(window, row);
    window.txtHospNo->setText(row.HospNo);
    window.showModal();
}

void openConsultation(const HandOverRows::OutPatientRow &row)
{
    auto &window = platform::Forms::load<frmOutConsultation>();
    writeNames(window, row);
    window.txtHospNo->setText(row.HospNo);
    writeStatusSexBirth(window, row);
    window.txtStreet->setText(row.Street);
    window.txtBarangay->setText(row.Barangay);
    window.txtTown->setText(row.Town);
    if (row.PersonalPlan) {
        window.optPlan->setChecked(0);
    } else {
        window.optPlan->setChecked(1);
        window.txtCompCode->setText(row.CompCode);
        window.txtCompany->setText(row.Company);
    }
    window.showModal();
}

void openDataEntry()
{
    platform::Forms::load<frmDataEntry>().showModal();
}

} // namespace EntryWindows
