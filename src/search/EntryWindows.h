#pragma once

#include "search/HandOverRows.h"

// The entry windows a chosen row goes to: each writes its window's fields in
// the order the window expects (the first write loads it), then shows it
// modally and returns when it closes.
namespace EntryWindows {

void openPackagePosting(const HandOverRows::PostingRow &row);
void openRegistrationEditing(const HandOverRows::PostingRow &row);
// Also keeps the request's examiner in FinalExaminerCode and FinalExaminerName.
void openGeneralExamination(const HandOverRows::RequestRow &row);
void openTaiwanExamination(const HandOverRows::RequestRow &row);
void openSelvanExamination(const HandOverRows::RequestRow &row);
void openOutPatientRequest(const HandOverRows::OutPatientRow &row);
void openConsultation(const HandOverRows::OutPatientRow &row);
void openDataEntry();

} // namespace EntryWindows
