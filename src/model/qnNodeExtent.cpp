// Rectangles that let the collision search pass over parts of the tree. Subtree extents: for
// every tessel a rectangle that holds the scene boxes of its whole subtree. A box changes only in
// its tessel's update (its bounds and its scene position), so the end of each update recomputes
// the tessel's extent from its own box and its children's, which brings a moved subtree's extent
// back to where it now is, and widens the ancestors' extents to hold it. Child blocks: a rectangle
// for each block of a parent's children that holds their extents, widened with them.
#include "model/qnNode.h"

#include "model/qnChildBlocks.h"
#include "model/qnChildExtents.h"

#include <algorithm>

HwRect qnNode::NodeBoxG() const {
    if (IsRoot() || !_nBounds)
        return {0, 0, 0, 0};
    const HwRect& b = *_nBounds;
    return {b.left + _xG, b.top + _yG, b.right + _xG, b.bottom + _yG};
}

void qnNode::_UpdateExtent() {
    HwRect extent = NodeBoxG();
    extent.Unite(_ChildrenExtent());
    _SetExtent(extent);
    _GrowAncestorExtents();
}

void qnNode::_SetExtent(const HwRect& extent) {
    if (extent.IsSame(_extentG))
        return;
    _extentG = extent;
    if (!_ndParent || !_ndParent->_childExtents)
        return;
    qnChildExtents& kept = *_ndParent->_childExtents;
    if (_extentSlot < kept.members.size() && kept.members[_extentSlot] == this)
        kept.Changed(_extentSlot);
    else
        _ndParent->_childExtents.reset();
}

HwRect qnNode::_ChildrenExtent() {
    if (_ndChildren.size() < qnChildExtents::kFrom) {
        _childExtents.reset();
        HwRect extent = qnChildExtents::Nothing();
        for (const qnNodePtr& child : _ndChildren)
            extent.Unite(child->_extentG);
        return extent;
    }
    // Children that came or went without their parent knowing (none should) make them again.
    if (_childExtents && _childExtents->members.size() - _childExtents->holes != _ndChildren.size())
        _childExtents.reset();
    if (!_childExtents) {
        auto kept = std::make_shared<qnChildExtents>();
        for (const qnNodePtr& child : _ndChildren) {
            child->_extentSlot = kept->members.size();
            kept->members.push_back(child.get());
        }
        const std::size_t count = (kept->members.size() + qnChildExtents::kSize - 1) / qnChildExtents::kSize;
        kept->blocks.assign(count, qnChildExtents::Nothing());
        kept->unions.Resize(count);
        kept->changed.assign(count, false);
        for (std::size_t k = 0; k < count; ++k)
            kept->Changed(k * qnChildExtents::kSize);
        _childExtents = std::move(kept);
    }
    qnChildExtents& kept = *_childExtents;
    // While no block lost a part (a child joined or grew), the union so far takes in the blocks
    // made again; otherwise it is taken from every block.
    bool lost = false;
    HwRect taken = qnChildExtents::Nothing();
    for (const std::size_t k : kept.changedBlocks) {
        HwRect block = qnChildExtents::Nothing();
        const std::size_t end = std::min(kept.members.size(), (k + 1) * qnChildExtents::kSize);
        for (std::size_t i = k * qnChildExtents::kSize; i < end; ++i) {
            if (const qnNode* member = kept.members[i])
                block.Unite(member->_extentG);
        }
        lost = lost || !block.Holds(kept.blocks[k]);
        kept.blocks[k] = block;
        kept.unions.Set(k, block);
        kept.changed[k] = false;
        taken.Unite(block);
    }
    kept.changedBlocks.clear();
    if (kept.allChanged && !lost) {
        kept.all.Unite(taken);
    } else if (kept.allChanged) {
        kept.all = kept.unions.All();
    }
    kept.allChanged = false;
    return kept.all;
}

void qnNode::_JoinChildExtents() {
    if (!_ndParent || !_ndParent->_childExtents)
        return;
    qnChildExtents& kept = *_ndParent->_childExtents;
    _extentSlot = kept.members.size();
    kept.members.push_back(this);
    if (_extentSlot % qnChildExtents::kSize == 0) {
        kept.blocks.push_back(qnChildExtents::Nothing());
        kept.unions.Resize(kept.blocks.size());
        kept.changed.push_back(false);
    }
    kept.Changed(_extentSlot);
}

void qnNode::_LeaveChildExtents() {
    if (!_ndParent || !_ndParent->_childExtents)
        return;
    qnChildExtents& kept = *_ndParent->_childExtents;
    if (_extentSlot >= kept.members.size() || kept.members[_extentSlot] != this) {
        _ndParent->_childExtents.reset();
        return;
    }
    kept.members[_extentSlot] = nullptr;
    kept.Changed(_extentSlot);
    // Past half of them gone, the blocks are made again from the children that stay.
    if (++kept.holes * 2 > kept.members.size())
        _ndParent->_childExtents.reset();
}

