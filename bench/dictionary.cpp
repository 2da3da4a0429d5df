// Reading and writing the XML form of a dictionary, as a document's settings element or the
// preferences file holds it:
//  - BM_XmlLoad/N: N plain attributes read into an empty dictionary;
//  - BM_XmlLoadNested/N: N nested dictionaries of three entries each;
//  - BM_XmlSave/N: N plain entries written into a new element (also at 40,000 and 200,000, as a
//    damaged settings element may hold, and at 800,000);
//  - BM_XmlSaveNested/N: N nested dictionaries of three entries each written into a new element.
// Run at N and 2N: the time per entry should stay the same. Times are the main thread's CPU time.
#include "CpuTime.h"
#include "foundation/HwDictionary.h"
#include "foundation/HwXML.h"
#include "framework/XmlDocument.h"
#include "framework/XmlNode.h"

#include <benchmark/benchmark.h>

namespace {

framework::XmlNodePtr PlainElement(int n) {
    QString xml = QStringLiteral("<settings");
    for (int i = 0; i < n; ++i)
        xml += QStringLiteral(" key%1=\"value %1\"").arg(i);
    return HwXML::HwNewXmlNode(xml + QStringLiteral("/>"));
}

framework::XmlNodePtr NestedElement(int n) {
    QString attributes;
    QString children;
    for (int i = 0; i < n; ++i) {
        attributes += QStringLiteral(" _hwd%1=\"part%1\"").arg(i);
        children += QStringLiteral("<_hwd%1 a=\"1\" b=\"two\" c=\"%1\"/>").arg(i);
    }
    return HwXML::HwNewXmlNode(QStringLiteral("<settings") + attributes + QStringLiteral(">") + children +
                               QStringLiteral("</settings>"));
}

void Load(benchmark::State& state, const framework::XmlNodePtr& element) {
    for (auto _ : state) {
        auto dictionary = std::make_shared<HwDictionary>();
        const double start = bench::CpuMs();
        dictionary->XmlLoad(element);
        state.counters["load_ms"] = bench::CpuMs() - start;
        state.counters["us_per_entry"] = (bench::CpuMs() - start) * 1e3 / dictionary->Count();
    }
}

void BM_XmlLoad(benchmark::State& state) {
    Load(state, PlainElement(int(state.range(0))));
}
BENCHMARK(BM_XmlLoad)->Arg(25000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_XmlLoadNested(benchmark::State& state) {
    Load(state, NestedElement(int(state.range(0))));
}
BENCHMARK(BM_XmlLoadNested)->Arg(25000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

void Save(benchmark::State& state, const framework::XmlNodePtr& settings) {
    auto dictionary = std::make_shared<HwDictionary>();
    dictionary->XmlLoad(settings);
    for (auto _ : state) {
        const auto document = framework::XmlDocument::Create();
        const auto element = document->AppendChild(document->CreateElement(QStringLiteral("settings")));
        const double start = bench::CpuMs();
        dictionary->XmlSave(element);
        state.counters["save_ms"] = bench::CpuMs() - start;
    }
}

void BM_XmlSave(benchmark::State& state) {
    Save(state, PlainElement(int(state.range(0))));
}
BENCHMARK(BM_XmlSave)
    ->Arg(25000)
    ->Arg(40000)
    ->Arg(50000)
    ->Arg(200000)
    ->Arg(800000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_XmlSaveNested(benchmark::State& state) {
    Save(state, NestedElement(int(state.range(0))));
}
BENCHMARK(BM_XmlSaveNested)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
