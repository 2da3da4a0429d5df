/*
 * Holds a width and height in a native record and offers value arithmetic on them. Sums and
 * differences are built as new sizes through private helpers that choose between wrapping Int32
 * and ordinary Single arithmetic at compile time. Nothing restricts the sign, so a subtraction may
 * leave negative extents.
 */
#pragma once

#include "gdiplus/GdiPlusValue.h"

#include <cstdint>
#include <type_traits>

// A size over the native 8-byte record: Width at byte 0, Height at byte 4.
template <typename Coordinate> class GdiPlusSizeOf : public GdiPlusValue<Coordinate, 2> {
public:
    GdiPlusSizeOf() = default;
    GdiPlusSizeOf(Coordinate width, Coordinate height) {
        SetWidth(width);
        SetHeight(height);
    }
    virtual ~GdiPlusSizeOf() = default;

    Coordinate Width() const { return this->Field(0); }
    void SetWidth(Coordinate value) { this->SetField(0, value); }
    Coordinate Height() const { return this->Field(1); }
    void SetHeight(Coordinate value) { this->SetField(1, value); }

    // Int32 arithmetic wraps around; neither operand changes.
    GdiPlusSizeOf operator+(const GdiPlusSizeOf& right) const {
        return {Add(Width(), right.Width()), Add(Height(), right.Height())};
    }
    GdiPlusSizeOf operator-(const GdiPlusSizeOf& right) const {
        return {Subtract(Width(), right.Width()), Subtract(Height(), right.Height())};
    }
    // Exact: NaN equals nothing, 0 equals -0.
    bool Equals(const GdiPlusSizeOf& other) const {
        return Width() == other.Width() && Height() == other.Height();
    }
    // Both must be zero: 0 by 5 is not empty here, although a rectangle of that size is empty for
    // IsEmptyArea.
    bool Empty() const { return Width() == 0 && Height() == 0; }

private:
    // Signed overflow is undefined in C++, so Int32 values are added as unsigned: 2147483647 plus
    // 1 gives -2147483648.
    static Coordinate Add(Coordinate a, Coordinate b) {
        if constexpr (std::is_integral_v<Coordinate>)
            return Coordinate(std::uint32_t(a) + std::uint32_t(b));
        else
            return a + b;
    }
    // Wraps the same way downwards: -2147483648 minus 1 gives 2147483647.
    static Coordinate Subtract(Coordinate a, Coordinate b) {
        if constexpr (std::is_integral_v<Coordinate>)
            return Coordinate(std::uint32_t(a) - std::uint32_t(b));
        else
            return a - b;
    }
};

using GdiPlusSize = GdiPlusSizeOf<std::int32_t>;
using GdiPlusSizeF = GdiPlusSizeOf<float>;
