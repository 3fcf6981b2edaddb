#pragma once

#include "controls/ControlArray.h"
#include "exam/ExamSheet.h"
#include "exam/FieldGrid.h"

#include <array>

class QLineEdit;
class QRadioButton;

namespace exam { class ToothChart; }

// The Selvan annual medical examination sheet: vital signs, vision, hearing,
// the physical examination and the teeth; its result entry is frmExamSelvan.
// Opened with AdmissionNumber set, it loads that saved result for correction.
class frmPESelvan : public exam::ExamSheet
{
    Q_OBJECT
public:
    frmPESelvan();

    using Options = platform::ControlArray<QRadioButton>;

    // The ID number of the saved result to load when the sheet opens; cleared when it closes.
    QString AdmissionNumber;

    QLineEdit *txtHt, *txtWt, *txtBP, *txtPulse, *txtResp, *txtBuilt;
    QLineEdit *txtUFarOD, *txtUFarOS, *txtUNearOD, *txtUNearOS, *txtCFarOD, *txtCFarOS, *txtCNearOD, *txtCNearOS;
    Options *optColor, *optSpeech;
    QLineEdit *txtUHearAD, *txtCHearAS, *txtUAudio, *txtCAudio;
    Options *optSkin, *optHead, *optEyes, *optPupils, *optEars, *optNose, *optMouth, *optNeck, *optChest, *optLungs,
        *optHeart, *optAbdo, *optBack, *optAnus, *optGU, *optIng, *optRef, *optExt, *optDent;
    QLineEdit *txtSkinFind, *txtFaceFind, *txtEyesFind, *txtPupilsFind, *txtEarsFind, *txtNoseFind, *txtMouthFind,
        *txtNeckFind, *txtChestFind, *txtLungsFind, *txtHeartFind, *txtAbdoFind, *txtBackFind, *txtAnusFind,
        *txtGUFind, *txtIngFind, *txtRefFind, *txtExtremFind, *txtDentFind;
    exam::ToothChart *teeth;
    // Tooth n of each half is element n-1: txtUpperR[0] is "txtUpperR1".
    std::array<QLineEdit *, 8> txtUpperR, txtUpperL, txtLowerR, txtLowerL;

    // The values of the Selvan save after the six identity values, in the
    // order the procedure takes them: ClientCompanyCode first, the date last.
    QStringList SaveValues() const;

protected:
    void Form_Load() override;
    bool SaveRecord() override;
    void closingSteps() override;

private:
    void LoadRecord(const QString &key);
};
