#pragma once

#include "foundation/rect/HwRect.h"

#include <cstdint>
#include <vector>

class qnNode;

// The rectangles that hold the shown boxes of the trees of a map's top tessels, taken once before
// a paste adds trees of its own: a pasted tree goes down until it meets none of them, as the
// trees of an outline read without places are set apart, rather than only until it meets no box,
// which it may do in the gap between a tessel and its children. The rectangles are ordered by
// their top, with what the ranges of them reach (lowest bottom, leftmost left, rightmost right)
// kept in a tree of ranges, so that a search passes over the ranges beside or above a box.
class qnTreeExtents {
public:
    // The trees of root's top tessels as they stand.
    explicit qnTreeExtents(const qnNode& root);

    // The rectangle that holds top's box and every shown box of its tree, in scene coordinates.
    static HwRect ShownBoxesOf(const qnNode& top);

    // Moves box down, spaceY below the lowest bottom of the rectangles it meets, until it meets
    // none.
    void MoveDownClear(HwRect& box, std::int32_t spaceY) const;

private:
    struct Reach {
        std::int32_t bottom;
        std::int32_t left;
        std::int32_t right;
    };
    // The lowest bottom of the rectangles that meet box among those of node's range, or lowest
    // when it is lower.
    void LowestMeeting(std::size_t node, std::size_t from, std::size_t to, std::size_t count,
                       const HwRect& box, std::int32_t& lowest) const;

    std::vector<HwRect> _rectangles; // by their top
    std::vector<Reach> _ranges;      // node 1 holds all, node n's halves are 2n and 2n + 1
};
