#pragma once

#include "controls/ControlArray.h"
#include "exam/ExamSheet.h"
#include "exam/FieldGrid.h"

#include <array>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace exam { class ToothChart; }

// The Torvel (KVN) annual medical examination sheet: one window with the
// physical examination, the teeth, the x-ray and laboratory results, the
// progress notes and the doctors.
class frmPETorvelDoctors : public exam::ExamSheet
{
    Q_OBJECT
public:
    frmPETorvelDoctors();

    using Options = platform::ControlArray<QRadioButton>;

    QLineEdit *txtMarks, *txtDiseases;
    QLineEdit *txtHt, *txtWt, *txtBP, *txtPulse, *txtResp;
    QLineEdit *txtUFarOD, *txtUFarOS, *txtUNearOD, *txtUNearOS, *txtCFarOD, *txtCFarOS, *txtCNearOD, *txtCNearOS;
    Options *optColor;
    QLineEdit *txtUHearAD, *txtCHearAS;
    Options *optSkin, *optHead, *optNeck, *optChest, *optAbdomen, *optGenital, *optExtrem, *optReflex, *optOther;
    QLineEdit *txtSkin, *txtHead, *txtNeck, *txtChest, *txtAbdomen, *txtGenitals, *txtExtremities, *txtReflex, *txtOthers;
    Options *optDent;
    QLineEdit *txtDentFind;
    exam::ToothChart *teeth;
    // Tooth n of each half is element n-1: txtUpperR[0] is "txtUpperR1".
    std::array<QLineEdit *, 8> txtUpperR, txtUpperL, txtLowerR, txtLowerL;
    Options *optUrine, *optAlbumin, *optSugar, *optFeca;
    QLineEdit *txtUrine, *txtAlbumin, *txtSugar, *txtFeca;
    QLineEdit *txtXrayNo;
    Options *optXray, *optXrayFind;
    QLineEdit *txtXrayFind;
    QPlainTextEdit *txtRemarks;
    QLineEdit *txtExaminer, *txtDeptHead, *txtECode, *txtHCode;
    QPushButton *cmdExaminer, *cmdDeptHead;

    // The values of the Torvel save after the six identity values, in the
    // order the procedure takes them: ClientCompanyCode first, the date last.
    QStringList SaveValues() const;

public slots:
    void cmdExaminer_Click();
    void cmdDeptHead_Click();
    void optXrayFind_Click(int Index);

protected:
    bool SaveRecord() override;
};
