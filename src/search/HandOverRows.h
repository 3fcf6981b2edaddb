#pragma once

#include <QString>

namespace platform { class FlexGrid; }

// A row of the search window's lists as the entry windows take it: cells
// handed over unchanged, option choices as the element to choose (-1 none),
// birth dates as "mm/dd/yyyy".
namespace HandOverRows {

// A patient-posting row, for the package-posting and registration-editing windows.
struct PostingRow
{
    QString Sname, Fname, Mname, ControlNo, HospNo;
    int Status = -1;
    int Sex = -1;
    QString Birth, Work, SSS, Code, Company, AdmNo;
};

// A pending-request row, for the examination sheets.
struct RequestRow
{
    QString Sname, Fname, Mname, ContNo, HospNo, IDNum, Code, Company, TransNo, ExaminerCode, ExaminerName;
};

// An out-patient row, for the out-patient request and consultation windows.
// A patient whose account is his own hospital number pays for himself.
struct OutPatientRow
{
    QString Sname, Fname, Mname, HospNo;
    int Status = -1;
    int Sex = -1;
    QString Birth, Street, Barangay, Town, CompCode, Company;
    bool PersonalPlan = false;
};

// A cell of the row; a column the list does not have reads as empty.
QString cell(const platform::FlexGrid &grid, int row, int col);

// Whether the row holds a listed patient: not the header row, and not the
// empty row of a list that found nobody.
bool isResultRow(const platform::FlexGrid &grid, int row);

PostingRow postingRow(const platform::FlexGrid &grid, int row);
RequestRow requestRow(const platform::FlexGrid &grid, int row);
OutPatientRow outPatientRow(const platform::FlexGrid &grid, int row);

// "1" to "4" (single, married, separated, widow/er) choose elements 0 to 3.
int statusIndex(const QString &code);
// "M" element 0, "F" element 1.
int sexIndex(const QString &code);
// A cell that reads as a date, written "mm/dd/yyyy"; anything else unchanged.
QString birthText(const QString &cell);

} // namespace HandOverRows
