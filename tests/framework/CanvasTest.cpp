/*
 * Checks which events a framework Canvas reports, how often and with what values. A subclass
 * writes each event into a list of strings, Qt events are sent straight to the widget, and the
 * list is then compared as a whole, so an extra, missing or misplaced event fails too. Showing a
 * canvas also logs its opening, which is why most tests clear the list before they send anything.
 */
#include "framework/Canvas.h"
#include "framework/Window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// A canvas that records the events it reports, as "Name x y".
class LoggingCanvas : public framework::Canvas {
public:
    using framework::Canvas::Canvas;
    QStringList log;
    // The answer to a press. While it is false the canvas declines the press, and no drag or
    // release is reported for it.
    bool takePress = false;
    bool consumeKeys = true;

protected:
    void Event_Open() override { log << QStringLiteral("Open %1 %2").arg(Width()).arg(Height()); }
    void Event_Close() override { log << QStringLiteral("Close"); }
    bool Event_MouseDown(int x, int y) override {
        log << QStringLiteral("MouseDown %1 %2").arg(x).arg(y);
        return takePress;
    }
    void Event_MouseDrag(int x, int y) override { log << QStringLiteral("MouseDrag %1 %2").arg(x).arg(y); }
    void Event_MouseUp(int x, int y) override { log << QStringLiteral("MouseUp %1 %2").arg(x).arg(y); }
    void Event_MouseMove(int x, int y) override {
        // The button state goes in as a third number, 1 for down and 0 for up.
        log << QStringLiteral("MouseMove %1 %2 %3").arg(x).arg(y).arg(IsMouseButtonDown());
    }
    bool Event_KeyDown(const QString& key) override {
        // A single character below the space is logged as its code, so the left arrow reads
        // "KeyDown 28". Delete is 127, which is above the space, and so is logged as the character
        // itself.
        log << QStringLiteral("KeyDown %1")
                   .arg(key.size() == 1 && key[0] < u' ' ? QString::number(key[0].unicode()) : key);
        return consumeKeys;
    }
    bool Event_MouseWheel(int x, int y, int dx, int dy) override {
        log << QStringLiteral("MouseWheel %1 %2 %3 %4").arg(x).arg(y).arg(dx).arg(dy);
        return false;
    }
};

// A move has no button of its own in Qt, only the set of buttons held. That set is the state after
// the event, so a release of the left button is sent with none. sendEvent returns after the event
// is handled, so the log can be read at once and the event may live on the stack.
void Mouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), w.mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

void Key(QWidget& w, int key, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &event);
}

} // namespace

// Showing the window twice must open the canvas once, and Close() after the window has closed must
// not report a second time. The size is set before the first show because Event_Open logs it.
TEST(Canvas, OpensOnceSizedAndClosesWithItsWindow) {
    QWidget window;
    // The window becomes the parent and deletes the canvas, so the test must not.
    auto* canvas = new LoggingCanvas;
    canvas->setParent(&window);
    canvas->setGeometry(0, 0, 120, 80);
    window.resize(200, 100);
    window.show();
    window.hide();
    window.show();
    EXPECT_EQ(canvas->FrontImage().size(), QSize(120, 80));
    window.close();
    canvas->Close();
    EXPECT_EQ(canvas->log, (QStringList{QStringLiteral("Open 120 80"), QStringLiteral("Close")}));
}

namespace {

// A document-like window whose canvas control is placed before the window opens.
class CanvasWindow : public framework::Window {
public:
    LoggingCanvas* canvas;
    CanvasWindow() {
        canvas = AddControl<LoggingCanvas>(QStringLiteral("MainCanvas"), -1);
        // The bounds have to be set before Open(), or the canvas would not report 150 by 90 when
        // it opens.
        canvas->SetBounds(0, 0, 150, 90);
        Open();
    }
};

} // namespace

