/*
 * Builds the frame and hands its widget part to Control.
 */
#include "framework/GroupBox.h"

#include "framework/Window.h"

namespace framework {

GroupBox::GroupBox(Window* window) : QGroupBox(window), Control(static_cast<QGroupBox&>(*this)) {}

} // namespace framework
