// Placing new tessels and pushing colliding ones down, on maps without stored places:
//  - BM_FlatList/N/kind: reading a plain outline of N tessels that all hang under one parent,
//    as opening a foreign OPML file does (no places stored, so each is placed and arranged):
//    kind 0 under one branch tessel, 1 under one top tessel, 2 as N top tessels, 3 in ten
//    branch lists of one top tessel (each list pushes the later branches down as it grows);
//  - BM_PushDown/N: the first of N leaves in a branch list gets a text of three lines, is
//    updated and arranged as finishing the editor does, and pushes every later leaf down;
//  - BM_AddOne/kind: adding one tessel to the 10,000-tessel generated document, as the add
//    command does: 0 at the end of a branch list, 1 after the first leaf of a branch, 2 around
//    a top tessel, 3 a new top tessel after the first one.
// Times are the main thread's CPU time; peak_MB is the process's peak (run one size per process
// for a true peak).
#include "BenchMain.h"
#include "DestroyDocument.h"
#include "GeneratedDocument.h"
#include "app/App.h"
#include "canvas/qnMainCanvas.h"
#include "foundation/HwXML.h"
#include "model/qnNode.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>
#include <time.h>

namespace {

std::unique_ptr<qnMainCanvas> NewCanvas() {
    auto canvas = std::make_unique<qnMainCanvas>();
    canvas->resize(1600, 1000);
    canvas->InitCanvas();
    canvas->Init();
    canvas->Stop();
    return canvas;
}

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// A plain outline body of n leaves under one parent of the given kind.
QString FlatBody(int n, int kind) {
    QString leaves;
    for (int i = 0; i < n; ++i)
        leaves += QStringLiteral("<outline text='%1'/>").arg(generated::Words(i));
    if (kind == 2)
        return QStringLiteral("<body>") + leaves + QStringLiteral("</body>");
    if (kind == 3) {
        QString branches;
        for (int b = 0; b < 10; ++b) {
            branches += QStringLiteral("<outline text='branch %1'>").arg(b);
            for (int i = b * n / 10; i < (b + 1) * n / 10; ++i)
                branches += QStringLiteral("<outline text='%1'/>").arg(generated::Words(i));
            branches += QStringLiteral("</outline>");
        }
        return QStringLiteral("<body><outline text='top'>") + branches + QStringLiteral("</outline></body>");
    }
    if (kind == 1)
        return QStringLiteral("<body><outline text='top'>") + leaves + QStringLiteral("</outline></body>");
    return QStringLiteral("<body><outline text='top'><outline text='branch'>") + leaves +
           QStringLiteral("</outline></outline></body>");
}

void BM_FlatList(benchmark::State& state) {
    const framework::XmlNodePtr body =
        HwXML::HwNewXmlNode(FlatBody(int(state.range(0)), int(state.range(1))));
    for (auto _ : state) {
        auto canvas = NewCanvas();
        const double start = CpuMs();
        canvas->SetLoadingFile(true);
        for (int i = 0; i < body->ChildCount(); ++i)
            canvas->RootNode()->XmlAdd(body->Child(i), 2);
        canvas->SetLoadingFile(false);
        canvas->root->Update(0);
        state.counters["read_ms"] = CpuMs() - start;
        state.counters["peak_MB"] = PeakMegabytes();
        state.PauseTiming();
        bench::DestroyDocument(*canvas);
        canvas.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FlatList)
    ->ArgsProduct({{1000, 3000, 10000}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_PushDown(benchmark::State& state) {
    const framework::XmlNodePtr body = HwXML::HwNewXmlNode(FlatBody(int(state.range(0)), 0));
    for (auto _ : state) {
        state.PauseTiming();
        auto canvas = NewCanvas();
        canvas->SetLoadingFile(true);
        canvas->RootNode()->XmlAdd(body->Child(0), 2);
        canvas->SetLoadingFile(false);
        canvas->root->Update(0);
        const qnNodePtr first = canvas->RootNode()->Children()[0]->Children()[0]->Children()[0];
        state.ResumeTiming();
        const double start = CpuMs();
        first->text = QStringLiteral("three\rlines\rof text");
        first->Update(0);
        first->Arrange(false, false);
        canvas->root->Update(0);
        state.counters["push_ms"] = CpuMs() - start;
        state.PauseTiming();
        bench::DestroyDocument(*canvas);
        canvas.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PushDown)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AddOne(benchmark::State& state) {
    auto canvas = NewCanvas();
    generated::ReadBody(*canvas, HwXML::HwNewXmlNode(generated::GeneratedBody(10000 / generated::kPerTop)));
    const qnNodePtr top = canvas->RootNode()->Children()[0];
    const qnNodePtr branch = top->Children()[0];
    const qnNodePtr leaf = branch->Children()[0];
    const int kind = int(state.range(0));
    double total = 0;
    int added = 0;
    for (auto _ : state) {
        const double start = CpuMs();
        const qnNodePtr t = qnNode::New();
        t->text = generated::Words(added);
        switch (kind) {
        case 0:
            branch->NodeAdd(t, nullptr);
            break;
        case 1:
            branch->NodeAdd(t, leaf);
            break;
        case 2:
            top->NodeAdd(t, nullptr);
            break;
        default:
            canvas->RootNode()->NodeAdd(t, top);
            break;
        }
        // The frame's update that follows the command.
        canvas->root->Update(0);
        total += CpuMs() - start;
        ++added;
    }
    state.counters["add_ms"] = total / added;
    bench::DestroyDocument(*canvas);
}
BENCHMARK(BM_AddOne)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(20);

void Start(int) {
    App::Instance().SetPrefValue(QStringLiteral("System_IsUseShadow"), true);
}

const bench::ProgramSetup kSetup(Start);

} // namespace
