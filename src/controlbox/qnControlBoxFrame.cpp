// The selection frame: eight sprites showing the cached slices of the design's frame picture,
// stretched by their scales, and the resize drag of its handle.
#include "controlbox/qnControlBox.h"

#include "controlbox/qnControlBoxDesign.h"
#include "controlbox/qnControlBoxHost.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "sprites/HwSlicePicture.h"
#include "sprites/HwSpriteCanvas.h"

#include <algorithm>
#include <array>
#include <vector>

using framework::ToInt32;
using namespace qnControlBoxDesign;

namespace {

// The slice each frame sprite shows; the centre slice 4 is left out, so the frame is hollow.
constexpr std::array<std::int32_t, 8> kSliceOfSprite{0, 1, 2, 3, 5, 6, 7, 8};

// The stretch that makes a slice of the given length span the middle; a slice of no length
// (a picture without an inner area) is not stretched at all.
double Stretch(std::int32_t middle, std::int32_t length) {
    return length > 0 ? double(middle) / double(length) : 0.0;
}

// The press of the handle, kept for the drag that follows: the pointer's distance from the
// frame's lower right corner and the frame's vertical centre.
struct DragStart {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    std::int32_t cy = 0;
};
DragStart gDrag;

} // namespace

void qnControlBox::_UpdateBox() {
    HwSlicePicture& frame = *_boxSlice;
    const HwRect& b = *boxRect;
    std::vector<std::int32_t> m(4, 0);
    frame.GetMargins(m, b.width(), b.height());
    const std::int32_t w = b.width() + m[0] + m[2];
    const std::int32_t h = b.height() + m[1] + m[3];
    _grBox->x = b.left - m[0];
    _grBox->y = b.top - m[1];

    const std::int32_t lw = SliceWidth(frame, 0);
    const std::int32_t rw = SliceWidth(frame, 2);
    const std::int32_t th = SliceHeight(frame, 0);
    const std::int32_t bh = SliceHeight(frame, 6);
    const std::int32_t midW = w - lw - rw;
    const std::int32_t midH = h - th - bh;

    for (std::size_t i = 0; i < kSliceOfSprite.size(); ++i) {
        const HwSpritePtr sprite = _grBox->Sprite(std::int32_t(i));
        sprite->setImage(SliceOrBlank(frame, kSliceOfSprite[i]));
        sprite->visible = frame.GetSlice(kSliceOfSprite[i]) != nullptr;
    }
    const auto place = [&](std::int32_t index, std::int32_t left, std::int32_t top) {
        _grBox->Sprite(index)->x = left;
        _grBox->Sprite(index)->y = top;
    };
    place(1, lw, 0);
    _grBox->Sprite(1)->xScale = Stretch(midW, SliceWidth(frame, 1));
    place(2, lw + midW, 0);
    place(3, 0, th);
    _grBox->Sprite(3)->yScale = Stretch(midH, SliceHeight(frame, 3));
    place(4, lw + midW, th);
    _grBox->Sprite(4)->yScale = Stretch(midH, SliceHeight(frame, 5));
    place(5, 0, th + midH);
    place(6, lw, th + midH);
    _grBox->Sprite(6)->xScale = Stretch(midW, SliceWidth(frame, 7));
    place(7, lw + midW, th + midH);

    const HwSpritePtr handle = _grBox->Sprite(8);
    handle->x = w - frame.marginR - WidthOf(handle->image()) + 3;
    handle->y = h - frame.marginB - HeightOf(handle->image()) + 3;
    const HwSpritePtr pin = _grBox->Sprite(9);
    pin->x = w - 15;
    pin->y = handle->y - 16;
}

void qnControlBox::_DragResizeBox(const QString& eventName) {
    if (!c)
        return;
    HwRect& b = *boxRect;
    const std::int32_t px = c->Scene().eventMouseX;
    const std::int32_t py = c->Scene().eventMouseY;
    if (framework::TextEquals(eventName, u"MouseDown")) {
        gDrag = {px - b.right, py - b.bottom, b.yCenter()};
        return;
    }
    if (!framework::TextEquals(eventName, u"MouseDrag"))
        return;
    // The left edge stays and the vertical centre stays; the height is measured from the top
    // edge that the previous drag event has already moved.
    const std::int32_t w = std::max(15, px - gDrag.dx - b.left);
    const std::int32_t h = std::max(15, py - gDrag.dy - b.top);
    b.top = ToInt32(gDrag.cy - h / 2.0);
    b.right = b.left + w;
    b.bottom = b.top + h;
    Update(0);
    c->Scene().Redraw(false, nullptr);
}
