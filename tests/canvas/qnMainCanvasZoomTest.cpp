// Zoom: the steps and their limits with the view's centre kept, show all, factors outside the
// table, the zoom menu and the zoom button.
#include "canvas/ViewTestWindow.h"

#include "framework/MenuItem.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

using viewtest::ViewTestWindow;

// An 800 x 600 canvas over a stage large enough that the view never meets its edges.
std::shared_ptr<ViewTestWindow> LargeStageWindow() {
    // 16 more than the canvas each way, which leaves the 800 x 600 the tests count on.
    auto window = std::make_shared<ViewTestWindow>(816, 616);
    window->canvas->SetStageArea(HwRect::New(0, 0, 3000, 3000));
    // Centred on (1500, 1500), the middle of the stage. Even at 50%, where the view is 1600 x
    // 1200, it stays well inside 3000 x 3000, so no edge pushes the centre aside. The area is set
    // directly, which is why a scroll update follows.
    window->canvas->drawArea = HwRect::New(1100, 1200, 1900, 1800);
    window->canvas->DoScroll(QStringLiteral("Update"));
    return window;
}

TEST(qnMainCanvasZoom, StepsKeepTheCentreAndStopAtTheEndsOfTheTable) {
    auto window = LargeStageWindow();
    qnMainCanvas& canvas = *window->canvas;
    const std::int32_t cx = canvas.drawArea->xCenter();
    const std::int32_t cy = canvas.drawArea->yCenter();
    // From 100% two steps reach the end of the table; the third must stay at 4.0.
    const double expected[] = {2.0, 4.0, 4.0};
    for (const double zoom : expected) {
        canvas.DoZoom(QStringLiteral("ZoomIn"));
        EXPECT_EQ(canvas.Zoom(), zoom);
        // The view shrinks as the factor grows: 800 / 2 = 400, then 800 / 4 = 200.
        EXPECT_EQ(canvas.drawArea->width(), std::lround(800 / zoom));
        EXPECT_EQ(canvas.drawArea->height(), std::lround(600 / zoom));
        // Whole-number sizes and centres can be out by one after a division, hence the tolerance.
        EXPECT_LE(std::abs(canvas.drawArea->xCenter() - cx), 1);
        EXPECT_LE(std::abs(canvas.drawArea->yCenter() - cy), 1);
    }
    // All the way down from 4.0, with one step too many at the end.
    for (const double zoom : {2.0, 1.0, 0.75, 0.5, 0.5}) {
        canvas.DoZoom(QStringLiteral("ZoomOut"));
        EXPECT_EQ(canvas.Zoom(), zoom);
        EXPECT_LE(std::abs(canvas.drawArea->xCenter() - cx), 1);
    }
    EXPECT_TRUE(canvas.drawArea->IsSame(cx - 800, cy - 600, cx + 800, cy + 600));
    // The scroll bars follow the view's size.
    EXPECT_EQ(window->hbar->PageStep(), 1600);
    // The bar's range is the stage less the visible part, 1400, so its last position shows the
    // right edge.
    EXPECT_EQ(window->hbar->Maximum(), 3000 - 1600);

    // Off the table, neither step moves.
    canvas.DoZoom(QStringLiteral("Set"), 1.5);
    canvas.DoZoom(QStringLiteral("ZoomIn"));
    EXPECT_EQ(canvas.Zoom(), 1.5);
    canvas.DoZoom(QStringLiteral("ZoomOut"));
    EXPECT_EQ(canvas.Zoom(), 1.5);
}

TEST(qnMainCanvasZoom, FactorsOutsideTheTableStayWithinItsSteps) {
    auto window = LargeStageWindow();
    qnMainCanvas& canvas = *window->canvas;
    const HwRectPtr before = canvas.drawArea->Duplicate();
    // -1 is left out on purpose: it is the request to show all. These values are no usable
    // factors, and the zoom and the view must stay as they were.
    for (const double bad : {0.0, -0.5, -3.0, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()}) {
        canvas.DoZoom(QStringLiteral("Set"), bad);
        EXPECT_EQ(canvas.Zoom(), 1.0) << bad;
        EXPECT_TRUE(canvas.drawArea->IsSame(before)) << bad;
    }
    // Positive finite factors are limited, not refused: 0.01 becomes 0.5 with a view 800 / 0.5 =
    // 1600 wide, and 1e12 becomes 4.0 with a view 200 wide.
    canvas.DoZoom(QStringLiteral("Set"), 0.01);
    EXPECT_EQ(canvas.Zoom(), 0.5);
    EXPECT_EQ(canvas.drawArea->width(), 1600);
    canvas.DoZoom(QStringLiteral("Set"), 1e12);
    EXPECT_EQ(canvas.Zoom(), 4.0);
    EXPECT_EQ(canvas.drawArea->width(), 200);
}

