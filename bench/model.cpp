// The tessel model on generated, styled documents in three levels (top tessels, branches,
// leaves), with texts of one to six words in Japanese and English and notes on some, styled as
// a saved file has them (the level default styles of the shipped System.ini):
//  - BM_Document/N: reading N tessels with their layout, the first frame in a 1600 x 1000
//    view and the one after it, an idle frame, the frame after editing one leaf and one top
//    tessel, the memory per tessel with the first frame drawn, and the peak memory of the
//    process (run one size per process for a true peak: --benchmark_filter=BM_Document/10000/);
//    times are the main thread's CPU time;
//  - an idle update of the whole tree, and writing it back as tessel XML and outline text;
//  - one frame kind at a time, for profiling: the idle tick, a top tessel's edit (its shared
//    renders found again, or painted anew as when typing), and adding a leaf with its tick.
//
//   bench_model [--tessels=N] [Google Benchmark options]   (every measure at N tessels instead
//                                                          of its default sizes)
#include "BenchMain.h"
#include "DestroyDocument.h"
#include "GeneratedDocument.h"
#include "MapSize.h"
#include "app/App.h"
#include "canvas/qnMainCanvas.h"
#include "foundation/HwXML.h"
#include "framework/XmlDocument.h"
#include "model/qnNode.h"
#include "sprites/HwRenderCache.h"

#include <QStringList>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>
#include <sys/resource.h>
#include <time.h>
#include <vector>

namespace {

using generated::GeneratedBody;
using generated::kPerTop;
using generated::ReadBody;
using generated::Words;

constexpr int kViewWidth = 1600;
constexpr int kViewHeight = 1000;

std::unique_ptr<qnMainCanvas> NewCanvas() {
    auto canvas = std::make_unique<qnMainCanvas>();
    canvas->resize(kViewWidth, kViewHeight);
    canvas->InitCanvas();
    canvas->Init();
    canvas->Stop();
    return canvas;
}

// Bytes the allocator has handed out and not yet taken back, mapped blocks included.
double AllocatedBytes() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The main thread's CPU time, so that the figures do not depend on what else the machine runs.
class CpuTimer {
public:
    void start() { restart(); }
    void restart() { _start = Now(); }
    double Elapsed() const { return (Now() - _start) / 1e6; }

private:
    static double Now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
    }
    double _start = 0;
};

double Milliseconds(CpuTimer& timer) {
    const double ms = timer.Elapsed();
    timer.restart();
    return ms;
}

// The scene rectangle of the map as the canvas's buffer holds it, and the view at its top left.
void ShowMap(qnMainCanvas& canvas) {
    const HwRect& map = canvas.RootNode()->_boundsG;
    canvas.wholeArea = HwRect::New(map.left, map.top, std::max(map.right, map.left + kViewWidth),
                                   std::max(map.bottom, map.top + kViewHeight));
    canvas.drawArea = HwRect::New(map.left, map.top, map.left + kViewWidth, map.top + kViewHeight);
}

// The first leaf and the first top tessel inside the view.
qnNodePtr FirstLeaf(qnMainCanvas& canvas) {
    return canvas.RootNode()->Children()[0]->Children()[0]->Children()[0];
}

void BM_Document(benchmark::State& state) {
    const int tops = int(state.range(0)) / kPerTop;
    const framework::XmlNodePtr body = HwXML::HwNewXmlNode(GeneratedBody(tops));
    const int tessels = tops * kPerTop;
    for (auto _ : state) {
        auto canvas = NewCanvas();
        const double before = AllocatedBytes();
        CpuTimer timer;
        timer.start();
        ReadBody(*canvas, body);
        state.counters["read_ms"] = Milliseconds(timer);
        ShowMap(*canvas);
        canvas->Redraw(true, nullptr);
        state.counters["first_frame_ms"] = Milliseconds(timer);
        state.counters["KB_per_tessel"] = (AllocatedBytes() - before) / tessels / 1024;
        // Of which pictures: the painted renders and the drawn pictures the sprites hold.
        state.counters["pictures_MB"] =
            double(HwRenderCache::HeldBytes() + HwRenderCache::DrawnBytes()) / (1 << 20);

        // The buffer's first pass leaves the tree's own queueing to the next frame.
        timer.restart();
        canvas->Redraw(false, nullptr);
        state.counters["second_frame_ms"] = Milliseconds(timer);
        // The median frame: a rare frame in which the system takes the thread is no idle frame.
        std::vector<double> idle(500);
        for (double& ms : idle) {
            timer.restart();
            canvas->Redraw(false, nullptr);
            ms = Milliseconds(timer);
        }
        std::nth_element(idle.begin(), idle.begin() + idle.size() / 2, idle.end());
        state.counters["idle_frame_ms"] = idle[idle.size() / 2];

        const qnNodePtr leaf = FirstLeaf(*canvas);
        const qnNodePtr top = canvas->RootNode()->Children()[0];
        constexpr int kEdits = 5;
        for (int i = 0; i < kEdits; ++i) {
            // As the edit commands do: set the text, update the tessel, and the frame shows it.
            timer.restart();
            leaf->text = Words(i + 1);
            leaf->Update(0);
            canvas->Redraw(false, nullptr);
            state.counters["leaf_edit_frame_ms"] += Milliseconds(timer) / kEdits;
        }
        for (int i = 0; i < kEdits; ++i) {
            timer.restart();
            top->text = Words(i + 2);
            top->Update(0);
            canvas->Redraw(false, nullptr);
            state.counters["top_edit_frame_ms"] += Milliseconds(timer) / kEdits;
        }
        state.counters["peak_MB"] = PeakMegabytes();
        state.PauseTiming();
        bench::DestroyDocument(*canvas);
        canvas.reset();
        state.ResumeTiming();
    }
}

