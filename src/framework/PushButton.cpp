/*
 * Sends clicks and Push through RunAction, which runs Event_Action before the attached handler.
 * Only the click path goes through CatchAtEventBoundary; Push calls RunAction directly.
 */
#include "framework/PushButton.h"

#include "framework/UnhandledException.h"
#include "framework/Window.h"

namespace framework {

PushButton::PushButton(Window* window) : QPushButton(window), Control(static_cast<QPushButton&>(*this)) {
    // In a QDialog a push button is auto-default unless told otherwise, and would answer Return
    // once focused.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, [this] { CatchAtEventBoundary([this] { RunAction(); }); });
}

void PushButton::SetDefault(bool isDefault) {
    _default = isDefault;
    setDefault(isDefault);
}

void PushButton::SetTextSize(double points) {
    if (points <= 0)
        return;
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void PushButton::SetBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void PushButton::Push() {
    RunAction();
}

void PushButton::RunAction() {
    Event_Action();
    if (_handler)
        _handler(*this);
}

} // namespace framework
