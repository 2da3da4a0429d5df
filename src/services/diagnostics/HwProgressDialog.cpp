/*
 * Builds a fixed-size modal window from two named controls and shows it from its own constructor,
 * once the frame and the controls are set up. Bar and Message search for their control by name at
 * each call, so the names given in _CreateControls0 and those in the two accessors must stay the
 * same.
 */
#include "services/diagnostics/HwProgressDialog.h"

#include "framework/Label.h"
#include "framework/ProgressBar.h"

HwProgressDialog::HwProgressDialog() {
    Layout();
    CreateControls();
    Open();
    Show();
}

framework::ProgressBar* HwProgressDialog::Bar() const {
    return dynamic_cast<framework::ProgressBar*>(ControlByName(QStringLiteral("Bar")));
}

framework::Label* HwProgressDialog::Message() const {
    return dynamic_cast<framework::Label*>(ControlByName(QStringLiteral("Message")));
}

void HwProgressDialog::Layout() {
    SetFrame(FrameModalDialog);
    SetTitle(QStringLiteral("Untitled"));
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    SetResizeable(false);
    SetTitleButtons(true, true, false);
    SetSize(500, 74);
}

void HwProgressDialog::CreateControls() {
    _CreateControls0();
}

void HwProgressDialog::_CreateControls0() {
    // The window is 500 wide, so a left edge of 20 and a width of 460 leave 20 free on the right
    // too.
    auto* bar = AddControl<framework::ProgressBar>(QStringLiteral("Bar"), -1);
    bar->SetBounds(20, 39, 460, 20);
    bar->SetMaximum(100);
    bar->SetValue(0);
    bar->SetLocks(true, false, true, false);

    auto* message = AddControl<framework::Label>(QStringLiteral("Message"), -1);
    message->SetTextSize(12);
    message->SetBounds(20, 13, 460, 20);
    message->SetText(QStringLiteral("Untitled"));
    message->SetBold(false);
    message->SetMultiline(false);
    message->SetTextAlign(0);
    message->SetLocks(true, false, true, false);
}
