// Scrolling: the scroll region from the stage and the tessels, the scroll bars' ranges and steps
// at several zooms, the bars moving the view, and the wheel.
#include "canvas/ViewTestWindow.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

using viewtest::ViewTestWindow;

// One row of the table: the stage, the tessels' rectangle and the zoom go in, and the scroll
// region and both bars' figures are expected back. Rectangles and bar figures are in map units, so
// the 800 x 600 canvas shows 400 x 300 of them at zoom 2.
struct UpdateCase {
    const char* name;
    HwRect stage;
    HwRect nodes;
    double zoom;
    HwRect whole;
    // Each maximum is the region's size less the view's, so the largest value puts the view's far
    // edge on the region's: a region 1000 wide under a view 800 wide gives 200. The page steps are
    // the view's own size.
    int hMax, vMax, hPage, vPage;
};

// The canvas is 800 x 600 in every case.
TEST(qnMainCanvasScroll, UpdateSetsTheRegionAndBothBars) {
    // The expected region is the stage joined with the tessels' rectangle grown by 5, which an
    // empty rectangle leaves alone: a right edge of 1300 gives 1305, and 1305 - 800 = 505 to
    // scroll. Where the view is larger, the region widens evenly on both sides to the view's size:
    // at 50% the view is 1600 wide, 600 more than the stage, hence -300 to 1300 and a maximum of
    // 0.
    const UpdateCase cases[] = {
        {"stage larger than the view", {0, 0, 1000, 800}, {}, 1.0, {0, 0, 1000, 800}, 200, 200, 800, 600},
        {"stage smaller: centred", {0, 0, 600, 400}, {}, 1.0, {-100, -100, 700, 500}, 0, 0, 800, 600},
        {"a tessel 300 right of the stage",
         {0, 0, 1000, 800},
         {100, 100, 1300, 300},
         1.0,
         {0, 0, 1305, 800},
         505,
         200,
         800,
         600},
        {"tessels above and left",
         {0, 0, 1000, 800},
         {-50, -80, 200, 100},
         1.0,
         {-55, -85, 1000, 800},
         255,
         285,
         800,
         600},
        {"zoom 200%", {0, 0, 1000, 800}, {}, 2.0, {0, 0, 1000, 800}, 600, 500, 400, 300},
        {"zoom 50%: the view outgrows the stage",
         {0, 0, 1000, 800},
         {},
         0.5,
         {-300, -200, 1300, 1000},
         0,
         0,
         1600,
         1200},
    };
    for (const UpdateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each row, so no zoom, view or bar value carries over from the row
        // before.
        auto window = std::make_shared<ViewTestWindow>(816, 616);
        qnMainCanvas& canvas = *window->canvas;
        ASSERT_EQ(canvas.Width(), 800);
        canvas.SetStageArea(std::make_shared<HwRect>(c.stage));
        canvas.SetNodesRect(std::make_shared<HwRect>(c.nodes));
        if (c.zoom != 1.0)
            canvas.DoZoom(QStringLiteral("Set"), c.zoom);
        canvas.DoScroll(QStringLiteral("Update"));
        EXPECT_TRUE(canvas.wholeArea->IsSame(std::make_shared<HwRect>(c.whole)))
            << canvas.wholeArea->ToString().toStdString();
        EXPECT_EQ(window->hbar->Minimum(), 0);
        EXPECT_EQ(window->hbar->Maximum(), c.hMax);
        EXPECT_EQ(window->vbar->Maximum(), c.vMax);
        EXPECT_EQ(window->hbar->PageStep(), c.hPage);
        EXPECT_EQ(window->vbar->PageStep(), c.vPage);
        EXPECT_EQ(window->hbar->LineStep(), 16);
        EXPECT_EQ(window->vbar->LineStep(), 16);
        // The view lies inside the region and the values say where.
        const HwRect& view = *canvas.drawArea;
        // The bars count from 0 while the region may start below 0, so a value is the view's
        // offset from the region's left or top edge and not a map coordinate.
        EXPECT_GE(view.left, c.whole.left);
        EXPECT_LE(view.right, c.whole.right);
        EXPECT_EQ(window->hbar->Value(), view.left - c.whole.left);
        EXPECT_EQ(window->vbar->Value(), view.top - c.whole.top);
    }
}

TEST(qnMainCanvasScroll, UpdateMovesAViewOutsideTheRegionBackIn) {
    auto window = std::make_shared<ViewTestWindow>(816, 616);
    qnMainCanvas& canvas = *window->canvas;
    canvas.SetStageArea(HwRect::New(0, 0, 1000, 800));
    // The view is set directly, past the bars, to a place outside the region 0,0 to 1000,800.
    // Update must shift it back by the shortest way and keep its 800 x 600 size: left -300 becomes
    // 0, and below, left 1200 becomes 1000 - 800 = 200.
    canvas.drawArea = HwRect::New(-300, -250, 500, 350);
    canvas.DoScroll(QStringLiteral("Update"));
    EXPECT_TRUE(canvas.drawArea->IsSame(0, 0, 800, 600));
    // The stage shrinks while the view is at its far corner.
    canvas.drawArea = HwRect::New(1200, 1000, 2000, 1600);
    canvas.DoScroll(QStringLiteral("Update"));
    EXPECT_TRUE(canvas.drawArea->IsSame(200, 200, 1000, 800));
    EXPECT_EQ(window->hbar->Value(), 200);
    EXPECT_EQ(window->vbar->Value(), 200);
}

