// The stage: its picture under the tessels, stretched or tiled from the theme, and the two
// buttons of the document window that show the stage size and the theme and open their menus.
#include "canvas/qnMainCanvas.h"

#include "canvas/qnCanvasButton.h"
#include "foundation/files/HwFile.h"
#include "foundation/files/HwURL.h"
#include "framework/FileRead.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "framework/Thread.h"
#include "model/qnAppContext.h"
#include "resources/qnResManager.h"
#include "sprites/HwPicture.h"
#include "sprites/HwPictureFiles.h"
#include "sprites/HwSlicePicture.h"
#include "sprites/HwSpriteGroup.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScopeGuard>
#include <cmath>

namespace {

// The pictures of the two buttons, one set for the whole program.
struct StageStatics {
    std::shared_ptr<HwSlicePicture> sp;
    framework::PicturePtr arrowImg;
    framework::PicturePtr iconImg1;
    framework::PicturePtr iconImg2;
};

StageStatics& Statics() {
    static StageStatics statics = [] {
        StageStatics s;
        s.sp = qnResManager::GetSlicePicture(QStringLiteral("Resources/System/WinFrameBt.slice"));
        s.arrowImg = qnResManager::GetPicture(QStringLiteral("Resources/System/MenuArrows.png"));
        s.iconImg1 = qnResManager::GetPicture(QStringLiteral("Resources/System/StageIcon.png"));
        s.iconImg2 = qnResManager::GetPicture(QStringLiteral("Resources/System/StageThemeIcon.png"));
        return s;
    }();
    return statics;
}

// The wait cursor while the stage picture is built; the previous cursor afterwards.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Only a regular file is opened as a picture: a document may name any path, and reading a
// FIFO or a device would hang or never end.
bool IsRegularFile(const framework::FolderItemPtr& item) {
    if (!item)
        return false;
    return framework::IsRegularFile(item->NativePath());
}

// The theme stretched to the stage, or tiled from its top left corner.
framework::PicturePtr TiledStage(const framework::PicturePtr& tile, std::int32_t width, std::int32_t height) {
    const framework::Color none = framework::Color::RGB(0, 0, 0);
    framework::PicturePtr stage = HwPicture::HwNewPicture(width, height, 32, false, none, false, none);
    const QImage tileImage = tile->Composite();
    if (tileImage.isNull())
        return stage;
    QPainter painter(&stage->MutableImage());
    for (std::int32_t y = 0; y <= height; y += tileImage.height()) {
        painter.drawTiledPixmap(QRect(0, y, width, tileImage.height()), QPixmap::fromImage(tileImage));
        framework::LoopYield();
    }
    painter.end();
    stage->Changed();
    return stage;
}

} // namespace

framework::PicturePtr qnMainCanvas::_OpenStagePicture() const {
    const framework::FolderItemPtr item = HwFile::HwGetFolderItem(StageImg());
    if (!IsRegularFile(item))
        return nullptr;
    return HwPicture::HwOpenAsPicture(item);
}

framework::PicturePtr qnMainCanvas::_BuildStagePicture() const {
    std::int32_t mode = StageMode();
    framework::PicturePtr theme = _OpenStagePicture();
    if (!theme) {
        const framework::Color white = framework::Color::RGB(255, 255, 255);
        theme = HwPicture::HwNewPicture(30, 30, 32, true, white, false, white);
        mode = 1;
    }
    const std::int32_t width = StageArea()->width();
    const std::int32_t height = StageArea()->height();
    if (width < 1 || height < 1)
        return nullptr;
    if (mode == 0)
        return HwPicture::HwResize(theme, width, height, true);
    if (mode == 1)
        return TiledStage(theme, width, height);
    return nullptr;
}

QString qnMainCanvas::_ThemeLabel() const {
    if (StageImg().isEmpty())
        return QStringLiteral("なし");
    const QString name = HwURL::HwGetNameFromURL(StageImg());
    return qnAppContext::Instance().DoTransrate(name.section(QLatin1Char('.'), 0, 0));
}

