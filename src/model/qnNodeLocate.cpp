// Placement of a new child: below the tessel it follows, in a branch list beside its parent,
// or in the widest free angle around a top tessel.
#include "model/qnNode.h"

#include "foundation/strings/HwMath.h"
#include "framework/Numbers.h"
#include "model/qnBoxIndex.h"
#include "model/qnMapHost.h"
#include "model/qnTreeExtents.h"
#include "sprites/HwSpriteCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using framework::ToInt32;

namespace {

constexpr double kStep = 1.0471975511965976; // 60 degrees
constexpr double kTheta0 = qnNode::kFirstRadialAngle;
constexpr double kFullTurn = 6.283185307179586;
// Twelve o'clock, where the clockwise order of children around a top tessel ends.
constexpr double kTwelveAfterTurn = 1.5 * std::numbers::pi;

// x that aligns the new box's edge with the edge of `after` on the same side.
std::int32_t AlignedX(const qnNode& after, const HwRect& afterBox, const HwRect& newBox) {
    if (after.IsReverse())
        return afterBox.right + newBox.xCenter() - newBox.right;
    return afterBox.left + newBox.xCenter() - newBox.left;
}

// Whether a comes before b in the order of the tree: a tessel before its children, an earlier
// sibling's subtree before a later one's.
bool TreeBefore(const qnNode* a, const qnNode* b) {
    if (a == b)
        return false;
    const auto depth = [](const qnNode* t) {
        int d = 0;
        for (; t->ParentNode(); t = t->ParentNode())
            ++d;
        return d;
    };
    int da = depth(a);
    int db = depth(b);
    const qnNode* pa = a;
    const qnNode* pb = b;
    for (; da > db; --da)
        pa = pa->ParentNode();
    for (; db > da; --db)
        pb = pb->ParentNode();
    if (pa == pb)
        return pa == a;
    while (pa->ParentNode() != pb->ParentNode()) {
        pa = pa->ParentNode();
        pb = pb->ParentNode();
    }
    const qnNode* parent = pa->ParentNode();
    return parent->ChildIndex(pa) < parent->ChildIndex(pb);
}

// Moves box down from where it stands as the search for collisions would, step by step: spaceY
// below the first box in tree order that it meets, until it meets none, skip's subtree left out.
// The boxes come from the root's index, ordered by their top: each step takes in those that now
// reach into the box, of a tessel the search would reach (shown, and every tessel on the way
// there shown with its bounds in the column), and goes below the first in tree order of them.
// Where that one heads a stack of top tessels each spaceY below the one before, none shorter
// than the box less spaceY, the box meets each of them alone in turn: it comes to the last one's
// top at once, when nothing else it met reaches below the first one's bottom.
void MoveDownClear(qnNode& root, const qnBoxIndex& index, HwRect& box, const qnNode* skip,
                   std::int32_t spaceY) {
    const HwRect start = box;
    const auto inColumn = [&start](const HwRect& b) {
        return std::min(b.right, start.right) > std::max(b.left, start.left) && b.bottom > start.top;
    };
    if (&root == skip || !root._visibleG || !inColumn(root._boundsG))
        return;
    const auto reached = [&](const qnBoxIndex::Entry& e) {
        if (e.tessel == skip || !e.visible || !inColumn(e.bounds) || !inColumn(e.box))
            return false;
        for (const qnNode* p = e.parent; p && p != &root; p = p->ParentNode()) {
            if (p == skip || !p->_visibleG || !inColumn(p->_boundsG))
                return false;
        }
        return true;
    };
    // Those whose top reaches into the box where it stands, the first in tree order on top of a
    // heap; one whose bottom it has passed never meets it again.
    struct Reaching {
        const qnBoxIndex::Entry* entry;
        qnBoxIndex::Cursor at;
    };
    const auto later = [](const Reaching& a, const Reaching& b) {
        return TreeBefore(b.entry->tessel, a.entry->tessel);
    };
    std::vector<Reaching> reaching;
    const std::int32_t height = box.height();
    const qnBoxIndex::Stack stack{spaceY, start.left, start.right, height, skip};
    std::int32_t y = box.top;
    // A box that starts further up than the tallest one is high ends above the box.
    qnBoxIndex::Cursor next = index.From(start.top - index.Tallest());
    const auto passOver = [&] {
        while (!reaching.empty() && reaching.front().entry->box.bottom <= y) {
            std::pop_heap(reaching.begin(), reaching.end(), later);
            reaching.pop_back();
        }
    };
    for (;;) {
        // Those passed leave first, so that a box below a column of boxes is seldom compared.
        passOver();
        for (const qnBoxIndex::Entry* e = index.At(next); e && e->box.top < y + height; e = index.At(next)) {
            if (reached(*e)) {
                reaching.push_back({e, next});
                std::push_heap(reaching.begin(), reaching.end(), later);
            }
            index.Next(next);
        }
        passOver();
        if (reaching.empty())
            break;
        const Reaching& first = reaching.front();
        y = first.entry->box.bottom + spaceY;
        // Every other one met is passed below the first, or stands lower than its top: of those
        // only the stack's own reach into the box on its way down.
        constexpr std::size_t kFewMet = 64;
        if (reaching.size() > kFewMet)
            continue;
        const qnBoxIndex::Cursor end = index.StackEnd(first.at, stack);
        if (end == first.at || std::any_of(reaching.begin() + 1, reaching.end(), [&](const Reaching& r) {
                return r.entry->box.bottom > y && r.entry->box.top <= first.entry->box.top;
            }))
            continue;
        y = index.At(end)->box.top;
        if (next < end)
            next = end;
    }
    box.Locate(box.left, y);
}

} // namespace

