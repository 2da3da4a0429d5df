// Eagle View: the edge-scroll step's speed and direction, the switch by its button and the timer.
#include "canvas/ViewTestWindow.h"

#include "services/callbacks/HwTimer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

using viewtest::ViewTestWindow;

// An 800 x 600 canvas, focused, with Eagle View on and room to scroll every way.
std::shared_ptr<ViewTestWindow> EagleWindow(int width = 816, int height = 616) {
    // The window is 16 pixels larger than the canvas each way, so 816 x 616 gives the 800 x 600
    // canvas the pointer positions below count on, and a height of 216 gives 200.
    auto window = std::make_shared<ViewTestWindow>(width, height);
    qnMainCanvas& canvas = *window->canvas;
    canvas.SetStageArea(HwRect::New(0, 0, 3000, 3000));
    canvas.drawArea->Locate(1000, 1000);
    canvas.DoScroll(QStringLiteral("Update"));
    canvas.SetAutoScroll(true);
    window->show();
    // Needed for any movement: without the focus the step leaves the scroll bars alone, even with
    // the switch on.
    canvas.setFocus();
    return window;
}

// The step takes no point as an argument but reads the real cursor, so a test places it in canvas
// coordinates first.
void PointAt(const qnMainCanvas& canvas, int x, int y) {
    QCursor::setPos(canvas.mapToGlobal(QPoint(x, y)));
}

// The speed comes from the depth in the edge zone and is then split along the line from the canvas
// centre to the pointer. At 790, 590 the offsets are 390 and 290, the distance about 486 and the
// speed 38: 38 * 390 / 486 rounds to 30 and 38 * 290 / 486 to 23.
TEST(qnMainCanvasEagleView, EdgeStepMovesTowardsThePointerFasterNearTheEdge) {
    struct Case {
        int x, y, dx, dy;
    };
    // The speed grows steeply towards the edge: 1 at x = 700, 3 at 740, 38 at 790. At 810 the
    // pointer is past the canvas's right edge and still scrolls, faster still, while -5 and 900
    // are too far out and give nothing.
    const Case cases[] = {
        {790, 300, 38, 0}, {700, 300, 1, 0},  {740, 300, 3, 0},  {790, 590, 30, 23},
        {400, 590, 0, 38}, {400, 10, 0, -38}, {10, 300, -38, 0}, {400, 300, 0, 0},
        {200, 200, 0, 0},  {810, 300, 58, 0}, {-5, 300, 0, 0},   {900, 300, 0, 0},
    };
    auto window = EagleWindow();
    qnMainCanvas& canvas = *window->canvas;
    ASSERT_EQ(canvas.Width(), 800);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pointer at " << c.x << ", " << c.y);
        // Both bars go back to 1000 for each case, since one window serves them all and the steps
        // would otherwise add up.
        window->hbar->SetValue(1000);
        window->vbar->SetValue(1000);
        PointAt(canvas, c.x, c.y);
        canvas.DoEagle(QStringLiteral("Update"));
        EXPECT_EQ(window->hbar->Value() - 1000, c.dx);
        EXPECT_EQ(window->vbar->Value() - 1000, c.dy);
        // The visible area must follow the bars in the same step; a bar's value is the offset of
        // drawArea within wholeArea.
        EXPECT_EQ(canvas.drawArea->left, canvas.wholeArea->left + window->hbar->Value());
        EXPECT_EQ(canvas.drawArea->top, canvas.wholeArea->top + window->vbar->Value());
    }
    window->Close();
}

TEST(qnMainCanvasEagleView, EdgeStepDoesNothingWhereTheViewCannotMoveOrWhenOff) {
    auto window = EagleWindow();
    qnMainCanvas& canvas = *window->canvas;
    PointAt(canvas, 790, 300);
    // At its maximum the bar has no room left towards the pointer. The pointer is at half height,
    // so the vertical bar has no reason to move either.
    window->hbar->SetValue(window->hbar->Maximum());
    window->vbar->SetValue(500);
    canvas.DoEagle(QStringLiteral("Update"));
    EXPECT_EQ(window->hbar->Value(), window->hbar->Maximum());
    EXPECT_EQ(window->vbar->Value(), 500);

    // Away from the maximum again, so that only the switch can explain a bar that stays put.
    window->hbar->SetValue(500);
    canvas.SetAutoScroll(false);
    canvas.DoEagle(QStringLiteral("Update"));
    EXPECT_EQ(window->hbar->Value(), 500);

    // The switch is back on, which leaves the lost focus as the only thing that stops the step.
    canvas.SetAutoScroll(true);
    canvas.clearFocus();
    canvas.DoEagle(QStringLiteral("Update"));
    EXPECT_EQ(window->hbar->Value(), 500);
    window->Close();
}

// A canvas no more than twice the zone's depth high has its centre inside a zone, where the
// direction is undefined: no move, and no endless value reaches the scroll bars.
TEST(qnMainCanvasEagleView, PointerAtTheCentreOfASmallCanvasMovesNothing) {
    auto window = EagleWindow(816, 216);
    qnMainCanvas& canvas = *window->canvas;
    ASSERT_EQ(canvas.Height(), 200);
    window->hbar->SetValue(500);
    window->vbar->SetValue(500);
    PointAt(canvas, 400, 100);
    canvas.DoEagle(QStringLiteral("Update"));
    EXPECT_EQ(window->hbar->Value(), 500);
    EXPECT_EQ(window->vbar->Value(), 500);
    // Ten pixels from the bottom, straight below the centre: the same small canvas does scroll
    // once there is a direction, and only vertically.
    PointAt(canvas, 400, 190);
    canvas.DoEagle(QStringLiteral("Update"));
    EXPECT_EQ(window->hbar->Value(), 500);
    EXPECT_GT(window->vbar->Value(), 500);
    window->Close();
}