void qnNode::_GrowAncestorExtents() {
    // An ancestor that already holds the extent holds it for its own ancestors too.
    for (qnNode* p = _ndParent; p && !p->_extentG.Holds(_extentG); p = p->_ndParent) {
        HwRect grown = p->_extentG;
        grown.Unite(_extentG);
        p->_SetExtent(grown);
        p->_GrowBlockBounds();
    }
}

std::vector<HwRect> qnNode::_AncestorExtents() const {
    std::vector<HwRect> extents;
    for (const qnNode* p = _ndParent; p; p = p->_ndParent)
        extents.push_back(p->_extentG);
    return extents;
}

void qnNode::_RestoreAncestorExtents(const std::vector<HwRect>& extents) {
    std::size_t i = 0;
    for (qnNode* p = _ndParent; p && i < extents.size(); p = p->_ndParent)
        p->_SetExtent(extents[i++]);
}

const qnChildBlocks* qnNode::ChildrenInBlocks() {
    if (_ndChildren.size() < qnChildBlocks::kFrom) {
        _childBlocks.reset();
        return nullptr;
    }
    if (_childBlocks && _childBlocks->members.size() == _ndChildren.size())
        return _childBlocks.get();
    auto blocks = std::make_shared<qnChildBlocks>();
    blocks->members.reserve(_ndChildren.size());
    for (std::size_t i = 0; i < _ndChildren.size(); ++i) {
        qnNode& child = *_ndChildren[i];
        if (i % qnChildBlocks::kSize == 0)
            blocks->bounds.push_back(qnChildBlocks::Nothing());
        blocks->bounds.back().Unite(child._extentG);
        child._blockSlot = i;
        blocks->members.push_back(&child);
    }
    blocks->unions.Assign(blocks->bounds, [](const HwRect& block) { return block; });
    _childBlocks = std::move(blocks);
    return _childBlocks.get();
}

void qnNode::_ChildAppended() {
    // The blocks made before stay as they were; the new last child joins the last block, or
    // starts one, with the extent it has now (a block's rectangle may be larger than it needs).
    if (!_childBlocks || _childBlocks->members.size() + 1 != _ndChildren.size()) {
        _ChildrenChanged();
        return;
    }
    qnChildBlocks& blocks = *_childBlocks;
    qnNode& child = *_ndChildren.back();
    const std::size_t slot = blocks.members.size();
    if (slot % qnChildBlocks::kSize == 0)
        blocks.AddBlock();
    blocks.Grow(blocks.bounds.size() - 1, child._extentG);
    child._blockSlot = slot;
    blocks.members.push_back(&child);
}

void qnNode::_GrowBlockBounds() {
    if (!_ndParent || !_ndParent->_childBlocks)
        return;
    qnChildBlocks& blocks = *_ndParent->_childBlocks;
    if (!blocks.Find(*this, _blockSlot)) {
        _ndParent->_ChildrenChanged();
        return;
    }
    blocks.Grow(_blockSlot / qnChildBlocks::kSize, _extentG);
}

void qnNode::_ChildMoved(std::size_t from, std::size_t to) {
    if (!_childBlocks)
        return;
    qnChildBlocks& blocks = *_childBlocks;
    std::vector<qnNode*>& members = blocks.members;
    if (members.size() != _ndChildren.size() || from >= members.size() || to >= members.size() ||
        members[from] != _ndChildren[to].get()) {
        _ChildrenChanged();
        return;
    }
    if (from < to)
        std::rotate(members.begin() + std::ptrdiff_t(from), members.begin() + std::ptrdiff_t(from) + 1,
                    members.begin() + std::ptrdiff_t(to) + 1);
    else
        std::rotate(members.begin() + std::ptrdiff_t(to), members.begin() + std::ptrdiff_t(from),
                    members.begin() + std::ptrdiff_t(from) + 1);
    members[to]->_blockSlot = to;
    blocks.Grow(to / qnChildBlocks::kSize, members[to]->_extentG);
    // The children between went one place along; those that crossed into another block take
    // their extents there (a block's rectangle may be larger than it needs).
    constexpr std::size_t kSize = qnChildBlocks::kSize;
    const std::size_t lo = std::min(from, to);
    const std::size_t hi = std::max(from, to);
    for (std::size_t k = lo / kSize; k <= hi / kSize; ++k) {
        const std::size_t entered = from > to ? k * kSize : (k + 1) * kSize - 1;
        if (entered < lo || entered > hi || entered == to)
            continue;
        members[entered]->_blockSlot = entered;
        blocks.Grow(k, members[entered]->_extentG);
    }
}
