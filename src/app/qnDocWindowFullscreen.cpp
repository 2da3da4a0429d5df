// Whiteboard mode: the window covers the main screen and the menu bar shows only while the
// pointer is pushed against a screen edge.
#include "app/qnDocWindow.h"

#include "foundation/HwDictionary.h"
#include "framework/Text.h"
#include "services/syscalls/CarbonDeclares.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {
// The main screen's geometry and the mouse, as the window system reports them.
QRect MainScreenBounds() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}
QRect MainScreenAvailable() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
} // namespace

void qnDocWindow::DoFullscreen(const QString& command, const framework::Variant& value) {
    if (framework::TextEquals(command, u"Set")) {
        if (value.BooleanValue()) {
            auto bounds = std::make_shared<HwDictionary>();
            bounds->Value(QStringLiteral("left"), Left());
            bounds->Value(QStringLiteral("top"), Top());
            bounds->Value(QStringLiteral("width"), Width());
            bounds->Value(QStringLiteral("height"), Height());
            SetFullScrBkupProps(std::move(bounds));
            SetFullScreen(true);
            SetMenuBarVisible(false);
            CarbonDeclares::SetWindowGrowTab(this, false);
            SetFullscreen(true);
        } else {
            SetFullScreen(false);
            SetMenuBarVisible(true);
            CarbonDeclares::SetWindowGrowTab(this, true);
            SetFullscreen(false);
        }
        return;
    }
    if (!framework::TextEquals(command, u"NextFrame") || !IsFullscreen())
        return;
    const QPoint at = screen.pointer ? screen.pointer() : QPoint(MouseX(), MouseY());
    const int x = at.x();
    const int y = at.y();
    const bool shown = MenuBarVisible();
    bool wanted;
    if (shown) {
        // Hidden again once the pointer is 40 pixels inside every edge of the available area.
        const QRect a = screen.available ? screen.available() : MainScreenAvailable();
        wanted = x < a.left() + 40 || x >= a.left() + a.width() - 40 || y < a.top() + 40 ||
                 y >= a.top() + a.height() - 40;
    } else {
        // Shown at the screen's outermost pixel, unless a button is held (a drag at the edge).
        const bool pressed =
            screen.mouseDown ? screen.mouseDown() : QGuiApplication::mouseButtons() != Qt::NoButton;
        const QRect b = screen.bounds ? screen.bounds() : MainScreenBounds();
        wanted = !pressed && (x < b.left() + 1 || x >= b.left() + b.width() - 1 || y < b.top() + 1 ||
                              y >= b.top() + b.height() - 1);
    }
    if (wanted != shown)
        SetMenuBarVisible(wanted);
}
