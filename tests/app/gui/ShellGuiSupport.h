#pragma once

// What the tests of the program's own windows share: the front document window and its picture
// as the screen shows it.
#include "app/qnDocWindow.h"
#include "framework/Window.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace shellgui {

inline qnDocWindow* FrontDocumentWindow() {
    for (int i = 0; i < framework::Window::WindowCount(); ++i)
        if (auto* window = dynamic_cast<qnDocWindow*>(framework::Window::WindowAt(i));
            window && window->Visible())
            return window;
    return nullptr;
}

// The window with its frame, as the screen shows it.
inline QPixmap Shot(QWidget& widget) {
    QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    const QRect frame = widget.frameGeometry();
    return screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
}

} // namespace shellgui
