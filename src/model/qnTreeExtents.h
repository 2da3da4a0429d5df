#pragma once

#include "foundation/rect/HwRect.h"
#include "foundation/rect/HwRectUnions.h"

#include <cstdint>

class qnNode;

// The rectangles that hold the shown boxes of the trees of a map's top tessels, taken once before
// a paste adds trees of its own: a pasted tree goes down until it meets none of them, as the
// trees of an outline read without places are set apart, rather than only until it meets no box,
// which it may do in the gap between a tessel and its children. Their unions over runs of them
// let a search pass the runs that miss its box a run at a time.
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
    HwRectUnions _trees;
};
