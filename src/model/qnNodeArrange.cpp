// Collision search and push-down: overlapping tessels are moved down a whole subtree at a time.
// The search passes over every subtree whose group bounds, or whose extent of boxes, meets
// nothing, so that a push costs in proportion to the tessels near it and to what it moved.
#include "model/qnNode.h"

#include "framework/Exceptions.h"
#include "framework/Thread.h"
#include "model/qnChildBlocks.h"
#include "model/qnMapHost.h"

#include <algorithm>

namespace {

// The first shown tessel from t on, in tree order, whose box meets rect, skip's subtree left out.
// The ancestors of `below` are passed over (their children are not): a tessel meeting one of its
// ancestors is a pair that no push separates, and stopping there would leave the pairs behind it.
qnNode* FirstCollide(qnNode& t, const HwRect& rect, const qnNode* skip, const qnNode* below = nullptr) {
    if (&t == skip)
        return nullptr;
    if (!t._visibleG || !t._boundsG.Meets(rect))
        return nullptr;
    if (t.NodeBoxG().Meets(rect) && !(below && below->HasParent(&t)))
        return &t;
    if (const qnChildBlocks* blocks = t.ChildrenInBlocks()) {
        for (std::size_t k = blocks->NextMeeting(0, rect); k < blocks->bounds.size();
             k = blocks->NextMeeting(k + 1, rect)) {
            const std::size_t end = std::min(blocks->members.size(), (k + 1) * qnChildBlocks::kSize);
            for (std::size_t i = k * qnChildBlocks::kSize; i < end; ++i) {
                if (qnNode* hit = FirstCollide(*blocks->members[i], rect, skip, below))
                    return hit;
            }
        }
        return nullptr;
    }
    for (const auto& child : t.Children()) {
        if (qnNode* hit = FirstCollide(*child, rect, skip, below))
            return hit;
    }
    return nullptr;
}

// Calls visit for each child of t whose extent may meet rect: all of them, or those of the
// blocks whose rectangle meets it.
template <typename Visit> void EachChildNear(qnNode& t, const HwRect& rect, const Visit& visit) {
    if (const qnChildBlocks* blocks = t.ChildrenInBlocks()) {
        for (std::size_t k = blocks->NextMeeting(0, rect); k < blocks->bounds.size();
             k = blocks->NextMeeting(k + 1, rect)) {
            const std::size_t end = std::min(blocks->members.size(), (k + 1) * qnChildBlocks::kSize);
            for (std::size_t i = k * qnChildBlocks::kSize; i < end; ++i)
                visit(*blocks->members[i]);
        }
        return;
    }
    for (const auto& child : t.Children())
        visit(*child);
}

// Raises depth to the largest (bottom of a shown box of o's subtree - top of box) over the boxes
// that meet box.
void DeepestBelow(qnNode& o, const HwRect& box, std::int32_t& depth) {
    if (!o._visibleG || !o.SubtreeExtent().Meets(box))
        return;
    if (const HwRect own = o.NodeBoxG(); own.Meets(box))
        depth = std::max(depth, own.bottom - box.top);
    EachChildNear(o, box, [&](qnNode& child) { DeepestBelow(child, box, depth); });
}

// The same for every shown box of m's subtree moved down by dy, against o's subtree.
void DeepestOverlap(qnNode& m, qnNode& o, std::int32_t dy, std::int32_t& depth) {
    HwRect extent = m.SubtreeExtent();
    extent.Offset(0, dy);
    if (!m._visibleG || !extent.Meets(o.SubtreeExtent()))
        return;
    HwRect box = m.NodeBoxG();
    box.Offset(0, dy);
    DeepestBelow(o, box, depth);
    HwRect near = o.SubtreeExtent();
    near.Offset(0, -dy);
    EachChildNear(m, near, [&](qnNode& child) { DeepestOverlap(child, o, dy, depth); });
}

// How far mover goes down, from the pair's overlap k: as far as the push-down would take it step
// by step against other, each step spaceY below the box it met, but found without moving and
// updating the subtree at every step. Beside a long list each step passes one box, so after a
// few the mover goes below the whole of other at once.
std::int32_t PushDistance(qnNode& mover, qnNode& other, std::int32_t k, std::int32_t spaceY) {
    constexpr int kSteps = 16;
    std::int32_t dy = k + spaceY;
    for (int step = 0; step < kSteps; ++step) {
        std::int32_t depth = 0;
        DeepestOverlap(mover, other, dy, depth);
        if (depth <= 0)
            return dy;
        dy += depth + spaceY;
    }
    return std::max(dy, other.SubtreeExtent().bottom - mover.SubtreeExtent().top + spaceY);
}

} // namespace

qnNode* qnNode::GetCollideNode(const HwRectPtr& rect, const qnNode* skip) {
    if (!rect)
        throw framework::NilObjectException(QStringLiteral("Nil rectangle"));
    return FirstCollide(*this, *rect, skip);
}

void qnNode::GetIntersected(std::vector<qnNodePtr>& list, const HwRectPtr& rect) {
    if (!visible)
        return;
    if (!rect)
        throw framework::NilObjectException(QStringLiteral("Nil rectangle"));
    if (!IsRoot() && NodeBoxG().Meets(*rect))
        list.push_back(SharedNode());
    for (const auto& child : _ndChildren) {
        child->GetIntersected(list, rect);
        framework::LoopYield();
    }
}

