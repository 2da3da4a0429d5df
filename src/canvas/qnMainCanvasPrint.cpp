// Page setup and printing: one page of the stage, or of all tessels, fitted and centred, with
// or without the stage background, a footer line and a border; and the rendering of a scene
// area into a picture that printing shares with the picture export.
#include "canvas/qnMainCanvas.h"

#include "foundation/HwDictionary.h"
#include "foundation/files/HwQlLib0805Paths.h"
#include "framework/Exceptions.h"
#include "framework/FileChooser.h"
#include "framework/FolderItem.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Printer.h"
#include "framework/Text.h"
#include "framework/Window.h"
#include "model/qnAppContext.h"
#include "model/qnNode.h"
#include "services/alerts/HwSystem.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSpriteGroup.h"

#include <QDir>
#include <QLocale>
#include <algorithm>
#include <cmath>

using framework::ToInt32;

namespace {

const QString kSetupKey = QStringLiteral("printerSettingXml");
// The most pixels a print picture may have: 128 MB at 32 bits, over 550 dpi on a full page.
constexpr double kMaxPrintPixels = 32.0 * 1024 * 1024;

bool PrefIsTrue(const QString& key) {
    return qnAppContext::Instance().PrefValue(key).BooleanValue();
}

// Print pictures that no band drew (sprites outside the area or hidden) would otherwise be
// kept until the next print.
void DropPrintImages(HwSprite& sprite) {
    sprite.printImage.reset();
    sprite.printRecipe.reset();
    if (!sprite.IsGroup())
        return;
    const auto& group = static_cast<HwSpriteGroupManager&>(sprite);
    for (std::int32_t i = 0; i < group.Count(); ++i)
        DropPrintImages(*group.Sprite(i));
}

// The footer line: the title (else the window's), the author and the file's date and time.
QString FooterText(const HwDictionary& props, const QString& windowTitle,
                   const std::shared_ptr<framework::FolderItem>& file) {
    QString text;
    const QString title = props.Value(QStringLiteral("title")).StringValue();
    text += (title.isEmpty() ? windowTitle : title) + u' ';
    const QString author = props.Value(QStringLiteral("author")).StringValue();
    if (!author.isEmpty())
        text += QStringLiteral("by ") + author + u' ';
    if (file) {
        const QDateTime modified = file->ModificationDate();
        const QLocale locale = QLocale::system();
        text += u'(' + locale.toString(modified.date(), QLocale::ShortFormat) + u' ' +
                locale.toString(modified.time(), QLocale::ShortFormat) + u')';
    }
    return text;
}

} // namespace

