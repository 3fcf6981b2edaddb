#pragma once

#include "controls/ControlArray.h"
#include "controls/Form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// One consultation of an out-patient: control number, attending physician
// and six lines of notes. The opener writes the patient's boxes and options,
// then shows it modally; a successful save closes it.
class frmOutConsultation : public platform::Form
{
    Q_OBJECT
public:
    frmOutConsultation();

    QLineEdit *txtSname, *txtFname, *txtMname;
    platform::ControlArray<QRadioButton> *optStatus, *optSex, *optPlan;
    QLineEdit *txtBirth, *txtAge;
    QLineEdit *txtStreet, *txtBarangay, *txtTown;
    QLineEdit *txtHospNo, *txtContNo, *txtTransDate;
    QLineEdit *txtHistory, *txtFindings, *txtDiagnosis, *txtTreatment, *txtWorkup, *txtDisposition;
    QLineEdit *txtCompCode, *txtCompany;
    QLineEdit *txtCode, *txtPhysician;
    QPushButton *cmdPhysician, *cmdSave, *cmdCancel;

    // The save statement as the boxes stand.
    QString saveStatement() const;

private slots:
    void cmdPhysician_Click();
    void cmdSave_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Empties a control number that anyone already holds; never refuses.
    bool txtContNo_Validate();
};
