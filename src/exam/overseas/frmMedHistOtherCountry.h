#pragma once

#include "controls/ControlArray.h"
#include "exam/MedicalHistoryDialog.h"

class QLabel;
class QLineEdit;
class QRadioButton;

// The Other Country medical history of a person: 33 questions answered "Yes"
// or "No" ("No" until answered), the kind of malaria and the dengue virus
// type. It goes through the program's one Other Country history record both ways.
class frmMedHistOtherCountry : public exam::MedicalHistoryDialog
{
    Q_OBJECT
public:
    using Options = platform::ControlArray<QRadioButton>;
    static constexpr int QuestionCount = 33;

    frmMedHistOtherCountry();

    QLabel *Label1;
    QLabel *Label2;
    Options *optNose, *optEar, *optAsthma, *optTuber, *optLung, *optHighBlood, *optHeart, *optRheumatic, *optDiabetes,
        *optEndo, *optCancer, *optMental, *optHead, *optHernia, *optBack, *optFever, *optEye, *optUlcer, *optLiver,
        *optKidney, *optSTD, *optGenetic, *optOperations, *optTropical, *optChronic, *optFainting, *optFrequent,
        *optDizziness, *optDengue, *optMalaria, *optDengueFever, *optPregnant, *optPrevPregnant;
    Options *optMalType;    // "none" (design), "falciparum", "malaria", "vivax", "ovale", "plasmodium"
    Options *optDengueType; // "none" (design), "unknown", "1" .. "4"; stored as the position
    QLineEdit *txtVirusType;

    // The stored history of txtHospNum into the options; nothing changes when there is none.
    void Load_MedicalHistory();
    // The options, the virus text and the hidden boxes into the record.
    void Load_NewRecordMedicalHistory();

protected:
    void loadHistory() override;
    bool saveHistory() override;
    // The record does the reading and the writing; these are not used.
    void fillFrom(const db::Recordset &) override {}
    QStringList answerValues() const override { return {}; }
};
