/*
 * Reads a grid row into the hand-over structs that the entry windows take. Every read goes through
 * cell, so a column the list lacks yields an empty string; status, sex and birth cells are turned
 * into option indices and a date text.
 */
#include "search/HandOverRows.h"

#include "controls/FlexGrid.h"
#include "runtime/Runtime.h"

namespace HandOverRows {

QString cell(const platform::FlexGrid &grid, int row, int col)
{
    // Only the column is checked here; callers use isResultRow first to check the row.
    return col < grid.Cols() ? grid.TextMatrix(row, col) : QString();
}

bool isResultRow(const platform::FlexGrid &grid, int row)
{
    // Row 0 is the header, and rows outside the grid are rejected before any cell is read.
    if (row < 1 || row >= grid.Rows())
        return false;
    // The row counts only if some cell from column 1 on has text; the blank row of a search that
    // found nobody has none.
    for (int col = 1; col < grid.Cols(); ++col) {
        if (!grid.TextMatrix(row, col).isEmpty())
            return true;
    }
    return false;
}

PostingRow postingRow(const platform::FlexGrid &grid, int row)
{
    const auto c = [&](int col) { return cell(grid, row, col); };
    PostingRow p;
    p.Sname = c(1);
    p.Fname = c(2);
    p.Mname = c(3);
    p.ControlNo = c(4);
    p.HospNo = c(5);
    // In a posting row, columns 6 to 8 carry status, sex and birth; in an out-patient row, the
    // same three are columns 5 to 7.
    p.Status = statusIndex(c(6));
    p.Sex = sexIndex(c(7));
    p.Birth = birthText(c(8));
    p.Work = c(9);
    p.SSS = c(10);
    p.Code = c(11);
    p.Company = c(12);
    p.AdmNo = c(13);
    return p;
}

RequestRow requestRow(const platform::FlexGrid &grid, int row)
{
    const auto c = [&](int col) { return cell(grid, row, col); };
    RequestRow r;
    r.Sname = c(1);
    r.Fname = c(2);
    r.Mname = c(3);
    r.ContNo = c(4);
    r.HospNo = c(5);
    r.Code = c(6);
    r.Company = c(7);
    r.TransNo = c(8);
    r.IDNum = c(9);
    r.ExaminerCode = c(10);
    r.ExaminerName = c(11);
    return r;
}

OutPatientRow outPatientRow(const platform::FlexGrid &grid, int row)
{
    const auto c = [&](int col) { return cell(grid, row, col); };
    OutPatientRow o;
    o.Sname = c(1);
    o.Fname = c(2);
    o.Mname = c(3);
    o.HospNo = c(4);
    o.Status = statusIndex(c(5));
    o.Sex = sexIndex(c(6));
    o.Birth = birthText(c(7));
    o.Street = c(12);
    o.Barangay = c(13);
    o.Town = c(14);
    // The plan is personal when the account (column 10) equals the hospital number (column 4)
    // after trimming, so "12345 " matches "12345"; in that case the company fields stay empty.
    o.PersonalPlan = vb::Trim(c(4)) == vb::Trim(c(10));
    if (!o.PersonalPlan) {
        o.CompCode = c(10);
        o.Company = c(11);
    }
    return o;
}

int statusIndex(const QString &code)
{
    static const QStringList codes = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    // indexOf gives -1 for any other text: "3" gives 2, while "5" or "" give -1.
    return int(codes.indexOf(code));
}

int sexIndex(const QString &code)
{
    if (code == QLatin1String("M"))
        return 0;
    if (code == QLatin1String("F"))
        return 1;
    // Only an exact upper-case "M" or "F" is known, so "m" gives -1.
    return -1;
}

QString birthText(const QString &cell)
{
    // A cell that is not a date, such as a blank one, is returned as it stands.
    return vb::IsDate(cell) ? vb::Format(cell, QStringLiteral("mm/dd/yyyy")) : cell;
}

} // namespace HandOverRows
