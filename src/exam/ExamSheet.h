#pragma once

#include "exam/ExamWindow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QLineEdit;
class QPushButton;
class QVBoxLayout;
namespace platform { class DatePicker; }

namespace exam {

class MedicalHistoryDialog;
class ResultEntryDialog;

// A printed form of a sheet: the report file in the application folder (its
// name begins with the backslash) and the viewer's caption.
struct PrintedForm
{
    QString file;
    QString caption;
};

// What a sheet tells the frame about itself.
struct SheetSetup
{
    const char *name;
    QString caption;
    QString resultKind;              // first parameter of its printed forms
    QList<PrintedForm> printedForms; // printed in this order, each after the last viewer closed
    // The sheet's result-entry dialog, loaded on first use, and its unloading.
    std::function<ResultEntryDialog &()> resultEntry;
    std::function<void()> unloadResultEntry;
    // The medical-history dialog; a sheet without one has no "&View Medical History".
    std::function<MedicalHistoryDialog &()> medicalHistory;
    bool busyWhileHandingHistory = false;
};

// A window type as a SheetSetup wants it: the registry's one instance.
template<class T> std::function<T &()> loaded();
template<class T> std::function<void()> unloaded();

// The examination sheet frame: the identity block, the sheet's own fields
// (body), and the buttons "&View Medical History", "&Result Entry", "&Save",
// "Save and &Print" and "&Cancel". Save and print refuse until the result
// entry has been opened (ResultEntryViewed); closing the sheet, however it
// happens, clears the flag and unloads its result-entry dialog.
class ExamSheet : public ExamWindow
{
    Q_OBJECT
public:
    explicit ExamSheet(SheetSetup setup);

    QLineEdit *txtSname;
    QLineEdit *txtFname;
    QLineEdit *txtMname;
    QLineEdit *txtHospNo;
    QLineEdit *txtTransNo;
    QLineEdit *txtIDNum;
    QLineEdit *txtContNo;
    platform::DatePicker *dtExamDate;

    QPushButton *cmdView = nullptr; // only on sheets with a medical history
    QPushButton *cmdNext;
    QPushButton *cmdSave;
    QPushButton *cmdPrint;
    QPushButton *cmdCancel;

    const SheetSetup &setup() const { return m_setup; }

public slots:
    void cmdView_Click();
    void cmdNext_Click();
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdCancel_Click();

protected:
    // Where the sheet lays out its own fields, between the identity block and the buttons.
    QVBoxLayout *body() const { return m_body; }

    // Writes the sheet's result; answers false when the save failed and was
    // already reported. A database error thrown here is reported by the frame.
    virtual bool SaveRecord() = 0;
    // What a save statement of the sheet begins with: the trimmed hospital
    // number, ID number, control number and names, then ClientCompanyCode as set.
    QStringList identityValues() const;
    // The examination date as the saves send it, "MM/dd/yyyy".
    QString examDateText() const;

    // Steps of the sheet's own when it closes (after the frame's).
    virtual void closingSteps() {}

    void Form_Unload(bool &cancel) override;

private:
    bool resultEntryViewed();
    // Checks the keys, runs SaveRecord, reports a failure; true when saved.
    bool save();
    bool keysPresent();

    SheetSetup m_setup;
    QVBoxLayout *m_body;
};

template<class T> std::function<T &()> loaded()
{
    return [] () -> T & { return platform::Forms::load<T>(); };
}

template<class T> std::function<void()> unloaded()
{
    return [] { platform::Forms::unload<T>(); };
}

} // namespace exam
