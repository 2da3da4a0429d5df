// Paste as a user pastes: Edit > ペースト (the menu item that Ctrl+V chooses) in a shown
// document window, timed with the frames that follow until the window has drawn what the paste
// left owed, drawn by the canvas's own frame timer from the event loop as the program draws them.
// Times are the main thread's CPU time from the choice until the picture is whole; the undo and
// redo are chosen from the Edit menu in the same way.
//
// The first cases paste into a document opened from a file as File > Open opens it, with
// nothing selected and no target point (the layout places the new tessels) or into a tessel.
// Into a document of 50 tessels under each of 20 top tessels:
//  - BM_PasteText/N/into: an indented outline text of N lines, a tenth of them top-level items,
//    each with three branches of two leaves;
//  - BM_PasteTessels/N/into: N tessels copied from another generated map (N / 50 top tessels
//    with their subtrees) and pasted;
// into a document of one top tessel of 50 tessels, the shapes that make many siblings at once:
//  - BM_PasteLines/N/into: a plain list of N lines, as copied from a text editor;
//  - BM_PasteIndented/N/into: one line and N lines indented under it;
//  - BM_PasteLoneTessels/N/into: N tessels without children copied from another map;
// onto the stage with nothing selected (into 0), or into the first branch of the first top
// tessel, selected (into 1); for each the paste, its undo and its redo (paste_ms, undo_ms,
// redo_ms), run at N and a larger N: the time per pasted tessel should stay the same.
//  - BM_PasteLinesIntoChildren/N/children:C: a plain list of N lines into a top tessel of C
//    children stored without places, selected;
//  - BM_PasteMegabytesOfLines/MB: plain lines of MB megabytes onto the stage of a document of one
//    top tessel (about 36,000 lines to the megabyte), then twice as many onto the stage of
//    another: the times of both pastes, their undo, redo and a save of the document afterwards,
//    the ratio of the larger to the smaller (2 where the cost follows the number of lines), and
//    the resident memory each new top tessel adds.
//
// The shapes of large pastes, each in a window of its own, each to run alone with
// --benchmark_filter (the larger ones take minutes where the cost grows faster than the text);
// "onto an empty stage" is the new map of File > New (as the program starts), where a paste
// goes to the root's control at the centre of the stage:
//  - BM_PastePlainLinesOntoEmptyStage/MB:M: plain lines of M megabytes (1, 2, 4, 8) onto an
//    empty map;
//  - BM_PasteTopsWithOneChildOntoEmptyStage/tessels:N: tab-indented text of N / 2 top-level
//    items with one child each (16,000, 32,000, 64,000 tessels) onto an empty map;
//  - BM_PasteOutlineAgainOntoStage/entries:8000: an outline of 8,000 entries of depth up to 2
//    ("entry N" and 0 to 20 letters, of a fixed seed) onto an empty map (first_ms), the map
//    saved; then, with the selection the paste left taken away as a click on the empty stage
//    does, the outline again onto the stage of that window (same_window_ms); then the saved map
//    opened as File > Open opens it and the outline again onto its stage (cpu_ms and the
//    others);
//  - BM_PasteLinesOntoLargeMap/lines:N/map:100000: N plain lines (1,000, 8,000) onto the stage of
//    a map of 100,000 tessels, ten top outlines of ten children to a tessel, opened from a file
//    as File > Open opens it;
// each with cpu_ms (the paste until its picture is whole), paste_ms (the paste's own step),
// frames (those after it), settled_ms (on the clock), process_cpu_ms (all threads), resident_mb
// (once whole), grown_mb (what the paste added) and map_tessels (the map's tessels after it).
// After the runs one line for each pair of shapes that ran gives the ratio of their cpu_ms
// against what it should stay within (8 MB within 10 times 1 MB, 64,000 within 5 times 16,000
// tessels, the second paste of the outline within 3 times the first, 8,000 lines onto the map
// within 10 times 1,000). To run one shape alone, end the filter at its argument:
// --benchmark_filter='OntoEmptyStage/MB:8/'.
//
//   bench_paste [--tessels=N] [--time-limit=S] [--write-texts=DIR] [Google Benchmark options]
//     --tessels=N      the documents of the first cases hold N / 50 top tessels of 50 tessels
//                      each: the paste should cost the same in a larger map;
//     --time-limit=S   a paste that spends more than S seconds of the main thread's CPU (300
//                      unless told; 0: none) is cut short: the program prints "over S s" with
//                      its resident memory and the ratio lines it can give, and ends with exit
//                      code 3;
//     --write-texts=DIR  writes the large shapes' texts (plain-1mb.txt ... plain-8mb.txt,
//                      tops-16000.txt ..., outline-8000.txt, lines-1000.txt, lines-8000.txt), an
//                      empty map (empty.quor), the map that holds the outline once pasted
//                      (outline-8000.quor) and the map of 100,000 tessels (map-100000.opml)
//                      into DIR, to paste them with bench/settled-whole-process, and ends.
#include "BenchMain.h"
#include "DocumentWindow.h"
#include "GeneratedDocument.h"
#include "GeneratedOutline.h"
#include "PasteShapes.h"
#include "SettledFrames.h"
#include "TimeLimit.h"
#include "canvas/qnFileTypes.h"
#include "canvas/qnMainCanvas.h"
#include "foundation/HwXML.h"
#include "foundation/files/HwFileType.h"
#include "foundation/files/HwFileTypes.h"
#include "framework/FolderItem.h"
#include "model/qnNode.h"
#include "resources/qnClipboard.h"
#include "services/alerts/HwSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

