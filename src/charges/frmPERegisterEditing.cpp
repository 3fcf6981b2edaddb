/*
 * Loads the stored case type and control number of a visit's request into the shared registration
 * window and saves corrections to them. FillDetails keeps a copy of the request and its charge
 * slip as read. cmdSave_Click reads both again inside the save's transaction through
 * requestStillShown. It writes only if they are unchanged and no other holder of the typed control
 * number is found. A successful save offers to print the package slip and then closes the window.
 */
#include "charges/frmPERegisterEditing.h"

#include "charges/ChargeData.h"
#include "charges/ChargeSlip.h"
#include "charges/ChargeStatements.h"
#include "controls/MsgBox.h"
#include "db/Connection.h"
#include "globals/Globals.h"
#include "login/clsCurrentUser.h"
#include "runtime/Runtime.h"

using namespace platform;

frmPERegisterEditing::frmPERegisterEditing() : PERegisterForm(QStringLiteral("Registration Entry Editing"))
{
    setObjectName(QStringLiteral("frmPERegisterEditing"));
    connect(cmdSave, &QPushButton::clicked, this, &frmPERegisterEditing::cmdSave_Click);
}

void frmPERegisterEditing::firstActivation()
{
    activatePatient();
    FillDetails(vb::Trim(txtAdmNo->text()));
}

void frmPERegisterEditing::FillDetails(const QString &strIDnum)
{
    const auto request = charges::data::requestOf(strIDnum);
    m_shownRequest = request;
    // The slip names the request: the save corrects it or nothing.
    m_shownSlip = request ? charges::data::packageSlipOf(strIDnum) : QString();
    // Each letter of "PAECOU" is a case type, and its position is the option to check: a stored
    // "E" checks option 2. The size test keeps an empty value or a longer one, which indexOf could
    // still place, from checking anything.
    const int chosen = request ? QStringLiteral("PAECOU").indexOf(request->caseType) : -1;
    if (request && request->caseType.size() == 1 && chosen >= 0)
        optCase->setChecked(chosen);
    // With no request the control number box is cleared, while the case options keep their state.
    txtControlNo->setText(request ? request->controlNum : QString());
}

bool frmPERegisterEditing::requestStillShown(const QString &idNum) const
{
    const auto request = charges::data::requestOf(idNum);
    return request && m_shownRequest && request->controlNum == m_shownRequest->controlNum
           && request->caseType == m_shownRequest->caseType && charges::data::packageSlipOf(idNum) == m_shownSlip;
}

void frmPERegisterEditing::cmdSave_Click()
{
    const QString idNum = vb::Trim(txtAdmNo->text());
    if (refusesBlankControlNumber())
        return;
    // Another workstation may have cancelled the request or taken the number
    // since the window read them: both are asked again under the save's
    // lock, so the correction lands on the request shown or nowhere.
    bool changedMeanwhile = false;
    std::optional<charges::data::ControlNumberHolder> heldBy;
    try {
        db::Transaction transaction(Globals::connection());
        changedMeanwhile = !requestStillShown(idNum);
        if (!changedMeanwhile)
            heldBy = otherHolderOfNumber();
        if (!changedMeanwhile && !heldBy) {
            const db::Recordset done = Globals::connection().execute(charges::editedRegistrationStatement(
                idNum, vb::Trim(txtHospNo->text()), vb::Trim(txtControlNo->text()), caseType(),
                vb::Trim(txtDoctorID->text()), vb::Trim(Globals::CurrentUser->employeecode())));
            // When the statement changed no row, the save counts as changed meanwhile and the
            // transaction is not committed.
            changedMeanwhile = charges::data::changedNothing(done);
            if (!changedMeanwhile)
                transaction.commit();
        }
    } catch (const platform::Error &e) {
        // Nothing was corrected: the window stays open with what was typed.
        MsgBox(e.description(), vbCritical, QStringLiteral("Message"));
        return;
    }
    // Messages wait until the transaction block has ended, and a changed request is loaded afresh
    // so the window shows what is now stored.
    if (changedMeanwhile) {
        MsgBox(charges::postingChangedMessage(), vbExclamation, QStringLiteral("Message"));
        FillDetails(idNum);
        return;
    }
    if (heldBy) {
        refuseHeldNumber(*heldBy);
        txtControlNo->setFocus();
        return;
    }
    if (MsgBox(QStringLiteral("Data successfully saved. Do you want to print chargeslips?"), vbQuestion | vbYesNo,
               QStringLiteral("Message"))
        == vbYes) {
        try {
            // The slip is the posting's own: its reference number.
            charges::PrintChargeSlip(charges::data::packageSlipOf(idNum), txtAdmNo->text(), charges::PackageSlip);
        } catch (const platform::Error &e) {
            MsgBox(e.description(), vbCritical, QStringLiteral("Message"));
        }
    }
    // The window closes after a successful save, also when printing failed.
    unloadMe();
}
