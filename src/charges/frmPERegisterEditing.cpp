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
    const int chosen = request ? QStringLiteral("PAECOU").indexOf(request->caseType) : -1;
    if (request && request->caseType.size() == 1 && chosen >= 0)
        optCase->setChecked(chosen);
    txtControlNo->setText(request ? request->controlNum : QString());
}

void frmPERegisterEditing::cmdSave_Click()
{
    const QString idNum = vb::Trim(txtAdmNo->text());
    try {
        Globals::connection().execute(charges::editedRegistrationStatement(
            idNum, vb::Trim(txtHospNo->text()), vb::Trim(txtControlNo->text()), caseType(),
            vb::Trim(txtDoctorID->text()), vb::Trim(Globals::CurrentUser->employeecode())));
    } catch (const platform::Error &e) {
        // Nothing was corrected: the window stays open with what was typed.
        MsgBox(e.description(), vbCritical, QStringLiteral("Message"));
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
    unloadMe();
}
