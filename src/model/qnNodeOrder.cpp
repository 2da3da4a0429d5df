// The order of a tessel's children: clockwise from twelve o'clock around a top tessel, from top to
// bottom elsewhere. A tessel of many children keeps its list sorted by looking again only at the
// children written or moved since it last sorted it, each against its neighbours, and puts a
// lone one out of place where the stable sort of the whole list would.
#include "model/qnNode.h"

#include "foundation/strings/HwMath.h"
#include "model/qnChildBlocks.h"

#include <algorithm>
#include <numbers>

namespace {

// Fewer children than this are looked at whole at every update.
constexpr std::size_t kOrderKeptFrom = 64;

double RadialKey(const qnNode& child) {
    return qnNode::RadialOrderKey(child.x, child.y);
}

struct ChildLess {
    bool radial;
    bool operator()(const qnNode& a, const qnNode& b) const {
        return radial ? RadialKey(a) < RadialKey(b) : a.y < b.y;
    }
    bool operator()(const qnNodePtr& a, const qnNodePtr& b) const { return (*this)(*a, *b); }
};

// Where moved goes in a list sorted without it, coming from index came, as the stable sort puts
// it: past the smaller ones and before the larger, and among equal ones as near came as they are.
std::size_t PlaceAmong(const std::vector<qnNodePtr>& children, const qnNodePtr& moved, std::size_t came,
                       const ChildLess& less) {
    const auto lower = std::lower_bound(children.begin(), children.end(), moved, less);
    const auto upper = std::upper_bound(lower, children.end(), moved, less);
    return std::clamp(came, std::size_t(lower - children.begin()), std::size_t(upper - children.begin()));
}

} // namespace

double qnNode::RadialOrderKey(std::int32_t x, std::int32_t y) {
    double key = HwMath::PtToRad(x, y);
    if (key < -std::numbers::pi / 2)
        key += 2 * std::numbers::pi;
    return key;
}

void qnNode::_NoteChildPlace(qnNode& child) {
    if (child._orderNoted || (child.x == child._orderedX && child.y == child._orderedY))
        return;
    child._orderNoted = true;
    _movedChildren.push_back(&child);
}

void qnNode::_NoteChildAdded(qnNode& child) {
    if (child._orderNoted)
        return;
    child._orderNoted = true;
    _movedChildren.push_back(&child);
}

void qnNode::_ForgetChildPlace(qnNode& child) {
    if (!child._orderNoted)
        return;
    child._orderNoted = false;
    _movedChildren.erase(std::remove(_movedChildren.begin(), _movedChildren.end(), &child),
                         _movedChildren.end());
}

bool qnNode::_SortAllChildren() {
    for (qnNode* moved : _movedChildren)
        moved->_orderNoted = false;
    _movedChildren.clear();
    _orderedMode = branchMode;
    const ChildLess less{branchMode == 1};
    // A sorted list is left as it is, exactly as the stable sort would leave it. A list with a
    // few children out of place (a child added at its end, or one moved) is put in order by
    // moving each of them back past the larger ones, which keeps equal ones in their order as
    // the stable sort does; past a few moves a child the rest is left to the stable sort.
    const auto sort = [&] {
        auto from = std::is_sorted_until(_ndChildren.begin(), _ndChildren.end(), less);
        if (from == _ndChildren.end())
            return false;
        std::size_t budget = 4 * _ndChildren.size();
        for (; from != _ndChildren.end(); ++from) {
            auto to = from;
            while (to != _ndChildren.begin() && less(*from, *(to - 1)) && budget > 0) {
                --to;
                --budget;
            }
            if (budget == 0) {
                std::stable_sort(_ndChildren.begin(), _ndChildren.end(), less);
                return true;
            }
            std::rotate(to, from, from + 1);
        }
        return true;
    };
    const bool reordered = _ndChildren.size() >= 2 && sort();
    if (_ndChildren.size() >= kOrderKeptFrom) {
        for (std::size_t i = 0; i < _ndChildren.size(); ++i) {
            qnNode& child = *_ndChildren[i];
            child._orderedX = child.x;
            child._orderedY = child.y;
            child._orderSlot = i;
        }
    }
    if (reordered)
        _ChildrenChanged();
    return reordered;
}

bool qnNode::_HoldNewChildOut(qnNode& child) {
    if (branchMode == 1 || child.x != 0 || child.y != 0)
        return false;
    _HoldChildOut(child);
    return true;
}

