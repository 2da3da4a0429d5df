/*
 * Exports the front map's stage as a picture file: it finds the canvas, asks for the file and, for
 * JPEG, the quality, then draws and saves. A missing canvas or a cancelled dialog returns before
 * anything is drawn or written.
 */
#include "dialogs/export/qnExporter.h"

#include "canvas/qnMainCanvas.h"
#include "canvas/qnMapWindow.h"
#include "dialogs/export/qnExporterJpegDlg.h"
#include "foundation/files/HwFileType.h"
#include "framework/Graphics.h"
#include "framework/Slider.h"
#include "framework/Text.h"
#include "framework/WaitCursorGuard.h"
#include "model/qnAppContext.h"
#include "model/qnNode.h"
#include "sprites/HwPicture.h"
#include "sprites/HwPictureFiles.h"

namespace {

constexpr int kDefaultQuality = 90;

// The JPEG quality the user accepts, starting from the stored one; nothing when cancelled.
std::optional<int> AskJpegQuality(qnMainCanvas& canvas, int quality) {
    const auto dialog = std::make_shared<qnExporterJpegDlg>();
    // The slider counts in tens and the division drops the rest: a stored 85 becomes position 8
    // and comes back as 80.
    dialog->MainSlider()->SetValue(quality / 10);
    dialog->ShowModalWithin(canvas.HostWindow());
    if (!dialog->Accepted())
        return std::nullopt;
    return dialog->MainSlider()->Value() * 10;
}

} // namespace

void qnExporter::Image_Export(const QString& typeName) {
    qnMainCanvas* canvas = _GetTargetCanvas();
    if (!canvas)
        return;
    const auto type = HwFileType::HwFindFileType(typeName);
    const auto file = _ChooseFile(*canvas, type);
    if (!file)
        return;
    const framework::Variant stored =
        qnAppContext::Instance().PrefValue(QStringLiteral("exportImageQuality"));
    // PNG and TIFF ask no question but still pass the stored quality, or 90, to HwSaveAsPicture.
    int quality = stored.IsNil() ? kDefaultQuality : stored.IntegerValue();
    if (framework::TextEquals(typeName, u"JPEG")) {
        const auto accepted = AskJpegQuality(*canvas, quality);
        if (!accepted)
            return;
        quality = *accepted;
        // Stored only after OK, so a cancelled question keeps the earlier preference.
        qnAppContext::Instance().SetPrefValue(QStringLiteral("exportImageQuality"), quality);
    }
    const framework::WaitCursorGuard wait;
    const HwRectPtr stage = canvas->StageArea()->Duplicate();
    const auto black = framework::Color::RGB(0, 0, 0);
    // The picture takes its size from the same rectangle PrintArea is given, so the two must
    // change together.
    const auto picture =
        HwPicture::HwNewPicture(stage->width(), stage->height(), 32, false, black, false, black);
    canvas->PrintArea(*picture, stage, 1);
    HwPicture::HwSaveAsPicture(file, picture, type, quality);
}
