#pragma once

#include "controls/ControlArray.h"
#include "exam/MedicalHistoryDialog.h"

class QLabel;
class QRadioButton;

// The Selvan medical history of a patient: 27 illnesses and events, each
// answered "Yes" or "No" ("No" until answered).
class frmMedHistSelvan : public exam::MedicalHistoryDialog
{
    Q_OBJECT
public:
    using Options = platform::ControlArray<QRadioButton>;

    frmMedHistSelvan();

    QLabel *Label1;
    QLabel *Label2;
    Options *optNose, *optEar, *optChronic, *optAsthma, *optTuber, *optLung, *optHighBlood, *optHeart, *optRheumatic, *optDiabetes, *optEndo, *optCancer, *optMental, *optHead, *optHernia, *optBack, *optFaint, *optFever, *optEye, *optUlcer, *optAbdo, *optKidney, *optSTD, *optGenetic, *optOperations, *optMalaria, *optTropical;

protected:
    void fillFrom(const db::Recordset &row) override;
    QStringList answerValues() const override;
};
