#pragma once

#include "search/HandOverRows.h"

// The client and overseas sheets a pending request of the client entry
// search window goes to: the identity (columns 1 to 5, 8 and 9, as they
// stand), the request's examiner (columns 10 and 11) into the holder of the
// sheet's examiner fields, the date of now where the sheet takes it; then the
// sheet is shown modally and the call returns when it closes.
namespace ClientEntries {

void openDorvel(const HandOverRows::RequestRow &row);
void openSelvan(const HandOverRows::RequestRow &row);
void openKVN(const HandOverRows::RequestRow &row);
void openBrask(const HandOverRows::RequestRow &row);
void openOtherCountry(const HandOverRows::RequestRow &row);

} // namespace ClientEntries
