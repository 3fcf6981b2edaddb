#pragma once

#include "controls/ControlArray.h"
#include "exam/MedicalHistoryDialog.h"

class QLabel;
class QRadioButton;

// The general medical history of a patient, kept by hospital number: 22
// illnesses and events, each answered "Yes" or "No" ("No" until answered).
class frmMedHist : public exam::MedicalHistoryDialog
{
    Q_OBJECT
public:
    using Options = platform::ControlArray<QRadioButton>;

    frmMedHist();

    QLabel *Label2;
    Options *optAst, *optTuber, *optHigh, *optRheu, *optDia, *optUlcer, *optLiver, *optOper, *optChro, *optFaint,
        *optFits, *OptFreq, *optDizz, *optChest, *optCancer, *optOth, *optJaundice, *optAllergy, *optSTD,
        *optPalpitation, *optKidney, *optPregnancy;

protected:
    void fillFrom(const db::Recordset &row) override;
    QStringList answerValues() const override;
};
