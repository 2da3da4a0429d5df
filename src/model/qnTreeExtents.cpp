// The rectangles of the trees on the stage, searched by the column and the rows a box covers.
#include "model/qnTreeExtents.h"

#include "model/qnNode.h"
#include "sprites/HwSpriteGroup.h"

#include <algorithm>

namespace {

// Unites every shown box of t's subtree with reach.
void UniteShownBoxes(const qnNode& t, HwRect& reach) {
    const HwRect box = t.NodeBoxG();
    if (t.IsVisible() && box.right > box.left && box.bottom > box.top)
        reach.Unite(box);
    for (const qnNodePtr& child : t.Children())
        UniteShownBoxes(*child, reach);
}

} // namespace

HwRect qnTreeExtents::ShownBoxesOf(const qnNode& top) {
    HwRect reach = top.NodeBoxG();
    UniteShownBoxes(top, reach);
    return reach;
}

qnTreeExtents::qnTreeExtents(const qnNode& root) {
    for (const qnNodePtr& top : root.Children())
        _rectangles.push_back(ShownBoxesOf(*top));
    std::sort(_rectangles.begin(), _rectangles.end(),
              [](const HwRect& a, const HwRect& b) { return a.top < b.top; });
    _ranges.resize(4 * _rectangles.size());
    const auto build = [this](const auto& self, std::size_t node, std::size_t from, std::size_t to) -> Reach {
        Reach reach{HwSpriteGroup::MININT, HwSpriteGroup::MAXINT, HwSpriteGroup::MININT};
        if (to - from == 1) {
            const HwRect& r = _rectangles[from];
            reach = {r.bottom, r.left, r.right};
        } else {
            const std::size_t middle = from + (to - from) / 2;
            const Reach a = self(self, 2 * node, from, middle);
            const Reach b = self(self, 2 * node + 1, middle, to);
            reach = {std::max(a.bottom, b.bottom), std::min(a.left, b.left), std::max(a.right, b.right)};
        }
        _ranges[node] = reach;
        return reach;
    };
    if (!_rectangles.empty())
        build(build, 1, 0, _rectangles.size());
}

void qnTreeExtents::LowestMeeting(std::size_t node, std::size_t from, std::size_t to, std::size_t count,
                                  const HwRect& box, std::int32_t& lowest) const {
    const Reach& reach = _ranges[node];
    if (from >= count || reach.bottom <= box.top || reach.left >= box.right || reach.right <= box.left)
        return;
    if (to - from == 1) {
        if (_rectangles[from].Meets(box))
            lowest = std::max(lowest, _rectangles[from].bottom);
        return;
    }
    const std::size_t middle = from + (to - from) / 2;
    LowestMeeting(2 * node, from, middle, count, box, lowest);
    LowestMeeting(2 * node + 1, middle, to, count, box, lowest);
}

void qnTreeExtents::MoveDownClear(HwRect& box, std::int32_t spaceY) const {
    if (_rectangles.empty())
        return;
    for (;;) {
        // Only the rectangles that start above the box's bottom can meet it.
        const auto count = std::size_t(
            std::lower_bound(_rectangles.begin(), _rectangles.end(), box.bottom,
                             [](const HwRect& r, std::int32_t bottom) { return r.top < bottom; }) -
            _rectangles.begin());
        std::int32_t lowest = HwSpriteGroup::MININT;
        LowestMeeting(1, 0, _rectangles.size(), count, box, lowest);
        if (lowest == HwSpriteGroup::MININT)
            return;
        box.Offset(0, lowest + spaceY - box.top);
    }
}
