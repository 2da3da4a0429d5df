#pragma once

#include "model/qnNode.h"

#include <array>
#include <cstdint>

// Sets the inputs of one step of a tessel's update and runs that step alone, for the tests of
// the step that no setting reaches exactly.
struct qnNodeTestAccess {
    // The box from a layout grid of column widths and row heights.
    static void SetGrid(qnNode& t, const qnLayout& widths, const qnLayout& heights) {
        t._layoutWds = widths;
        t._layoutHts = heights;
        t._UpdateBounds();
    }
    // The line drawn at scale along vector (start x and y, end x and y in the tessel's frame).
    static void DrawLine(qnNode& t, const std::array<std::int32_t, 4>& vector, double scale) {
        t._lineVec = vector;
        t._DrawLine(scale);
    }
};