TEST(qnMainCanvasEagleView, ButtonReleasedOverItSwitchesTheViewAndItsTimer) {
    auto window = EagleWindow();
    qnMainCanvas& canvas = *window->canvas;
    // EagleWindow turns the view on, so it is turned off here to start from the unpressed,
    // switched-off picture. No timer exists yet at this point.
    canvas.SetAutoScroll(false);
    canvas.DoEagle(QStringLiteral("EagleBt.Paint"));
    // A deep copy keeps these pixels whatever is painted on the button later.
    const QImage off = window->eagleBt->FrontImage().copy();
    EXPECT_FALSE(canvas.EagleTimer());

    // The button is placed in window coordinates, hence the mapping through the window and not the
    // canvas.
    const QPoint overButton(window->eagleBt->Left() + 45, window->eagleBt->Top() + 8);
    QCursor::setPos(window->mapToGlobal(overButton));
    canvas.DoEagle(QStringLiteral("EagleBt.MouseDown"));
    // Taken between press and release, while the view is still off, so it differs from the first
    // picture by the press alone.
    const QImage pressed = window->eagleBt->FrontImage().copy();
    canvas.DoEagle(QStringLiteral("EagleBt.MouseUp"));
    EXPECT_TRUE(canvas.IsAutoScroll());
    ASSERT_TRUE(canvas.EagleTimer());
    EXPECT_EQ(canvas.EagleTimer()->GetMode(), 2);
    // With a tick every 33 ms, a step of 38 comes to roughly 1150 pixels a second.
    EXPECT_EQ(canvas.EagleTimer()->Period(), 33);
    const QImage on = window->eagleBt->FrontImage().copy();
    EXPECT_NE(on, off);
    EXPECT_NE(pressed, off);
    EXPECT_LT(qGray(pressed.pixel(60, 3)), qGray(off.pixel(60, 3))); // darker while held

    // The cursor is still over the button, so a second click switches back. The timer object stays
    // and only its mode drops to 0.
    canvas.DoEagle(QStringLiteral("EagleBt.MouseDown"));
    canvas.DoEagle(QStringLiteral("EagleBt.MouseUp"));
    EXPECT_FALSE(canvas.IsAutoScroll());
    EXPECT_EQ(canvas.EagleTimer()->GetMode(), 0);
    EXPECT_EQ(window->eagleBt->FrontImage(), off);

    // Released away from the button: nothing changes.
    QCursor::setPos(window->mapToGlobal(QPoint(400, 300)));
    canvas.DoEagle(QStringLiteral("EagleBt.MouseDown"));
    canvas.DoEagle(QStringLiteral("EagleBt.MouseUp"));
    EXPECT_FALSE(canvas.IsAutoScroll());

    // The switch can also be set without the button, and this starts the timer just as a click
    // does.
    canvas.DoEagle(QStringLiteral("Set"), true);
    EXPECT_EQ(canvas.EagleTimer()->GetMode(), 2);
    // Closing drops the timer but leaves the switch as it was.
    canvas.DoEagle(QStringLiteral("Close"));
    EXPECT_FALSE(canvas.EagleTimer());
    EXPECT_TRUE(canvas.IsAutoScroll());
    window->Close();
}

// Each window keeps its own press: a button held in one document is drawn pressed there only.
TEST(qnMainCanvasEagleView, ButtonHeldInOneWindowIsNotPressedInAnother) {
    auto first = EagleWindow();
    auto second = EagleWindow();
    first->canvas->DoEagle(QStringLiteral("EagleBt.Paint"));
    const QImage released = first->eagleBt->FrontImage().copy();
    first->canvas->DoEagle(QStringLiteral("EagleBt.MouseDown"));
    // Painted while the first window's button is still held: a press shared between windows would
    // show up in this picture.
    second->canvas->DoEagle(QStringLiteral("EagleBt.Paint"));
    EXPECT_NE(first->eagleBt->FrontImage(), released);
    EXPECT_EQ(second->eagleBt->FrontImage(), released);
    first->Close();
    second->Close();
}

TEST(qnMainCanvasEagleView, TimerTicksScrollTheView) {
    auto window = EagleWindow();
    qnMainCanvas& canvas = *window->canvas;
    // This is the first position of the step table above, worth 38 per tick.
    PointAt(canvas, 790, 300);
    canvas.DoEagle(QStringLiteral("Set"), true);
    const int before = window->hbar->Value();
    // Three ticks of 33 ms take about 100 ms; a loaded machine (or a sanitizer build) may
    // deliver them late, so wait for them rather than for a fixed time.
    QElapsedTimer clock;
    clock.start();
    // Three ticks make 38 * 3 = 114. The ten second limit turns a timer that never fires into a
    // failure instead of a hang.
    while (window->hbar->Value() - before < 38 * 3 && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // At least, not exactly: one round of event processing may deliver more than one tick.
    EXPECT_GE(window->hbar->Value() - before, 38 * 3);
    window->Close();
}

} // namespace
