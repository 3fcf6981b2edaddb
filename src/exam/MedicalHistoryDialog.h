#pragma once

#include "exam/ExamForm.h"

#include <QStringList>

class QLineEdit;
class QPushButton;
class QVBoxLayout;
namespace db { class Recordset; }

namespace exam {

// The medical-history dialog frame. The sheet hands the person over in four
// hidden boxes (txtHospNum, the key, and the three names); each showing reads
// the stored history of the dialog's kind by hospital number, "&Save" writes
// the whole history and closes, "&Cancel" closes without writing.
class MedicalHistoryDialog : public ExamForm
{
    Q_OBJECT
public:
    // kind: "0" general, "3" Selvan, "4" Brask, "5" Taiwan; saveProcedure its
    // save, taking the hospital number and the three names before the answers.
    MedicalHistoryDialog(const char *name, const QString &caption, const QString &kind, const QString &saveProcedure);

    QLineEdit *txtHospNum;
    QLineEdit *txtSname;
    QLineEdit *txtFname;
    QLineEdit *txtMname;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;

    QString ResultKind() const { return m_kind; }

public slots:
    void cmdSave_Click();
    void cmdCancel_Click();

protected:
    // Where the dialog lays out its items, above the buttons.
    QVBoxLayout *body() const { return m_body; }

    // Writes the stored row into the items; not called when there is none,
    // so the items keep their design values.
    virtual void fillFrom(const db::Recordset &row) = 0;
    // The values the save sends after the hospital number and the names.
    virtual QStringList answerValues() const = 0;

    // A dialog whose save is not confirmed by a message, and one whose save
    // sends the hospital number alone before the answers (no names).
    void setConfirmsSave(bool confirms) { m_confirmsSave = confirms; }
    void setSavesNames(bool saves) { m_savesNames = saves; }
    // Says so and answers false when there is no hospital number to keep the history under.
    bool hospitalNumberPresent() const;

    // Reads and shows the stored history; a failure is reported.
    virtual void loadHistory();
    // Writes the history; answers false when the save failed and was reported.
    virtual bool saveHistory();

    void showEvent(QShowEvent *event) override;

private:
    QString m_kind;
    QString m_saveProcedure;
    QVBoxLayout *m_body;
    bool m_confirmsSave = true;
    bool m_savesNames = true;
};

} // namespace exam
