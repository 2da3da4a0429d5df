// The control box on a shown map canvas of 1,000 tessels: a frame in which nothing changed, a
// frame after the selection moved to another tessel, and one step of the resize drag.
#include "app/App.h"
#include "canvas/qnMainCanvas.h"
#include "controlbox/qnControlBox.h"
#include "model/qnNode.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int kTessels = 1000;

struct Map {
    std::unique_ptr<qnMainCanvas> canvas = std::make_unique<qnMainCanvas>();
    std::vector<qnNodePtr> tessels;

    Map() {
        canvas->resize(1000, 700);
        canvas->show();
        // Frames are driven by the benchmark, not by the timer.
        canvas->Stop();
        canvas->wholeArea = HwRect::New(0, 0, 4000, 3000);
        for (int i = 0; i < kTessels; ++i) {
            auto t = qnNode::New();
            t->text = QStringLiteral("テッセル %1").arg(i);
            // Twenty to a row makes 50 rows: tessel 21 stands at (290, 96) and the last, 999, at
            // (3710, 2784), still inside wholeArea.
            t->x = 100 + (i % 20) * 190;
            t->y = 40 + (i / 20) * 56;
            canvas->RootNode()->NodeAdd(t, nullptr);
            tessels.push_back(t);
        }
        // The first selection and its frame are done here, so that the loops below do not time
        // them.
        Select(tessels[0]);
        canvas->PerformAction();
    }
    // The old selection goes first, so that t replaces it instead of joining it.
    void Select(const qnNodePtr& t) {
        canvas->DoSelect(QStringLiteral("RemoveAll"));
        canvas->DoSelect(QStringLiteral("Add"), t);
        canvas->DoSelect(QStringLiteral("Update"));
    }
};

void BM_IdleFrameWithASelection(benchmark::State& state) {
    Map map;
    for (auto _ : state)
        map.canvas->PerformAction();
}
BENCHMARK(BM_IdleFrameWithASelection)->Unit(benchmark::kMicrosecond);

// Calls the control box's Update directly, not through PerformAction.
void BM_IdleControlBoxUpdate(benchmark::State& state) {
    Map map;
    for (auto _ : state)
        map.canvas->ControlBox()->Update(0);
}
BENCHMARK(BM_IdleControlBoxUpdate)->Unit(benchmark::kMicrosecond);

void BM_SelectionMovedFrame(benchmark::State& state) {
    Map map;
    int step = 0;
    for (auto _ : state) {
        // Step 1 picks tessel 21, step 2 tessel 0, and so on; Map starts with tessel 0 selected,
        // so the first iteration already moves the selection.
        map.Select(map.tessels[std::size_t(++step % 2 ? 21 : 0)]);
        map.canvas->PerformAction();
    }
}
BENCHMARK(BM_SelectionMovedFrame)->Unit(benchmark::kMicrosecond);

void BM_ResizeDragStep(benchmark::State& state) {
    Map map;
    const qnControlBoxPtr box = map.canvas->ControlBox();
    // The drag starts at the box's bottom right corner, pressed once outside the timed loop.
    map.canvas->eventMouseX = box->boxRect->right;
    map.canvas->eventMouseY = box->boxRect->bottom;
    box->_DragResizeBox(QStringLiteral("MouseDown"));
    int step = 0;
    for (auto _ : state) {
        // Seven right, then seven back: eventMouseX is at its start again after every second step,
        // however many iterations run.
        map.canvas->eventMouseX += (++step % 2) ? 7 : -7;
        box->_DragResizeBox(QStringLiteral("MouseDrag"));
    }
}
BENCHMARK(BM_ResizeDragStep)->Unit(benchmark::kMicrosecond);

} // namespace
