#pragma once

#include "gdiplus/GdiPlusValue.h"

// The platform's 5 x 5 colour matrix of Singles in row order; a new one is all zeros.
class GdiPlusColorMatrix : public GdiPlusValue<float, 25> {
public:
    // Rows and columns outside 0 to 4 read 0 and write nothing: the record is never left.
    float m(int row, int column) const {
        return Inside(row, column) ? Field(std::size_t(row * 5 + column)) : 0;
    }
    void SetM(int row, int column, float value) {
        if (Inside(row, column))
            SetField(std::size_t(row * 5 + column), value);
    }

private:
    static bool Inside(int row, int column) { return row >= 0 && row < 5 && column >= 0 && column < 5; }
};
