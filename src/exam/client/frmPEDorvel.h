#pragma once

#include "exam/ExamSheet.h"

#include <array>

class QLineEdit;

// The Dorvel annual medical examination sheet: personal and family history,
// vaccinations, general findings, vision and teeth; its result entry is
// frmExamDorvel.
class frmPEDorvel : public exam::ExamSheet
{
    Q_OBJECT
public:
    frmPEDorvel();

    QLineEdit *txtPosition, *txtHt, *txtWt, *txtChildren;
    QLineEdit *txtSickDetails;
    QLineEdit *txtMental, *txtMentalDetails;
    QLineEdit *txtTB, *txtTBDetails;
    QLineEdit *txtOperations, *txtPrevWork;
    QLineEdit *txtSmallpox, *txtSuccess, *txtCTD;
    QLineEdit *txtAppearance, *txtDevelop, *txtSkin, *txtTemperature, *txtPulse, *txtSis, *txtDia;
    QLineEdit *txtUR, *txtUL, *txtCR, *txtCL, *txtBlind, *txtFields;
    // Tooth n of each half is element n-1: txtUpperR[0] is "txtUpperR1".
    std::array<QLineEdit *, 8> txtUpperR, txtUpperL, txtLowerR, txtLowerL;
    QLineEdit *txtGood, *txtFair, *txtBad, *txtGums;

    // The values of the Dorvel save after the six identity values, in the
    // order the procedure takes them: ClientCompanyCode first, the date last.
    QStringList SaveValues() const;

protected:
    bool SaveRecord() override;
};
