/*
 * Sets the wait cursor on construction and puts the stored one back once; later End calls do
 * nothing.
 */
#include "framework/WaitCursorGuard.h"

namespace framework {

WaitCursorGuard::WaitCursorGuard(std::optional<QCursor> after) : _after(std::move(after)) {
    Application::SetMouseCursor(QCursor(Qt::WaitCursor));
}

void WaitCursorGuard::End() {
    if (_ended)
        return;
    _ended = true;
    Application::SetMouseCursor(_after);
}

} // namespace framework
