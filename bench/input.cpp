// The canvas's input on a document of 10,000 tessels (200 top tessels of 50, styled as a saved
// file has them), in a 1600 x 1000 view, driven by the control's own mouse and key events:
//  - dragging 1 and 100 selected tessels: the first step (the images are made), each further
//    step with its frame, and the drop (the Move command and its frame);
//  - a rubber band over 1,000 tessels: each step with its frame, and the release that selects;
//  - an arrow key that moves the selection, and Command+Down that nudges it;
//  - one character typed in the floating editor, and the end of the edit with its frame; and
//    the whole of selecting, typing, finishing and undoing.
//
//   bench_input [--tessels=N] [Google Benchmark options]   (N / 50 top tessels instead of 200)
#include "BenchMain.h"
#include "DestroyDocument.h"
#include "GeneratedDocument.h"
#include "MapSize.h"

#include "app/App.h"
#include "canvas/qnMainCanvas.h"
#include "dialogs/qnEditWindow.h"
#include "edit/qnMainCanvasOperator.h"
#include "foundation/HwXML.h"
#include "model/qnNode.h"
#include "services/editfield/HwEditField.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

int tops = 200; // 10,000 tessels
constexpr int kViewWidth = 1600;
constexpr int kViewHeight = 1000;

struct Document {
    std::unique_ptr<qnMainCanvas> canvas = std::make_unique<qnMainCanvas>();
    Document() {
        canvas->resize(kViewWidth, kViewHeight);
        canvas->InitCanvas();
        canvas->Init();
        canvas->Stop();
        generated::ReadBody(*canvas, HwXML::HwNewXmlNode(generated::GeneratedBody(tops)));
        canvas->root->Update(0);
        const HwRect& map = canvas->RootNode()->_boundsG;
        canvas->wholeArea = HwRect::New(map.left, map.top, std::max(map.right, map.left + kViewWidth),
                                        std::max(map.bottom, map.top + kViewHeight));
        View(map.left, map.top, kViewWidth);
    }
    ~Document() { bench::DestroyDocument(*canvas); }

    // The view at (left, top), width scene units wide (the zoom follows).
    void View(int left, int top, int width) {
        canvas->drawArea = HwRect::New(left, top, left + width, top + width * kViewHeight / kViewWidth);
        canvas->Redraw(true, nullptr);
    }
    qnNodePtr Top(int t) const { return canvas->RootNode()->Children()[std::size_t(t)]; }
    void Select(const std::vector<qnNodePtr>& tessels) {
        canvas->DoSelect(QStringLiteral("RemoveAll"));
        for (const auto& t : tessels)
            canvas->DoSelect(QStringLiteral("Add"), t);
        canvas->DoSelect(QStringLiteral("Update"));
        canvas->Redraw(false, nullptr);
    }
    QPoint On(const qnNodePtr& t) const {
        const auto box = t->GetNodeBounds(true);
        const auto p = canvas->GetScreenXY(box->xCenter(), box->yCenter());
        return QPoint(p[0], p[1]);
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, canvas->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
        QApplication::sendEvent(canvas.get(), &event);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(canvas.get(), &event);
    }
};

double Milliseconds(QElapsedTimer& timer) {
    const double ms = timer.nsecsElapsed() / 1e6;
    timer.restart();
    return ms;
}

// A drag of the selection from the first selected tessel, 20 steps of 10 units, then the drop.
void TimeDrag(benchmark::State& state, Document& document) {
    constexpr int kSteps = 20;
    const QPoint from = document.On(document.canvas->SelNodes().front());
    QElapsedTimer timer;
    timer.start();
    document.Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    state.counters["press_ms"] = Milliseconds(timer);
    document.Mouse(QEvent::MouseMove, from + QPoint(10, 0), Qt::LeftButton);
    state.counters["first_step_ms"] = Milliseconds(timer);
    for (int i = 2; i <= kSteps; ++i)
        document.Mouse(QEvent::MouseMove, from + QPoint(10 * i, 3 * i), Qt::LeftButton);
    state.counters["step_with_frame_ms"] = Milliseconds(timer) / (kSteps - 1);
    document.Mouse(QEvent::MouseButtonRelease, from + QPoint(10 * kSteps, 3 * kSteps), Qt::NoButton);
    document.canvas->Redraw(false, nullptr);
    state.counters["drop_with_frame_ms"] = Milliseconds(timer);
    if (!document.canvas->Operator()->isUndoable)
        state.SkipWithError("the drag moved nothing");
    document.canvas->Operator()->Undo();
    document.canvas->Redraw(false, nullptr);
}