int documentTops = 20;
double timeLimitSeconds = 300;

// A folder for the documents the runs open, kept while they run.
const QTemporaryDir& Documents() {
    static const QTemporaryDir folder;
    return folder;
}

// A shown document window holding the tessels of body, written to a document file of the
// program's own format and read as File > Open reads it, nothing selected.
std::unique_ptr<bench::DocumentWindow> OpenDocument(const QString& body) {
    static int made = 0;
    const QString path = Documents().filePath(QStringLiteral("map-%1.quor").arg(++made));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write((QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opml version=\"2.0\">\n"
                                   "<head version=\"0.568\"/>\n") +
                    body + QStringLiteral("\n</opml>\n"))
                       .toUtf8()) < 0) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        std::exit(1);
    }
    file.close();
    return std::make_unique<bench::DocumentWindow>(path);
}

// A document window of tops generated top tessels.
std::unique_ptr<bench::DocumentWindow> NewDocument(int tops) {
    return OpenDocument(generated::GeneratedBody(tops));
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

// A menu item chosen within the time limit.
bench::Chosen ChooseWithin(bench::DocumentWindow& window, const QString& item, const std::string& what,
                           std::function<std::string()> more = {}) {
    const bench::TimeLimit limit(timeLimitSeconds, what, std::move(more));
    return window.Choose(item);
}

// Paste into target (none: onto the stage), undo and redo, each timed; the document as it was
// afterwards.
void TimePasteInto(benchmark::State& state, bench::DocumentWindow& window, const qnNodePtr& target,
                   int pasted) {
    qnMainCanvas& canvas = window.Canvas();
    canvas.DoSelect(QStringLiteral("RemoveAll"));
    if (target)
        canvas.DoSelect(QStringLiteral("Add"), target);
    canvas.DoSelect(QStringLiteral("Update"));
    const std::string what = "paste of " + std::to_string(pasted) + " tessels";
    const bench::Settled paste = ChooseWithin(window, QStringLiteral("EditPaste"), what).settled;
    state.counters["paste_ms"] = paste.untilWholeMs;
    state.counters["frames"] = paste.frames;
    state.counters["us_per_tessel"] = paste.untilWholeMs * 1e3 / pasted;
    state.counters["undo_ms"] =
        ChooseWithin(window, QStringLiteral("Edit_Undo"), "undo").settled.untilWholeMs;
    state.counters["redo_ms"] =
        ChooseWithin(window, QStringLiteral("Edit_Redo"), "redo").settled.untilWholeMs;
    ChooseWithin(window, QStringLiteral("Edit_Undo"), "undo");
}

// The same into the first branch of the first top tessel (into 1), or onto the stage (into 0).
void TimePaste(benchmark::State& state, bench::DocumentWindow& window, int pasted) {
    qnMainCanvas& canvas = window.Canvas();
    TimePasteInto(state, window,
                  state.range(1) != 0 ? canvas.RootNode()->Children().front()->Children().front() : nullptr,
                  pasted);
}

void BM_PasteText(benchmark::State& state) {
    const int lines = int(state.range(0));
    auto window = NewDocument(documentTops);
    qnClipboard::SetData(QStringLiteral("Text"), OutlineText(lines));
    for (auto _ : state)
        TimePaste(state, *window, lines);
}
BENCHMARK(BM_PasteText)
    ->ArgsProduct({{1000, 2000}, {0, 1}})
    ->ArgNames({"", "into"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Puts every top tessel of a map read from body on the clipboard, as the Edit menu copies them.
void CopyTops(const QString& body) {
    auto source = generated::NewDocument(QString());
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
    auto window = NewDocument(documentTops);
    for (auto _ : state)
        TimePaste(state, *window, tops * generated::kPerTop);
}
BENCHMARK(BM_PasteTessels)
    ->ArgsProduct({{2500, 5000}, {0, 1}})
    ->ArgNames({"", "into"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Many siblings made at once: the paste's cost should follow their number, not its square.
void PasteSiblings(benchmark::State& state, const QString& type, const QString& content, int pasted) {
    auto window = NewDocument(1);
    qnClipboard::SetData(type, content);
    for (auto _ : state)
        TimePaste(state, *window, pasted);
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
    QString body = QStringLiteral("<body><outline text=\"p\" x=\"800\" y=\"500\">");
    for (int i = 0; i < children; ++i)
        body += QStringLiteral("<outline text=\"%1\"/>").arg(generated::Words(i));
    auto window = OpenDocument(body + QStringLiteral("</outline></body>"));
    qnClipboard::SetData(QStringLiteral("Text"), generated::Lines(lines, QString()));
    for (auto _ : state)
        TimePasteInto(state, *window, window->Canvas().RootNode()->Children().front(), lines);
}
BENCHMARK(BM_PasteLinesIntoChildren)
    ->ArgsProduct({{1000, 8000}, {1000}})
    ->ArgNames({"", "children"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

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
    auto window = NewDocument(1);
    qnClipboard::SetData(QStringLiteral("Text"), lines);
    const std::string what = "paste of " + std::to_string(count) + " lines";
    const bench::Chosen paste = ChooseWithin(*window, QStringLiteral("EditPaste"), what);
    timed.pasteMs = paste.settled.untilWholeMs;
    timed.residentKbPerTessel = double(paste.residentGrowKb) / count;
    timed.undoMs = ChooseWithin(*window, QStringLiteral("Edit_Undo"), "undo").settled.untilWholeMs;
    timed.redoMs = ChooseWithin(*window, QStringLiteral("Edit_Redo"), "redo").settled.untilWholeMs;
    const QTemporaryDir dir;
    const double mark = bench::CpuMs();
    window->Canvas().FileSave(
        framework::FolderItem::FromNativePath(dir.filePath(QStringLiteral("lines.quor"))));
    timed.saveMs = bench::CpuMs() - mark;
    return timed;
}

void BM_PasteMegabytesOfLines(benchmark::State& state) {
    const QString lines = generated::LinesOfBytes(state.range(0) * 1024 * 1024);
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

// The large shapes' figures (cpu_ms) by name, for the ratio lines.
std::map<std::string, double> shapeMs;

struct ShapePair {
    const char* what;
    const char* larger;
    const char* smaller;
    double within;
};
const ShapePair kShapePairs[] = {
    {"plain lines onto an empty stage, 8 MB / 1 MB", "plain lines 8 MB", "plain lines 1 MB", 10},
    {"tops with one child, 64,000 / 16,000 tessels", "tops 64000", "tops 16000", 5},
    {"the outline of 8,000 entries pasted again / first", "outline 8000 again", "outline 8000", 3},
    {"lines onto a map of 100,000 tessels, 8,000 / 1,000", "map lines 8000", "map lines 1000", 10},
};

// One line for each pair of shapes that ran, a shape cut short (cut, if any) giving a ratio of
// more than its time limit over the other.
std::string RatioLines(const std::string& cut = {}) {
    std::string lines;
    for (const ShapePair& pair : kShapePairs) {
        const auto smaller = shapeMs.find(pair.smaller);
        if (smaller == shapeMs.end())
            continue;
        const auto larger = shapeMs.find(pair.larger);
        char line[256];
        if (larger != shapeMs.end())
            std::snprintf(line, sizeof line, "ratio of %s: %.1f (%.0f / %.0f ms; within %.0f: %s)\n",
                          pair.what, larger->second / smaller->second, larger->second, smaller->second,
                          pair.within, larger->second / smaller->second <= pair.within ? "yes" : "no");
        else if (cut == pair.larger)
            std::snprintf(
                line, sizeof line, "ratio of %s: more than %.0f (over %.0f s / %.0f ms; within %.0f: %s)\n",
                pair.what, timeLimitSeconds * 1e3 / smaller->second, timeLimitSeconds, smaller->second,
                pair.within, timeLimitSeconds * 1e3 / smaller->second > pair.within ? "no" : "not known");
        else
            continue;
        lines += line;
    }
    return lines;
}

// The large shape's paste in window, kept under name, and its counters.
bench::Chosen PasteShape(benchmark::State& state, bench::DocumentWindow& window, const std::string& name) {
    const bench::Chosen pasted =
        ChooseWithin(window, QStringLiteral("EditPaste"), name, [name] { return RatioLines(name); });
    shapeMs[name] = pasted.settled.untilWholeMs;
    state.counters["cpu_ms"] = pasted.settled.untilWholeMs;
    state.counters["paste_ms"] = pasted.settled.firstMs;
    state.counters["frames"] = pasted.settled.frames;
    state.counters["settled_ms"] = pasted.settled.wallMs;
    state.counters["process_cpu_ms"] = pasted.processCpuMs;
    state.counters["resident_mb"] = double(pasted.residentKb) / 1024;
    state.counters["grown_mb"] = double(pasted.residentGrowKb) / 1024;
    std::vector<qnNodePtr> all;
    window.Canvas().RootNode()->GetAllNodes(all);
    state.counters["map_tessels"] = double(all.size());
    return pasted;
}

// The text of tessels lines, put on the clipboard and counted.
void PutText(benchmark::State& state, const QString& text) {
    qnClipboard::SetData(QStringLiteral("Text"), text);
    state.counters["lines"] = double(text.count(QLatin1Char('\n')) + 1);
}

void BM_PastePlainLinesOntoEmptyStage(benchmark::State& state) {
    PutText(state, generated::LinesOfBytes(state.range(0) << 20));
    for (auto _ : state) {
        bench::DocumentWindow window;
        PasteShape(state, window, "plain lines " + std::to_string(state.range(0)) + " MB");
    }
}
BENCHMARK(BM_PastePlainLinesOntoEmptyStage)
    ->ArgName("MB")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_PasteTopsWithOneChildOntoEmptyStage(benchmark::State& state) {
    PutText(state, generated::TopsWithOneChild(int(state.range(0))));
    for (auto _ : state) {
        bench::DocumentWindow window;
        PasteShape(state, window, "tops " + std::to_string(state.range(0)));
    }
}
BENCHMARK(BM_PasteTopsWithOneChildOntoEmptyStage)
    ->ArgName("tessels")
    ->Arg(16000)
    ->Arg(32000)
    ->Arg(64000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

constexpr unsigned kOutlineSeed = 52;

void BM_PasteOutlineAgainOntoStage(benchmark::State& state) {
    PutText(state, generated::SeededOutline(int(state.range(0)), kOutlineSeed));
    const std::string name = "outline " + std::to_string(state.range(0));
    const QString saved = Documents().filePath(QStringLiteral("outline.quor"));
    for (auto _ : state) {
        double first = 0;
        double sameWindow = 0;
        {
            bench::DocumentWindow window;
            first = PasteShape(state, window, name).settled.untilWholeMs;
            window.Canvas().FileSave(framework::FolderItem::FromNativePath(saved));
            // The paste leaves its tessels selected: a click on the empty stage takes them away.
            window.Canvas().DoSelect(QStringLiteral("RemoveAll"));
            window.Canvas().DoSelect(QStringLiteral("Update"));
            bench::SettleFrames(window.Canvas(), [] {});
            sameWindow = PasteShape(state, window, name + " again in its window").settled.untilWholeMs;
        }
        bench::DocumentWindow opened(saved);
        PasteShape(state, opened, name + " again");
        state.counters["first_ms"] = first;
        state.counters["same_window_ms"] = sameWindow;
    }
}
BENCHMARK(BM_PasteOutlineAgainOntoStage)
    ->ArgName("entries")
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The map of tessels tessels in ten top outlines, ten children to a tessel, written once.
QString LargeMapFile(const QDir& into, long tessels) {
    const QString path = into.filePath(QStringLiteral("map-%1.opml").arg(tessels));
    if (QFile::exists(path))
        return path;
    QString error;
    if (!generated::WriteOutline(tessels, path, generated::OutlineShape{}, error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
        std::exit(1);
    }
    return path;
}

void BM_PasteLinesOntoLargeMap(benchmark::State& state) {
    const QString map = LargeMapFile(QDir(Documents().path()), long(state.range(1)));
    PutText(state, generated::Lines(int(state.range(0)), QString()));
    for (auto _ : state) {
        bench::DocumentWindow window(map);
        PasteShape(state, window, "map lines " + std::to_string(state.range(0)));
    }
}
BENCHMARK(BM_PasteLinesOntoLargeMap)
    ->ArgsProduct({{1000, 8000}, {100000}})
    ->ArgNames({"lines", "map"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The large shapes as files, to paste them into the program itself.
void WriteTexts(const QString& folder) {
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "%s: cannot be made\n", qPrintable(folder));
        std::exit(1);
    }
    const auto write = [&](const QString& name, const QString& text) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write((text + QLatin1Char('\n')).toUtf8()) < 0) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(file.fileName()), qPrintable(file.errorString()));
            std::exit(1);
        }
        std::printf("%s\n", qPrintable(file.fileName()));
    };
    for (int mb : {1, 2, 4, 8})
        write(QStringLiteral("plain-%1mb.txt").arg(mb), generated::LinesOfBytes(qint64(mb) << 20));
    for (int tessels : {16000, 32000, 64000})
        write(QStringLiteral("tops-%1.txt").arg(tessels), generated::TopsWithOneChild(tessels));
    write(QStringLiteral("outline-8000.txt"), generated::SeededOutline(8000, kOutlineSeed));
    for (int lines : {1000, 8000})
        write(QStringLiteral("lines-%1.txt").arg(lines), generated::Lines(lines, QString()));
    {
        bench::DocumentWindow empty;
        empty.Canvas().FileSave(
            framework::FolderItem::FromNativePath(dir.absoluteFilePath(QStringLiteral("empty.quor"))));
        std::printf("%s\n", qPrintable(dir.filePath(QStringLiteral("empty.quor"))));
    }
    {
        // The map that holds the outline once pasted, to paste it again onto its stage.
        qnClipboard::SetData(QStringLiteral("Text"), generated::SeededOutline(8000, kOutlineSeed));
        bench::DocumentWindow window;
        window.Choose(QStringLiteral("EditPaste"));
        const QString path = dir.absoluteFilePath(QStringLiteral("outline-8000.quor"));
        window.Canvas().FileSave(framework::FolderItem::FromNativePath(path));
        std::printf("%s\n", qPrintable(path));
    }
    std::printf("%s\n", qPrintable(LargeMapFile(dir, 100000)));
}

// The value of --name=VALUE among the program's arguments, or nothing.
QString OptionValue(const QString& name) {
    const QString prefix = QStringLiteral("--") + name + QLatin1Char('=');
    for (const QString& argument : QCoreApplication::arguments())
        if (argument.startsWith(prefix))
            return argument.mid(prefix.size());
    return {};
}

void Start(int tessels) {
    if (tessels > 0)
        documentTops = std::max(1, tessels / generated::kPerTop);
    // The program logs only in debug mode; it reads documents of the types it registers.
    HwSystem::isIgnoreLog = true;
    HwFileTypes::Initialize();
    HwFileType::Init();
    qnFileTypes::Register();
    if (const QString limit = OptionValue(QStringLiteral("time-limit")); !limit.isEmpty())
        timeLimitSeconds = limit.toDouble();
    if (const QString folder = OptionValue(QStringLiteral("write-texts")); !folder.isEmpty()) {
        WriteTexts(folder);
        std::exit(0);
    }
}

void Finish() {
    std::printf("%s", RatioLines().c_str());
}

const bench::ProgramSetup kSetup(Start, Finish);

} // namespace
