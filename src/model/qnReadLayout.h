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

// The same for children added to a tessel that had children (a paste into it without a point),
// each placed after the one before it with its subtree laid out in its own frame: they are set
// apart together with the children it had, these first in their order, then the added ones in
// theirs. Around a top tessel the children stay where they stand while none meets another and
// the added ones follow the others clockwise; otherwise all are set in columns in that order.
// The children that were there and moved are marked written, with their subtrees where they were
// turned to the other side.
HwRect qnLayOutAddedChildren(qnNode& parent, const std::vector<qnReadChild>& added, std::int32_t spaceX,
                             std::int32_t spaceY);

// The rectangle that holds every box of t's subtree, in t's own frame.
HwRect qnSubtreeExtent(const qnNode& t);
