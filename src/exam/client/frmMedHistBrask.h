#pragma once

#include "controls/ControlArray.h"
#include "exam/MedicalHistoryDialog.h"

class QLabel;
class QLineEdit;
class QRadioButton;

// The Brask medical history of a patient: ten body systems, each "Yes"
// (normal) or "No" with a description of what is abnormal.
class frmMedHistBrask : public exam::MedicalHistoryDialog
{
    Q_OBJECT
public:
    using Options = platform::ControlArray<QRadioButton>;

    frmMedHistBrask();

    QLabel *Label2;
    QLabel *Label3;
    Options *optEyes, *optEars, *optResp, *optCardio, *optGastro, *optGenito, *optMusculo, *optNervous, *optSkin,
        *optEndo;
    QLineEdit *txtEyes, *txtEars, *txtRespiratory, *txtCardio, *txtGastro, *txtGenito, *txtMusculo, *txtNervous,
        *txtSkin, *txtEndocrine;

protected:
    void fillFrom(const db::Recordset &row) override;
    QStringList answerValues() const override;
};
