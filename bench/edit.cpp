// The edit commands on a document of 10,010 tessels: ten top tessels, each with 1,000 tessels
// below it (40 branches of 24 leaves), styled as a saved file has them. For each command the
// time of Operate, Undo and Redo, of the frame drawn after each (a 1600 x 1000 view), and of
// the two together:
//  - Add of one child tessel;
//  - Delete of a top tessel with its 1,000 descendants;
//  - Move of 100 selected tessels;
//  - ChangeProp on 1,000 selected tessels: the text size, which makes each larger and pushes
//    its neighbours clear, and the line colour, which changes no size.
// For comparison, each also gives one idle update of the scene root and one idle frame.
//
//   bench_edit [--tessels=N] [Google Benchmark options]   (N / 1,001 top tessels of 1,001
//                                                         tessels each, at most 116 of them)
#include "BenchMain.h"
#include "DestroyDocument.h"
#include "app/App.h"
#include "canvas/qnMainCanvas.h"
#include "edit/qnMainCanvasOperator.h"
#include "foundation/HwXML.h"
#include "model/qnNode.h"

#include "MapSize.h"

#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace {

int tops = 10;
constexpr int kBranches = 40;
constexpr int kLeaves = 24;
constexpr int kViewWidth = 1600;
constexpr int kViewHeight = 1000;

QString Outline(const QString& text, int x, int y, const char* box, int textSize, int level) {
    return QStringLiteral("<outline text='%1' note='' x='%2' y='%3' boxStyle='%4' lineSize='0' lineColor='' "
                          "textFont='IPAGothic' textSize='%5' textColor='' boxWd='0' boxHt='0' "
                          "numberType='' lastLevel='%6'")
        .arg(text)
        .arg(x)
        .arg(y)
        .arg(QString::fromLatin1(box))
        .arg(textSize)
        .arg(level);
}

QString DocumentBody() {
    // Ten top tessels in two rows of five; more in two rows across the whole width a document
    // may hold (+-30000).
    const bool spread = tops > 10;
    const int columns = spread ? (tops + 1) / 2 : 5;
    const int left = spread ? -29000 : 400;
    const int columnWidth = spread ? 1000 : 1400;
    const int firstRow = spread ? -17000 : 12000;
    QString xml = QStringLiteral("<body>");
    for (int t = 0; t < tops; ++t) {
        xml += Outline(QStringLiteral("計画 %1").arg(t), left + (t % columns) * columnWidth,
                       firstRow + (t / columns) * 24000, "Resources/Shapes/Rounded.box", 18, 1) +
               QStringLiteral(">");
        for (int b = 0; b < kBranches; ++b) {
            xml +=
                Outline(QStringLiteral("review %1").arg(b), 200, (b - kBranches / 2) * 560, "line", 14, 2) +
                QStringLiteral(">");
            for (int l = 0; l < kLeaves; ++l)
                xml += Outline(QStringLiteral("資料 %1").arg(l), 160, (l - kLeaves / 2) * 22, "line", 12, 3) +
                       QStringLiteral("/>");
            xml += QStringLiteral("</outline>");
        }
        xml += QStringLiteral("</outline>");
    }
    return xml + QStringLiteral("</body>");
}

// The canvas with the document read and its first frame drawn, the view at the map's top left.
struct Document {
    std::unique_ptr<qnMainCanvas> canvas = std::make_unique<qnMainCanvas>();
    Document() {
        canvas->resize(kViewWidth, kViewHeight);
        canvas->InitCanvas();
        canvas->Init();
        canvas->Stop();
        const framework::XmlNodePtr body = HwXML::HwNewXmlNode(DocumentBody());
        canvas->SetLoadingFile(true);
        for (auto e = body->FirstChild(); e; e = e->NextSibling())
            canvas->RootNode()->XmlAdd(e, 0);
        canvas->SetLoadingFile(false);
        canvas->root->Update(0);
        const HwRect& map = canvas->RootNode()->_boundsG;
        canvas->wholeArea = HwRect::New(map.left, map.top, std::max(map.right, map.left + kViewWidth),
                                        std::max(map.bottom, map.top + kViewHeight));
        canvas->drawArea = HwRect::New(map.left, map.top, map.left + kViewWidth, map.top + kViewHeight);
        canvas->Redraw(true, nullptr);
    }
    ~Document() { bench::DestroyDocument(*canvas); }

