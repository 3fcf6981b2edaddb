#include "search/EntryWindows.h"

#include "globals/Globals.h"

namespace EntryWindows {

namespace {

void keepExaminer(const HandOverRows::RequestRow &row)
{
    Globals::FinalExaminerCode = row.ExaminerCode;
    Globals::FinalExaminerName = row.ExaminerName;
}

} // namespace

// Windows not in this build yet take nothing.
void openPackagePosting(const HandOverRows::PostingRow &) {}
void openRegistrationEditing(const HandOverRows::PostingRow &) {}

void openGeneralExamination(const HandOverRows::RequestRow &row)
{
    keepExaminer(row);
}

void openTaiwanExamination(const HandOverRows::RequestRow &row)
{
    keepExaminer(row);
}

void openSelvanExamination(const HandOverRows::RequestRow &) {}
void openOutPatientRequest(const HandOverRows::OutPatientRow &) {}
void openConsultation(const HandOverRows::OutPatientRow &) {}
void openDataEntry() {}

} // namespace EntryWindows
