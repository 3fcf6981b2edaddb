#pragma once

// The procedures that several windows share.
namespace ModFunc {

// Reads the database server's date and time into ServerDate; when the server
// gives no row or cannot be asked, ServerDate is the workstation's date.
void RefreshServerDate();

} // namespace ModFunc