void BM_DragOne(benchmark::State& state) {
    Document document;
    // A top tessel: its box takes the press everywhere (a leaf's line box only on its line).
    for (auto _ : state) {
        document.Select({document.Top(0)});
        TimeDrag(state, document);
    }
}
BENCHMARK(BM_DragOne)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DragHundred(benchmark::State& state) {
    Document document;
    std::vector<qnNodePtr> tessels;
    for (int t = 0; t < 2; ++t)
        document.Top(t)->GetAllNodes(tessels);
    for (auto _ : state) {
        document.Select(tessels);
        TimeDrag(state, document);
    }
}
BENCHMARK(BM_DragHundred)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RubberBandOverAThousand(benchmark::State& state) {
    Document document;
    // Two rows of ten top tessels, 1,000 tessels, in one zoomed-out view, from the first.
    const QPoint origin = generated::FirstTopPlace(tops) - QPoint(200, 600);
    document.View(origin.x(), origin.y(), 12000);
    const auto at = [&](int x, int y) {
        const auto p = document.canvas->GetScreenXY(origin.x() + x, origin.y() + y);
        return QPoint(p[0], p[1]);
    };
    for (auto _ : state) {
        document.Select({});
        constexpr int kSteps = 20;
        QElapsedTimer timer;
        timer.start();
        document.Mouse(QEvent::MouseButtonPress, at(10, 10), Qt::LeftButton);
        for (int i = 1; i <= kSteps; ++i)
            document.Mouse(QEvent::MouseMove, at(10 + 11500 * i / kSteps, 10 + 2350 * i / kSteps),
                           Qt::LeftButton);
        state.counters["step_with_frame_ms"] = Milliseconds(timer) / kSteps;
        document.Mouse(QEvent::MouseButtonRelease, at(11510, 2360), Qt::NoButton);
        state.counters["release_with_frame_ms"] = Milliseconds(timer);
        state.counters["selected"] = double(document.canvas->SelNodes().size());
    }
}
BENCHMARK(BM_RubberBandOverAThousand)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ArrowKeys(benchmark::State& state) {
    Document document;
    const qnNodePtr leaf = document.Top(0)->Children()[3]->Children()[2];
    for (auto _ : state) {
        document.Select({leaf});
        QElapsedTimer timer;
        timer.start();
        document.Key(Qt::Key_Down);
        state.counters["select_next_with_frame_ms"] = Milliseconds(timer);
        document.Key(Qt::Key_Down, Qt::ControlModifier);
        document.canvas->Redraw(false, nullptr);
        state.counters["nudge_with_frame_ms"] = Milliseconds(timer);
        document.canvas->Operator()->Undo();
    }
}
BENCHMARK(BM_ArrowKeys)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TypeAndFinishAnEdit(benchmark::State& state) {
    Document document;
    const qnNodePtr leaf = document.Top(0)->Children()[3]->Children()[2];
    for (auto _ : state) {
        QElapsedTimer whole;
        whole.start();
        document.Select({leaf});
        document.canvas->Operator()->Operate(QStringLiteral("Input"), QStringLiteral("Tessel"));
        HwEditField* title = App::Instance().EditWin->ef(0);
        QElapsedTimer timer;
        timer.start();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, {}, QStringLiteral("a"));
        QApplication::sendEvent(title, &key);
        state.counters["type_one_ms"] = Milliseconds(timer);
        App::Instance().EditWin->Finish();
        document.canvas->Redraw(false, nullptr);
        state.counters["finish_with_frame_ms"] = Milliseconds(timer);
        document.canvas->Operator()->Undo();
        document.canvas->Redraw(false, nullptr);
        state.counters["select_type_finish_undo_ms"] = Milliseconds(whole);
    }
}
BENCHMARK(BM_TypeAndFinishAnEdit)->Unit(benchmark::kMillisecond)->Iterations(3);

void Start(int tessels) {
    if (tessels > 0)
        tops = std::max(1, tessels / generated::kPerTop);
}

void Finish() {
    App::Instance().DoEditWin(QStringLiteral("Close"));
}

const bench::ProgramSetup kSetup(Start, Finish);

} // namespace
