#pragma once

#include "gdiplus/GdiPlusValue.h"

#include <cstdint>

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
};

using GdiPlusSize = GdiPlusSizeOf<std::int32_t>;
using GdiPlusSizeF = GdiPlusSizeOf<float>;
