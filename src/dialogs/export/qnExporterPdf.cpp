#include "dialogs/export/qnExporter.h"

#include "canvas/qnMainCanvas.h"
#include "foundation/files/HwFileTypes.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/WaitCursorGuard.h"
#include "services/alerts/HwSystem.h"
#include "services/callbacks/HwCallback.h"
#include "services/callbacks/HwThread.h"
#include "sprites/HwPDFImage.h"
#include "sprites/HwPicture.h"

#include <QScopeGuard>

void qnExporter::Pdf_Export() {
    // One PDF export at a time: its thread and its progress window belong to one canvas.
    if (_pdfRunning) {
        HwSystem::HwAlert(QStringLiteral("An image PDF is being exported. Please wait until it is done."));
        return;
    }
    qnMainCanvas* canvas = _GetTargetCanvas();
    if (!canvas)
        return;
    const auto file = _ChooseFile(*canvas, HwFileTypes::ImagePdf());
    if (!file)
        return;
    framework::WaitCursorGuard wait;
    // The export keeps the canvas it started with: the front window may change, or this one
    // close, while the thread runs and the events go on.
    _pdfCanvas = canvas;
    _pdfRunning = true;
    const auto done = qScopeGuard([&] {
        if (_pdfCanvas)
            _pdfCanvas->DoProgress(QStringLiteral("Finish"));
        _pdfCanvas.clear();
        _pdfRunning = false;
        wait.End();
    });
    canvas->DoProgress(QStringLiteral("Start"), QStringLiteral("画像を作成しています..."), 0);
    auto callback = std::make_shared<HwCallback>(shared_from_this(), QStringLiteral("PDF_Export2"),
                                                 framework::Variant(file));
    auto thread = std::make_shared<HwThread>(std::move(callback));
    thread->RunAndWait();
}

void qnExporter::Pdf_Export2(const std::shared_ptr<framework::FolderItem>& file) {
    qnMainCanvas* canvas = _pdfCanvas;
    if (!canvas || !file)
        return;
    const HwRectPtr stage = canvas->StageArea()->Duplicate();
    const HwRectPtr target = HwRect::New(0, 0, framework::ToInt32(stage->width() * 2.0),
                                         framework::ToInt32(stage->height() * 2.0));
    const auto black = framework::Color::RGB(0, 0, 0);
    const auto picture =
        HwPicture::HwNewPicture(target->width(), target->height(), 32, false, black, false, black);
    canvas->DoPrint(QStringLiteral("DrawImage"), &picture->GetGraphics(), target, stage);
    // The window may have closed while the picture was drawn.
    if (!_pdfCanvas)
        return;
    _pdfCanvas->DoProgress(QStringLiteral("Inform"), QStringLiteral("PDF形式で保存しています..."));
    HwQlLib0805::HwPDF_ImageToPdfFile(picture, file, 2, 2);
}