void qnNode::_LocateNewNode(const qnNodePtr& nextTo, bool sceneLater) {
    if (_ndChildren.empty() || !_host)
        return;
    std::size_t jIndex = _ndChildren.size() - 1;
    if (nextTo) {
        const auto it = std::find(_ndChildren.begin(), _ndChildren.end(), nextTo);
        if (it == _ndChildren.end() || it + 1 == _ndChildren.end())
            return;
        jIndex = std::size_t(it - _ndChildren.begin()) + 1;
    }
    const qnNodePtr j = _ndChildren[jIndex];
    const std::int32_t spaceX = _host->HostSpaceX();
    const std::int32_t spaceY = _host->HostSpaceY();

    if (IsRoot()) {
        HwRectPtr g = j->GetNodeBounds(true);
        if (nextTo) {
            const HwRectPtr r = nextTo->GetNodeBounds(false);
            j->x = AlignedX(*nextTo, *r, *g);
            j->y = ToInt32(r->bottom + g->height() / 2.0 + spaceY);
        } else {
            const HwRectPtr& a = canvas->drawArea;
            g->Locate(ToInt32(a->xCenter() - g->width() / 2.0), ToInt32(a->yCenter() - g->height() / 2.0));
            // Below the top tessels pasted before it it goes from there: from the view's centre it
            // would go down past every one of them again.
            if (_newTopsFrom && g->top < *_newTopsFrom)
                g->Locate(g->left, *_newTopsFrom);
            // Where a tessel already stands, the new one would lie exactly over it, and no push
            // ever moves one top tessel for another's box: it goes down, spaceY below each box it
            // meets, until it meets none. The trees of a document being read are set apart once
            // it is read (LocateTreesApart).
            bool held = false;
            if (!_host->HostIsLoadingFile()) {
                held = _HoldNewChildOut(*j);
                UpdateWritten();
                MoveDownClear(*this, _BoxIndex(), *g, j.get(), spaceY);
            }
            j->x = g->xCenter();
            j->y = g->yCenter();
            if (held)
                _PutPlacedChildInOrder(*j);
        }
        j->Update(0);
        return;
    }

    const auto placed = [sceneLater](qnNode& t) {
        if (sceneLater)
            t._UpdatePlaceOnly();
        else
            t.Update(0);
    };
    if (branchMode == 0) {
        const HwRectPtr b = j->GetNodeBounds(false);
        qnNodePtr before = nextTo;
        if (nextTo) {
            const HwRectPtr r = nextTo->GetNodeBounds(false);
            j->x = AlignedX(*nextTo, *r, *b);
            j->y = ToInt32(r->bottom + b->height() / 2.0 + spaceY);
            placed(*j);
            const std::int32_t shift = j->y - nextTo->y;
            for (std::size_t k = jIndex + 1; k < _ndChildren.size(); ++k) {
                const qnNodePtr& c = _ndChildren[k];
                if (c->_isReverse != j->_isReverse)
                    continue;
                c->y += shift;
                placed(*c);
            }
        } else {
            const double s = _isReverse ? -1 : 1;
            j->x = ToInt32((GetNodeBounds(false)->width() / 2.0 + spaceX + b->width() / 2.0) * s);
            if (jIndex == 0) {
                j->y = 0;
            } else {
                before = _ndChildren[jIndex - 1];
                j->y = ToInt32(before->GetNodeBounds(false)->bottom + b->height() / 2.0 + spaceY);
            }
            placed(*j);
        }
        if (_ndChildren.size() <= 3 && before) {
            const std::int32_t d = ToInt32((before->y - j->y) / 2.0);
            for (const auto& c : _ndChildren) {
                if (c->_isReverse != j->_isReverse)
                    continue;
                c->y += d;
                placed(*c);
            }
        }
        return;
    }

    // Around a top tessel: the centre is the parent's origin.
    const HwRectPtr i = j->GetInnerBounds(false);
    const HwRectPtr q = GetInnerBounds(false);
    double rho = ToInt32(std::max(q->width() / 2.0, q->height() / 2.0) + spaceX);
    std::array<double, 2> p{};
    if (_ndChildren.size() == 1) {
        p = HwMath::RotatePt(rho, 0, kTheta0);
    } else if (_childrenInTurn && !nextTo) {
        // After the child before it, which stands last clockwise from twelve o'clock: its facing
        // edge into the arc that runs on from that child's to twelve o'clock, 60 degrees on where
        // the arc is wide and halfway where it is not, and at least as far out as that child.
        const qnNode& before = *_ndChildren[jIndex - 1];
        const double from = RadialOrderKey(before._FacingEdgeX(), before.y);
        const double arc = kTwelveAfterTurn - from;
        rho = ToInt32(std::max(rho, HwMath::GetPtDist(0, 0, before._FacingEdgeX(), before.y)));
        p = HwMath::RotatePt(rho, 0, from + (arc < 2 * kStep ? arc / 2 : kStep));
    } else {
        // The other children by whole degrees, clockwise from the first step. Ordered by angle,
        // the free angles are the gaps between neighbouring degrees and the one that closes the
        // turn; measured from the smallest angle, exactly as a sorted list of all would be.
        const std::array<std::int32_t, 360> standing = _ChildrenByDegree(j.get());
        const std::size_t first =
            std::size_t(std::find_if(standing.begin(), standing.end(), [](std::int32_t n) { return n > 0; }) -
                        standing.begin());
        const double base = HwMath::DigToRad(double(first));
        const auto measured = [base](std::size_t degree) { return HwMath::DigToRad(double(degree)) - base; };
        // The degree that starts the chosen gap and the one that ends it (360: the full turn).
        std::size_t from = first;
        std::size_t to = 360;
        if (nextTo) {
            // The gap after nextTo: none when a later child in the list stands at its degree.
            from = std::size_t(nextTo->_RadialDegree());
            to = from + 1;
            while (to < 360 && standing[to] == 0)
                ++to;
            const auto later = std::find(_ndChildren.begin(), _ndChildren.end(), nextTo) + 1;
            if (std::any_of(later, _ndChildren.end(), [&](const qnNodePtr& k) {
                    return k != j && std::size_t(k->_RadialDegree()) == from;
                }))
                to = from;
            rho = ToInt32(std::max(rho, HwMath::GetPtDist(0, 0, nextTo->_FacingEdgeX(), nextTo->y)));
        } else {
            // The widest gap, the first of equal ones.
            double best = 0;
            std::size_t previous = first;
            for (std::size_t d = first + 1; d <= 360; ++d) {
                if (d < 360 && standing[d] == 0)
                    continue;
                const double end = d < 360 ? measured(d) : kFullTurn;
                if (end - measured(previous) > best) {
                    best = end - measured(previous);
                    from = previous;
                    to = d;
                }
                previous = d;
            }
        }
        const double start = measured(from);
        const double w = (to < 360 ? measured(to) : kFullTurn) - start;
        const double step = w < 2 * kStep ? w / 2 : kStep;
        const double theta = (kTheta0 + base) + (start + step);
        p = HwMath::RotatePt(rho, 0, theta);
    }
    const auto standAt = [&](double px, double py) {
        j->x = ToInt32(px);
        j->x = j->x >= 0 ? ToInt32(j->x + i->width() / 2.0) : ToInt32(j->x - i->width() / 2.0);
        j->y = ToInt32(py);
    };
    standAt(p[0], p[1]);
    // The circle keeps the facing edge clear of the parent's inner box, not the two boxes: a
    // tall child (a note under its title) at a steep angle reaches back over a tall parent, and
    // no push ever separates a tessel from its parent. Such a child goes further out along the
    // same ray, so that it keeps its angle.
    const double length = std::hypot(p[0], p[1]);
    const auto overParent = [&] {
        HwRect box = *j->_nBounds;
        box.Offset(j->x, j->y);
        return box.Meets(*_nBounds);
    };
    for (double out = length + spaceY; length > 0 && overParent(); out += spaceY)
        standAt(p[0] * out / length, p[1] * out / length);
    placed(*j);
}

