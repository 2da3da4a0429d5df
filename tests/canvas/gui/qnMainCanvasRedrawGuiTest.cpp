// Partial redraws stay in register with the view: after sequences of whiteboard mode, zoom,
// scrolling and window sizes, deselecting a tessel repaints only its part of the canvas, and
// the canvas then shows exactly what a redraw of the whole view from a new buffer shows.
#include "CanvasGuiSupport.h"

#include "framework/ScrollBar.h"

#include <climits>
#include <functional>

using canvasgui::DocWindowTest;

namespace {

// The pixels where two pictures differ, and the first of them.
struct Difference {
    int count = 0;
    QPoint first;
};

Difference Compare(const QImage& a, const QImage& b) {
    Difference d;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && d.count++ == 0)
                d.first = QPoint(x, y);
    return d;
}

class Redraw : public DocWindowTest {
protected:
    void SetUp() override {
        DocWindowTest::SetUp();
        canvas->SetStageArea(HwRect::New(0, 0, 1600, 1200));
        canvas->root->Sprite(QStringLiteral("Stage"))->setImage(canvasgui::GridPicture(1600, 1200));
        for (int i = 0; i < 8; ++i)
            tessels.push_back(
                Add(150 + 160 * (i % 4), 150 + 180 * (i / 4), QStringLiteral("tessel %1").arg(i)));
        canvas->SetNodesRect(canvas->RootNode()->GetBounds(true));
        canvas->DoScroll(QStringLiteral("Update"));
        canvas->SetFocus();
        canvas->Run();
        Frames();
    }
    void TearDown() override {
        canvas->Stop();
        if (window->IsFullscreen())
            canvas->DoMenu(QStringLiteral("Window_Fullscreen"));
        DocWindowTest::TearDown();
    }
    void Frames() { QTest::qWait(350); }
    void ScrollBy(framework::ScrollBar* bar, int step) {
        bar->SetValue(std::clamp(bar->Value() + step, bar->Minimum(), bar->Maximum()));
    }
    // What a redraw of the whole view shows: a new buffer, painted whole and copied whole.
    QImage FullRedraw() {
        canvas->_oIntegers[HwSpriteCanvas::kWholeLeft] = INT_MIN;
        canvas->Redraw(true, nullptr);
        return canvas->FrontImage().copy();
    }

    std::vector<qnNodePtr> tessels;
};

} // namespace

TEST_F(Redraw, APartialRedrawEqualsAFullOneAfterModeZoomAndScrollChanges) {
    using Step = std::function<void()>;
    const Step whiteboard = [this] { canvas->DoMenu(QStringLiteral("Window_Fullscreen")); };
    const Step zoomIn = [this] { canvas->DoZoom(QStringLiteral("ZoomIn")); };
    const Step zoomOut = [this] { canvas->DoZoom(QStringLiteral("ZoomOut")); };
    const Step actualSize = [this] { canvas->DoZoom(QStringLiteral("Set"), 1.0); };
    const Step scrollRight = [this] { ScrollBy(window->ScrollBar2(), 37); };
    const Step scrollDown = [this] { ScrollBy(window->ScrollBar1(), 23); };
    // What a window manager does on entering and leaving full screen.
    const Step growWindow = [this] { window->SetSize(1400, 1000); };
    const Step shrinkWindow = [this] { window->SetSize(900, 600); };
    const struct {
        const char* name;
        std::vector<Step> steps;
    } rows[] = {
        {"whiteboard, zoom in, 100 %, whiteboard off", {whiteboard, zoomIn, actualSize, whiteboard}},
        {"whiteboard, 75 %, scrolled, whiteboard off",
         {whiteboard, zoomOut, scrollRight, scrollDown, whiteboard}},
        {"50 %, whiteboard, scrolled", {zoomOut, zoomOut, whiteboard, scrollRight}},
        {"whiteboard with the window grown, 200 %, off and shrunk",
         {whiteboard, growWindow, zoomIn, whiteboard, shrinkWindow}},
        {"75 %, scrolled, 100 %", {zoomOut, scrollDown, scrollRight, actualSize}},
    };
    int row = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        for (const Step& step : r.steps) {
            step();
            Frames();
        }
        const qnNodePtr tessel = tessels[std::size_t(row % int(tessels.size()))];
        canvas->DoSelect(QStringLiteral("Add"), tessel);
        canvas->DoSelect(QStringLiteral("Update"));
        Frames();
        canvas->DoSelect(QStringLiteral("RemoveAll"));
        canvas->DoSelect(QStringLiteral("Update"));
        Frames();
        const QImage partial = canvas->FrontImage().copy();
        partial.save(testsupport::BuildPath(QStringLiteral("redraw-partial-%1.png").arg(row)));
        EXPECT_EQ(canvas->drawArea->height(), int(canvas->Height() / canvas->Zoom()));
        const Difference d = Compare(partial, FullRedraw());
        EXPECT_EQ(d.count, 0) << "first at " << d.first.x() << ", " << d.first.y();
        // The next row starts from the normal window at 100 %.
        if (window->IsFullscreen())
            whiteboard();
        window->SetSize(900, 600);
        actualSize();
        Frames();
        ++row;
    }
}
