/*
 * Gives each of the dialog's controls its index at construction, which Buttons_Action later reads
 * back to tell which button was pressed.
 */
#include "services/diagnostics/HwDebugDialogControls.h"

HwDebugDialog_ef::HwDebugDialog_ef(framework::Window* window, int index) : HwEditField(window) {
    SetIndex(index);
}

HwDebugDialog_Buttons::HwDebugDialog_Buttons(framework::Window* window, int index)
    : framework::PushButton(window) {
    SetIndex(index);
}

HwDebugDialog_captions::HwDebugDialog_captions(framework::Window* window, int index)
    : framework::Label(window) {
    SetIndex(index);
}
