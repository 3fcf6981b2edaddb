/*
 * Opens the client and overseas examination sheets for a pending request row. Each opener loads
 * its sheet through the Forms registry, writes the request's identity, puts the examiner either on
 * the sheet's result-entry dialog or on the sheet itself, dates some sheets now, and then shows
 * the sheet modally. The Selvan and overseas openers first clear the sheet's AdmissionNumber, and
 * they do it before the sheet is loaded, so the load does not bring up an earlier result.
 */
#include "search/ClientEntries.h"
#include "search/HandOverWrites.h"

#include "controls/DatePicker.h"
#include "controls/Form.h"
#include "exam/ExamSheet.h"
#include "exam/ResultEntryDialog.h"
#include "exam/client/frmExamBrask.h"
#include "exam/client/frmExamDorvel.h"
#include "exam/client/frmExamSelvan.h"
#include "exam/client/frmPEBrask.h"
#include "exam/client/frmPEDorvel.h"
#include "exam/client/frmPESelvan.h"
#include "exam/client/frmPETorvelDoctors.h"
#include "exam/overseas/frmExamOtherCountry.h"
#include "exam/overseas/frmPEOtherCountry.h"
#include "runtime/Runtime.h"

#include <QLineEdit>

namespace ClientEntries {

namespace {

using platform::Forms;

// This works on any holder that has txtECode and txtExaminer line edits, which here means the
// result-entry dialogs and the Torvel doctors sheet.
template<class Holder>
void writeExaminer(Holder &holder, const HandOverRows::RequestRow &row)
{
    holder.txtECode->setText(row.ExaminerCode);
    holder.txtExaminer->setText(row.ExaminerName);
}

// A sheet whose examiner is kept by its result-entry dialog.
template<class Sheet, class Dialog>
void openWithDialog(const HandOverRows::RequestRow &row, bool datedNow)
{
    // The identity goes to the sheet before the dialog is touched; the dialog is loaded only to
    // receive the examiner.
    auto &sheet = Forms::load<Sheet>();
    HandOverWrites::writeRequestIdentity(sheet, row);
    if (datedNow)
        sheet.dtExamDate->setValue(vb::Now());
    // The examiner goes to the dialog, not the sheet. Dorvel and Brask pass datedNow as true,
    // while Selvan and overseas leave the date as their sheet sets it.
    writeExaminer(Forms::load<Dialog>(), row);
    sheet.showModal();
}

// A sheet that loads the saved result of its key when it opens: a new entry
// must not show the result an earlier inquiry left the key pointing at.
template<class Sheet>
void forgetSavedResult()
{
    Forms::instance<Sheet>().AdmissionNumber.clear();
}

} // namespace

void openDorvel(const HandOverRows::RequestRow &row)
{
    openWithDialog<frmPEDorvel, frmExamDorvel>(row, true);
}

void openSelvan(const HandOverRows::RequestRow &row)
{
    forgetSavedResult<frmPESelvan>();
    openWithDialog<frmPESelvan, frmExamSelvan>(row, false);
}

// The KVN sheet has no separate dialog: it takes the examiner fields itself and is always dated
// now.
void openKVN(const HandOverRows::RequestRow &row)
{
    auto &sheet = Forms::load<frmPETorvelDoctors>();
    HandOverWrites::writeRequestIdentity(sheet, row);
    writeExaminer(sheet, row);
    sheet.dtExamDate->setValue(vb::Now());
    sheet.showModal();
}

void openBrask(const HandOverRows::RequestRow &row)
{
    openWithDialog<frmPEBrask, frmExamBrask>(row, true);
}

void openOtherCountry(const HandOverRows::RequestRow &row)
{
    forgetSavedResult<frmPEOtherCountry>();
    openWithDialog<frmPEOtherCountry, frmExamOtherCountry>(row, false);
}

} // namespace ClientEntries
