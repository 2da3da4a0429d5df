/*
 * Finds the window around a canvas and reads or changes its bounds, full-screen state and file
 * marks. The functions that take a canvas go through Host first, then branch on the kind of
 * window: a framework window is measured by its content area, a qnMapWindow also keeps its own
 * full-screen state, and a plain Qt window is handled through QWidget calls. No state is kept
 * here, so each call sees the window as it is at that moment.
 */
#include "canvas/qnCanvasWindow.h"

#include "canvas/qnMapWindow.h"
#include "foundation/HwDictionary.h"
#include "framework/Screens.h"
#include "framework/Window.h"
#include "services/syscalls/CarbonDeclares.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qnCanvasWindow {

namespace {

// For a widget without a parent window, window() returns the widget itself. That case gives null
// here as well, so a free-standing canvas is never moved, resized or retitled as if it were its
// own host.
QWidget* Host(const QWidget* canvas) {
    QWidget* window = canvas ? canvas->window() : nullptr;
    return window && window != canvas ? window : nullptr;
}

QScreen* Main() {
    return QGuiApplication::primaryScreen();
}

} // namespace

QRect MainScreen() {
    QScreen* screen = Main();
    // Without a primary screen a fixed 1024 by 768 area stands in, so callers get a usable
    // rectangle instead of a null one.
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

QRect AvailableScreen() {
    QScreen* screen = Main();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

std::vector<QRect> AllScreens() {
    std::vector<QRect> screens;
    for (int i = 0; i < framework::Screens::ScreenCount(); ++i)
        screens.push_back(framework::Screens::Screen(i));
    return screens;
}

QRect Bounds(const QWidget* canvas) {
    const QWidget* window = Host(canvas);
    // A framework window's size is that of its content area, below its menu bar.
    if (const auto* framed = dynamic_cast<const framework::Window*>(window))
        return QRect(framed->Left(), framed->Top(), framed->Width(), framed->Height());
    // Without a host the canvas's own size is given, placed at the origin. The canvas is
    // dereferenced here, so it must not be null, although Host accepts null.
    return window ? window->geometry() : QRect(QPoint(0, 0), canvas->size());
}

void SetBounds(QWidget* canvas, const QRect& bounds) {
    QWidget* window = Host(canvas);
    if (auto* framed = dynamic_cast<framework::Window*>(window)) {
        // The framework setters take content-area values, the same measure that Bounds reads, so a
        // rectangle from Bounds can be handed back unchanged.
        framed->SetLeft(bounds.left());
        framed->SetTop(bounds.top());
        framed->SetSize(bounds.width(), bounds.height());
        return;
    }
    if (window)
        window->setGeometry(bounds);
}

void SetSize(QWidget* canvas, const QSize& size) {
    QWidget* window = Host(canvas);
    if (auto* framed = dynamic_cast<framework::Window*>(window))
        framed->SetSize(size.width(), size.height());
    else if (window)
        window->resize(size);
}

int MenuBarHeight(const QWidget* canvas) {
    const auto* framed = dynamic_cast<const framework::Window*>(Host(canvas));
    // Qt's height() covers the whole widget and the framework's Height() only the content: 622
    // against 600 gives a menu bar of 22. Other windows answer 0.
    return framed ? framed->height() - framed->Height() : 0;
}

QRect NormalBounds(const QWidget* canvas) {
    const QWidget* window = Host(canvas);
    if (!window)
        return QRect(QPoint(0, 0), canvas->size());
    const auto* document = dynamic_cast<const qnMapWindow*>(window);
    if (document && document->IsFullscreen() && document->FullScrBkupProps()) {
        // In full screen the window's present geometry is that of the screen, so the bounds come
        // from the four entries kept in the backup dictionary. Without that dictionary the later
        // cases decide.
        const HwDictionary& kept = *document->FullScrBkupProps();
        return QRect(kept.Value(QStringLiteral("left")).IntegerValue(),
                     kept.Value(QStringLiteral("top")).IntegerValue(),
                     kept.Value(QStringLiteral("width")).IntegerValue(),
                     kept.Value(QStringLiteral("height")).IntegerValue());
    }
    if (window->isFullScreen())
        return window->normalGeometry();
    return Bounds(canvas);
}

bool IsWhiteboard(const QWidget* canvas) {
    const QWidget* window = Host(canvas);
    if (const auto* document = dynamic_cast<const qnMapWindow*>(window))
        return document->IsFullscreen();
    return window && window->isFullScreen();
}

void EnterWhiteboard(QWidget* canvas) {
    QWidget* window = Host(canvas);
    if (auto* document = dynamic_cast<qnMapWindow*>(window)) {
        document->DoFullscreen(QStringLiteral("Set"), true);
        // The flag is added to the present state, so a maximized window keeps its maximized flag
        // beside the full-screen one.
        return;
    }
    // A plain host window only fills the screen; Qt keeps its normal bounds for saving.
    if (window)
        window->setWindowState(window->windowState() | Qt::WindowFullScreen);
}

void SetFile(QWidget* canvas, const framework::FolderItemPtr& file) {
    QWidget* window = Host(canvas);
    if (!window || !file)
        return;
    if (auto* frameworkWindow = dynamic_cast<framework::Window*>(window)) {
        frameworkWindow->SetTitle(file->Name());
        CarbonDeclares::SetWindowProxyAlias(frameworkWindow, file);
        CarbonDeclares::SetWindowModified(frameworkWindow, false);
        return;
    }
    window->setWindowTitle(file->Name());
    window->setWindowModified(false);
}

} // namespace qnCanvasWindow
