/*
 * Runs the registered benchmarks between two optional hooks, which a ProgramSetup constant stores
 * during static initialization, before main looks at them.
 */
#include "BenchMain.h"

#include "MapSize.h"
#include "ProgramEnvironment.h"
#include "app/App.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Null before any constructor runs, whatever the order of the sources, so no initialization here
// can wipe what a ProgramSetup stored.
void (*programStart)(int) = nullptr;
void (*programFinish)() = nullptr;

} // namespace

bench::ProgramSetup::ProgramSetup(void (*start)(int tessels), void (*finish)()) {
    programStart = start;
    programFinish = finish;
}

int main(int argc, char** argv) {
    App::InstallMapParts();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::PrepareProgramEnvironment(argv[0]);
    QApplication application(argc, argv);
    const int tessels = bench::TakeTesselsOption(argc, argv);
    if (programStart)
        programStart(tessels);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (programFinish)
        programFinish();
    return 0;
}
