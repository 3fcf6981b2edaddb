#pragma once

#include "controls/ControlArray.h"
#include "controls/Form.h"
#include "registration/clsDoctor.h"
#include "registration/clsService.h"

#include <QString>
#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class DatePicker;
class MaskedBox;
class TabControl;
} // namespace platform
namespace registration { class FormKeyPreview; }

// The out-patient registration: a new patient with his first visit, a new
// visit of a patient of the master index, or the correction, revoking or
// restoring of today's visit; prints the patient data sheet.
//
// The opener writes FormType, HospNum and AdmissionNumber, for a picked
// patient asks SearchPatient first, then shows the window modally.
class frmRegistration : public platform::Form
{
    Q_OBJECT
public:
    frmRegistration();
    ~frmRegistration() override;

    // "NEW", "New" or "EDIT", compared in capitals.
    void setFormType(const QString &formType);
    // The hospital number, or "NEW" for a patient not yet numbered.
    void setHospNum(const QString &hospNum) { m_hospNum = hospNum; }
    // The visit's ID number, or "(TO BE GENERATED)".
    void setAdmissionNumber(const QString &admissionNumber) { m_admissionNumber = admissionNumber; }

    // Looks for a visit of today (offering to edit it) and loads the visit to edit.
    bool SearchPatient();
    // Loads the patient's master record into the window.
    bool LoadData();
    // The checks before a save; on success the codes for the save are ready.
    bool ValidateData();
    // Draws the numbers needed and writes the master record and the visit.
    bool SaveData();

    // The visit's doctors and services, made from the stored codes on first read.
    clsDoctor &AttendingDoctor1() { return doctor(0); }
    clsDoctor &AttendingDoctor2() { return doctor(1); }
    clsService &Service1() { return service(0); }
    clsService &Service2() { return service(1); }
    clsService &Service3() { return service(2); }
    clsService &Service4() { return service(3); }
    clsService &Service5() { return service(4); }
    void setAttendingDoctor(int index, std::unique_ptr<clsDoctor> doctor);
    void setService(int index, std::unique_ptr<clsService> service);

    // The numbers of the last save, kept for the data sheet.
    QString savedHospNum() const { return m_hospNumber; }
    QString savedOPDNum() const { return m_opdNumber; }

    QLineEdit *txtLastName;
    QLineEdit *txtFirstName;
    QLineEdit *txtMiddleName;
    platform::DatePicker *dtpAdmDate;
    platform::DatePicker *txtAdmTime;
    QLineEdit *txtHospNum;
    QLineEdit *txtOPDNum;
    platform::TabControl *tabOPD;

    QLineEdit *txtHousestreet;
    QLineEdit *txtBarangay;
    QLineEdit *txtZipcode;
    QLineEdit *txtZipCodeName;
    QLineEdit *txtTelNum;
    platform::MaskedBox *txtBirthDate;
    QLineEdit *txtAge;
    QComboBox *cboCivilStatus;
    QRadioButton *optMale;
    QRadioButton *optFemale;
    platform::ControlArray<QRadioButton> *optHospPlan;
    platform::ControlArray<QLineEdit> *txtAccount;
    platform::ControlArray<QPushButton> *cmdSearch;
    QLineEdit *txtPackageCode;
    QPushButton *cmdSearchPackage;
    QLineEdit *txtPackageName;
    QLineEdit *txtRemarks;

    platform::ControlArray<QLineEdit> *txtGuarantor;
    platform::ControlArray<QLineEdit> *txtService;
    platform::ControlArray<QLineEdit> *txtDoctor;
    platform::ControlArray<QLineEdit> *txtInformant;
    platform::ControlArray<QLineEdit> *txtEmployer;
    QLineEdit *txtWeight;
    QLineEdit *txtBP;
    QLineEdit *txtTemperature;
    QLineEdit *txtBloodType;
    platform::ControlArray<QRadioButton> *optConsType;

    QPushButton *cmdRevoke;
    QPushButton *cmdUnRevoke;
    QPushButton *cmdPrint;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;
    QLabel *lblAdmissionStatus;

    // Kept from one opening to the next.
    static bool PickListRequested;
    static bool FocusOnTabChange;

public slots:
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdCancel_Click();
    void cmdRevoke_Click();
    void cmdUnRevoke_Click();
    void cmdSearch_Click(int Index);
    void cmdSearchPackage_Click();
    void optHospPlan_Click(int Index);
    void tabOPD_Click(int PreviousTab);

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class LookUp { Address, Service, Doctor, Account };
    struct CodeBox
    {
        LookUp kind;
        int index;  // the code box's index in its array (0 for the zip code)
    };

    void buildTop(QWidget *frame);
    QWidget *buildPersonalTab();
    QWidget *buildConsultationTab();
    void buildButtons(QLayout *layout);
    void setTabOrder();
    void wireValidation();

    void Form_KeyPress(QWidget *control, int &keyAscii);
    void SelectTab(int tab, bool focus);
    bool editLoad();
    bool runEditLoad();
    void fillVisit(const db::Recordset &visit, const QDateTime &admission, bool sameDay);
    QLineEdit *codeBox(const CodeBox &box) const;
    QLineEdit *nameBox(const CodeBox &box) const;
    bool txtCode_Validate(const CodeBox &box);
    bool lookUp(const CodeBox &box, const QString &text);
    bool txtBirthDate_Validate();
    bool txtAge_Validate();
    bool cboCivilStatus_Validate();
    bool ValidateAdmDate();
    bool GetNewHospNum();
    bool GetNewOPDNum();
    void changeStatus(bool revoke);
    QString sexCodeForLookUp() const;

    clsDoctor &doctor(int index);
    clsService &service(int index);

    registration::FormKeyPreview *m_keys = nullptr;

    QString m_formType;
    QString m_hospNum;
    QString m_admissionNumber;

    enum class EditLoad { NotRun, Running, Done };
    EditLoad m_editLoad = EditLoad::NotRun;
    bool m_editAnswer = false;

    std::array<QString, 5> m_storedServices;
    std::array<QString, 2> m_storedDoctors;
    std::array<std::unique_ptr<clsService>, 5> m_services;
    std::array<std::unique_ptr<clsDoctor>, 2> m_doctors;

    // Prepared by ValidateData and the load for the save.
    QString m_sexCode;
    QString m_consultationType;
    QString m_planCode;
    QString m_birthDateText;
    QString m_civilStatus;
    QString m_patientType;
    QString m_hospNumber;
    QString m_opdNumber;

    // A code box whose "..." pick was just taken: leaving it looks up nothing again.
    QHash<QLineEdit *, QString> m_chosen;
};
