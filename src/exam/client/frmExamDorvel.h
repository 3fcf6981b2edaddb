#pragma once

#include "controls/ControlArray.h"
#include "exam/ResultEntryDialog.h"

class QLineEdit;
class QRadioButton;

// The Dorvel result entry: hearing, the organs, the body, reflexes, the chest
// x-ray and laboratory results, and the examination rating.
class frmExamDorvel : public exam::ResultEntryDialog
{
    Q_OBJECT
public:
    frmExamDorvel();

    QLineEdit *txtEars, *txtHR, *txtHL, *txtHanded;
    QLineEdit *txtEyes, *txtNose, *txtTonsils, *txtNeck;
    QLineEdit *txtHeart, *txtLungs, *txtInspiration, *txtExpiration;
    QLineEdit *txtAbdomen, *txtGentalia, *txtVenereal;
    QLineEdit *txtHernia, *txtInguinal;
    QLineEdit *txtVeins, *txtFlat, *txtHemo;
    QLineEdit *txtDefects;
    QLineEdit *txtSpine, *txtChest, *txtNervous;
    QLineEdit *txtPattellar, *txtSerology, *txtAlbumen;
    QLineEdit *txtPupillary, *txtType, *txtSugar;
    QLineEdit *txtRomberg, *txtHemoglobin, *txtFeces;
    // "A", "B", "C", "D"; "A" chosen in the design.
    platform::ControlArray<QRadioButton> *optRating;

    // The rating letter of the chosen option.
    QString RatingLetter() const;
};
