#pragma once

#include "model/qnNode.h"

#include <array>
#include <cstdint>

// The steps of a tessel's update that tests check alone: runs a step on inputs that no setting
// reaches exactly, and answers what a step computes.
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
    // The tessel's degree around its parent, and how many children stand at each degree.
    static std::int32_t RadialDegree(qnNode& t) { return t._RadialDegree(); }
    static std::array<std::int32_t, 360> ChildrenByDegree(qnNode& t, const qnNode* except) {
        return t._ChildrenByDegree(except);
    }
    // The address of the tessel by its places among its siblings.
    static QString Address(const qnNode& t) { return t._GetNodeAddress(); }
};
