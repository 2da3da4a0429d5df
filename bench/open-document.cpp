// Opens documents exactly as the Open command does and reports what it cost:
//
//   bench_open-document FILE... [--save-as OUT] [--no-overlaps] [--frames]
//   bench_open-document --generate N OUT [--tops T] [--children C] [--labels words|path|short]
//
// Each FILE is read into the canvas of a new, hidden document window (the same reader, the
// layout and the first frame drawn); one line per file gives the tessel count, the milliseconds
// of reading, of building and laying out the tessels and of the first frame, the whole open in
// milliseconds and in the main thread's CPU milliseconds, the milliseconds from its start until the
// frames after it have drawn what it left owed, and the resident memory with its growth
// per tessel and its peak, the pairs of tessels whose boxes overlap (counted after the open and
// outside its times; --no-overlaps leaves the count out, for timing the whole process) and the
// rectangle the map covers. --frames then times, in the main thread's CPU milliseconds, the frames
// that follow: the whole view drawn again, two steps of zoom in (to 200 % and 400 %) and back, and
// two steps of zoom out (to 75 % and 50 %) and back, each step one frame and the frames that draw
// the lines it left owed, drawn by the canvas's own timer, with the wall milliseconds until the
// picture is whole; then 全体を表示 and two zoom steps in and two out from the view it gives,
// which for a fan is over its crowded centre. With --save-as the last document is then saved
// through the canvas's own save. The close of the last document is timed. A file the program
// refuses ends the run with the program's message and a non-zero exit.
//
// --generate writes an outline of N tessels, a few words each and a note on every seventh, to
// measure with: T top outlines (10 unless told), C children to a tessel (10 unless told) until
// N are made, breadth first. --tops 1 --children N-1 is one tessel holding all the others. The
// labels are one to four words (words, unless told), or "Node " and the tessel's places in its
// outline ("Node 1.2.3" is the third child of the second child of the first top tessel: path),
// or three letters (short); the time of an open grows with their length. OUT
// ending in .quor is a document of the program's own format whose tessels carry no places, as a
// script or a converter writes one; any other name is a plain OPML outline.
#include "CpuTime.h"
#include "GeneratedOutline.h"
#include "ProgramEnvironment.h"
#include "SettledFrames.h"
#include "app/App.h"
#include "app/qnDocWindow.h"
#include "canvas/qnFileTypes.h"
#include "canvas/qnMainCanvas.h"
#include "foundation/files/HwFileType.h"
#include "foundation/files/HwFileTypes.h"
#include "framework/Exceptions.h"
#include "framework/FolderItem.h"
#include "model/qnNode.h"
#include "services/alerts/HwSystem.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString kCannotOpen = QStringLiteral("ファイルを開けません。\n\nサポートされていないデータ形式です。");

int Generate(long count, const QString& path, const generated::OutlineShape& shape) {
    QString error;
    if (!generated::WriteOutline(count, path, shape, error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
        return 1;
    }
    std::printf("%s: %ld tessels written\n", qPrintable(path), count);
    return 0;
}

int CountTessels(qnMainCanvas& canvas) {
    std::vector<qnNodePtr> all;
    canvas.RootNode()->GetAllNodes(all);
    return int(all.size());
}

// The pairs of shown tessels whose boxes in the scene overlap, as the push-down sees them: boxes
// ordered by their left edge, each compared with those that start before it ends.
long OverlappingPairs(qnMainCanvas& canvas) {
    std::vector<qnNodePtr> all;
    canvas.RootNode()->GetAllNodes(all);
    std::vector<HwRect> boxes;
    for (const qnNodePtr& t : all) {
        if (t->IsVisible())
            boxes.push_back(t->NodeBoxG());
    }
    std::sort(boxes.begin(), boxes.end(), [](const HwRect& a, const HwRect& b) { return a.left < b.left; });
    long pairs = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size() && boxes[j].left < boxes[i].right; ++j)
            pairs += boxes[i].Meets(boxes[j]) ? 1 : 0;
    }
    return pairs;
}

// The frames after the open: the view drawn again, each zoom step from 100 % and back, then
// 全体を表示 and the zoom steps from there.
void PrintFrames(qnMainCanvas& canvas) {
    const QString repaint = bench::SettleFrames(canvas, [&] {
                                canvas.Redraw(false, HwRect::New(0, 0, canvas.Width(), canvas.Height()));
                            }).Text();
    QStringList steps;
    for (const QString& way : {QStringLiteral("ZoomIn"), QStringLiteral("ZoomOut")}) {
        const QString back = way == u"ZoomIn" ? QStringLiteral("ZoomOut") : QStringLiteral("ZoomIn");
        QStringList there;
        for (int i = 0; i < 2; ++i)
            there << bench::SettleFrames(canvas, [&] { canvas.DoZoom(way); }).Text();
        QStringList again;
        for (int i = 0; i < 2; ++i)
            again << bench::SettleFrames(canvas, [&] { canvas.DoZoom(back); }).Text();
        steps << QStringLiteral("%1 %2 then back %3").arg(way, there.join(u'/'), again.join(u'/'));
    }
    // 全体を表示, with the tessels' bounds as the frame tick of a shown window follows them, and
    // the zoom steps over the view it gives, which for a fan is over its crowded centre.
    canvas.SetNodesRect(canvas.RootNode()->GetBounds(true)->Duplicate());
    QStringList overAll;
    overAll << QStringLiteral("全体を表示 %1").arg(bench::SettleFrames(canvas, [&] {
                                                       canvas.DoZoom(QStringLiteral("Set"), -1.0);
                                                   }).Text());
    for (const QString& way : {QStringLiteral("ZoomIn"), QStringLiteral("ZoomIn"), QStringLiteral("ZoomOut"),
                               QStringLiteral("ZoomOut")})
        overAll << QStringLiteral("%1 %2").arg(
            way, bench::SettleFrames(canvas, [&] { canvas.DoZoom(way); }).Text());
    std::printf("frames (CPU ms): view drawn again %s; %s; %s\n", qPrintable(repaint),
                qPrintable(steps.join(QStringLiteral("; "))), qPrintable(overAll.join(QStringLiteral(", "))));
}

} // namespace

