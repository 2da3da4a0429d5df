/*
 * Builds a check box whose Control part works on the same Qt widget.
 */
#include "framework/CheckBox.h"

#include "framework/Window.h"

namespace framework {

CheckBox::CheckBox(Window* window) : QCheckBox(window), Control(static_cast<QCheckBox&>(*this)) {}

} // namespace framework
