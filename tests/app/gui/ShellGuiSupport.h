#pragma once

// What the tests of the program's own windows share: the front document window and its picture
// as the screen shows it.
#include "app/App.h"
#include "app/qnDocWindow.h"
#include "framework/Window.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace shellgui {

inline qnDocWindow* FrontDocumentWindow() {
    for (int i = 0; i < framework::Window::WindowCount(); ++i)
        if (auto* window = dynamic_cast<qnDocWindow*>(framework::Window::WindowAt(i));
            window && window->Visible())
            return window;
    return nullptr;
}

// Starts as the program does, with one new document; answers its window once it shows.
inline qnDocWindow* StartWithANewDocument() {
    App& app = App::Instance();
    app.isShiftDown = [] { return false; };
    app.Startup();
    app.Event_NewDocument();
    qnDocWindow* window = FrontDocumentWindow();
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

// The window with its frame, as the screen shows it.
inline QPixmap Shot(QWidget& widget) {
    QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    const QRect frame = widget.frameGeometry();
    return screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
}

} // namespace shellgui
