#pragma once

#include "framework/Application.h"

#include <QCursor>
#include <optional>

namespace framework {

// Shows the application-wide wait cursor while it lives, or until End, however the code it
// guards leaves; then the cursor after (by default the one that was there before).
class WaitCursorGuard {
public:
    explicit WaitCursorGuard(std::optional<QCursor> after = Application::MouseCursor());
    ~WaitCursorGuard() { End(); }
    WaitCursorGuard(const WaitCursorGuard&) = delete;
    WaitCursorGuard& operator=(const WaitCursorGuard&) = delete;

    void End();

private:
    std::optional<QCursor> _after;
    bool _ended = false;
};

} // namespace framework
