#pragma once

#include "controls/ControlArray.h"
#include "exam/ExamSheet.h"

#include <QVariant>
#include <QVector>
#include <optional>

class QLineEdit;
class QRadioButton;

namespace exam { class ToothChart; }

// "P.E. Form Entry", the older general examination form: vital signs,
// visual acuity with colour vision and hearing, nineteen body systems with
// their findings, the dental chart, remarks, others and the company. Its
// final results live in the program-wide final-result texts (frmExamination);
// the medical history is frmMedHist. Only ViewPhyExamResult opens it.
class frmPhyExam : public exam::ExamSheet
{
    Q_OBJECT
public:
    using Options = platform::ControlArray<QRadioButton>;

    frmPhyExam();

    QLineEdit *txtHt, *txtWt, *txtBP, *txtPulse, *txtResp;
    QLineEdit *txtUFarOD, *txtUFarOS, *txtUNearOD, *txtUNearOS;
    QLineEdit *txtCFarOD, *txtCFarOS, *txtCNearOD, *txtCNearOS;
    // 0 "Adequate", 1 "Defective".
    Options *optColor;
    QLineEdit *txtUHearAD, *txtCHearAS;

    // Element 0 "Yes" (normal), element 1 "No".
    Options *optSkin, *optFace, *optEyes, *optEars, *optNose, *optMouth, *optNeck, *optChest, *optLungs, *optHeart,
        *optAbdo, *optLiver, *optSpl, *optBack, *optAnus, *optGU, *optIng, *optExt, *optDent;
    QLineEdit *txtSkinFind, *txtFaceFind, *txtEyesFind, *txtEarsFind, *txtNoseFind, *txtMouthFind, *txtNeckFind,
        *txtChestFind, *txtLungsFind, *txtHeartFind, *txtAbdoFind, *txtLiverFind, *txtSpleenFind, *txtBackFind,
        *txtAnusFind, *txtGUFind, *txtIngFind, *txtExtremFind, *txtDentFind;

    // txtUpperR1 .. txtLowerL8.
    exam::ToothChart *teeth;

    QLineEdit *txtRem, *txtOthers;
    QLineEdit *txtCode, *txtCompany;
    QPushButton *cmdCompany;

    // The 114 values of the save, in the order the procedure takes them.
    QStringList SaveValues() const;
    // Whether a result is stored under the ID number.
    bool isSavedPrinted(const QString &idNum) const;

public slots:
    void cmdCompany_Click();

protected:
    bool SaveRecord() override;
    void closingSteps() override;

private:
    // The stored row of the ID number, every column; nothing when none is stored.
    std::optional<QVector<QVariant>> storedRow(const QString &idNum) const;
    void SavePEResult();
    void txtCompany_KeyPress(int &KeyAscii);
};
