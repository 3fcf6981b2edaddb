#pragma once

#include "controls/ControlArray.h"
#include "exam/ResultEntryDialog.h"

#include <QStringList>

class QLineEdit;
class QRadioButton;
namespace exam { class MemoBox; class ResultRow; }

// The Taiwan result entry: the serological tests for HIV, syphilis and
// hepatitis B with their methods, the blood smear for malaria, the chest
// X-ray for tuberculosis, the stool, pregnancy and drug tests, remarks and
// the two doctors.
class frmExamTaiwan : public exam::ResultEntryDialog
{
    Q_OBJECT
public:
    using Options = platform::ControlArray<QRadioButton>;

    frmExamTaiwan();

    Options *optHIV;      // "Positive", "Indeterminate", "Negative" (design)
    Options *optScreen;   // "EIA", "Serodia", "Others"; none in the design
    QLineEdit *txtScreen;
    Options *optConfirm;  // "Western Blot", "Others"
    QLineEdit *txtConfirm;
    Options *optSyphilis; // "Positive", "Negative" (design)
    Options *optSyphil;   // "RPR", "VDRL", "TPHA", "Others"
    QLineEdit *txtSyphil;
    Options *optHepa;     // "Positive", "Negative" (design)
    Options *optHepaFind; // "EIA", "RIA", "Others"
    QLineEdit *txtHepa;
    Options *optMalaria;  // "Positive", "Negative" (design)
    QLineEdit *txtMalaria;
    Options *optTB;       // "Normal", "Abnormal" (design)
    QLineEdit *txtTB;
    Options *optStool;    // "Positive", "Negative" (design)
    QLineEdit *txtStool;
    Options *optPregnancy; // "Positive", "Negative" (design)
    Options *optMorph;    // "Positive, Value", "Negative, Value" (design)
    QLineEdit *txtMorphPos, *txtMorphNeg;
    Options *optAmph;
    QLineEdit *txtAmphPos, *txtAmphNeg;
    exam::MemoBox *txtRemarks;

    // The values the sheet's save sends after its own: the tests, the
    // remarks and the two doctors' codes (values 49 to 69 of the save).
    QStringList savedValues() const;
    // Shows the saved result's tests and remarks, and the department head's code.
    void fillFrom(const exam::ResultRow &row);
};
