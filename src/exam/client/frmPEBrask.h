#pragma once

#include "controls/ControlArray.h"
#include "exam/ExamSheet.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

// The Brask annual medical examination sheet: interview answers, the
// physical examination by body system, vital statistics, hearing, vision,
// colour vision and blood group; its result entry is frmExamBrask and its
// medical history frmMedHistBrask.
class frmPEBrask : public exam::ExamSheet
{
    Q_OBJECT
public:
    using Options = platform::ControlArray<QRadioButton>;

    frmPEBrask();

    Options *optYear, *optDrink, *optSmoke;
    QLineEdit *txtPerDay, *txtYears, *txtMedicine, *txtSports, *txtLMP;

    // The physical examination: "Yes" (normal, the design choice) or "No", and a finding.
    Options *optEyes, *optEars, *optTeeth, *optLungs, *optCardio, *optAbdo, *optHernial, *optAnus;
    Options *optGenito, *optExtrem, *optMusculo, *optSkin, *optCNS, *optBreast, *optOthers;
    QLineEdit *txtEyeFind, *txtEarFind, *txtTeethFind, *txtLungFind, *txtCardioFind, *txtAbdoFind, *txtHernialFind,
        *txtAnusFind;
    QLineEdit *txtGenitoFind, *txtExtremFind, *txtMusculoFind, *txtSkinFind, *txtCNSFind, *txtBreastFind,
        *txtOthersFind;

    QLineEdit *txtPosition;
    QLineEdit *txtHt, *txtWt, *txtBP, *txtResp, *txtPulse, *txtHearR, *txtHearL;
    QLineEdit *txtUFarR, *txtUFarL, *txtCFarR, *txtCFarL, *txtUNearR, *txtUNearL, *txtCNearR, *txtCNearL;
    Options *optColor; // "Normal", "Abnormal"
    Options *optBT;    // "A", "B", "AB", "O"; none chosen in the design
    platform::ControlArray<QCheckBox> *chkRh; // "Rh+", "Rh-"

    // The values of the Brask save after the six identity values, in the
    // order the procedure takes them: ClientCompanyCode first, the date last.
    QStringList SaveValues() const;
    // Where the save places "', '" before a value (indexes into SaveValues): the remarks and the date.
    static QList<int> SpacedValues();

public slots:
    void chkRh_Click(int Index);

protected:
    bool SaveRecord() override;
};
