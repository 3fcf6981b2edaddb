#pragma once

#include "controls/ControlArray.h"
#include "exam/ResultEntryDialog.h"

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace exam { class ResultRow; }

// The Selvan result entry: chest x-ray, laboratory results, ECG, the
// psychological test, blood type, remarks, the recommendation and the
// details of the examination.
class frmExamSelvan : public exam::ResultEntryDialog
{
    Q_OBJECT
public:
    frmExamSelvan();

    using Options = platform::ControlArray<QRadioButton>;
    Options *optXray, *optXrayFind, *optCBC, *optUrine, *optStool, *optVDRL, *optECG, *optPsycho, *optRecommend;
    QLineEdit *txtXrayFind, *txtCBC, *txtUrine, *txtStool, *txtBT, *txtOthers, *txtRemarks;
    QPlainTextEdit *txtDetails;

    // Values 98 to 112 of the Selvan save: x-ray view .. details.
    QStringList SaveValues() const;
    // Writes a saved result back; the laboratory choices follow from whether
    // their finding was stored.
    void LoadValues(const exam::ResultRow &row);
};