TEST(Canvas, InAFrameworkWindowTheWindowOpensAndClosesIt) {
    auto window = std::make_shared<CanvasWindow>();
    window->show();
    window->Close();
    EXPECT_EQ(window->canvas->log, (QStringList{QStringLiteral("Open 150 90"), QStringLiteral("Close")}));
    // Closing doesn't remove the control. The shared pointer keeps the window alive, and its
    // canvas can still be found by name.
    EXPECT_EQ(window->ControlByName(QStringLiteral("MainCanvas")), window->canvas);
}

// The first press is declined, so the move with the button held arrives as a plain MouseMove with
// 1 and the release is not reported. The second press is taken, which turns the next move into a
// drag and brings the release. After that, moves are plain again, with 0.
TEST(Canvas, DragAndReleaseFollowOnlyATakenPress) {
    LoggingCanvas canvas;
    canvas.resize(100, 100);
    canvas.show();
    canvas.log.clear();
    Mouse(canvas, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    Mouse(canvas, QEvent::MouseMove, {20, 20}, Qt::LeftButton);
    Mouse(canvas, QEvent::MouseButtonRelease, {30, 30}, Qt::NoButton);
    canvas.takePress = true;
    Mouse(canvas, QEvent::MouseButtonPress, {1, 2}, Qt::LeftButton);
    Mouse(canvas, QEvent::MouseMove, {3, 4}, Qt::LeftButton);
    Mouse(canvas, QEvent::MouseButtonRelease, {5, 6}, Qt::NoButton);
    Mouse(canvas, QEvent::MouseMove, {7, 8}, Qt::NoButton);
    EXPECT_EQ(canvas.log, (QStringList{QStringLiteral("MouseDown 10 10"), QStringLiteral("MouseMove 20 20 1"),
                                       QStringLiteral("MouseDown 1 2"), QStringLiteral("MouseDrag 3 4"),
                                       QStringLiteral("MouseUp 5 6"), QStringLiteral("MouseMove 7 8 0")}));
}

// Arrow keys carry no text in Qt, so the canvas supplies a control character: 28 for left and 31
// for down. Shift alone produces no character and is not reported.
TEST(Canvas, KeysArriveAsTextOrControlCharacters) {
    LoggingCanvas canvas;
    canvas.resize(50, 50);
    canvas.show();
    canvas.log.clear();
    Key(canvas, Qt::Key_A, QStringLiteral("a"));
    Key(canvas, Qt::Key_Left);
    Key(canvas, Qt::Key_Down);
    Key(canvas, Qt::Key_Return, QStringLiteral("\r"));
    Key(canvas, Qt::Key_Delete);
    Key(canvas, Qt::Key_Shift);
    EXPECT_EQ(canvas.log, (QStringList{QStringLiteral("KeyDown a"), QStringLiteral("KeyDown 28"),
                                       QStringLiteral("KeyDown 31"), QStringLiteral("KeyDown 13"),
                                       QStringLiteral("KeyDown \x7f")}));
}

TEST(Canvas, TabReachesTheKeyHandlerOnlyWhenAccepted) {
    QWidget window;
    auto* canvas = new LoggingCanvas;
    auto* other = new LoggingCanvas;
    canvas->setParent(&window);
    other->setParent(&window);
    window.show();
    canvas->setFocus();
    canvas->log.clear();
    Key(*canvas, Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_TRUE(canvas->log.isEmpty()) << "Tab moves the focus";
    canvas->SetAcceptTabs(true);
    // The first Tab moved the focus to the other canvas, so it has to be brought back before the
    // second try.
    canvas->setFocus();
    Key(*canvas, Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_EQ(canvas->log, QStringList{QStringLiteral("KeyDown 9")});
}

// Qt counts 120 units for a wheel notch, with positive values for up and left. The canvas reports
// notches with the sign turned round, so 120 becomes -1 and -240 becomes 2.
TEST(Canvas, WheelDeltasCountLinesDownwards) {
    LoggingCanvas canvas;
    canvas.resize(50, 50);
    canvas.show();
    canvas.log.clear();
    QWheelEvent event(QPointF(5, 6), QPointF(5, 6), QPoint(), QPoint(120, -240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&canvas, &event);
    EXPECT_EQ(canvas.log, QStringList{QStringLiteral("MouseWheel 5 6 -1 2")});
}
