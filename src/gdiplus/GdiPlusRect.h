#pragma once

#include "gdiplus/GdiPlusPoint.h"

#include <cstdint>

// A rectangle over the native 16-byte record: X, Y, Width, Height at bytes 0, 4, 8, 12.
// GdiPlusRect holds Int32 (arithmetic wraps), GdiPlusRectF Single coordinates. Nothing
// normalises a rectangle: widths and heights may be zero or negative.
template <typename Coordinate> class GdiPlusRectOf : public GdiPlusValue<Coordinate, 4> {
public:
    using Point = GdiPlusPointOf<Coordinate>;
    using Size = GdiPlusSizeOf<Coordinate>;

    GdiPlusRectOf() = default;
    GdiPlusRectOf(Coordinate x, Coordinate y, Coordinate width, Coordinate height);
    // NilObjectException for a null location or size.
    GdiPlusRectOf(const Point* location, const Size* size);
    virtual ~GdiPlusRectOf() = default;

    Coordinate X() const { return this->Field(0); }
    void SetX(Coordinate value) { this->SetField(0, value); }
    Coordinate Y() const { return this->Field(1); }
    void SetY(Coordinate value) { this->SetField(1, value); }
    Coordinate Width() const { return this->Field(2); }
    void SetWidth(Coordinate value) { this->SetField(2, value); }
    Coordinate Height() const { return this->Field(3); }
    void SetHeight(Coordinate value) { this->SetField(3, value); }

    GdiPlusRectOf Clone() const { return {X(), Y(), Width(), Height()}; }
    // Fill the caller's object in place; NilObjectException for null.
    void GetLocation(Point* point) const;
    void GetSize(Size* size) const;
    void GetBounds(GdiPlusRectOf* rect) const;

    virtual Coordinate GetLeft() const { return X(); }
    virtual Coordinate GetTop() const { return Y(); }
    virtual Coordinate GetRight() const { return Sum(X(), Width()); }
    virtual Coordinate GetBottom() const { return Sum(Y(), Height()); }
    virtual bool IsEmptyArea() const;

    bool Equals(const GdiPlusRectOf* other) const;
    // Closed: the rectangle's far edges belong to it.
    bool Contains(const GdiPlusRectOf* other) const;
    // Half-open: the left and top edges belong to it, the right and bottom ones do not.
    bool Contains(Coordinate x, Coordinate y) const;
    bool Contains(const Point* point) const;
    void Inflate(Coordinate dx, Coordinate dy);
    void Inflate(const Point* point);
    void Offset(Coordinate dx, Coordinate dy);
    void Offset(const Point* point);
    // Strict on every side: rectangles that only touch do not overlap.
    bool IntersectsWith(const GdiPlusRectOf* other) const;

    // Write the intersection (the bounding rectangle) of a and b into c; True when not empty.
    // c may be a or b.
    static bool Intersect(GdiPlusRectOf* c, const GdiPlusRectOf* a, const GdiPlusRectOf* b);
    static bool Union(GdiPlusRectOf* c, const GdiPlusRectOf* a, const GdiPlusRectOf* b);

    static Coordinate Sum(Coordinate a, Coordinate b) {
        if constexpr (std::is_integral_v<Coordinate>)
            return Coordinate(std::uint32_t(a) + std::uint32_t(b));
        else
            return a + b;
    }
    static Coordinate Difference(Coordinate a, Coordinate b) {
        if constexpr (std::is_integral_v<Coordinate>)
            return Coordinate(std::uint32_t(a) - std::uint32_t(b));
        else
            return a - b;
    }
};

using GdiPlusRect = GdiPlusRectOf<std::int32_t>;
using GdiPlusRectF = GdiPlusRectOf<float>;

extern template class GdiPlusRectOf<std::int32_t>;
extern template class GdiPlusRectOf<float>;
