#pragma once

#include "controls/ControlArray.h"
#include "exam/MedicalHistoryDialog.h"

class QLabel;
class QLineEdit;
class QRadioButton;

// The Taiwan medical history of an applicant: twelve past diseases answered
// "Yes" or "No" ("No" until answered), the kind of malaria and other diseases.
class frmMedHistTaiwan : public exam::MedicalHistoryDialog
{
    Q_OBJECT
public:
    using Options = platform::ControlArray<QRadioButton>;
    static constexpr int OthersLimit = 30;

    frmMedHistTaiwan();

    QLabel *Label1;
    QLabel *Label2;
    Options *optHeart, *optHyper, *optLung, *optAst, *optLiver, *optDia, *optKidney, *optEpil, *optMalaria, *optTB,
        *optDengue, *optMental;
    Options *optKindMalaria; // "Plasmodium Vivax", "Ovale", "Malariae", "Falciparum"; none in the design
    QLineEdit *txtOthers;

protected:
    void fillFrom(const db::Recordset &row) override;
    QStringList answerValues() const override;
};
