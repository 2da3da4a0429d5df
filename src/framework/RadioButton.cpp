#include "framework/RadioButton.h"

#include "framework/Window.h"

namespace framework {

RadioButton::RadioButton(Window* window) : QRadioButton(window), Control(static_cast<QRadioButton&>(*this)) {}

void RadioButton::SetValue(bool selected) {
    if (selected) {
        setChecked(true);
        return;
    }
    // An exclusive button cannot be cleared by itself.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

} // namespace framework