std::array<qnNode*, 2> qnNode::_CheckCollideDown(const qnNode* skip, bool wholeMap) {
    if (qnNode* start = wholeMap ? _ndRoot : _ndTop) {
        if (qnNode* hit = FirstCollide(*start, NodeBoxG(), skip, this))
            return {this, hit};
    }
    if (_ndChildren.empty())
        return {nullptr, nullptr};
    // Every descendant searches the tree of this tessel's top tessel, leaving out skip's
    // subtree. Nothing is found there when that tree is the one left out, nor when nothing in
    // it meets the extent that holds every box below: a search of a larger rectangle finds
    // whatever a smaller one inside it would.
    if (!IsRoot() && (!_ndTop || _ndTop == skip || !FirstCollide(*_ndTop, _extentG, skip, this)))
        return {nullptr, nullptr};
    const auto check = [&](qnNode& child) -> std::array<qnNode*, 2> {
        if (!child._visibleG)
            return {nullptr, nullptr};
        return child._CheckCollideDown(skip, false);
    };
    // With this tessel's subtree left out of the search, a block of children whose rectangle
    // meets nothing else in the tree holds no pair: a search of the block's rectangle finds
    // whatever one of a child's box or extent inside it would. A tessel of thousands of
    // children searches a few blocks instead of every child.
    const qnChildBlocks* blocks = skip == this ? ChildrenInBlocks() : nullptr;
    if (!blocks) {
        for (const auto& child : _ndChildren) {
            if (const auto pair = check(*child); pair[0])
                return pair;
        }
        return {nullptr, nullptr};
    }
    // The blocks are searched a run of them at a time first, for the same reason: a tessel of
    // thousands of children made one by one searches a few runs for each.
    constexpr std::size_t kRun = 16;
    for (std::size_t run = 0; run < blocks->bounds.size(); run += kRun) {
        const std::size_t runEnd = std::min(blocks->bounds.size(), run + kRun);
        HwRect reach = blocks->bounds[run];
        for (std::size_t k = run + 1; k < runEnd; ++k)
            reach.Unite(blocks->bounds[k]);
        if (!FirstCollide(*_ndTop, reach, skip, this))
            continue;
        for (std::size_t k = run; k < runEnd; ++k) {
            if (!FirstCollide(*_ndTop, blocks->bounds[k], skip, this))
                continue;
            const std::size_t end = std::min(blocks->members.size(), (k + 1) * qnChildBlocks::kSize);
            for (std::size_t i = k * qnChildBlocks::kSize; i < end; ++i) {
                if (const auto pair = check(*blocks->members[i]); pair[0])
                    return pair;
            }
        }
    }
    return {nullptr, nullptr};
}

void qnNode::Arrange(bool wholeMap, bool skipNone) {
    if (!_ndTop || !_visibleG || !_host)
        return;
    // The search passes over subtrees by their group bounds and extents, which only an update
    // brings up to date: tessels added or moved since the last frame would be passed over. A
    // search in the top tessel's tree needs only that tree current: the root's own update visits
    // every top tessel, which beside a paste of many tessels into a map of many trees cost more
    // than the paste.
    qnNode& searched = wholeMap ? *_ndRoot : *_ndTop;
    searched.UpdateWritten();
    for (;;) {
        const auto pair = _CheckCollideDown(skipNone ? nullptr : this, wholeMap);
        qnNode* s = pair[0];
        qnNode* r = pair[1];
        if (!s)
            return;

        // The two siblings, children of the lowest common ancestor, that hold s and r.
        qnNode* a = _ndRoot;
        qnNode* b = _ndRoot;
        bool found = false;
        for (qnNode* ca = s; ca && ca != _ndRoot && !found; ca = ca->_ndParent) {
            for (qnNode* cb = r; cb && cb != _ndRoot; cb = cb->_ndParent) {
                if (ca->_ndParent == cb->_ndParent) {
                    a = ca;
                    b = cb;
                    found = true;
                    break;
                }
            }
        }
        if (a == b)
            return;

        // The keys of two siblings share their parent's key and differ in the last index only.
        const qnNode* commonParent = a->_ndParent;
        bool aMoves;
        if (commonParent->branchMode == 0)
            aMoves = commonParent->ChildAddress(a) > commonParent->ChildAddress(b);
        else
            aMoves = b->y < a->y;
        qnNode* mover = aMoves ? a : b;
        const std::int32_t k =
            aMoves ? r->NodeBoxG().bottom - s->NodeBoxG().top : s->NodeBoxG().bottom - r->NodeBoxG().top;
        mover->y = mover->y + PushDistance(*mover, aMoves ? *b : *a, k, _host->HostSpaceY());
        mover->Update(0);
        mover->Arrange(wholeMap, false);
        // Every box searched current again: the move and its own arrangement marked all they
        // wrote, inside the top tessel's tree when that is where the pair was found.
        searched.UpdateWritten();
        framework::LoopYield();
    }
}

std::size_t qnNode::ChildIndex(const qnNode* child) const {
    // The child's index as the blocks or the order last found it, or one off it once a sibling
    // moved past, saves a search.
    for (const std::size_t kept : {child->_blockSlot, child->_orderSlot}) {
        for (const std::size_t at : {kept, kept + 1, kept - 1}) {
            if (at < _ndChildren.size() && _ndChildren[at].get() == child)
                return at;
        }
    }
    const auto it = std::find_if(_ndChildren.begin(), _ndChildren.end(),
                                 [child](const qnNodePtr& c) { return c.get() == child; });
    return std::size_t(it - _ndChildren.begin());
}

QString qnNode::ChildAddress(const qnNode* child) const {
    return QStringLiteral("%1/").arg(std::int64_t(ChildIndex(child)), 4, 10, QChar(u'0'));
}

QString qnNode::_GetNodeAddress() const {
    if (!_ndParent)
        return {};
    return _ndParent->_GetNodeAddress() + _ndParent->ChildAddress(this);
}