void qnMainCanvas::DoPrint(const QString& command, framework::Graphics* g, const HwRectPtr& rect,
                           const HwRectPtr& area) {
    if (framework::TextEquals(command, u"PageSetup")) {
        framework::PrinterSetup setup;
        setup.SetSetupString(qnAppContext::Instance().PrefValue(kSetupKey).StringValue());
        if (setup.PageSetupDialog(window()))
            qnAppContext::Instance().SetPrefValue(kSetupKey, setup.SetupString());
    } else if (framework::TextEquals(command, u"Print")) {
        framework::PrinterSetup setup;
        const QString stored = qnAppContext::Instance().PrefValue(kSetupKey).StringValue();
        if (!stored.isEmpty())
            setup.SetSetupString(stored);
        setup.MaxHorizontalResolution = -1;
        setup.MaxVerticalResolution = -1;
        const framework::Window* holder = GetWindow();
        const QString title = holder ? holder->Title() : QStringLiteral("Untitled.quor");
        setup.PrintFileName = QDir(framework::StartFolder(FileItem()))
                                  .filePath(HwQlLib0805::HwGetNameBody(title) + QStringLiteral(".pdf"));
        std::shared_ptr<framework::Graphics> page;
        try {
            page = framework::OpenPrinterDialog(setup, window());
        } catch (const framework::IOException&) {
            HwSystem::HwAlert(QStringLiteral("プリントできませんでした。¥r¥rプリンタを開けません。"));
            return;
        }
        if (!page)
            return;
        HwRectPtr printed = StageArea()->Duplicate();
        const HwRectPtr both = StageArea()->GetUnion(NodesRect());
        if (NodesRect()->width() > 0 && !both->IsSame(StageArea()) &&
            PrefIsTrue(QStringLiteral("System_IsPrintWhole")))
            printed = NodesRect()->GetInflate(10, 10);
        const HwRectPtr target =
            printed->GetFit(HwRect::New(0, 0, page->Width(), page->Height()), false)->Duplicate();
        {
            // The stage is left out unless its background is asked for, and printable again
            // afterwards, for the picture export.
            struct StageLeftOut {
                HwSpritePtr stage;
                ~StageLeftOut() {
                    if (stage)
                        stage->isPrintable = true;
                }
            } leftOut{root->Sprite(QStringLiteral("Stage"))};
            if (leftOut.stage)
                leftOut.stage->isPrintable = PrefIsTrue(QStringLiteral("System_IsPrintBg"));
            _DrawImage(*page, target, printed);
        }
        if (PrefIsTrue(QStringLiteral("System_IsPrintInfo"))) {
            const double r = setup.HorizontalResolution() / 72.0;
            page->SetTextSize(float(7 * r));
            page->SetForeColor(framework::Color::RGB(0, 0, 0));
            const QString text = FooterText(*Props(), holder ? holder->Title() : QString(), FileItem());
            const std::int32_t w = ToInt32(page->StringWidth(text));
            const std::int32_t m = ToInt32(2 * r);
            page->DrawString(text, page->Width() - w - m, ToInt32((page->Height() - page->TextSize()) - m));
        }
        if (PrefIsTrue(QStringLiteral("System_IsPrintBorder"))) {
            page->SetForeColor(framework::Color::RGB(0, 0, 0));
            page->DrawRect(target->left, target->top, target->width(), target->height());
        }
        // Releasing the page prints it: every print is one page.
        page.reset();
    } else if (framework::TextEquals(command, u"DrawImage")) {
        if (g && rect && area)
            _DrawImage(*g, rect, area);
    }
}

void qnMainCanvas::_DrawImage(framework::Graphics& g, const HwRectPtr& rect, const HwRectPtr& area) {
    // Twice the area's size, unless that passes the picture budget: a print of the whole of a
    // large map would ask for more memory than a picture can have and print an empty page.
    const double areaPixels = double(area->width()) * area->height();
    const double s = areaPixels > 0 ? std::min(2.0, std::sqrt(kMaxPrintPixels / areaPixels)) : 2.0;
    const std::int32_t pw = ToInt32(area->width() * s);
    const std::int32_t ph = ToInt32(area->height() * s);
    if (pw <= 0 || ph <= 0 || !root || !RootNode())
        return;
    const framework::PicturePtr picture = HwPicture::HwNewPicture(
        pw, ph, 32, false, framework::Color::RGB(0, 0, 0), false, framework::Color::RGB(0, 0, 0));
    PrintArea(*picture, area, std::clamp(s + 2, 1.0, 4.0));
    const std::int32_t w = rect->width();
    const std::int32_t h = rect->height();
    const std::int32_t cx = ToInt32(rect->left + w / 2.0);
    const std::int32_t cy = ToInt32(rect->top + h / 2.0);
    g.DrawPicture(*picture, ToInt32(cx - w / 2.0), ToInt32(cy - h / 2.0), w, h, 0, 0, pw, ph);
}

void qnMainCanvas::PrintArea(framework::Picture& into, const HwRectPtr& area, double printScale) {
    if (!root || !RootNode())
        return;
    // The screen waits for the print: the cooperative thread of an export lets events run
    // between sprites.
    const auto hold = _printing.HoldScreen();
    const qnNodePtr tree = RootNode();
    std::vector<qnNodePtr> made;
    PrintInto(into, area, [&](const HwRect& meets, const HwRect& before) {
        tree->SetPrintImageWithin(printScale, meets, before, made);
    });
    for (const qnNodePtr& t : made) {
        if (t->LineSprite())
            DropPrintImages(*t->LineSprite());
        if (t->BodyGroup())
            DropPrintImages(*t->BodyGroup());
    }
}

void qnMainCanvas::Redraw(bool paint, const HwRectPtr& rect) {
    // The screen keeps what it shows; the next frame after the print brings it up to date.
    if (_printing.IsHoldingScreen())
        return;
    HwSpriteCanvas::Redraw(paint, rect);
}
