// The rectangles of the trees on the stage, searched through their unions.
#include "model/qnTreeExtents.h"

#include "model/qnNode.h"
#include "sprites/HwSpriteGroup.h"

#include <algorithm>

namespace {

// Unites every shown box of t's subtree with reach.
void UniteShownBoxes(const qnNode& t, HwRect& reach) {
    const HwRect box = t.NodeBoxG();
    // A hidden or empty box adds nothing, but the walk still goes on to its children, whose boxes
    // may be shown.
    if (t.IsVisible() && box.right > box.left && box.bottom > box.top)
        reach.Unite(box);
    for (const qnNodePtr& child : t.Children())
        UniteShownBoxes(*child, reach);
}

} // namespace

HwRect qnTreeExtents::ShownBoxesOf(const qnNode& top) {
    // Starting from the top's own box keeps it in the result even when it is hidden.
    HwRect reach = top.NodeBoxG();
    UniteShownBoxes(top, reach);
    return reach;
}

qnTreeExtents::qnTreeExtents(const qnNode& root)
    : _trees({HwSpriteGroup::MAXINT, HwSpriteGroup::MAXINT, HwSpriteGroup::MININT, HwSpriteGroup::MININT}) {
    _trees.Assign(root.Children(), [](const qnNodePtr& top) { return ShownBoxesOf(*top); });
}

void qnTreeExtents::MoveDownClear(HwRect& box, std::int32_t spaceY) const {
    for (;;) {
        std::size_t met = _trees.FirstMeeting(0, box);
        if (met == _trees.Size())
            return;
        std::int32_t lowest = _trees.At(met).bottom;
        while ((met = _trees.FirstMeeting(met + 1, box)) != _trees.Size())
            lowest = std::max(lowest, _trees.At(met).bottom);
        // One move passes the lowest of the boxes met: with top 10, bottoms 40 and 60 and spaceY
        // 5, the shift is 55 and the top lands at 65. The search then restarts, as the new place
        // may meet other trees.
        box.Offset(0, lowest + spaceY - box.top);
    }
}
