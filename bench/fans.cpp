// Fans, one tessel holding all the others, opened and shown as the program opens a file handed
// to it, until the window shows and until the frames of the canvas's own timer have drawn every
// line the open left owed; then 全体を表示 chosen from the Window menu, until its lines are drawn.
// Each fan is read from an outline of another program (OPML), which opens on its crowded centre,
// and from a document of the own format that was saved from it, which opens where it was saved.
//   BM_OpenFan/N/own: window_ms, the wall milliseconds from the start of the open until the
//   window shows; settled_ms, until its picture is whole; open_cpu_ms, the main thread's CPU
//   until then; read_ms, build_ms and first_frame_ms, the open's phases (reading the file,
//   building and laying out the tessels, the frame drawn before the window shows); frames, longest_frame_ms
//   and frames_ms, the frames after the window showed, the longest of them and all of them (CPU); idle_ms,
//   the wall milliseconds in which the main thread did not run meanwhile (frames waiting for their tick while
//   lines were owed, or for a core on a busy machine). BM_ShowAllFan/N/own: the fan opened and settled first,
//   untimed; show_all_ms, 全体を表示 with its own frame (CPU); frames, longest_frame_ms, frames_ms and
//   idle_ms as above; settled_ms, the wall milliseconds from the choice until the picture is whole.
// The frames are those of a shown window: run it on a display (xvfb-run) with
// QT_QPA_PLATFORM=xcb to draw as the program does there.
#include "BenchMain.h"
#include "DocumentWindow.h"
#include "GeneratedOutline.h"
#include "canvas/qnFileTypes.h"
#include "foundation/files/HwFileType.h"
#include "foundation/files/HwFileTypes.h"
#include "framework/FolderItem.h"
#include "services/alerts/HwSystem.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

std::unique_ptr<QTemporaryDir> folder;

// The fan of children children around one tessel, from OPML or as the own format saves it once
// read from there; each written once, when first asked for.
QString FanFile(long children, bool own) {
    const QString opml = folder->filePath(QStringLiteral("fan-%1.opml").arg(children));
    if (!QFileInfo::exists(opml)) {
        QString error;
        if (!generated::WriteOutline(children + 1, opml, {1, children, generated::OutlineLabels::words},
                                     error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(opml), qPrintable(error));
            std::exit(1);
        }
    }
    if (!own)
        return opml;
    const QString quor = folder->filePath(QStringLiteral("fan-%1.quor").arg(children));
    if (!QFileInfo::exists(quor)) {
        bench::DocumentWindow read(opml);
        read.Canvas().FileSave(framework::FolderItem::FromNativePath(quor));
    }
    return quor;
}

void Count(benchmark::State& state, const char* name, double value) {
    state.counters[name] = value;
}

void CountFrames(benchmark::State& state, const bench::Settled& frames) {
    Count(state, "frames", frames.frames);
    Count(state, "longest_frame_ms", frames.longestMs);
    Count(state, "frames_ms", frames.allMs - frames.firstMs);
    Count(state, "idle_ms", frames.IdleMs());
}

void BM_OpenFan(benchmark::State& state) {
    const QString path = FanFile(state.range(0), state.range(1) != 0);
    for (auto _ : state) {
        std::optional<bench::DocumentWindow> window(std::in_place, path);
        const bench::Opened& opened = window->Open();
        Count(state, "window_ms", opened.shownMs);
        Count(state, "settled_ms", opened.settledMs);
        Count(state, "open_cpu_ms", opened.cpuMs);
        const qnMainCanvas::OpenPhases& phases = window->Canvas().LastOpenPhases();
        Count(state, "read_ms", double(phases.readMs));
        Count(state, "build_ms", double(phases.buildMs));
        Count(state, "first_frame_ms", double(phases.frameMs));
        CountFrames(state, opened.frames);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void BM_ShowAllFan(benchmark::State& state) {
    const QString path = FanFile(state.range(0), state.range(1) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<bench::DocumentWindow> window(std::in_place, path);
        state.ResumeTiming();
        const bench::Chosen all = window->Choose(QStringLiteral("Window_Zoom"), 2);
        Count(state, "show_all_ms", all.settled.firstMs);
        Count(state, "settled_ms", all.settled.wallMs);
        CountFrames(state, all.settled);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void FanArguments(benchmark::internal::Benchmark* b) {
    for (long children : {10000, 50000})
        for (long own : {0, 1})
            b->Args({children, own});
    b->ArgNames({"children", "own"})->Unit(benchmark::kMillisecond)->Iterations(1);
}
BENCHMARK(BM_OpenFan)->Apply(FanArguments);
BENCHMARK(BM_ShowAllFan)->Apply(FanArguments);

void Start(int) {
    // The program logs only in debug mode; it reads documents of the types it registers.
    HwSystem::isIgnoreLog = true;
    HwFileTypes::Initialize();
    HwFileType::Init();
    qnFileTypes::Register();
    folder = std::make_unique<QTemporaryDir>();
}

void Finish() {
    folder.reset();
}

const bench::ProgramSetup kSetup(Start, Finish);

} // namespace
