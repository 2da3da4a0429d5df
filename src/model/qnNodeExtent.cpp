// Subtree extents: for every tessel a rectangle that holds the scene boxes of its whole subtree.
// A box changes only in its tessel's update (its bounds and its scene position), so the end of
// each update recomputes the tessel's extent from its own box and its children's, which brings a
// moved subtree's extent back to where it now is, and widens the ancestors' extents to hold it.
#include "model/qnNode.h"

#include <algorithm>

namespace {

void Unite(HwRect& into, const HwRect& r) {
    into.left = std::min(into.left, r.left);
    into.top = std::min(into.top, r.top);
    into.right = std::max(into.right, r.right);
    into.bottom = std::max(into.bottom, r.bottom);
}

bool Holds(const HwRect& outer, const HwRect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

} // namespace

HwRect qnNode::NodeBoxG() const {
    if (IsRoot() || !_nBounds)
        return {0, 0, 0, 0};
    const HwRect& b = *_nBounds;
    return {b.left + _xG, b.top + _yG, b.right + _xG, b.bottom + _yG};
}

void qnNode::_UpdateExtent() {
    HwRect extent = NodeBoxG();
    for (const qnNodePtr& child : _ndChildren)
        Unite(extent, child->_extentG);
    _extentG = extent;
    _GrowAncestorExtents();
}

void qnNode::_GrowAncestorExtents() {
    // An ancestor that already holds the extent holds it for its own ancestors too.
    for (qnNode* p = _ndParent; p && !Holds(p->_extentG, _extentG); p = p->_ndParent)
        Unite(p->_extentG, _extentG);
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
