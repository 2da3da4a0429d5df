// 全体を表示 after a paste of many lines into a tessel without children: a document of one top
// tessel, selected, N plain lines pasted into it through the Edit menu, as a user pastes them,
// and the frames that draw the paste at 100 %; then 全体を表示 and the frames that draw what it
// left owed. The frames are drawn by the canvas's own frame timer from the event loop, as the
// program draws them.
//   BM_ShowAllAfterPaste/N: paste_ms, the paste (CPU); paste_frames and paste_settled_ms, the
//   frames after it and the wall milliseconds until its picture is whole; show_all_ms, 全体を表示
//   with its own frame (CPU); frames, longest_frame_ms and frames_ms, the frames after it, the
//   longest of them and all of them (CPU); settled_ms, the wall milliseconds from 全体を表示
//   until its picture is whole.
#include "BenchMain.h"
#include "GeneratedDocument.h"
#include "SettledFrames.h"
#include "canvas/qnMainCanvas.h"
#include "model/qnNode.h"
#include "resources/qnClipboard.h"

#include <benchmark/benchmark.h>

namespace {

// One top tessel in the middle of the view, styled as the generated ones are.
QString OneTesselBody() {
    return QStringLiteral("<body><outline text='%1' note='' x='700' y='450' %2/></body>")
        .arg(generated::Words(0), generated::Style("Resources/Shapes/Rounded.box", 2, 18, 1));
}

void BM_ShowAllAfterPaste(benchmark::State& state) {
    const int lines = int(state.range(0));
    qnClipboard::SetData(QStringLiteral("Text"), generated::Lines(lines, QString()));
    for (auto _ : state) {
        state.PauseTiming();
        auto canvas = generated::NewDocument(OneTesselBody());
        canvas->DoSelect(QStringLiteral("Add"), canvas->RootNode()->Children().front());
        canvas->DoSelect(QStringLiteral("Update"));
        canvas->Redraw(true, nullptr);
        state.ResumeTiming();
        const bench::Settled paste =
            bench::SettleFrames(*canvas, [&] { canvas->DoMenu(QStringLiteral("Edit_Paste"), {}); });
        // The bounds of the tessels, as the frame tick of the focused canvas follows them.
        canvas->SetNodesRect(canvas->RootNode()->GetBounds(true)->Duplicate());
        const bench::Settled all =
            bench::SettleFrames(*canvas, [&] { canvas->DoZoom(QStringLiteral("Set"), -1.0); });
        state.counters["paste_ms"] = paste.firstMs;
        state.counters["paste_frames"] = paste.frames;
        state.counters["paste_settled_ms"] = paste.wallMs;
        state.counters["show_all_ms"] = all.firstMs;
        state.counters["frames"] = all.frames;
        state.counters["longest_frame_ms"] = all.longestMs;
        state.counters["frames_ms"] = all.allMs - all.firstMs;
        state.counters["settled_ms"] = all.wallMs;
        state.PauseTiming();
        canvas->Destroy();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowAllAfterPaste)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(1);

const bench::ProgramSetup kSetup([](int) {});

} // namespace
