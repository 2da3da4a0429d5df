// DoBalloon: the tooltip balloon drawn inside the canvas, a nine-slice frame around a short
// text beside what the pointer rests on. One sprite per canvas, made on first use and reused.
#include "canvas/qnMainCanvas.h"

#include "foundation/strings/HwStringMeasure.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "framework/Text.h"
#include "resources/qnResManager.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSlicePicture.h"

#include <algorithm>

using framework::TextEquals;

namespace {

// The space between the balloon's frame and its text, on every side.
constexpr std::int32_t m = 4;
// Where a hidden balloon waits, far outside every stage.
constexpr std::int32_t kHiddenAt = -100000;

framework::PicturePtr HiddenPicture() {
    const auto black = framework::Color::RGB(0, 0, 0);
    return HwPicture::HwNewPicture(1, 1, 1, false, black, false, black);
}

} // namespace

void qnMainCanvas::DoBalloon(const QString& command, const QString& text, const HwRectPtr& rect,
                             const QString& font, std::int32_t size) {
    if (!root)
        return;
    if (size == 0)
        size = 11;
    HwSpritePtr balloon = root->Sprite(QStringLiteral("Balloon"));
    if (!balloon) {
        balloon = std::make_shared<HwSprite>(QStringLiteral("Balloon"), nullptr, 0, 0);
        balloon->setImage(HiddenPicture());
        balloon->isPrintable = false;
        root->AddSprite(balloon);
        balloon->visible = false;
    }
    if (TextEquals(command, u"Hide")) {
        balloon->visible = false;
        balloon->setImage(HiddenPicture());
        balloon->x = kHiddenAt;
        balloon->y = kHiddenAt;
        return;
    }
    if (!TextEquals(command, u"Show") || !rect || !drawArea)
        return;
    const std::shared_ptr<HwSlicePicture> sp =
        qnResManager::GetSlicePicture(QStringLiteral("Resources/System/Balloon.slice"));
    if (!sp)
        return;
    std::int32_t w = framework::ToInt32(HwString::HwGetWidth(text, font, size, false) + size / 2.0);
    if (rect->width() > 0)
        w = std::min(w, rect->width() - 2 * m);
    const std::int32_t cw = std::min(w + 2 * m, drawArea->width() - 30);
    const std::int32_t th = HwString::HwGetHeight(text, size, true, font, w);
    const std::int32_t ch = std::min(th + 2 * m, drawArea->height() - 30);
    const framework::PicturePtr frame =
        sp->GetPicture(cw + sp->marginL + sp->marginR, ch + sp->marginT + sp->marginB, 0);
    const framework::PicturePtr picture = HwPicture::HwClone(frame, 1);
    framework::Graphics& g = picture->GetGraphics();
    g.SetTextFont(font);
    g.SetTextSize(size);
    g.DrawString(text, sp->marginL + m, sp->marginT + m + size, w, false);
    balloon->setImage(picture);
    balloon->visible = true;
    balloon->x = std::min(rect->left - sp->marginL, drawArea->right - picture->Width());
    balloon->y = std::min(rect->top - sp->marginT, drawArea->bottom - picture->Height());
}