void qnNode::_HoldChildOut(qnNode& child) {
    _ForgetChildPlace(child);
    child._orderedX = child.x;
    child._orderedY = child.y;
}

void qnNode::_PutPlacedChildInOrder(qnNode& child, std::int32_t heldAtY) {
    // Put in order at the place it now stands, it is not looked at again for it.
    _ForgetChildPlace(child);
    const std::size_t from = !_ndChildren.empty() && _ndChildren.back().get() == &child
                                 ? _ndChildren.size() - 1
                                 : ChildIndex(&child);
    if (from == _ndChildren.size())
        return;
    const qnNodePtr held = _ndChildren[from];
    _ndChildren.erase(_ndChildren.begin() + std::ptrdiff_t(from));
    // The others are in order. Sorted where it was held it would have gone after those of that
    // y or less; from there it goes to its place, before or after those of its y as it came.
    const std::size_t atOrigin =
        std::size_t(std::partition_point(_ndChildren.begin(), _ndChildren.end(),
                                         [heldAtY](const qnNodePtr& c) { return c->y <= heldAtY; }) -
                    _ndChildren.begin());
    const std::size_t to = PlaceAmong(_ndChildren, held, atOrigin, ChildLess{false});
    _PutChildBack(held, from, to);
    // Those after it went one place along, and a number counts its place.
    if (to != from)
        _MarkNumberedFrom(to + 1);
}

void qnNode::_PutChildBack(const qnNodePtr& child, std::size_t from, std::size_t to) {
    _ndChildren.insert(_ndChildren.begin() + std::ptrdiff_t(to), child);
    child->_orderedX = child->x;
    child->_orderedY = child->y;
    child->_orderSlot = to;
    if (to != from)
        _ChildMoved(from, to);
}

void qnNode::_MarkNumberedFrom(std::size_t first) {
    for (std::size_t i = first; i < _ndChildren.size() && _numberedChildren > 0; ++i) {
        if (!_ndChildren[i]->NumberText().isEmpty())
            MarkChildWritten(*_ndChildren[i]);
    }
}

bool qnNode::_SortChildren(bool wholeOrder) {
    if (wholeOrder || sortWholeOrder || _ndChildren.size() < kOrderKeptFrom || _orderedMode != branchMode)
        return _SortAllChildren();
    // The list was sorted by the places recorded then, and every child found elsewhere since is
    // noted or listed as written: the list is still sorted when each of them stands between its
    // two neighbours.
    std::vector<qnNode*> looked;
    looked.swap(_movedChildren);
    for (const HwSprite* sprite : ListedChildren()) {
        if (!sprite->IsGroup())
            continue;
        auto* child = dynamic_cast<qnNode*>(const_cast<HwSprite*>(sprite));
        if (child && !child->_orderNoted && (child->x != child->_orderedX || child->y != child->_orderedY))
            looked.push_back(child);
    }
    const ChildLess less{branchMode == 1};
    const std::size_t count = _ndChildren.size();
    const auto indexOf = [this](qnNode& child) { return child._orderSlot = ChildIndex(&child); };
    qnNode* outOfPlace = nullptr;
    std::size_t outIndex = 0;
    bool several = false;
    for (qnNode* child : looked) {
        child->_orderNoted = false;
        const std::size_t i = indexOf(*child);
        if (i >= count)
            continue;
        const bool inPlace = (i == 0 || !less(*child, *_ndChildren[i - 1])) &&
                             (i + 1 == count || !less(*_ndChildren[i + 1], *child));
        if (inPlace) {
            child->_orderedX = child->x;
            child->_orderedY = child->y;
            continue;
        }
        several = several || (outOfPlace && outOfPlace != child);
        outOfPlace = child;
        outIndex = i;
    }
    if (!outOfPlace)
        return false;
    // The others stand in order once the lone one is taken out when its two neighbours do.
    if (several || (outIndex > 0 && outIndex + 1 < count &&
                    less(*_ndChildren[outIndex + 1], *_ndChildren[outIndex - 1])))
        return _SortAllChildren();
    // Where the stable sort puts it: past the smaller ones and before the larger, and among equal
    // ones where it stood.
    const qnNodePtr moved = _ndChildren[outIndex];
    _ndChildren.erase(_ndChildren.begin() + std::ptrdiff_t(outIndex));
    _PutChildBack(moved, outIndex, PlaceAmong(_ndChildren, moved, outIndex, less));
    return true;
}