    qnNodePtr Top(int t) const { return canvas->RootNode()->Children()[std::size_t(t)]; }
    void Select(const std::vector<qnNodePtr>& tessels) {
        canvas->DoSelect(QStringLiteral("RemoveAll"));
        for (const auto& t : tessels)
            canvas->DoSelect(QStringLiteral("Add"), t);
        canvas->DoSelect(QStringLiteral("Update"));
    }
};

double Milliseconds(QElapsedTimer& timer) {
    const double ms = timer.nsecsElapsed() / 1e6;
    timer.restart();
    return ms;
}

// Operate, Undo and Redo of one command, each followed by a frame, timed apart.
void TimeCommand(benchmark::State& state, Document& document, const std::function<void()>& operate) {
    qnMainCanvas& canvas = *document.canvas;
    const std::function<void()> steps[] = {operate, [&] { canvas.Operator()->Undo(); },
                                           [&] { canvas.Operator()->Redo(); }};
    const char* names[] = {"operate", "undo", "redo"};
    QElapsedTimer timer;
    timer.start();
    // For comparison: what the scene costs when nothing changed.
    canvas.root->Update(0);
    state.counters["idle_update_ms"] = Milliseconds(timer);
    canvas.Redraw(false, nullptr);
    state.counters["idle_frame_ms"] = Milliseconds(timer);
    for (int i = 0; i < 3; ++i) {
        timer.restart();
        steps[i]();
        const double step = Milliseconds(timer);
        canvas.Redraw(false, nullptr);
        const double frame = Milliseconds(timer);
        state.counters[std::string(names[i]) + "_ms"] = step;
        state.counters[std::string(names[i]) + "_frame_ms"] = frame;
        state.counters[std::string(names[i]) + "_with_frame_ms"] = step + frame;
    }
    // The document as it was, for the next iteration.
    canvas.Operator()->Undo();
    canvas.Redraw(false, nullptr);
}

void BM_Add(benchmark::State& state) {
    Document document;
    const qnNodePtr branch = document.Top(0)->Children()[kBranches / 2];
    for (auto _ : state) {
        document.Select({branch});
        TimeCommand(state, document, [&] { document.canvas->Operator()->Operate(QStringLiteral("Add"), 2); });
    }
}
BENCHMARK(BM_Add)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DeleteTopTessel(benchmark::State& state) {
    Document document;
    for (auto _ : state) {
        document.Select({document.Top(0)});
        TimeCommand(state, document, [&] { document.canvas->Operator()->Operate(QStringLiteral("Delete")); });
    }
}
BENCHMARK(BM_DeleteTopTessel)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Move100(benchmark::State& state) {
    Document document;
    std::vector<qnNodePtr> leaves;
    for (int b = 0; b < 10; ++b)
        for (int l = 0; l < 10; ++l)
            leaves.push_back(document.Top(0)->Children()[std::size_t(b)]->Children()[std::size_t(l)]);
    for (auto _ : state) {
        document.Select(leaves);
        TimeCommand(state, document,
                    [&] { document.canvas->Operator()->Operate(QStringLiteral("Move"), 10.0, 0.0); });
    }
}
BENCHMARK(BM_Move100)->Unit(benchmark::kMillisecond)->Iterations(3);

// One property set on the 1,000 tessels of a top tessel's tree.
void TimeChangeProp(benchmark::State& state, const QString& property, const framework::Variant& value) {
    Document document;
    std::vector<qnNodePtr> tessels;
    document.Top(0)->GetAllNodes(tessels);
    for (auto _ : state) {
        document.Select(tessels);
        TimeCommand(state, document, [&] {
            document.canvas->Operator()->Operate(QStringLiteral("ChangeProp"), property, value);
        });
    }
}

void BM_ChangeProp1000(benchmark::State& state) {
    TimeChangeProp(state, QStringLiteral("textSize"), 24);
}
BENCHMARK(BM_ChangeProp1000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A change that leaves every size as it was: nothing is pushed.
void BM_ChangeLineColor1000(benchmark::State& state) {
    TimeChangeProp(state, QStringLiteral("lineColor"), QStringLiteral("200,30,30"));
}
BENCHMARK(BM_ChangeLineColor1000)->Unit(benchmark::kMillisecond)->Iterations(3);

void Start(int tessels) {
    if (tessels > 0)
        tops = std::clamp(tessels / (1 + kBranches * (1 + kLeaves)), 1, 116);
}

const bench::ProgramSetup kSetup(Start);

} // namespace
