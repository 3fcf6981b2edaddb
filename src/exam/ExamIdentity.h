#pragma once

#include <QList>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace platform { class DatePicker; }

namespace exam {

class ResultRow;
class SaveStatement;

// The identity block of every examination sheet: the frames "Patient's Name"
// (txtSname, txtFname, txtMname) and "Hospital Information" (txtHospNo,
// txtTransNo, txtIDNum, txtContNo, dtExamDate). The boxes are locked: only a
// hand-over or a loader writes them; the date is the one field the clerk may
// change. A sheet derives from it beside platform::Form, so that openers write
// f.txtSname ... directly, and calls buildIdentity in its constructor.
class ExamIdentity
{
public:
    QGroupBox *fraName = nullptr;
    QLineEdit *txtSname = nullptr;
    QLineEdit *txtFname = nullptr;
    QLineEdit *txtMname = nullptr;
    QGroupBox *fraHospital = nullptr;
    QLineEdit *txtHospNo = nullptr;
    QLabel *lblTransNo = nullptr;
    QLineEdit *txtTransNo = nullptr;
    QLineEdit *txtIDNum = nullptr;
    QLineEdit *txtContNo = nullptr;
    platform::DatePicker *dtExamDate = nullptr;

    // The six values every result save begins with, trimmed: hospital number,
    // ID number, control number, last, first and middle name.
    void addIdentity(SaveStatement &statement) const;
    // The six identity columns of a saved result (LastName, FirstName,
    // MiddleName, ControlNum, HospNum, IDNum), untrimmed.
    void loadIdentity(const ResultRow &row);
    // The examination date as the saves send it: MM/dd/yyyy, no time.
    QString examDateText() const;
    // A result is kept under its ID number and found by the hospital number:
    // with either empty, says so and answers false.
    bool keysPresent() const;

protected:
    ExamIdentity() = default;
    ~ExamIdentity() = default;
    // Creates the two frames under parent (the sheet lays them out); the
    // transaction number hidden where the sheet does not show it.
    void buildIdentity(QWidget *parent, bool showTransNo);
    // Puts the boxes of "Hospital Information" in the sheet's own order, the
    // examination date last (built: hospital, transaction, ID, control number).
    void arrangeHospitalInformation(const QList<QLineEdit *> &order);
};

} // namespace exam