QString qnMainCanvas::_StageSizeLabel() const {
    return QString::number(StageArea()->width()) + QStringLiteral(" x ") +
           QString::number(StageArea()->height());
}

void qnMainCanvas::_PaintStageButton(const QString& name, bool isTheme) {
    StageStatics& s = Statics();
    framework::Canvas* button = qnCanvasButton::Find(this, name);
    if (!button)
        return;
    const int w = button->width();
    const int h = button->height();
    const bool pressed = isTheme ? _gestures.buttons.theme : _gestures.buttons.stageSize;
    const framework::PicturePtr picture = qnCanvasButton::NewFramedPicture(*button, s.sp, pressed, {-1, 0});
    framework::Graphics& g = picture->GetGraphics();
    g.SetTextFont(QString());
    g.SetTextSize(11);
    g.SetForeColor(framework::Color::RGB(0, 0, 0));
    const QString label = isTheme ? _ThemeLabel() : _StageSizeLabel();
    // Whole pixels upward, so that the label just fits and is never cut for want of a fraction.
    int textWidth = framework::ToInt32(std::ceil(g.StringWidth(label)));
    if (isTheme)
        textWidth = std::min(textWidth, w - 32);
    if (const framework::PicturePtr& icon = isTheme ? s.iconImg2 : s.iconImg1)
        g.DrawPicture(*icon, 4, h / 2 - icon->Height() / 2);
    const double x = w / 2.0 - textWidth / 2.0 + 4;
    const double baseline = h / 2.0 + 11 / 2.0;
    g.DrawString(label, framework::ToInt32(x), framework::ToInt32(baseline), std::max(textWidth, 1), true);
    if (s.arrowImg)
        g.DrawPicture(*s.arrowImg, w - s.arrowImg->Width() - 5, h / 2 - s.arrowImg->Height() / 2);
    qnCanvasButton::Show(*button, *picture);
}

void qnMainCanvas::DoStage(const QString& command, const framework::Variant& arg1,
                           const framework::Variant& arg2) {
    (void)arg1, (void)arg2;
    if (framework::TextEquals(command, u"Update")) {
        const WaitCursor wait;
        DoStage(QStringLiteral("StageBt.Paint"));
        DoStage(QStringLiteral("ThemeBt.Paint"));
        const framework::PicturePtr picture = _BuildStagePicture();
        const HwSpritePtr stage = root ? root->Sprite(QStringLiteral("Stage")) : nullptr;
        if (!stage)
            return;
        // A stage mode the program does not know (possible from a file) shows no stage; the
        // sprite keeps a picture, as every sprite of the scene must, and is hidden instead.
        const framework::Color clear = framework::Color::RGB(255, 255, 255);
        stage->setImage(picture ? picture : HwPicture::HwNewPicture(1, 1, 32, false, clear, true, clear));
        stage->visible = picture != nullptr;
        return;
    }
    if (framework::TextEquals(command, u"StageBt.HandleMenu")) {
        _HandleStageSizeMenu();
        return;
    }
    if (framework::TextEquals(command, u"ThemeBt.HandleMenu")) {
        _HandleThemeMenu();
        return;
    }
    const bool stageDown = framework::TextEquals(command, u"StageBt.MouseDown");
    if (stageDown || framework::TextEquals(command, u"ThemeBt.MouseDown")) {
        bool& pressed = stageDown ? _gestures.buttons.stageSize : _gestures.buttons.theme;
        const QString button = stageDown ? QStringLiteral("StageBt") : QStringLiteral("ThemeBt");
        pressed = true;
        DoStage(button + QStringLiteral(".Paint"));
        // The menu is modal: the button shows pressed until it closes, whatever the choice did.
        const auto release = qScopeGuard([&] {
            pressed = false;
            DoStage(button + QStringLiteral(".Paint"));
        });
        DoStage(button + QStringLiteral(".HandleMenu"));
        return;
    }
    if (framework::TextEquals(command, u"StageBt.Paint")) {
        _PaintStageButton(QStringLiteral("StageBt"), false);
        return;
    }
    if (framework::TextEquals(command, u"ThemeBt.Paint"))
        _PaintStageButton(QStringLiteral("ThemeBt"), true);
}
