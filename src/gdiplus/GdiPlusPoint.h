#pragma once

#include "gdiplus/GdiPlus.h"
#include "gdiplus/GdiPlusSize.h"

#include <cstdint>
#include <vector>

// A point over the native 8-byte record: X at byte 0, Y at byte 4; GdiPlusPoint holds Int32,
// GdiPlusPointF Single coordinates. Int32 arithmetic wraps around.
template <typename Coordinate> class GdiPlusPointOf : public GdiPlusValue<Coordinate, 2> {
public:
    GdiPlusPointOf() = default;
    GdiPlusPointOf(Coordinate x, Coordinate y) {
        SetX(x);
        SetY(y);
    }
    // NilObjectException for a null point or size.
    explicit GdiPlusPointOf(const GdiPlusPointOf* other) {
        const auto& point = Required(other, "point");
        SetX(point.X());
        SetY(point.Y());
    }
    explicit GdiPlusPointOf(const GdiPlusSizeOf<Coordinate>* size) {
        const auto& extent = Required(size, "size");
        SetX(extent.Width());
        SetY(extent.Height());
    }
    virtual ~GdiPlusPointOf() = default;

    Coordinate X() const { return this->Field(0); }
    void SetX(Coordinate value) { this->SetField(0, value); }
    Coordinate Y() const { return this->Field(1); }
    void SetY(Coordinate value) { this->SetField(1, value); }

    GdiPlusPointOf operator+(const GdiPlusPointOf& right) const {
        return {Add(X(), right.X()), Add(Y(), right.Y())};
    }
    GdiPlusPointOf operator-(const GdiPlusPointOf& right) const {
        return {Add(X(), Negated(right.X())), Add(Y(), Negated(right.Y()))};
    }
    // Exact: Singles compare without tolerance, and NaN equals nothing.
    bool Equals(const GdiPlusPointOf& other) const { return X() == other.X() && Y() == other.Y(); }

    // Int32 sums wrap at 32 bits.
    static Coordinate Add(Coordinate a, Coordinate b) {
        if constexpr (std::is_integral_v<Coordinate>)
            return Coordinate(std::uint32_t(a) + std::uint32_t(b));
        else
            return a + b;
    }
    static Coordinate Negated(Coordinate a) {
        if constexpr (std::is_integral_v<Coordinate>)
            return Coordinate(0u - std::uint32_t(a));
        else
            return -a;
    }
};

using GdiPlusPoint = GdiPlusPointOf<std::int32_t>;
using GdiPlusPointF = GdiPlusPointOf<float>;

// The contents of a path: its points and their point types.
struct GdiPlusPathData {
    std::int32_t Count = 0;
    std::vector<std::shared_ptr<GdiPlusPointF>> Points;
    std::vector<GdiPlus::PathPointType> Types;
};
