// Rectangles that let the collision search pass over parts of the tree. Subtree extents: for
// every tessel a rectangle that holds the scene boxes of its whole subtree. A box changes only in
// its tessel's update (its bounds and its scene position), so the end of each update recomputes
// the tessel's extent from its own box and its children's, which brings a moved subtree's extent
// back to where it now is, and widens the ancestors' extents to hold it. Child blocks: a rectangle
// for each block of a parent's children that holds their extents, widened with them.
#include "model/qnNode.h"

#include "model/qnChildBlocks.h"

#include <algorithm>

HwRect qnNode::NodeBoxG() const {
    if (IsRoot() || !_nBounds)
        return {0, 0, 0, 0};
    const HwRect& b = *_nBounds;
    return {b.left + _xG, b.top + _yG, b.right + _xG, b.bottom + _yG};
}

void qnNode::_UpdateExtent() {
    HwRect extent = NodeBoxG();
    for (const qnNodePtr& child : _ndChildren)
        extent.Unite(child->_extentG);
    _extentG = extent;
    _GrowAncestorExtents();
}

void qnNode::_GrowAncestorExtents() {
    // An ancestor that already holds the extent holds it for its own ancestors too.
    for (qnNode* p = _ndParent; p && !p->_extentG.Holds(_extentG); p = p->_ndParent) {
        p->_extentG.Unite(_extentG);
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
        p->_extentG = extents[i++];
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
            blocks->bounds.emplace_back(HwSpriteGroup::MAXINT, HwSpriteGroup::MAXINT, HwSpriteGroup::MININT,
                                        HwSpriteGroup::MININT);
        blocks->bounds.back().Unite(child._extentG);
        child._blockSlot = i;
        blocks->members.push_back(&child);
    }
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
        blocks.bounds.emplace_back(HwSpriteGroup::MAXINT, HwSpriteGroup::MAXINT, HwSpriteGroup::MININT,
                                   HwSpriteGroup::MININT);
    blocks.bounds.back().Unite(child._extentG);
    child._blockSlot = slot;
    blocks.members.push_back(&child);
}

void qnNode::_GrowBlockBounds() {
    if (!_ndParent || !_ndParent->_childBlocks)
        return;
    qnChildBlocks& blocks = *_ndParent->_childBlocks;
    if (_blockSlot >= blocks.members.size() || blocks.members[_blockSlot] != this) {
        _ndParent->_ChildrenChanged();
        return;
    }
    blocks.bounds[_blockSlot / qnChildBlocks::kSize].Unite(_extentG);
}
