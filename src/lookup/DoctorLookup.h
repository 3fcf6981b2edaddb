#pragma once

class QLineEdit;

namespace lookup {

// The "..." beside a doctor's code: asks the code search for a doctor
// (pick-list kind 1, the whole list) and, when one is chosen, writes the
// trimmed code into codeBox and "Last, First Middle" (each part trimmed) into
// nameBox. Nothing chosen leaves both boxes as they were. Answers whether a
// doctor was chosen.
bool lookUpDoctor(QLineEdit *codeBox, QLineEdit *nameBox);

} // namespace lookup
