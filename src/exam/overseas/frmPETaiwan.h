#pragma once

#include "controls/ControlArray.h"
#include "exam/ExamSheet.h"

class QLineEdit;
class QRadioButton;
namespace exam { class ResultRow; }

// The Taiwan pre-employment examination sheet: the applicant's details,
// which it completes itself from the patient's record, the physical
// examination line by line with remarks, and its result entry frmExamTaiwan.
class frmPETaiwan : public exam::ExamSheet
{
    Q_OBJECT
public:
    using Options = platform::ControlArray<QRadioButton>;

    frmPETaiwan();

    QLineEdit *txtBirthDate, *txtAge, *txtNationality, *txtSex, *txtPassportNum, *txtStatus;
    QLineEdit *txtHt, *txtHTRemarks, *txtWt, *txtWTRemarks, *txtBlood, *txtBloodRemarks, *txtPulse, *txtPulseRemarks;
    QLineEdit *txtVisionR, *txtVisionL, *txtVision;
    // "Normal" (design) or "Abnormal", each with its remarks box.
    Options *optSkin, *optEars, *optEyes, *optHeart, *optLungs, *optLiver, *optSpleen, *optThyroid, *optLymph,
        *optExternal, *optHernia, *optLocomotor;
    QLineEdit *txtSkin, *txtEars, *txtEyes, *txtHeart, *txtLungs, *txtLiver, *txtSpleen, *txtThyroid, *txtLymph,
        *txtExternal, *txtHernia, *txtLocomotor;
    QLineEdit *txtOthers, *txtLMP;

    // Shows the applicant's birth date, nationality, age, sex and civil status
    // kept under the hospital number; a failure is reported.
    void CompletePatient();
    // Shows a saved result: identity, examination date, passport and every line.
    void fillFrom(const exam::ResultRow &row);

protected:
    void Form_Load() override;
    bool SaveRecord() override;
    void dialogReturned() override;
    void showEvent(QShowEvent *event) override;

private:
    void SavePETaiwan();
};
