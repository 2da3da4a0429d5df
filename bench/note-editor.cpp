// The floating editor opened on a tessel's long note, as a double click on its note opens it:
// from the Input command until the editor is shown, its note laid out and painted and the
// events it caused handled; then the end of the edit, which reads the note back into the
// tessel. The notes:
//  - one line of 16 MiB and of 64 MiB, a run of letters without a space in it;
//  - one line of 16 MiB and of 64 MiB of short words, Japanese and English;
//  - 100,000 short lines.
// The tessel stands alone in a 1600 x 1000 view.
//
//   bench_note-editor [Google Benchmark options]
#include "BenchMain.h"
#include "DestroyDocument.h"
#include "GeneratedDocument.h"

#include "app/App.h"
#include "canvas/qnMainCanvas.h"
#include "dialogs/qnEditWindow.h"
#include "edit/qnMainCanvasOperator.h"
#include "foundation/HwXML.h"
#include "model/qnNode.h"
#include "services/editfield/HwEditField.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kViewWidth = 1600;
constexpr int kViewHeight = 1000;
constexpr qsizetype kMiB = 1024 * 1024;

QString RunOfLetters(qsizetype length) {
    QString text(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i)
        text[i] = QLatin1Char(char('a' + i % 26));
    return text;
}

QString LineOfWords(qsizetype length) {
    QString text;
    text.reserve(length + 16);
    for (int i = 0; text.size() < length; ++i)
        text += generated::kWords[i % generated::kWords.size()] + QLatin1Char(' ');
    text.truncate(length);
    return text;
}

QString ShortLines(int lines) {
    QString text;
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("line %1 of a long note\r").arg(i);
    text.chop(1);
    return text;
}

struct Document {
    std::unique_ptr<qnMainCanvas> canvas = std::make_unique<qnMainCanvas>();
    explicit Document(const QString& note) {
        canvas->resize(kViewWidth, kViewHeight);
        canvas->InitCanvas();
        canvas->Init();
        canvas->Stop();
        canvas->show();
        generated::ReadBody(*canvas, HwXML::HwNewXmlNode(generated::LoneTesselsBody(1)));
        Tessel()->note = note;
        Tessel()->Update(0);
        canvas->root->Update(0);
        const HwRect& map = canvas->RootNode()->_boundsG;
        canvas->wholeArea =
            HwRect::New(map.left - 200, map.top - 200, map.left + kViewWidth, map.top + kViewHeight);
        canvas->drawArea = HwRect::New(map.left - 200, map.top - 200, map.left - 200 + kViewWidth,
                                       map.top - 200 + kViewHeight);
        canvas->Redraw(true, nullptr);
    }
    ~Document() { bench::DestroyDocument(*canvas); }
    qnNodePtr Tessel() const { return canvas->RootNode()->Children().front(); }
};

// Handles the events that are waiting, and those they post, until a timer of no delay fires.
void HandleEvents() {
    for (int round = 0; round < 3; ++round) {
        bool fired = false;
        QTimer::singleShot(0, [&] { fired = true; });
        while (!fired)
            QApplication::processEvents(QEventLoop::AllEvents);
    }
}

double Milliseconds(QElapsedTimer& timer) {
    const double ms = timer.nsecsElapsed() / 1e6;
    timer.restart();
    return ms;
}

void TimeNoteEdit(benchmark::State& state, const QString& note) {
    Document document(note);
    for (auto _ : state) {
        document.canvas->DoSelect(QStringLiteral("RemoveAll"));
        document.canvas->DoSelect(QStringLiteral("Add"), document.Tessel());
        document.canvas->DoSelect(QStringLiteral("Update"));
        HandleEvents();
        QElapsedTimer timer;
        timer.start();
        document.canvas->Operator()->Operate(QStringLiteral("Input"), QStringLiteral("Note"));
        qnEditWindow& editor = *App::Instance().EditWin;
        editor.ef(1)->viewport()->repaint();
        HandleEvents();
        state.counters["open_ms"] = Milliseconds(timer);
        editor.Finish();
        HandleEvents();
        state.counters["finish_ms"] = Milliseconds(timer);
        if (document.Tessel()->note != note)
            state.SkipWithError("the note came back changed");
        document.canvas->Operator()->Undo();
    }
}

void BM_OneLine16MiB(benchmark::State& state) {
    TimeNoteEdit(state, RunOfLetters(16 * kMiB));
}
BENCHMARK(BM_OneLine16MiB)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_OneLine64MiB(benchmark::State& state) {
    TimeNoteEdit(state, RunOfLetters(64 * kMiB));
}
BENCHMARK(BM_OneLine64MiB)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OneLineOfWords16MiB(benchmark::State& state) {
    TimeNoteEdit(state, LineOfWords(16 * kMiB));
}
BENCHMARK(BM_OneLineOfWords16MiB)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_OneLineOfWords64MiB(benchmark::State& state) {
    TimeNoteEdit(state, LineOfWords(64 * kMiB));
}
BENCHMARK(BM_OneLineOfWords64MiB)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ShortLines100000(benchmark::State& state) {
    TimeNoteEdit(state, ShortLines(100000));
}
BENCHMARK(BM_ShortLines100000)->Unit(benchmark::kMillisecond)->Iterations(2);

void Finish() {
    App::Instance().DoEditWin(QStringLiteral("Close"));
}

const bench::ProgramSetup kSetup(nullptr, Finish);

} // namespace
