#pragma once

#include "controls/ControlArray.h"
#include "exam/ResultEntryDialog.h"

#include <QList>
#include <utility>

class QCheckBox;
class QLineEdit;
class QRadioButton;
namespace exam { class clsOtherCountry; }

// The Other Country result entry: chest X-ray, ECG, urinalysis, blood count
// and blood type, five laboratory tests, the psychological test, other
// examinations, remarks and recommendations.
class frmExamOtherCountry : public exam::ResultEntryDialog
{
    Q_OBJECT
public:
    static constexpr int TestCount = 5;

    frmExamOtherCountry();

    platform::ControlArray<QRadioButton> *optXray; // "PA" (design), "LORDOTIC VIEW"
    platform::ControlArray<QCheckBox> *chkNormal;  // chest, ECG, urinalysis, blood count; checked = normal
    platform::ControlArray<QLineEdit> *txtXrayFind;
    QLineEdit *txtBloodType;
    // Each test is a pair of its own: negative (design) or positive.
    QRadioButton *optNegative[TestCount];
    QRadioButton *optPositive[TestCount];
    QLineEdit *txtFecaFindings, *txtHIVFinding1, *txtHIVFinding2, *txtSyphilisFinding, *txtAntigen;
    platform::ControlArray<QRadioButton> *optPsycho; // "A", "E", "N"; none chosen in the design
    QLineEdit *txtOtherExams, *txtRemarks, *txtRecommendations;

    // The record's values this dialog shows, both ways.
    void fillFrom(const exam::clsOtherCountry &record);
    void fillInto(exam::clsOtherCountry &record) const;

private:
    // Every text box with the record property it shows.
    QList<std::pair<QLineEdit *, QString>> textBindings() const;
};
