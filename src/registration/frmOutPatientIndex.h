#pragma once

#include "controls/ControlArray.h"
#include "controls/Form.h"

#include <QString>

class QLineEdit;
class QPushButton;

namespace platform { class FlexGrid; }
namespace registration { class FormKeyPreview; }

// The search of the master patient index in front of registration: a
// picked patient opens the registration window for a new visit, "&New" for
// a new patient. In the mode "OUT PATIENT INDEX" a pick prints the patient's
// index card instead.
class frmOutPatientIndex : public platform::Form
{
    Q_OBJECT
public:
    frmOutPatientIndex();

    // The opener's settings; they outlive the window, as the window's own
    // variables always did.
    static void setFormType(const QString &formType) { s_formType = formType; }
    static void setReturnColumn(int column) { s_returnColumn = column; }
    static void setLastName(const QString &name) { s_lastName = name; }
    static void setFirstName(const QString &name) { s_firstName = name; }
    static void setMiddleName(const QString &name) { s_middleName = name; }
    static void setSex(const QString &sex) { s_sex = sex; }
    static void setBirthdate(const QString &birthdate) { s_birthdate = birthdate; }
    static void setHospNumber(const QString &hospNumber) { s_hospNumber = hospNumber; }
    // The hospital number of the last pick.
    static QString HospNumber() { return s_hospNumber; }
    // Puts the text into the last-name box.
    void setSearchText(const QString &text);

    platform::ControlArray<QLineEdit> *txtName;
    QLineEdit *txtHospitalNumber;
    platform::ControlArray<QPushButton> *Command1;
    platform::FlexGrid *grdPatient;

public slots:
    void Command1_Click(int Index);
    void txtName_Change();
    void grdPatient_DblClick();

protected:
    void Form_Load() override;
    void showEvent(QShowEvent *event) override;

private:
    void Form_KeyPress(QWidget *control, int &keyAscii);
    void search();
    void pick();
    void newPatient();
    void exitWindow();
    void clearList();

    registration::FormKeyPreview *m_keys = nullptr;

    static QString s_formType;
    static int s_returnColumn;
    static QString s_lastName, s_firstName, s_middleName, s_sex, s_birthdate, s_hospNumber;
};
