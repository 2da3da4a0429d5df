// Collision search and push-down: overlapping tessels are moved down a whole subtree at a time.
#include "model/qnNode.h"

#include "canvas/qnMainCanvas.h"
#include "framework/Thread.h"

#include <algorithm>

namespace {

bool Meets(const HwRectPtr& a, const HwRectPtr& b) {
    return a->IsIntersect(b);
}

} // namespace

qnNode* qnNode::GetCollideNode(const HwRectPtr& rect, const qnNode* skip) {
    if (this == skip)
        return nullptr;
    if (!_visibleG || !Meets(GetBounds(true), rect))
        return nullptr;
    if (Meets(GetNodeBounds(true), rect))
        return this;
    for (const auto& child : _ndChildren) {
        if (qnNode* hit = child->GetCollideNode(rect, skip))
            return hit;
    }
    return nullptr;
}

void qnNode::GetIntersected(std::vector<qnNodePtr>& list, const HwRectPtr& rect) {
    if (!visible)
        return;
    if (!IsRoot() && Meets(GetNodeBounds(true), rect))
        list.push_back(SharedNode());
    for (const auto& child : _ndChildren) {
        child->GetIntersected(list, rect);
        framework::LoopYield();
    }
}

std::array<qnNode*, 2> qnNode::_CheckCollideDown(const qnNode* skip, bool wholeMap) {
    const HwRectPtr b = GetNodeBounds(true);
    qnNode* start = wholeMap ? _ndRoot : _ndTop;
    if (start) {
        if (qnNode* hit = start->GetCollideNode(b, skip))
            return {this, hit};
    }
    for (const auto& child : _ndChildren) {
        if (!child->_visibleG)
            continue;
        const auto pair = child->_CheckCollideDown(skip, false);
        if (pair[0])
            return pair;
    }
    return {nullptr, nullptr};
}

void qnNode::Arrange(bool wholeMap, bool skipNone) {
    if (!_ndTop || !_visibleG || !_main)
        return;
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

        const qnNode* commonParent = a->_ndParent;
        bool aMoves;
        if (commonParent->branchMode == 0)
            aMoves = a->_GetNodeAddress() > b->_GetNodeAddress();
        else
            aMoves = b->y < a->y;
        qnNode* mover = aMoves ? a : b;
        const std::int32_t k = aMoves ? r->GetNodeBounds(true)->bottom - s->GetNodeBounds(true)->top
                                      : s->GetNodeBounds(true)->bottom - r->GetNodeBounds(true)->top;
        mover->y = mover->y + k + _main->spaceY;
        mover->Update(0);
        mover->Arrange(wholeMap, false);
        _ndRoot->Update(0);
        framework::LoopYield();
    }
}

QString qnNode::ChildAddress(const qnNode* child) const {
    const auto it = std::find_if(_ndChildren.begin(), _ndChildren.end(),
                                 [child](const qnNodePtr& c) { return c.get() == child; });
    const auto index = std::int64_t(it - _ndChildren.begin());
    return QStringLiteral("%1/").arg(index, 4, 10, QChar(u'0'));
}

QString qnNode::_GetNodeAddress() const {
    if (!_ndParent)
        return {};
    return _ndParent->_GetNodeAddress() + _ndParent->ChildAddress(this);
}
