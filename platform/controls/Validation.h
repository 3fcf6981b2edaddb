#pragma once

#include <functional>

class QWidget;

namespace platform {

// Validate-on-leave: validate runs when the focus leaves control for a
// control that causes validation; returning false keeps the focus in control
// (and a button clicked to leave it is not pressed). Leaving for a control
// that does not cause validation (a Cancel) puts the check off until the
// focus next moves on to one that does. Setting it again replaces it.
void onValidate(QWidget *control, std::function<bool()> validate);

// Every control causes validation unless told otherwise.
void setCausesValidation(QWidget *control, bool causes);
bool causesValidation(const QWidget *control);

} // namespace platform
