// Children of a read tessel swept apart: ordered by height, each goes below the lowest bottom of
// the extents already placed in its columns, kept in a skyline of x ranges.
#include "model/qnReadLayout.h"

#include "model/qnNode.h"
#include "sprites/HwSpriteGroup.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace {

// The lowest bottom placed over each x: a step function, each key starting a range that runs to
// the next key.
class Skyline {
public:
    Skyline() { _steps.emplace(HwSpriteGroup::MININT, HwSpriteGroup::MININT); }

    // The lowest bottom over [left, right).
    std::int32_t Lowest(std::int32_t left, std::int32_t right) const {
        auto it = std::prev(_steps.upper_bound(left));
        std::int32_t bottom = HwSpriteGroup::MININT;
        for (; it != _steps.end() && it->first < right; ++it)
            bottom = std::max(bottom, it->second);
        return bottom;
    }

    // [left, right) reaches down to bottom, which lies below all it held there.
    void Place(std::int32_t left, std::int32_t right, std::int32_t bottom) {
        const std::int32_t after = std::prev(_steps.upper_bound(right))->second;
        _steps.erase(_steps.lower_bound(left), _steps.lower_bound(right));
        _steps.insert_or_assign(right, after);
        _steps.insert_or_assign(left, bottom);
    }

private:
    std::map<std::int32_t, std::int32_t> _steps;
};

// Calls visit with every box of t's subtree, t's origin standing at (x, y).
template <typename Visit> void EachBox(const qnNode& t, std::int32_t x, std::int32_t y, const Visit& visit) {
    HwRect box = t.OwnBounds();
    box.Offset(x, y);
    visit(box);
    for (const qnNodePtr& child : t.Children())
        EachBox(*child, x + child->x, y + child->y, visit);
}

// The least dy from `from` on at which no box of child's subtree meets box, moved down by dy,
// with spaceY kept below the box where one had to pass it.
std::int32_t BelowBox(const qnNode& child, const HwRect& box, std::int32_t from, std::int32_t spaceY) {
    // The open ranges of dy at which each box of the subtree meets `box`.
    std::vector<std::pair<std::int32_t, std::int32_t>> meeting;
    EachBox(child, child.x, child.y, [&](const HwRect& b) {
        if (std::min(b.right, box.right) > std::max(b.left, box.left))
            meeting.emplace_back(box.top - b.bottom, box.bottom - b.top);
    });
    std::sort(meeting.begin(), meeting.end());
    std::int32_t dy = from;
    for (const auto& [low, high] : meeting) {
        if (low >= dy)
            break;
        if (high > dy)
            dy = high + spaceY;
    }
    return dy;
}

// Sweeps the children down in the order of their height, as described above; answers whether
// any had to move (only then with move True are they moved).
bool SweepDown(const HwRect& own, const std::vector<const qnReadChild*>& order, std::int32_t spaceY,
               bool move) {
    Skyline placed;
    bool moved = false;
    for (const qnReadChild* c : order) {
        qnNode& child = *c->tessel;
        HwRect e = c->extent;
        e.Offset(child.x, child.y);
        const std::int32_t above = placed.Lowest(e.left, e.right);
        std::int32_t dy = above > e.top ? above - e.top + spaceY : 0;
        // The parent's box, which the placement keeps clear of the child's own box but not always
        // of the boxes below it (a tall list beside a narrow child, near a wide parent).
        HwRect shifted = e;
        shifted.Offset(0, dy);
        if (shifted.Meets(own)) {
            dy = BelowBox(child, own, dy, spaceY);
            shifted = e;
            shifted.Offset(0, dy);
        }
        moved = moved || dy != 0;
        if (move && dy != 0)
            child.y = child.y + dy;
        placed.Place(shifted.left, shifted.right, shifted.bottom);
    }
    return moved;
}

// Around a top tessel whose children meet: a long column of them below one another would take
// each connecting line, drawn from the parent's centre, far down. Each side's children are set instead in
// rows beside the parent, outwards from its box, the rows one below the other around the parent's height, in
// the order of their height: a block about as wide as it is high keeps the lines short.
void SetInRows(const HwRect& own, const std::vector<const qnReadChild*>& order, std::int32_t spaceX,
               std::int32_t spaceY) {
    for (const int side : {1, -1}) {
        std::vector<const qnReadChild*> members;
        double area = 0;
        std::int32_t widest = 0;
        for (const qnReadChild* c : order) {
            if ((c->tessel->x >= 0) == (side > 0)) {
                members.push_back(c);
                area += double(c->extent.width() + spaceX) * double(c->extent.height() + spaceY);
                widest = std::max(widest, c->extent.width());
            }
        }
        if (members.empty())
            continue;
        const double rowWidth = std::max(std::sqrt(area), double(widest));
        const std::int32_t edge = side > 0 ? own.right + spaceX : own.left - spaceX;
        std::int32_t out = 0;
        std::int32_t rowTop = 0;
        std::int32_t rowHeight = 0;
        std::int64_t originsY = 0;
        for (const qnReadChild* c : members) {
            const HwRect& e = c->extent;
            if (out > 0 && double(out + e.width()) > rowWidth) {
                out = 0;
                rowTop += rowHeight + spaceY;
                rowHeight = 0;
            }
            qnNode& child = *c->tessel;
            child.x = side > 0 ? edge + out - e.left : edge - out - e.right;
            child.y = rowTop - e.top;
            originsY += child.y;
            out += e.width() + spaceX;
            rowHeight = std::max(rowHeight, e.height());
        }
        // The children stand around the parent's height on the whole, each row keeping its own.
        const auto shift = std::int32_t(originsY / std::int64_t(members.size()));
        for (const qnReadChild* c : members)
            c->tessel->y = c->tessel->y - shift;
    }
}

} // namespace

HwRect qnLayOutReadChildren(const qnNode& parent, const std::vector<qnReadChild>& children,
                            std::int32_t spaceX, std::int32_t spaceY) {
    const HwRect own = parent.OwnBounds();
    std::vector<const qnReadChild*> order;
    order.reserve(children.size());
    for (const qnReadChild& c : children)
        order.push_back(&c);
    // The lower one of two moves, as in the push-down; in a branch list that is the later one.
    std::stable_sort(order.begin(), order.end(),
                     [](const qnReadChild* a, const qnReadChild* b) { return a->tessel->y < b->tessel->y; });
    if (parent.branchMode == 1) {
        // The connecting lines of a top tessel all meet at its centre, each drawn with its shadow,
        // so spread apart, the lines of a fan of thousands of children would take seconds to draw
        // at every frame that shows the parent: such a fan stays around the parent as placed.
        constexpr std::size_t kMostSpreadAround = 1000;
        if (children.size() <= kMostSpreadAround && SweepDown(own, order, spaceY, false))
            SetInRows(own, order, spaceX, spaceY);
    } else {
        SweepDown(own, order, spaceY, true);
    }
    HwRect extent = own;
    for (const qnReadChild& c : children) {
        HwRect e = c.extent;
        e.Offset(c.tessel->x, c.tessel->y);
        extent.Unite(e);
    }
    return extent;
}
