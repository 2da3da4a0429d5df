#pragma once

#include "foundation/rect/HwRect.h"

#include <cstdint>
#include <vector>

class qnNode;

// The layout of tessels read without places (an outline from elsewhere, a paste without a
// point). Each child was placed by the placement rules before its own subtree was read, beside
// the boxes of its siblings alone; once a tessel's subtree is read, its children are moved down
// in one sweep until no box of one child's subtree meets a box of another's or the tessel's own
// box. It works in the tessels' own frames and leaves the scene update to the next frame, so
// that a read costs in proportion to the tessels read.

// A read child and the rectangle holding every box of its subtree, in the child's own frame.
struct qnReadChild {
    qnNode* tessel = nullptr;
    HwRect extent;
};

// Moves children (all of them parent's) apart: down, the lower one of two as the push-down
// moves them, each below the extents of those above it that share its columns and clear of the
// parent's box; around a top tessel whose children meet, in one column on each side of it, in
// clockwise outline order. Answers the rectangle that holds every box of parent's subtree in its
// own frame.
HwRect qnLayOutReadChildren(const qnNode& parent, const std::vector<qnReadChild>& children,
                            std::int32_t spaceX, std::int32_t spaceY);

// The rectangle that holds every box of t's subtree, in t's own frame.
HwRect qnSubtreeExtent(const qnNode& t);
