// Children of a read tessel swept apart: ordered by height, each goes below the lowest bottom of
// the extents already placed in its columns, kept in a skyline of x ranges.
#include "model/qnReadLayout.h"

#include "model/qnNode.h"
#include "sprites/HwSpriteGroup.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <unordered_set>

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

// Mirrors the subtree below t about t's origin: every tessel below it goes to the other side of
// its parent, where a branch on that side places it.
void MirrorBelow(qnNode& t) {
    for (const qnNodePtr& child : t.Children()) {
        child->x = -child->x;
        MirrorBelow(*child);
    }
}

// Around a top tessel whose children meet: every connecting line runs from the parent's centre,
// so a child whose line passed other children would hide their text. Each child's subtree is
// set instead in one column on either side of the parent, clear of its box by spaceX, one below
// the other: the first children down the right side, the others up the left side, so that
// clockwise from twelve o'clock they stand in outline order, the order in which the placement
// sets them around a top tessel and in which its children are kept. Their origins share one x a
// side, so that the clockwise order of their places is the order down the column; every line then
// runs through the free strip between the parent and its column.
// The extents of the children turned over are turned with them.
void SetInColumns(const HwRect& own, std::vector<qnReadChild>& children, std::int32_t spaceX,
                  std::int32_t spaceY) {
    // The sides share the height: the right one takes the first children up to half of it.
    double total = 0;
    for (const qnReadChild& c : children)
        total += c.extent.height() + spaceY;
    std::size_t rightCount = 0;
    for (double above = 0; rightCount < children.size(); ++rightCount) {
        const double next = above + children[rightCount].extent.height() + spaceY;
        if (rightCount > 0 && next - total / 2 > total / 2 - above)
            break;
        above = next;
    }
    struct Member {
        qnNode* tessel;
        HwRect extent;
    };
    std::vector<Member> right;
    std::vector<Member> left;
    for (std::size_t i = 0; i < children.size(); ++i) {
        qnReadChild& c = children[i];
        const bool onRight = i < rightCount;
        // A subtree read on the other side is turned over to the side it goes to.
        if ((c.tessel->x >= 0) != onRight) {
            MirrorBelow(*c.tessel);
            c.extent = HwRect(-c.extent.right, c.extent.top, -c.extent.left, c.extent.bottom);
        }
        (onRight ? right : left).push_back({c.tessel, c.extent});
    }
    // Up the left side: its first child stands lowest.
    std::reverse(left.begin(), left.end());
    for (const int side : {1, -1}) {
        const std::vector<Member>& members = side > 0 ? right : left;
        if (members.empty())
            continue;
        std::int32_t originX = 0;
        std::int64_t height = -spaceY;
        for (const Member& m : members) {
            originX = side > 0 ? std::max(originX, own.right + spaceX - m.extent.left)
                               : std::min(originX, own.left - spaceX - m.extent.right);
            height += m.extent.height() + spaceY;
        }
        auto top = std::int32_t(-height / 2);
        for (const Member& m : members) {
            m.tessel->x = originX;
            m.tessel->y = top - m.extent.top;
            top += m.extent.height() + spaceY;
        }
    }
}

// The rectangle that holds the parent's box and the extents of its children where they stand.
HwRect ExtentOf(const HwRect& own, const std::vector<qnReadChild>& children) {
    HwRect extent = own;
    for (const qnReadChild& c : children) {
        HwRect e = c.extent;
        e.Offset(c.tessel->x, c.tessel->y);
        extent.Unite(e);
    }
    return extent;
}

} // namespace

HwRect qnSubtreeExtent(const qnNode& t) {
    HwRect extent = t.OwnBounds();
    EachBox(t, 0, 0, [&](const HwRect& box) { extent.Unite(box); });
    return extent;
}

namespace {

// Whether the children, in the order given, stand clockwise from twelve o'clock one after another
// (of two at the same angle the later one in the list after the other, as the sort keeps them).
bool InClockwiseOrder(const std::vector<qnReadChild>& children) {
    for (std::size_t i = 1; i < children.size(); ++i) {
        const qnNode& a = *children[i - 1].tessel;
        const qnNode& b = *children[i].tessel;
        if (qnNode::RadialOrderKey(b.x, b.y) < qnNode::RadialOrderKey(a.x, a.y))
            return false;
    }
    return true;
}

// Marks t and every tessel below it written.
void MarkSubtreeWritten(qnNode& t) {
    t.MarkChanged();
    for (const qnNodePtr& child : t.Children())
        MarkSubtreeWritten(*child);
}

HwRect LayOut(const qnNode& parent, const std::vector<qnReadChild>& children, std::int32_t spaceX,
              std::int32_t spaceY, bool keepOrder) {
    const HwRect own = parent.OwnBounds();
    std::vector<const qnReadChild*> order;
    order.reserve(children.size());
    for (const qnReadChild& c : children)
        order.push_back(&c);
    // The lower one of two moves, as in the push-down; in a branch list that is the later one.
    std::stable_sort(order.begin(), order.end(),
                     [](const qnReadChild* a, const qnReadChild* b) { return a->tessel->y < b->tessel->y; });
    if (parent.branchMode == 1) {
        // Children placed around a top tessel stay where the placement put them unless they meet.
        if (SweepDown(own, order, spaceY, false) || (keepOrder && !InClockwiseOrder(children))) {
            std::vector<qnReadChild> columns = children;
            SetInColumns(own, columns, spaceX, spaceY);
            return ExtentOf(own, columns);
        }
    } else {
        SweepDown(own, order, spaceY, true);
    }
    return ExtentOf(own, children);
}

} // namespace

HwRect qnLayOutAddedChildren(qnNode& parent, const std::vector<qnReadChild>& added, std::int32_t spaceX,
                             std::int32_t spaceY) {
    std::unordered_set<const qnNode*> isAdded;
    for (const qnReadChild& c : added)
        isAdded.insert(c.tessel);
    std::vector<qnReadChild> all;
    std::vector<std::array<std::int32_t, 2>> places;
    for (const qnNodePtr& child : parent.Children()) {
        if (isAdded.count(child.get()))
            continue;
        all.push_back({child.get(), qnSubtreeExtent(*child)});
        places.push_back({child->x, child->y});
    }
    const std::size_t earlier = all.size();
    all.insert(all.end(), added.begin(), added.end());
    const HwRect laid = LayOut(parent, all, spaceX, spaceY, true);
    for (std::size_t i = 0; i < earlier; ++i) {
        qnNode& child = *all[i].tessel;
        if (child.x == places[i][0] && child.y == places[i][1])
            continue;
        if ((child.x >= 0) != (places[i][0] >= 0))
            MarkSubtreeWritten(child);
        else
            child.MarkChanged();
    }
    return laid;
}

HwRect qnLayOutReadChildren(const qnNode& parent, const std::vector<qnReadChild>& children,
                            std::int32_t spaceX, std::int32_t spaceY) {
    return LayOut(parent, children, spaceX, spaceY, false);
}
