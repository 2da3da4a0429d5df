// The tessel model on a generated document body of 10,000 tessels in three levels: reading it
// into the tree (with its layout), an idle update of the whole tree, writing it back as tessel
// XML and as outline text. The memory per tessel is reported as a counter of the read.
#include "app/App.h"
#include "canvas/qnMainCanvas.h"
#include "foundation/HwXML.h"
#include "framework/XmlDocument.h"
#include "model/qnNode.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>

namespace {

constexpr int kTops = 200;
constexpr int kBranches = 7;
constexpr int kLeaves = 6; // 200 + 1,400 + 8,400 = 10,000 tessels

// A document body: top tessels on a grid, branches to their right, leaves beside the branches.
QString GeneratedBody() {
    QString xml = QStringLiteral("<body>");
    for (int t = 0; t < kTops; ++t) {
        xml += QStringLiteral("<outline text='Top %1' note='' x='%2' y='%3' lastLevel='1'>")
                   .arg(t)
                   .arg((t % 10) * 900)
                   .arg((t / 10) * 700);
        for (int b = 0; b < kBranches; ++b) {
            xml += QStringLiteral("<outline text='Branch %1.%2' x='160' y='%3' lastLevel='2'>")
                       .arg(t)
                       .arg(b)
                       .arg((b - kBranches / 2) * 90);
            for (int l = 0; l < kLeaves; ++l) {
                xml += QStringLiteral("<outline text='Leaf %1 of branch %2' note='a note\rtwo lines' x='170' "
                                      "y='%3' lastLevel='3'/>")
                           .arg(l)
                           .arg(b)
                           .arg((l - kLeaves / 2) * 14);
            }
            xml += QStringLiteral("</outline>");
        }
        xml += QStringLiteral("</outline>");
    }
    return xml + QStringLiteral("</body>");
}

std::unique_ptr<qnMainCanvas> NewCanvas() {
    auto canvas = std::make_unique<qnMainCanvas>();
    canvas->resize(1000, 700);
    canvas->InitCanvas();
    canvas->Init();
    canvas->Stop();
    return canvas;
}

void ReadBody(qnMainCanvas& canvas, const framework::XmlNodePtr& body) {
    canvas.isLoadingFile = true;
    for (int i = 0; i < body->ChildCount(); ++i)
        canvas.rootNode->XmlAdd(body->Child(i), 0);
    canvas.isLoadingFile = false;
    canvas.rootNode->Update(0);
}

// Bytes the allocator has handed out and not yet taken back.
double AllocatedBytes() {
    return double(mallinfo2().uordblks);
}

// A canvas holding the generated document, read once.
struct Document {
    std::unique_ptr<qnMainCanvas> canvas = NewCanvas();
    Document() { ReadBody(*canvas, HwXML::HwNewXmlNode(GeneratedBody())); }
};

void BM_ReadAndLayOut(benchmark::State& state) {
    const framework::XmlNodePtr body = HwXML::HwNewXmlNode(GeneratedBody());
    double perTessel = 0;
    for (auto _ : state) {
        auto canvas = NewCanvas();
        const double before = AllocatedBytes();
        ReadBody(*canvas, body);
        perTessel = (AllocatedBytes() - before) / (kTops * (1 + kBranches * (1 + kLeaves)));
        state.PauseTiming();
        canvas->Destroy();
        canvas.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_per_tessel"] = perTessel;
}
BENCHMARK(BM_ReadAndLayOut)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IdleUpdate(benchmark::State& state) {
    Document document;
    for (auto _ : state)
        document.canvas->rootNode->Update(0);
}
BENCHMARK(BM_IdleUpdate)->Unit(benchmark::kMillisecond);

void BM_WriteXml(benchmark::State& state) {
    Document document;
    for (auto _ : state) {
        const framework::XmlDocumentPtr out = framework::XmlDocument::Create();
        const framework::XmlNodePtr body = out->AppendChild(out->CreateElement(QStringLiteral("body")));
        for (const auto& top : document.canvas->rootNode->_ndChildren)
            top->XmlGet(body);
        benchmark::DoNotOptimize(out->ToString());
    }
}
BENCHMARK(BM_WriteXml)->Unit(benchmark::kMillisecond);

void BM_WriteOutlineText(benchmark::State& state) {
    Document document;
    for (auto _ : state)
        benchmark::DoNotOptimize(document.canvas->rootNode->ToString(nullptr, 0));
}
BENCHMARK(BM_WriteOutlineText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The Resources folder lies beside the built program, one folder up.
    qputenv("QUORLANE_APP_DIR", (QCoreApplication::applicationDirPath() + QStringLiteral("/..")).toUtf8());
    App::Instance().SetPrefValue(QStringLiteral("System_IsUseShadow"), true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
