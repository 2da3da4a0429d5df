#pragma once

#include "framework/Application.h"

#include <QElapsedTimer>
#include <QWidget>
#include <functional>

// Waits on the event loop until the condition holds or five seconds have passed.
inline bool WaitFor(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 5000)
        framework::Application::DoEvents(10);
    return condition();
}

// Gives the field the focus in its shown dialog.
inline bool Focus(QWidget& dialog, QWidget& field) {
    dialog.activateWindow();
    field.setFocus(Qt::OtherFocusReason);
    return WaitFor([&] { return field.hasFocus(); });
}