TEST(qnMainCanvasZoom, ShowAllFitsTheTesselsBetweenHalfAndFullSize) {
    struct Case {
        std::int32_t w, h;
        double zoom;
    };
    // The result is the largest step at which both sides fit 800 x 600, kept from 0.5 to 1.0. For
    // 1000 x 700 the sides allow 0.8 and 0.857, so 0.75 is taken. For 300 x 200 it stops at 1.0,
    // and 700 x 3000 would need 0.2 but gets 0.5.
    const Case cases[] = {
        {1600, 400, 0.5}, {1000, 700, 0.75}, {300, 200, 1.0}, {700, 3000, 0.5}, {850, 300, 0.75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        auto window = LargeStageWindow();
        qnMainCanvas& canvas = *window->canvas;
        // Starts from a factor that none of the cases expects, so a call that did nothing would be
        // noticed.
        canvas.DoZoom(QStringLiteral("Set"), 2.0);
        canvas.SetNodesRect(HwRect::New(1000, 1200, 1000 + c.w, 1200 + c.h));
        canvas.DoZoom(QStringLiteral("Set"), -1);
        EXPECT_EQ(canvas.Zoom(), c.zoom);
        EXPECT_LE(std::abs(canvas.drawArea->xCenter() - canvas.NodesRect()->xCenter()), 1);
        EXPECT_LE(std::abs(canvas.drawArea->yCenter() - canvas.NodesRect()->yCenter()), 1);
    }
    // An empty map changes nothing.
    auto window = LargeStageWindow();
    qnMainCanvas& canvas = *window->canvas;
    canvas.DoZoom(QStringLiteral("Set"), 2.0);
    const HwRectPtr before = canvas.drawArea->Duplicate();
    // Bounds without a size give nothing to fit, so the factor of 2.0 and the view must both
    // remain.
    canvas.SetNodesRect(HwRect::New(0, 0, 0, 0));
    canvas.DoZoom(QStringLiteral("Set"), -1);
    EXPECT_EQ(canvas.Zoom(), 2.0);
    EXPECT_TRUE(canvas.drawArea->IsSame(before));
}

TEST(qnMainCanvasZoom, MenuListsTheTableWithThePresentStepChecked) {
    auto window = LargeStageWindow();
    qnMainCanvas& canvas = *window->canvas;
    canvas.DoZoom(QStringLiteral("Set"), 0.75);
    const std::shared_ptr<framework::MenuItem> menu = canvas._GetZoomMenu();
    const QStringList labels{"50%", "75%", "100%", "200%", "400%", "-", "全体を表示"};
    ASSERT_EQ(menu->Count(), labels.size());
    for (int i = 0; i < menu->Count(); ++i) {
        EXPECT_EQ(menu->Item(i)->Text(), labels[i]);
        // The tag is the item's position, and the separator is counted: it has 5 and show all has
        // 6.
        EXPECT_EQ(menu->Item(i)->Tag().StringValue(), QString::number(i));
        EXPECT_EQ(menu->Item(i)->Checked(), i == 1) << i;
    }
    EXPECT_TRUE(menu->Item(5)->IsSeparator());
    canvas.DoZoom(QStringLiteral("Set"), 1.5);
    // The menu is built anew for each call, so the check mark follows the present factor. With
    // 1.5, which is no step, nothing is checked.
    const std::shared_ptr<framework::MenuItem> offTable = canvas._GetZoomMenu();
    for (int i = 0; i < offTable->Count(); ++i)
        EXPECT_FALSE(offTable->Item(i)->Checked()) << i;
}

// Average brightness from 0 for black to 255 for white. The image must not be empty, since the sum
// is divided by its area.
double MeanGrey(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

TEST(qnMainCanvasZoom, ButtonShowsThePercentage) {
    auto window = LargeStageWindow();
    qnMainCanvas& canvas = *window->canvas;
    canvas.DoZoom(QStringLiteral("ZoomBt.Paint"));
    // A copy of its own, so that the repaint below cannot change the picture it is compared with.
    const QImage at100 = window->zoomBt->FrontImage().copy();
    ASSERT_EQ(at100.size(), QSize(90, 16));
    canvas.DoZoom(QStringLiteral("Set"), 2.0); // repaints the button
    const QImage at200 = window->zoomBt->FrontImage().copy();
    EXPECT_NE(at100, at200);
    // The frame is the light bar; the label and the icons are dark on it.
    EXPECT_GT(MeanGrey(at200), 180);
    EXPECT_LT(qGray(at200.pixel(89, 8)), 200); // the frame's right separator
}

} // namespace