// A new range that forces a bar's value into it must not scroll or redraw on its own.
TEST(qnMainCanvasScroll, UpdateIsSilentWhenTheRangeClampsTheValue) {
    auto window = std::make_shared<ViewTestWindow>(816, 616);
    viewtest::CountingCanvas& canvas = *window->canvas;
    canvas.SetStageArea(HwRect::New(0, 0, 3000, 3000));
    canvas.DoScroll(QStringLiteral("Update"));
    // Within the range of the large stage, whose maxima are 3000 - 800 = 2200 and 3000 - 600 =
    // 2400, so the view follows exactly. The smaller stage then cuts both maxima to 200 and forces
    // the values down.
    window->hbar->SetValue(2000);
    window->vbar->SetValue(2000);
    ASSERT_TRUE(canvas.drawArea->IsSame(2000, 2000, 2800, 2600));

    canvas.SetStageArea(HwRect::New(0, 0, 1000, 800));
    // Both counters are cleared here because moving the bars above has already counted; what
    // remains is caused by Update alone.
    window->valueChanges = 0;
    canvas.redraws = 0;
    canvas.DoScroll(QStringLiteral("Update"));
    EXPECT_EQ(window->valueChanges, 0);
    EXPECT_EQ(canvas.redraws, 0);
    EXPECT_TRUE(canvas.drawArea->IsSame(200, 200, 1000, 800));
    EXPECT_EQ(window->hbar->Value(), 200);
    EXPECT_EQ(window->vbar->Value(), 200);
}

TEST(qnMainCanvasScroll, BarsMoveTheViewAndRedrawOnce) {
    auto window = std::make_shared<ViewTestWindow>(816, 616);
    viewtest::CountingCanvas& canvas = *window->canvas;
    canvas.SetStageArea(HwRect::New(0, 0, 1000, 800));
    // The tessels' corner at -100 puts the region's left and top at -105, so a bar value and a map
    // coordinate differ and a mix-up of the two would show.
    canvas.SetNodesRect(HwRect::New(-100, -100, 50, 50));
    canvas.DoScroll(QStringLiteral("Update"));
    canvas.redraws = 0;
    window->vbar->SetValue(120);
    EXPECT_EQ(canvas.drawArea->top, -105 + 120);
    EXPECT_EQ(canvas.drawArea->height(), 600);
    EXPECT_EQ(canvas.redraws, 1);
    window->hbar->SetValue(50);
    EXPECT_EQ(canvas.drawArea->left, -105 + 50);
    // Moving the horizontal bar leaves the vertical place as it was, -105 + 120 = 15.
    EXPECT_EQ(canvas.drawArea->top, 15);
    EXPECT_EQ(canvas.redraws, 2);
    // Beyond the range the bar holds at its end and the view at the region's edge.
    window->hbar->SetValue(100000);
    EXPECT_EQ(canvas.drawArea->right, canvas.wholeArea->right);
}

TEST(qnMainCanvasScroll, WheelMovesByLineStepsOnlyWhenTheCanvasHasTheFocus) {
    auto window = std::make_shared<ViewTestWindow>(816, 616);
    qnMainCanvas& canvas = *window->canvas;
    auto* field = new QLineEdit(window.get()); // owned by the window
    canvas.SetStageArea(HwRect::New(0, 0, 2000, 2000));
    canvas.DoScroll(QStringLiteral("Update"));
    window->show();
    canvas.setFocus();
    // The wheel is ignored unless the canvas has the focus, so the steps below would prove nothing
    // if this failed.
    ASSERT_EQ(window->focusWidget(), &canvas);
    // The two numbers are line steps across and down: 3 steps of 16 move the view 48 down. The
    // negative steps that follow stop at 0.
    canvas.DoScroll(QStringLiteral("MouseWheel"), 0, 3);
    EXPECT_EQ(window->vbar->Value(), 48);
    EXPECT_EQ(canvas.drawArea->top, 48);
    canvas.DoScroll(QStringLiteral("MouseWheel"), -1, -100);
    EXPECT_EQ(window->hbar->Value(), 0);
    EXPECT_EQ(window->vbar->Value(), 0);

    // Both bars stand at 0 now, so had the wheel been obeyed they would read 32 and 48.
    field->setFocus();
    canvas.DoScroll(QStringLiteral("MouseWheel"), 2, 3);
    EXPECT_EQ(window->vbar->Value(), 0);
    EXPECT_EQ(window->hbar->Value(), 0);
    window->Close();
}

} // namespace