std::int32_t qnNode::MoveNewTreeDownClear(qnNode& top, const qnTreeExtents& trees) {
    // Out of the order of the top tessels until it stands where it goes: sorted in where it was
    // read or pasted, it would move every top tessel after that place along, and back again.
    const std::int32_t heldAtY = top.y;
    _HoldChildOut(top);
    UpdateAddedChild(top);
    const HwRect reach = qnTreeExtents::ShownBoxesOf(top);
    if (!_host) {
        _PutPlacedChildInOrder(top, heldAtY);
        return reach.bottom;
    }
    HwRect box = reach;
    if (_newTopsFrom && box.top < *_newTopsFrom)
        box.Offset(0, *_newTopsFrom - box.top);
    // Clear of every box first, as a new top tessel goes; then, where it came to rest inside the
    // rectangle of another tree, on below it.
    MoveDownClear(*this, _BoxIndex(), box, &top, _host->HostSpaceY());
    trees.MoveDownClear(box, _host->HostSpaceY());
    if (const std::int32_t dy = box.top - reach.top; dy != 0) {
        top.y = top.y + dy;
        top.Update(0);
    }
    _PutPlacedChildInOrder(top, heldAtY);
    return box.bottom;
}

qnBoxIndex& qnNode::_BoxIndex() {
    if (!_boxIndex) {
        _boxIndex = std::make_shared<qnBoxIndex>(*this);
        std::vector<qnNodePtr> tessels;
        GetAllNodes(tessels);
        for (const qnNodePtr& t : tessels)
            _boxIndex->Take(*t);
    }
    return *_boxIndex;
}
