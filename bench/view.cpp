// The map canvas's view on a generated, styled document in a document window of 1600 x 1000:
// the frame after one zoom step, after a scroll of one page (also zoomed out), an Eagle View
// frame that scrolls at the edge and one that only redraws. Each runs at 1,000 and 10,000
// tessels: a frame draws what is visible, so its cost should not grow with the tessels off screen.
//
//   bench_view [--tessels=N] [Google Benchmark options]   (N tessels instead of both sizes)
#include "BenchMain.h"
#include "GeneratedDocument.h"
#include "MapSize.h"
#include "app/App.h"
#include "app/qnDocWindow.h"
#include "foundation/HwXML.h"
#include "framework/ScrollBar.h"
#include "sprites/HwRenderCache.h"

#include <QCursor>
#include <QImage>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <vector>

namespace {

// A shown document window holding the document, with the view at the map's top left.
struct ViewDocument {
    std::shared_ptr<qnDocWindow> window = qnDocWindow::New();
    qnMainCanvas* canvas = window->MainCanvas();

    explicit ViewDocument(int tessels) {
        window->SetSize(1600, 1000);
        window->Show();
        canvas->setFocus();
        generated::ReadBody(*canvas,
                            HwXML::HwNewXmlNode(generated::GeneratedBody(tessels / generated::kPerTop)));
        canvas->SetStageArea(HwRect::New(0, 0, 1280, 1024));
        canvas->SetNodesRect(canvas->RootNode()->_boundsG.Duplicate());
        canvas->DoScroll(QStringLiteral("Update"));
        canvas->PerformAction();
    }
    framework::ScrollBar& Vertical() const { return *window->ScrollBar1(); }
    void PointAt(int x, int y) const { QCursor::setPos(canvas->mapToGlobal(QPoint(x, y))); }
    // The share of the canvas's pixels that show the map rather than the background colour: a
    // check that the frames measured draw what they should.
    double Shown() const {
        const QImage& front = canvas->FrontImage();
        const QRgb back = canvas->backColor.ToQColor().rgb();
        qint64 shown = 0;
        for (int y = 0; y < front.height(); ++y)
            for (int x = 0; x < front.width(); ++x)
                shown += front.pixel(x, y) != back;
        return double(shown) / (qint64(front.width()) * front.height());
    }
};

// Documents are read once per size and kept for the run.
ViewDocument& Document(int tessels) {
    static std::map<int, std::unique_ptr<ViewDocument>> documents;
    std::unique_ptr<ViewDocument>& document = documents[tessels];
    if (!document)
        document = std::make_unique<ViewDocument>(tessels);
    document->canvas->DoZoom(QStringLiteral("Set"), 1.0);
    document->canvas->SetAutoScroll(false);
    document->canvas->PerformAction();
    return *document;
}

void BM_ZoomStepFrame(benchmark::State& state) {
    ViewDocument& document = Document(int(state.range(0)));
    int step = 0;
    for (auto _ : state) {
        document.canvas->DoZoom((++step % 2) ? QStringLiteral("ZoomIn") : QStringLiteral("ZoomOut"));
        document.canvas->PerformAction();
    }
    state.counters["shown"] = document.Shown();
}

// Down one page and back, a frame each: the bar's change event moves the view and redraws.
void ScrollPages(benchmark::State& state, ViewDocument& document) {
    framework::ScrollBar& bar = document.Vertical();
    int step = 0;
    for (auto _ : state) {
        bar.SetValue(bar.Value() + ((++step % 2) ? bar.PageStep() : -bar.PageStep()));
        document.canvas->PerformAction();
    }
    state.counters["shown"] = document.Shown();
}

void BM_PageScrollFrame(benchmark::State& state) {
    ScrollPages(state, Document(int(state.range(0))));
}

// The size of the measures at one size only.
int largeTessels = 10000;

// The same scroll zoomed out (argument: the zoom in per cent): every frame copies the whole view
// onto the control at the zoom.
void BM_ZoomedOutPageScrollFrame(benchmark::State& state) {
    ViewDocument& document = Document(largeTessels);
    document.canvas->DoZoom(QStringLiteral("Set"), double(state.range(0)) / 100);
    document.canvas->PerformAction();
    ScrollPages(state, document);
}

// Down the whole map a page at a time and back up: with pictures kept within their budgets, the
// pictures of the pages left behind are dropped and made again on the way back. Arguments: the
// tessels and the budget of the drawn pictures and of the painted ones, in MB each.
void BM_ScrollThroughMapFrame(benchmark::State& state) {
    ViewDocument& document = Document(int(state.range(0)));
    const std::size_t budget = std::size_t(state.range(1)) << 20;
    HwRenderCache::SetBudget(budget);
    HwRenderCache::SetDrawnBudget(budget);
    framework::ScrollBar& bar = document.Vertical();
    bar.SetValue(bar.Minimum());
    document.canvas->PerformAction();
    int direction = 1;
    std::size_t mostHeld = 0;
    for (auto _ : state) {
        if ((direction > 0 && bar.Value() >= bar.Maximum()) ||
            (direction < 0 && bar.Value() <= bar.Minimum()))
            direction = -direction;
        bar.SetValue(bar.Value() + direction * bar.PageStep());
        document.canvas->PerformAction();
        mostHeld = std::max(mostHeld, HwRenderCache::DrawnBytes() + HwRenderCache::HeldBytes());
    }
    state.counters["pages"] = double(bar.Maximum() - bar.Minimum()) / bar.PageStep();
    state.counters["most_pictures_MB"] = double(mostHeld) / (1 << 20);
    HwRenderCache::SetBudget(std::size_t(64) << 20);
    HwRenderCache::SetDrawnBudget(std::size_t(64) << 20);
    // Back at the top, where the other benchmarks start.
    bar.SetValue(bar.Minimum());
    document.canvas->PerformAction();
}

// The pictures on screen all made afresh, as the first frame makes them: the renders are
// dropped and the whole view is painted again.
void BM_ViewPicturesMadeAfresh(benchmark::State& state) {
    ViewDocument& document = Document(int(state.range(0)));
    for (auto _ : state) {
        HwRenderCache::Clear();
        document.canvas->Redraw(false,
                                HwRect::New(0, 0, document.canvas->Width(), document.canvas->Height()));
    }
    state.counters["shown"] = document.Shown();
}

void BM_AutoScrollFrame(benchmark::State& state) {
    ViewDocument& document = Document(int(state.range(0)));
    document.canvas->SetAutoScroll(true);
    document.Vertical().SetValue(document.Vertical().PageStep());
    const int w = document.canvas->Width();
    const int h = document.canvas->Height();
    int step = 0;
    for (auto _ : state) {
        // The pointer near the bottom edge, then near the top: each tick scrolls 38 units.
        document.PointAt(w / 2, (++step % 2) ? h - 10 : 10);
        document.canvas->DoEagle(QStringLiteral("Update"));
    }
    state.counters["shown"] = document.Shown();
}

void BM_EagleViewIdleFrame(benchmark::State& state) {
    ViewDocument& document = Document(int(state.range(0)));
    document.canvas->SetAutoScroll(true);
    document.PointAt(document.canvas->Width() / 2, document.canvas->Height() / 2);
    for (auto _ : state)
        document.canvas->DoEagle(QStringLiteral("Update"));
}

void Start(int tessels) {
    App::Instance().SetPrefValue(QStringLiteral("System_IsUseShadow"), true);
    App::Instance().quitWithLastWindow = false;
    const std::vector<int> sizes = bench::MapSizes(tessels, {1000, 10000});
    if (tessels > 0)
        largeTessels = tessels;
    const auto add = [&](const char* name, void (*run)(benchmark::State&)) {
        bench::WithSizes(benchmark::RegisterBenchmark(name, run), sizes)->Unit(benchmark::kMillisecond);
    };
    add("BM_ZoomStepFrame", BM_ZoomStepFrame);
    add("BM_PageScrollFrame", BM_PageScrollFrame);
    benchmark::RegisterBenchmark("BM_ZoomedOutPageScrollFrame", BM_ZoomedOutPageScrollFrame)
        ->Arg(75)
        ->Arg(50)
        ->Unit(benchmark::kMillisecond);
    // The whole map scrolled through with 64 MB and with 8 MB picture budgets.
    benchmark::RegisterBenchmark("BM_ScrollThroughMapFrame", BM_ScrollThroughMapFrame)
        ->Args({largeTessels, 64})
        ->Args({largeTessels, 8})
        ->Unit(benchmark::kMillisecond);
    add("BM_ViewPicturesMadeAfresh", BM_ViewPicturesMadeAfresh);
    add("BM_AutoScrollFrame", BM_AutoScrollFrame);
    add("BM_EagleViewIdleFrame", BM_EagleViewIdleFrame);
}

const bench::ProgramSetup kSetup(Start);

} // namespace
