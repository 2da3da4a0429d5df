// Paste through the Edit menu, as a user pastes, with no target point (the layout places the new
// tessels), into a document of 50 tessels under each of 20 top tessels:
//  - BM_PasteText/N/into: an indented outline text of N lines, a tenth of them top-level items,
//    each with three branches of two leaves;
//  - BM_PasteTessels/N/into: N tessels copied from another generated map (N / 50 top tessels
//    with their subtrees) and pasted;
//  - BM_PasteLines/N/into: a plain list of N lines, as copied from a text editor;
//  - BM_PasteIndented/N/into: one line and N lines indented under it;
//  - BM_PasteLoneTessels/N/into: N tessels without children copied from another map;
// the last three, the shapes that make many siblings at once, into a document of one top tessel
// of 50 tessels;
// onto the stage with nothing selected (into 0), or into the first branch of the first top
// tessel, selected (into 1);
//  - BM_PasteLinesIntoChildren/N/children:C: a plain list of N lines into a top tessel of C
//    children stored without places, selected;
//  - BM_PasteMegabytesOfLines/MB: plain lines of MB megabytes onto the stage (about 42,000 lines
//    to the megabyte), then twice as many onto the stage of another document: the times of both
//    pastes, their undo, redo and a save of the document afterwards, the ratio of the larger to
//    the smaller (2 where the cost follows the number of lines), and the resident memory each
//    new top tessel adds.
// For each the time of the paste, its undo and its redo. Run at N and
// a larger N: the time per pasted tessel should stay the same. Times are the main thread's CPU
// time.
//   bench_paste [--tessels=N] [Google Benchmark options]   (a document of N / 50 top tessels of
//                                                          50 tessels each: the paste should
//                                                          cost the same in a larger map)
#include "BenchMain.h"
#include "CpuTime.h"
#include "GeneratedDocument.h"
#include "canvas/qnMainCanvas.h"
#include "controlbox/qnControlBox.h"
#include "edit/qnMainCanvasOperator.h"
#include "foundation/HwXML.h"
#include "model/qnNode.h"
#include "resources/qnClipboard.h"

#include "DestroyDocument.h"
#include "ProgramEnvironment.h"
#include "framework/FolderItem.h"

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>

