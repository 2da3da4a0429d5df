/*
 * Computes with rectangles given by integer edges, building derived ones as new shared objects
 * through New. Offset and Locate change the object in place, so every holder of the same pointer
 * sees the move. Rectangles passed as pointers go through Required, which turns nil into an
 * exception before an edge is read.
 */
#include "foundation/rect/HwRect.h"

#include "framework/Exceptions.h"
#include "framework/Numbers.h"

#include <algorithm>
#include <cmath>

using framework::ToInt32;

namespace {

const HwRect& Required(const HwRectPtr& rect) {
    if (!rect)
        throw framework::NilObjectException(QStringLiteral("Nil rectangle"));
    return *rect;
}

} // namespace

HwRect::HwRect(std::int32_t left_, std::int32_t top_, std::int32_t right_, std::int32_t bottom_)
    : right(right_), left(left_), bottom(bottom_), top(top_) {}

HwRectPtr HwRect::GetUnion(const HwRectPtr& other) const {
    const HwRect& o = Required(other);
    return New(std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
               std::max(bottom, o.bottom));
}

// Edges are not put in order afterwards: [0, 0, 10, 10] with [20, 0, 30, 10] gives [20, 0, 10,
// 10], whose width is -10.
HwRectPtr HwRect::GetIntersect(const HwRectPtr& other) const {
    const HwRect& o = Required(other);
    return New(std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
               std::min(bottom, o.bottom));
}

bool HwRect::IsInside(std::int32_t x, std::int32_t y) const {
    return left <= x && x <= right && top <= y && y <= bottom;
}

bool HwRect::IsIntersect(const HwRectPtr& other) const {
    return Meets(Required(other));
}

HwRectPtr HwRect::Duplicate() const {
    return New(left, top, right, bottom);
}

void HwRect::Offset(std::int32_t dx, std::int32_t dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
}

QString HwRect::ToString() const {
    return QStringLiteral("[%1, %2, %3, %4] (%5, %6)")
        .arg(left)
        .arg(top)
        .arg(right)
        .arg(bottom)
        .arg(width())
        .arg(height());
}

HwRectPtr HwRect::GetInflate(std::int32_t dx, std::int32_t dy) const {
    return New(left - dx, top - dy, right + dx, bottom + dy);
}

HwRectPtr HwRect::GetOffset(std::int32_t dx, std::int32_t dy) const {
    return New(left + dx, top + dy, right + dx, bottom + dy);
}

HwRectPtr HwRect::GetMovedInside(const HwRectPtr& container) const {
    const HwRect& c = Required(container);
    // The left edge is tested first, so it wins when both sides stick out: -5 to 20 in a container
    // from 0 to 10 becomes 0 to 25.
    std::int32_t dx = 0;
    if (left < c.left)
        dx = c.left - left;
    else if (right > c.right)
        dx = c.right - right;
    std::int32_t dy = 0;
    if (top < c.top)
        dy = c.top - top;
    else if (bottom > c.bottom)
        dy = c.bottom - bottom;
    return GetOffset(dx, dy);
}

HwRectPtr HwRect::GetFit(const HwRectPtr& target, bool keepSmaller) const {
    const HwRect& t = Required(target);
    const double w = width();
    const double h = height();
    const double tw = t.width();
    const double th = t.height();
    if (keepSmaller && w < tw && h < th) {
        // Right and bottom are built from the converted left and top, so the size stays exact;
        // converting each edge by itself could change it by one.
        const std::int32_t fitLeft = ToInt32(t.left + tw / 2 - w / 2);
        const std::int32_t fitTop = ToInt32(t.top + th / 2 - h / 2);
        return New(fitLeft, fitTop, fitLeft + width(), fitTop + height());
    }
    const double cx = ToInt32(t.left + tw / 2);
    const double cy = ToInt32(t.top + th / 2);
    // A target without area has no proportion to fit to: nothing fits but its centre point.
    if (tw == 0 || th == 0)
        return New(ToInt32(cx), ToInt32(cy), ToInt32(cx), ToInt32(cy));
    const double g = th / tw;
    // Heights that agree after rounding count as a match: for 10 by 3 in a target of 100 by 33, g
    // * w is 3.3, rounded to 3.
    if (std::round(g * w) == h)
        return target;
    double newWidth = 0;
    double newHeight = 0;
    // Too tall for the target's shape, so the height fills it and the width follows. A 40 by 40
    // rectangle in [0, 0, 100, 50] has g * w = 20, below 40, and becomes [25, 0, 75, 50].
    if (g * w < h) {
        newHeight = th;
        newWidth = ToInt32(tw * (w / (h * (tw / th))));
    } else {
        // In the same target, 40 by 8 fills the width of 100 and gets the height 20.
        newWidth = tw;
        newHeight = ToInt32(th * (h / (w * g)));
    }
    return New(ToInt32(cx - newWidth / 2), ToInt32(cy - newHeight / 2), ToInt32(cx + newWidth / 2),
               ToInt32(cy + newHeight / 2));
}

bool HwRect::IsSame(const HwRectPtr& other) const {
    return IsSame(Required(other));
}

bool HwRect::IsSame(std::int32_t otherLeft, std::int32_t otherTop, std::int32_t otherRight,
                    std::int32_t otherBottom) const {
    return left == otherLeft && top == otherTop && right == otherRight && bottom == otherBottom;
}

void HwRect::Locate(std::int32_t x, std::int32_t y) {
    // Both sizes must be read before the edges they are computed from are overwritten.
    const std::int32_t w = width();
    const std::int32_t h = height();
    left = x;
    top = y;
    right = x + w;
    bottom = y + h;
}

bool HwRect::Observe(std::vector<std::int32_t>& store, std::size_t start) const {
    // The first test keeps the unsigned subtraction from wrapping around when start lies past the
    // end.
    if (start > store.size() || store.size() - start < 4)
        throw framework::OutOfBoundsException(QStringLiteral("Observe: store too short"));
    if (store[start] == left && store[start + 1] == top && store[start + 2] == right &&
        store[start + 3] == bottom)
        return false;
    store[start] = left;
    store[start + 1] = top;
    store[start + 2] = right;
    store[start + 3] = bottom;
    return true;
}
