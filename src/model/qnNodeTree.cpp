// Every change of the tessel tree goes through NodeAdd and NodeRemove.
#include "model/qnNode.h"

#include "framework/Exceptions.h"
#include "model/qnMapHost.h"

#include <algorithm>

void qnNode::NodeAdd(const qnNodePtr& child, const qnNodePtr& nextTo) {
    _NodeAdd(child, nextTo, NewPlace::kArranged);
}

void qnNode::_NodeAdd(const qnNodePtr& child, const qnNodePtr& nextTo, NewPlace place) {
    if (IsTopNode() && _ndChildren.empty()) {
        XmlApplyDefaultStyle(1);
        Update(0);
    }
    std::size_t index = _ndChildren.size();
    if (nextTo) {
        const auto it = std::find(_ndChildren.begin(), _ndChildren.end(), nextTo);
        if (it == _ndChildren.end())
            throw framework::InvalidArgumentException(
                QStringLiteral("qnNode.NodeAdd: nextTo is not a child"));
        index = std::size_t(it - _ndChildren.begin()) + 1;
    }
    // This tessel's own settings stay as they were: the added child is looked at whole, and of
    // the others only those that show a number, which counts their place among the siblings.
    // Marking this tessel written instead would have every child look at itself again, and a
    // tessel of thousands of children made one by one pay for all of them at each.
    const bool written = _markSelf;
    _ndChildren.insert(_ndChildren.begin() + std::ptrdiff_t(index), child);
    _NoteChildAdded(*child);
    if (index + 1 == _ndChildren.size())
        _ChildAppended();
    else
        _ChildrenChanged();
    AddSprite(child);
    child->_GrowAncestorExtents();
    ChangeOrder(child, std::int32_t(index));
    _markSelf = written;
    // Only the siblings after the new child change place; one appended moves none.
    _MarkNumberedFrom(index + 1);
    child->XmlApplyDefaultStyle(-1);
    if (nextTo)
        child->XmlApplyStyle(nextTo->XmlGetStyle(nullptr, false));
    if (isHideChildren)
        child->visible = false;
    if (place != NewPlace::kKept && child->x == 0 && child->y == 0) {
        // Measured at the parent's origin, a place it does not keep: the ancestors' extents
        // leave that box out, and take in the child where it is placed.
        const std::vector<HwRect> extents = child->_AncestorExtents();
        child->Update(0);
        child->_RestoreAncestorExtents(extents);
        // A read that lays its tessels out anew brings the scene up to date once it is over.
        const bool arrange = place == NewPlace::kArranged;
        const bool sceneLater = !arrange && _host && _host->HostIsLoadingFile();
        _LocateNewNode(nextTo, sceneLater);
        child->_GrowAncestorExtents();
        if (arrange)
            Arrange(false, false);
        return;
    }
    child->Update(0);
}

void qnNode::NodeRemove(const qnNodePtr& child) {
    const std::size_t index = child ? ChildIndex(child.get()) : _ndChildren.size();
    if (index == _ndChildren.size())
        throw framework::OutOfBoundsException(QStringLiteral("qnNode.NodeRemove: not a child"));
    const auto it = _ndChildren.begin() + std::ptrdiff_t(index);
    _ForgetChildPlace(*child);
    _ndChildren.erase(it);
    _ChildrenChanged();
    Remove(child);
    if (IsTopNode() && _ndChildren.empty()) {
        XmlApplyDefaultStyle(0);
        Update(0);
    }
}

void qnNode::NodeInsert(const qnNodePtr& child, int index) {
    NodeAdd(child, nullptr);
    const int last = int(_ndChildren.size()) - 1;
    if (index < 0 || index >= last)
        return;
    _ndChildren.pop_back();
    _ndChildren.insert(_ndChildren.begin() + index, child);
    _NoteChildAdded(*child);
    // The blocks that the placement of the new child may have made hold it at the end.
    _ChildrenChanged();
    ChangeOrder(child, index);
}