namespace {

int documentTops = 20;

// A document of tops generated top tessels (none: an empty map).
std::unique_ptr<qnMainCanvas> NewDocument(int tops) {
    return generated::NewDocument(tops > 0 ? generated::GeneratedBody(tops) : QString());
}

// Lines of a tab-indented outline: each top-level item has three branches of two leaves.
QString OutlineText(int lines) {
    QStringList text;
    for (int i = 0; i < lines; ++i) {
        const int step = i % 10;
        const int depth = step == 0 ? 0 : (step % 3 == 1 ? 1 : 2);
        text << QString(depth, QLatin1Char('\t')) + generated::Words(i);
    }
    return text.join(QLatin1Char('\n'));
}

// Paste into target (none: onto the stage), undo and redo, each timed; the document as it was
// afterwards.
void TimePasteInto(benchmark::State& state, qnMainCanvas& canvas, const qnNodePtr& target, int pasted) {
    canvas.DoSelect(QStringLiteral("RemoveAll"));
    if (target)
        canvas.DoSelect(QStringLiteral("Add"), target);
    canvas.DoSelect(QStringLiteral("Update"));
    const double start = bench::CpuMs();
    canvas.DoMenu(QStringLiteral("Edit_Paste"), {});
    const double paste = bench::CpuMs() - start;
    state.counters["paste_ms"] = paste;
    state.counters["us_per_tessel"] = paste * 1e3 / pasted;
    double mark = bench::CpuMs();
    canvas.Operator()->Undo();
    state.counters["undo_ms"] = bench::CpuMs() - mark;
    mark = bench::CpuMs();
    canvas.Operator()->Redo();
    state.counters["redo_ms"] = bench::CpuMs() - mark;
    canvas.Operator()->Undo();
}

// The same into the first branch of the first top tessel (into 1), or onto the stage (into 0).
void TimePaste(benchmark::State& state, qnMainCanvas& canvas, int pasted) {
    TimePasteInto(state, canvas,
                  state.range(1) != 0 ? canvas.RootNode()->Children().front()->Children().front() : nullptr,
                  pasted);
}

void BM_PasteText(benchmark::State& state) {
    const int lines = int(state.range(0));
    auto canvas = NewDocument(documentTops);
    qnClipboard::SetData(QStringLiteral("Text"), OutlineText(lines));
    for (auto _ : state)
        TimePaste(state, *canvas, lines);
    canvas->Destroy();
}
BENCHMARK(BM_PasteText)
    ->ArgsProduct({{1000, 2000}, {0, 1}})
    ->ArgNames({"", "into"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Puts every top tessel of a map read from body on the clipboard, as the Edit menu copies them.
void CopyTops(const QString& body) {
    auto source = NewDocument(0);
    generated::ReadBody(*source, HwXML::HwNewXmlNode(body));
    for (const auto& top : source->RootNode()->Children())
        source->DoSelect(QStringLiteral("Add"), top);
    source->DoSelect(QStringLiteral("Update"));
    source->DoMenu(QStringLiteral("Edit_Copy"), 0);
    source->Destroy();
}

void BM_PasteTessels(benchmark::State& state) {
    const int tops = int(state.range(0)) / generated::kPerTop;
    CopyTops(generated::GeneratedBody(tops));
    auto canvas = NewDocument(documentTops);
    for (auto _ : state)
        TimePaste(state, *canvas, tops * generated::kPerTop);
    canvas->Destroy();
}
BENCHMARK(BM_PasteTessels)
    ->ArgsProduct({{2500, 5000}, {0, 1}})
    ->ArgNames({"", "into"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Many siblings made at once: the paste's cost should follow their number, not its square.
void PasteSiblings(benchmark::State& state, const QString& type, const QString& content, int pasted) {
    auto canvas = NewDocument(1);
    qnClipboard::SetData(type, content);
    for (auto _ : state)
        TimePaste(state, *canvas, pasted);
    canvas->Destroy();
}

void BM_PasteLines(benchmark::State& state) {
    const int lines = int(state.range(0));
    PasteSiblings(state, QStringLiteral("Text"), generated::Lines(lines, QString()), lines);
}

void BM_PasteIndented(benchmark::State& state) {
    const int lines = int(state.range(0));
    PasteSiblings(state, QStringLiteral("Text"),
                  QStringLiteral("List\n") + generated::Lines(lines, QStringLiteral("\t")), lines + 1);
}

void BM_PasteLoneTessels(benchmark::State& state) {
    const int tessels = int(state.range(0));
    CopyTops(generated::LoneTesselsBody(tessels));
    PasteSiblings(state, qnClipboard::GetType(), qnClipboard::GetData().StringValue(), tessels);
}

BENCHMARK(BM_PasteLines)
    ->ArgsProduct({{1000, 8000}, {0, 1}})
    ->ArgNames({"", "into"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_PasteIndented)
    ->ArgsProduct({{1000, 8000}, {0, 1}})
    ->ArgNames({"", "into"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_PasteLoneTessels)
    ->ArgsProduct({{1000, 8000}, {0, 1}})
    ->ArgNames({"", "into"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A plain list of N lines pasted into a top tessel of C children stored without places, as a
// script or a converter writes them (laid out in a column on either side of it when read): the
// lines go after the children, which the paste sets apart with them.
void BM_PasteLinesIntoChildren(benchmark::State& state) {
    const int lines = int(state.range(0));
    const int children = int(state.range(1));
    auto canvas = NewDocument(0);
    QString body = QStringLiteral("<body><outline text=\"p\" x=\"800\" y=\"500\">");
    for (int i = 0; i < children; ++i)
        body += QStringLiteral("<outline text=\"%1\"/>").arg(generated::Words(i));
    generated::ReadBody(*canvas, HwXML::HwNewXmlNode(body + QStringLiteral("</outline></body>")));
    qnClipboard::SetData(QStringLiteral("Text"), generated::Lines(lines, QString()));
    for (auto _ : state)
        TimePasteInto(state, *canvas, canvas->RootNode()->Children().front(), lines);
    canvas->Destroy();
}
BENCHMARK(BM_PasteLinesIntoChildren)
    ->ArgsProduct({{1000, 8000}, {1000}})
    ->ArgNames({"", "children"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Plain lines of one to six words, as many as fill bytes of UTF-8.
QString LinesOfBytes(qint64 bytes) {
    QStringList text;
    for (qint64 size = 0; size < bytes; size += text.back().toUtf8().size() + 1)
        text << generated::Words(int(text.size()));
    return text.join(QLatin1Char('\n'));
}

struct StagePaste {
    double pasteMs = 0;
    double undoMs = 0;
    double redoMs = 0;
    double saveMs = 0;
    double residentKbPerTessel = 0;
};

// Lines pasted onto the stage of a document of one top tessel, the paste undone and redone,
// the document saved.
StagePaste PasteOntoStage(const QString& lines, int count) {
    StagePaste timed;
    auto canvas = NewDocument(1);
    qnClipboard::SetData(QStringLiteral("Text"), lines);
    canvas->DoSelect(QStringLiteral("RemoveAll"));
    canvas->DoSelect(QStringLiteral("Update"));
    // What the documents before left free goes back, so that the growth is this paste's own.
    malloc_trim(0);
    const long before = bench::StatusKB("VmRSS:");
    double mark = bench::CpuMs();
    canvas->DoMenu(QStringLiteral("Edit_Paste"), {});
    timed.pasteMs = bench::CpuMs() - mark;
    timed.residentKbPerTessel = double(bench::StatusKB("VmRSS:") - before) / count;
    mark = bench::CpuMs();
    canvas->Operator()->Undo();
    timed.undoMs = bench::CpuMs() - mark;
    mark = bench::CpuMs();
    canvas->Operator()->Redo();
    timed.redoMs = bench::CpuMs() - mark;
    const QTemporaryDir dir;
    mark = bench::CpuMs();
    canvas->FileSave(framework::FolderItem::FromNativePath(dir.filePath(QStringLiteral("lines.quor"))));
    timed.saveMs = bench::CpuMs() - mark;
    bench::DestroyDocument(*canvas);
    return timed;
}

void BM_PasteMegabytesOfLines(benchmark::State& state) {
    const QString lines = LinesOfBytes(state.range(0) * 1024 * 1024);
    const int count = int(lines.count(QLatin1Char('\n'))) + 1;
    for (auto _ : state) {
        const StagePaste once = PasteOntoStage(lines, count);
        const StagePaste twice = PasteOntoStage(lines + QLatin1Char('\n') + lines, 2 * count);
        state.counters["lines"] = count;
        state.counters["paste_ms"] = once.pasteMs;
        state.counters["paste2_ms"] = twice.pasteMs;
        state.counters["paste_ratio"] = twice.pasteMs / once.pasteMs;
        state.counters["undo_ms"] = once.undoMs;
        state.counters["undo_ratio"] = twice.undoMs / once.undoMs;
        state.counters["redo_ms"] = once.redoMs;
        state.counters["redo_ratio"] = twice.redoMs / once.redoMs;
        state.counters["save_ms"] = once.saveMs;
        state.counters["save_ratio"] = twice.saveMs / once.saveMs;
        state.counters["kb_per_tessel"] = once.residentKbPerTessel;
        state.counters["kb_per_tessel2"] = twice.residentKbPerTessel;
    }
}
BENCHMARK(BM_PasteMegabytesOfLines)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

void Start(int tessels) {
    if (tessels > 0)
        documentTops = std::max(1, tessels / generated::kPerTop);
}

const bench::ProgramSetup kSetup(Start);

} // namespace
