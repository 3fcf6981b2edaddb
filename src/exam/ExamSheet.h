#pragma once

#include "exam/ExamForm.h"
#include "exam/ExamIdentity.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QPushButton;
class QVBoxLayout;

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
    // The sheet's result-entry dialog, loaded on first use, and its unloading;
    // a sheet without one has no "&Result Entry" and saves without it.
    std::function<ResultEntryDialog &()> resultEntry;
    std::function<void()> unloadResultEntry;
    // The medical-history dialog; a sheet without one has no "&View Medical History".
    std::function<MedicalHistoryDialog &()> medicalHistory;
    bool busyWhileHandingHistory = false;
    // Whether save and print wait until the result entry has been opened
    // (ResultEntryViewed); a sheet whose results outlive its dialog saves without.
    bool resultEntryRequired = true;
};

// A window type as a SheetSetup wants it: the registry's one instance.
template<class T> std::function<T &()> loaded();
template<class T> std::function<void()> unloaded();

// The examination sheet frame: the identity block (ExamIdentity), the sheet's
// own fields (body), and the buttons "&View Medical History", "&Result Entry", "&Save",
// "Save and &Print" and "&Cancel". Save and print refuse until the result
// entry has been opened (ResultEntryViewed); closing the sheet, however it
// happens, clears the flag and unloads its result-entry dialog.
//
// A sheet is a configuration of it:
//   frmPEDorvel::frmPEDorvel()
//       : ExamSheet({"frmPEDorvel", caption, "1", {{"\\DorvelForm.rpt", "Report Generation"}},
//                    exam::loaded<frmExamDorvel>(), exam::unloaded<frmExamDorvel>(), {}, false})
// lays out its own fields in body(), and writes its SaveRecord with saveResult.
// A sheet with a key of a saved result clears it in closingSteps.
class ExamSheet : public ExamForm, public ExamIdentity
{
    Q_OBJECT
public:
    explicit ExamSheet(SheetSetup setup);

    QPushButton *cmdView = nullptr; // only on sheets with a medical history
    QPushButton *cmdNext = nullptr; // only on sheets with a result entry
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
    // Runs "QUINSET..<procedure> " with the six identity values, then values
    // (the sheet's own, trimmed or coded as it sends them); a value whose
    // index in values is in spacedBefore follows "', '" instead of "','".
    void saveResult(const QString &procedure, const QStringList &values, const QList<int> &spacedBefore) const;

    // Steps of the sheet's own when it closes (after the frame's).
    virtual void closingSteps() {}
    // Runs when the medical history or the result entry has closed and the sheet is in front again.
    virtual void dialogReturned() {}

    void Form_Unload(bool &cancel) override;

private:
    bool resultEntryViewed();
    // Checks the keys, runs SaveRecord, reports a failure; true when saved.
    bool save();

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
