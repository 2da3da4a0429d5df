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

// Of a long text, the part a balloon can show in mostLines lines: wrapped at no more than
// wrapWidth pixels, or with wrapWidth 0 unwrapped and cut at viewWidth. A character takes a pixel
// or more (marks joined to the one before aside), so what is left out lies beyond the balloon's
// edges; measuring and
// wrapping it would cost in proportion to the whole text (a note of megabytes took minutes)
// for nothing seen.
QString ShownPart(const QString& text, qsizetype mostLines, qsizetype wrapWidth, qsizetype viewWidth) {
    const auto isLineEnd = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    QString shown;
    qsizetype start = 0;
    for (qsizetype linesLeft = mostLines; linesLeft > 0;) {
        qsizetype end = start;
        while (end < text.size() && !isLineEnd(text[end]))
            ++end;
        const qsizetype most = wrapWidth > 0 ? linesLeft * wrapWidth : viewWidth;
        const qsizetype kept = std::min(end - start, most);
        if (start == 0 && end == text.size() && kept == end)
            return text;
        shown += QStringView(text).mid(start, kept);
        linesLeft -= wrapWidth > 0 ? std::max<qsizetype>(1, (kept + wrapWidth - 1) / wrapWidth) : 1;
        if (end == text.size() || linesLeft <= 0)
            break;
        const qsizetype next = end + (text[end] == QLatin1Char('\r') && end + 1 < text.size() &&
                                              text[end + 1] == QLatin1Char('\n')
                                          ? 2
                                          : 1);
        shown += QStringView(text).mid(end, next - end);
        start = next;
    }
    return shown;
}

} // namespace

void qnMainCanvas::DoBalloon(const QString& command, const QString& wholeText, const HwRectPtr& rect,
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
    // A line is at least the text size high, and the balloon at most the view's size.
    const QString text =
        ShownPart(wholeText, std::max(1, (drawArea->height() - 30) / std::max(size, 1) + 2),
                  std::max(rect->width(), 0), std::max(drawArea->width() + sp->marginL + sp->marginR, 1));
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