int main(int argc, char** argv) {
    App::InstallMapParts();
    bench::PrepareProgramEnvironment(argv[0]);
    QApplication application(argc, argv);

    QStringList files;
    QString saveAs;
    bool countOverlaps = true;
    bool frames = false;
    long generate = 0;
    generated::OutlineShape shape;
    const QStringList arguments = QApplication::arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        const bool valued = i + 1 < arguments.size();
        if (arguments[i] == QStringLiteral("--generate") && valued) {
            generate = arguments[++i].toLong();
        } else if (arguments[i] == QStringLiteral("--tops") && valued) {
            shape.tops = arguments[++i].toLong();
        } else if (arguments[i] == QStringLiteral("--children") && valued) {
            shape.children = arguments[++i].toLong();
        } else if (arguments[i] == QStringLiteral("--labels") && valued) {
            const QString kind = arguments[++i];
            if (kind != u"words" && kind != u"path" && kind != u"short") {
                std::fprintf(stderr, "--labels takes words, path or short\n");
                return 2;
            }
            shape.labels = kind == u"path"    ? generated::OutlineLabels::path
                           : kind == u"short" ? generated::OutlineLabels::shortText
                                              : generated::OutlineLabels::words;
        } else if (arguments[i] == QStringLiteral("--save-as") && valued) {
            saveAs = arguments[++i];
        } else if (arguments[i] == QStringLiteral("--no-overlaps")) {
            countOverlaps = false;
        } else if (arguments[i] == QStringLiteral("--frames")) {
            frames = true;
        } else {
            files << arguments[i];
        }
    }
    if (generate > 0 && files.size() == 1)
        return Generate(generate, files.front(), shape);
    if (files.isEmpty() || generate > 0) {
        std::fprintf(stderr,
                     "usage: %s FILE... [--save-as OUT] [--no-overlaps] [--frames]\n"
                     "       %s --generate N OUT [--tops T] [--children C] [--labels words|path|short]\n",
                     argv[0], argv[0]);
        return 2;
    }

    // The program logs only in debug mode.
    HwSystem::isIgnoreLog = true;
    HwFileTypes::Initialize();
    HwFileType::Init();
    qnFileTypes::Register();
    App::Instance().PrefValue(QStringLiteral("userName"));

    std::shared_ptr<qnDocWindow> last;
    for (const QString& path : files) {
        const auto file = framework::FolderItem::FromNativePath(QFileInfo(path).absoluteFilePath());
        const long before = bench::StatusKB("VmRSS:");
        std::shared_ptr<qnDocWindow> window = qnDocWindow::New();
        qnMainCanvas* canvas = window->MainCanvas();
        bool read = false;
        QElapsedTimer wall;
        wall.start();
        const double cpuStart = bench::CpuMs();
        try {
            read = canvas->FileOpen(file, false);
        } catch (const framework::RuntimeException& e) {
            std::fprintf(stderr, "%s: %s %s\n", qPrintable(path), qPrintable(e.ClassName()),
                         qPrintable(e.Message()));
        }
        if (!read) {
            window->Close();
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(kCannotOpen));
            return 1;
        }
        const double openCpuMs = bench::CpuMs() - cpuStart;
        const qint64 openMs = wall.elapsed();
        // The frames that draw what the open's frames left owed.
        const bench::Settled settled = bench::SettleFrames(*canvas, [] {});
        const long after = bench::StatusKB("VmRSS:");
        const int tessels = CountTessels(*canvas);
        const qnMainCanvas::OpenPhases& phases = canvas->LastOpenPhases();
        const HwRectPtr extent = canvas->RootNode()->GetBounds(true);
        const QString overlaps =
            countOverlaps ? QString::number(OverlappingPairs(*canvas)) : QStringLiteral("uncounted");
        std::printf("%s: %d tessels, read %lld ms, build and layout %lld ms, first frame %lld ms, "
                    "open %lld ms (CPU %.0f ms), settled %.0f ms (+%d frames up to %.1f CPU ms), "
                    "resident %ld MB (+%.1f KB per tessel), peak %ld MB; %s overlapping pairs, map %s\n",
                    qPrintable(path), tessels, phases.readMs, phases.buildMs, phases.frameMs, openMs,
                    openCpuMs, double(openMs) + settled.wallMs, settled.frames, settled.longestMs,
                    after / 1024, tessels > 0 ? double(after - before) / tessels : 0.0,
                    bench::StatusKB("VmHWM:") / 1024, qPrintable(overlaps), qPrintable(extent->ToString()));
        if (frames)
            PrintFrames(*canvas);
        if (last)
            last->Close();
        last = window;
    }
    if (!saveAs.isEmpty()) {
        const auto out = framework::FolderItem::FromNativePath(QFileInfo(saveAs).absoluteFilePath());
        try {
            last->MainCanvas()->FileSave(out);
        } catch (const framework::RuntimeException& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(saveAs), qPrintable(e.Message()));
            return 1;
        }
        std::printf("%s: saved\n", qPrintable(saveAs));
    }
    // Closing the last document: the window goes and its tree is let go of after the close.
    QElapsedTimer closing;
    closing.start();
    last->Close();
    std::printf("close %lld ms\n", closing.elapsed());
    return 0;
}
