#pragma once

#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

class HwRect;
using HwRectPtr = std::shared_ptr<HwRect>;

// The one rectangle type of the program: integer edges, y growing downwards. Nothing keeps
// left <= right or top <= bottom, so a rectangle may be empty or inverted. Rectangles are shared
// by reference; the Get... operations answer new rectangles, except GetFit, which may answer its
// target itself. Operations that need another rectangle raise NilObjectException for a nil one.
class HwRect {
public:
    // Declared in this order; the constructor takes them as left, top, right, bottom.
    std::int32_t right = 0;
    std::int32_t left = 0;
    std::int32_t bottom = 0;
    std::int32_t top = 0;

    HwRect() = default;
    HwRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

    static HwRectPtr New(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
        return std::make_shared<HwRect>(left, top, right, bottom);
    }

    std::int32_t width() const { return right - left; }
    std::int32_t height() const { return bottom - top; }
    // The halved difference truncates towards zero before it is added.
    std::int32_t xCenter() const { return left + (right - left) / 2; }
    std::int32_t yCenter() const { return top + (bottom - top) / 2; }

    HwRectPtr GetUnion(const HwRectPtr& other) const;
    // Inverted (negative width or height) when the two do not overlap.
    HwRectPtr GetIntersect(const HwRectPtr& other) const;
    // All four edges count as inside.
    bool IsInside(std::int32_t x, std::int32_t y) const;
    // True only when the overlap has a positive width and height; shared edges do not count.
    bool IsIntersect(const HwRectPtr& other) const;
    // The same on a rectangle in hand, for searches that test many without making any.
    bool Meets(const HwRect& other) const {
        return std::min(right, other.right) > std::max(left, other.left) &&
               std::min(bottom, other.bottom) > std::max(top, other.top);
    }
    // Every edge of inner on or inside this rectangle's edges.
    bool Holds(const HwRect& inner) const {
        return inner.left >= left && inner.top >= top && inner.right <= right && inner.bottom <= bottom;
    }
    // Grows this rectangle to hold other as well.
    void Unite(const HwRect& other) {
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
    HwRectPtr Duplicate() const;
    void Offset(std::int32_t dx, std::int32_t dy);
    // "[left, top, right, bottom] (width, height)".
    QString ToString() const;
    // Negative values shrink.
    HwRectPtr GetInflate(std::int32_t dx, std::int32_t dy) const;
    HwRectPtr GetOffset(std::int32_t dx, std::int32_t dy) const;
    // A copy moved by the least amount that brings it inside the container; when it is larger
    // than the container it ends on the edge it stuck out over.
    HwRectPtr GetMovedInside(const HwRectPtr& container) const;
    // This rectangle's proportions, centred in and touching two sides of the target. With
    // keepSmaller, a rectangle strictly smaller than the target both ways keeps its size. Answers
    // the target object itself when the proportions already match: Duplicate it before changing.
    HwRectPtr GetFit(const HwRectPtr& target, bool keepSmaller) const;
    bool IsSame(const HwRectPtr& other) const;
    bool IsSame(const HwRect& other) const {
        return IsSame(other.left, other.top, other.right, other.bottom);
    }
    bool IsSame(std::int32_t otherLeft, std::int32_t otherTop, std::int32_t otherRight,
                std::int32_t otherBottom) const;
    // Moves left to x and top to y, keeping the size.
    void Locate(std::int32_t x, std::int32_t y);
    // Change detection: store[start..start+3] holds the last seen left, top, right, bottom.
    // Answers False when they still match; otherwise records the edges and answers True. Raises
    // OutOfBoundsException, changing nothing, when the store is too short.
    bool Observe(std::vector<std::int32_t>& store, std::size_t start) const;
};
