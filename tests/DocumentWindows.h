/*
 * Walks the framework's window list from index 0 and keeps its order; windows of other types and
 * document windows that are not visible are passed over.
 */
#pragma once

#include "app/qnDocWindow.h"
#include "framework/Window.h"

#include <vector>

// The document windows shown, the frontmost first.
inline std::vector<qnDocWindow*> OpenWindows() {
    std::vector<qnDocWindow*> windows;
    for (int i = 0; i < framework::Window::WindowCount(); ++i)
        if (auto* window = dynamic_cast<qnDocWindow*>(framework::Window::WindowAt(i));
            window && window->Visible())
            windows.push_back(window);
    return windows;
}
