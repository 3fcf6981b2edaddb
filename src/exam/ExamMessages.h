#pragma once

namespace exam {

// The messages every examination sheet gives, with their icon and title.
// "Data successfully saved." after a save that went through.
void saySaved();
// A save refused because the result entry was never entered or viewed.
void sayResultEntryFirst();

} // namespace exam