// Narrower measures of one frame kind each, for profiling: N tessels read and drawn once, then
// frames of the kind repeated (wall time per frame).
struct DrawnDocument {
    std::unique_ptr<qnMainCanvas> canvas = NewCanvas();
    explicit DrawnDocument(int tessels) {
        ReadBody(*canvas, HwXML::HwNewXmlNode(GeneratedBody(tessels / kPerTop)));
        ShowMap(*canvas);
        canvas->Redraw(true, nullptr);
        canvas->Redraw(false, nullptr);
    }
    ~DrawnDocument() { bench::DestroyDocument(*canvas); }
};

void BM_IdleFrame(benchmark::State& state) {
    DrawnDocument document(int(state.range(0)));
    // A whole tick, as the frame timer delivers it.
    for (auto _ : state)
        document.canvas->PerformAction();
}

void BM_TopEditFrame(benchmark::State& state) {
    DrawnDocument document(int(state.range(0)));
    const qnNodePtr top = document.canvas->RootNode()->Children()[0];
    int i = 0;
    for (auto _ : state) {
        top->text = Words(2 + i++ % 5);
        top->Update(0);
        document.canvas->Redraw(false, nullptr);
    }
}

// As typing into a top tessel: each frame shows a width not seen for a while, so that its lines
// are painted anew rather than found among the shared renders.
void BM_TopTypingFrame(benchmark::State& state) {
    DrawnDocument document(int(state.range(0)));
    const qnNodePtr top = document.canvas->RootNode()->Children()[0];
    int i = 0;
    for (auto _ : state) {
        top->text = Words(1) + QString(i++ % 40, QLatin1Char('x'));
        top->Update(0);
        document.canvas->Redraw(false, nullptr);
    }
}

// Adding a leaf with a stored place, the frame tick that shows it and the next mouse move (which
// finds the new tessel's sprites among the canvas's listeners), then taking it away again (not
// timed).
void BM_AddTick(benchmark::State& state) {
    DrawnDocument document(int(state.range(0)));
    const qnNodePtr branch = document.canvas->RootNode()->Children()[0]->Children()[0];
    for (auto _ : state) {
        const qnNodePtr leaf = qnNode::New();
        leaf->text = Words(3);
        leaf->x = 220;
        leaf->y = 100;
        branch->NodeAdd(leaf, nullptr);
        branch->Update(0);
        document.canvas->PerformAction();
        document.canvas->_DoEvent(QStringLiteral("MouseMove"), 800, 500, 0);
        state.PauseTiming();
        branch->NodeRemove(leaf);
        document.canvas->PerformAction();
        state.ResumeTiming();
    }
}

// A mouse move over the map with nothing changed: the listener under the pointer is looked for.
void BM_MouseMove(benchmark::State& state) {
    DrawnDocument document(int(state.range(0)));
    int i = 0;
    for (auto _ : state)
        document.canvas->_DoEvent(QStringLiteral("MouseMove"), 100 + i++ % 1400, 500, 0);
}

// The size of the measures without a size of their own.
int unsizedTessels = 10000;

// A canvas holding the document, read once.
struct Document {
    std::unique_ptr<qnMainCanvas> canvas = NewCanvas();
    Document() { ReadBody(*canvas, HwXML::HwNewXmlNode(GeneratedBody(unsizedTessels / kPerTop))); }
};

void BM_IdleUpdate(benchmark::State& state) {
    Document document;
    for (auto _ : state)
        document.canvas->RootNode()->Update(0);
}

void BM_WriteXml(benchmark::State& state) {
    Document document;
    for (auto _ : state) {
        const framework::XmlDocumentPtr out = framework::XmlDocument::Create();
        const framework::XmlNodePtr body = out->AppendChild(out->CreateElement(QStringLiteral("body")));
        for (const auto& top : document.canvas->RootNode()->Children())
            top->XmlGet(body);
        benchmark::DoNotOptimize(out->ToString());
    }
}

void BM_WriteOutlineText(benchmark::State& state) {
    Document document;
    for (auto _ : state)
        benchmark::DoNotOptimize(document.canvas->RootNode()->ToString(nullptr, 0));
}

void Start(int tessels) {
    App::Instance().SetPrefValue(QStringLiteral("System_IsUseShadow"), true);
    if (tessels > 0)
        unsizedTessels = tessels;
    const auto add = [&](const char* name, void (*run)(benchmark::State&), std::vector<int> sizes,
                         benchmark::TimeUnit unit) {
        return bench::WithSizes(benchmark::RegisterBenchmark(name, run), bench::MapSizes(tessels, sizes))
            ->Unit(unit);
    };
    add("BM_Document", BM_Document, {1000, 10000, 100000}, benchmark::kMillisecond)->Iterations(1);
    add("BM_IdleFrame", BM_IdleFrame, {10000, 100000}, benchmark::kMicrosecond);
    add("BM_TopEditFrame", BM_TopEditFrame, {10000}, benchmark::kMillisecond);
    add("BM_TopTypingFrame", BM_TopTypingFrame, {10000}, benchmark::kMillisecond);
    add("BM_AddTick", BM_AddTick, {10000, 100000}, benchmark::kMillisecond);
    add("BM_MouseMove", BM_MouseMove, {10000, 100000}, benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_IdleUpdate", BM_IdleUpdate)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_WriteXml", BM_WriteXml)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_WriteOutlineText", BM_WriteOutlineText)->Unit(benchmark::kMillisecond);
}

const bench::ProgramSetup kSetup(Start);

} // namespace
