// The exports of a document of 10,000 tessels, each through its File menu command as a user
// runs it (the save dialog answered with a file in a temporary folder, the JPEG question with
// OK): OPML, outline text, hierarchical text, and JPEG, PNG, TIFF and image PDF of a
// 4,000 x 3,000 stage. One line per export gives its milliseconds, the size of the file and the
// peak resident memory while it ran, above the resident memory before it.
//
//   bench_export [--tessels=N]     (10,000 by default; 50 tessels to a top tessel)
#include "GeneratedDocument.h"
#include "MapSize.h"
#include "ProgramEnvironment.h"
#include "app/App.h"
#include "app/qnDocWindow.h"
#include "canvas/qnFileTypes.h"
#include "canvas/qnMainCanvas.h"
#include "dialogs/export/qnExporter.h"
#include "dialogs/export/qnExporterJpegDlg.h"
#include "foundation/HwXML.h"
#include "foundation/files/HwFileType.h"
#include "foundation/files/HwFileTypes.h"
#include "framework/FileChooser.h"
#include "framework/FolderItem.h"
#include "framework/PushButton.h"
#include "framework/Window.h"
#include "services/alerts/HwSystem.h"
#include "sprites/HwPDFImage.h"
#include "sprites/HwPicture.h"
#include "sprites/HwPictureFiles.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

constexpr int kStageWidth = 4000;
constexpr int kStageHeight = 3000;

// Starts a new peak of the resident memory from what is resident now.
void ResetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Pushes OK on the JPEG quality question whenever it shows.
void AnswerJpegQuestions(QTimer& poll) {
    QObject::connect(&poll, &QTimer::timeout, [] {
        for (int i = 0; i < framework::Window::WindowCount(); ++i)
            if (auto* dialog = dynamic_cast<qnExporterJpegDlg*>(framework::Window::WindowAt(i));
                dialog && dialog->Visible())
                dialog->Buttons(1)->Push();
    });
    poll.start(5);
}

} // namespace

int main(int argc, char** argv) {
    App::InstallMapParts();
    bench::PrepareProgramEnvironment(argv[0]);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int tessels = bench::TakeTesselsOption(argc, argv);
    QApplication application(argc, argv);
    const int tops = (tessels > 0 ? tessels : 10000) / generated::kPerTop;

    HwSystem::isIgnoreLog = true;
    HwFileTypes::Initialize();
    HwFileType::Init();
    qnFileTypes::Register();
    App& app = App::Instance();
    app.PrefValue(QStringLiteral("userName"));
    app.SetPrefValue(QStringLiteral("exportImageQuality"), 80);

    std::shared_ptr<qnDocWindow> window = qnDocWindow::New();
    qnMainCanvas* canvas = window->MainCanvas();
    generated::ReadBody(*canvas, HwXML::HwNewXmlNode(generated::GeneratedBody(tops)));
    canvas->SetStageArea(HwRect::New(0, 0, kStageWidth, kStageHeight));
    std::vector<qnNodePtr> all;
    canvas->RootNode()->GetAllNodes(all);
    std::printf("%zu tessels, stage %d x %d, resident %ld MB\n", all.size(), kStageWidth, kStageHeight,
                bench::StatusKB("VmRSS:") / 1024);

    QTemporaryDir folder;
    QString chosen;
    framework::SetFileChooserStandIn([&](const QString&, const QString&, const QString&, const QString&) {
        return framework::FolderItem::FromNativePath(folder.filePath(chosen));
    });
    QTimer poll;
    AnswerJpegQuestions(poll);

    const auto exporter = std::make_shared<qnExporter>();
    const struct {
        const char* name;
        const char* file;
        std::function<void()> run;
    } exports[] = {
        {"OPML", "map.opml", [&] { exporter->Opml_Export(); }},
        {"outline text", "outline.txt", [&] { exporter->Text_Export(QStringLiteral("Outline")); }},
        {"hierarchical text", "dot.txt", [&] { exporter->Text_Export(QStringLiteral("Dot")); }},
        {"JPEG", "stage.jpg", [&] { exporter->Image_Export(QStringLiteral("JPEG")); }},
        {"PNG", "stage.png", [&] { exporter->Image_Export(QStringLiteral("PNG")); }},
        {"TIFF", "stage.tif", [&] { exporter->Image_Export(QStringLiteral("TIFF")); }},
        {"image PDF", "stage.pdf", [&] { exporter->Pdf_Export(); }},
    };
    int failed = 0;
    for (const auto& e : exports) {
        chosen = QString::fromLatin1(e.file);
        const long before = bench::StatusKB("VmRSS:");
        ResetPeak();
        QElapsedTimer timer;
        timer.start();
        e.run();
        const qint64 ms = timer.elapsed();
        const long peak = bench::StatusKB("VmHWM:");
        const QFileInfo written(folder.filePath(chosen));
        if (!written.exists()) {
            std::fprintf(stderr, "%s: no file was written\n", e.name);
            ++failed;
            continue;
        }
        std::printf("%-18s %6lld ms  %8.1f KB  peak +%ld MB\n", e.name, ms, written.size() / 1024.0,
                    std::max(0L, peak - before) / 1024);
    }
    // The file step of the image PDF alone, against a JPEG file of the same picture: the PDF
    // draws the stage at twice its size, and its writer should add little to the JPEG encode.
    const auto black = framework::Color::RGB(0, 0, 0);
    const auto picture =
        HwPicture::HwNewPicture(2 * kStageWidth, 2 * kStageHeight, 32, false, black, false, black);
    canvas->Print(picture->GetGraphics(), HwRect::New(0, 0, picture->Width(), picture->Height()),
                  canvas->StageArea()->Duplicate());
    QElapsedTimer timer;
    timer.start();
    HwPicture::HwSaveAsPicture(
        framework::FolderItem::FromNativePath(folder.filePath(QStringLiteral("big.jpg"))), picture,
        HwFileType::HwFindFileType(QStringLiteral("JPEG")), 80);
    const qint64 jpegMs = timer.restart();
    HwQlLib0805::HwPDF_ImageToPdfFile(
        picture, framework::FolderItem::FromNativePath(folder.filePath(QStringLiteral("big.pdf"))), 2, 2);
    const qint64 pdfMs = timer.elapsed();
    std::printf("%d x %d picture: JPEG file %lld ms, image PDF file %lld ms\n", picture->Width(),
                picture->Height(), jpegMs, pdfMs);
    framework::SetFileChooserStandIn({});
    canvas->SetReverting(true);
    window->Close();
    return failed == 0 ? 0 : 1;
}
