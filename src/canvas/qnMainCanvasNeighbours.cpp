// The neighbour of a tessel for keyboard navigation: by the tree (siblings, parent, first
// child, first or last child of a tessel) or by position on the stage in a compass direction.
#include "canvas/qnMainCanvas.h"

#include "framework/Numbers.h"
#include "framework/Text.h"
#include "model/qnNode.h"

#include <algorithm>
#include <cstdlib>

using framework::TextEquals;

namespace {

enum class Compass { North, South, West, East };

// Both searches must beat this distance.
constexpr std::int32_t kFarAway = 0x7777777;
// Makes sideways distance count double, so a candidate 100 along and 50 across scores 200 and
// loses to one 150 along and 20 across, which scores 190.
constexpr double kCrossWeight = 2.0;

// Looks at the end child alone: if that one is hidden the result is nil, even when a visible
// sibling stands next to it.
qnNodePtr ChildIfVisible(const qnNode& parent, bool last) {
    if (parent.Children().empty())
        return nullptr;
    const qnNodePtr& child = last ? parent.Children().back() : parent.Children().front();
    return child->IsVisible() ? child : nullptr;
}

// Compares addresses, not contents. Gives -1 both for a tessel without a parent and for one its
// parent doesn't list.
std::ptrdiff_t IndexAmongSiblings(const qnNode& tessel) {
    if (!tessel.ParentNode())
        return -1;
    const auto& siblings = tessel.ParentNode()->Children();
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [&](const qnNodePtr& sibling) { return sibling.get() == &tessel; });
    return it == siblings.end() ? -1 : it - siblings.begin();
}

// Doesn't wrap around: before the first sibling and after the last one the answer is nil. An index
// of 0 or more also proves that the parent exists, so it is dereferenced below without a test.
qnNodePtr SiblingAt(const qnNode& tessel, std::ptrdiff_t offset) {
    const std::ptrdiff_t index = IndexAmongSiblings(tessel);
    if (index < 0)
        return nullptr;
    const auto& siblings = tessel.ParentNode()->Children();
    const std::ptrdiff_t wanted = index + offset;
    if (wanted < 0 || wanted >= std::ptrdiff_t(siblings.size()))
        return nullptr;
    return siblings[std::size_t(wanted)];
}

// The best candidate in the direction: one lying in the band through the origin's centre wins
// on its distance along the direction; otherwise the least of that distance plus twice the
// distance across.
qnNodePtr PositionalSearch(const qnNode& origin, Compass direction,
                           const std::vector<qnNodePtr>& candidates) {
    if (candidates.empty())
        return nullptr;
    const HwRectPtr o = origin.GetNodeBounds(true);
    // A third of the size on each side of the centre, so the band covers the middle two thirds. An
    // origin 90 wide centred at x = 100 has a band from 70 to 130 for north and south.
    const std::int32_t halfWidth = framework::ToInt32(o->width() / 3.0);
    const std::int32_t halfHeight = framework::ToInt32(o->height() / 3.0);
    const bool vertical = direction == Compass::North || direction == Compass::South;
    std::int32_t bestBand = kFarAway;
    qnNodePtr bandWinner;
    std::int32_t bestScore = kFarAway;
    qnNodePtr scoredWinner;
    for (const auto& candidate : candidates) {
        // The origin is usually among the candidates, and a hidden tessel can't be a target.
        if (candidate.get() == &origin || !candidate->IsVisible())
            continue;
        const HwRectPtr b = candidate->GetNodeBounds(true);
        const std::int32_t dx = std::abs(o->xCenter() - b->xCenter());
        const std::int32_t dy = std::abs(o->yCenter() - b->yCenter());
        bool onSide = false;
        // A candidate counts as lying in the direction when its centre is on or past the origin's
        // edge on that side. One that merely overlaps the edge, with its centre still inside,
        // doesn't. Smaller y is north.
        switch (direction) {
        case Compass::North:
            onSide = b->yCenter() <= o->top;
            break;
        case Compass::South:
            onSide = b->yCenter() >= o->bottom;
            break;
        case Compass::West:
            onSide = b->xCenter() <= o->left;
            break;
        case Compass::East:
            onSide = b->xCenter() >= o->right;
            break;
        }
        if (!onSide)
            continue;
        // The candidate's bounds need only touch the band; its centre may lie outside.
        const bool inBand =
            vertical ? b->right >= o->xCenter() - halfWidth && b->left <= o->xCenter() + halfWidth
                     : b->bottom >= o->yCenter() - halfHeight && b->top <= o->yCenter() + halfHeight;
        const std::int32_t along = vertical ? dy : dx;
        const std::int32_t across = vertical ? dx : dy;
        // Strictly less, so of two candidates at the same distance the one listed first wins.
        if (inBand && along < bestBand) {
            bestBand = along;
            bandWinner = candidate;
            continue;
        }
        // A band candidate that lost to a nearer one is dropped here and never enters the scoring,
        // which is for candidates outside the band.
        if (inBand)
            continue;
        const double score = along + kCrossWeight * across;
        if (score < double(bestScore)) {
            // Nothing is lost in the conversion, as both distances are whole and the weight is 2.
            // A fractional weight would need a bestScore of type double.
            bestScore = framework::ToInt32(score);
            scoredWinner = candidate;
        }
    }
    // A band winner beats any score: one 500 straight ahead is chosen over one 40 along and 60
    // across, which scores 160.
    return bandWinner ? bandWinner : scoredWinner;
}

} // namespace

// The tessel must not be nil for the tree steps and compass directions, which dereference it; Top
// and Last don't use it. Nil is the answer for an unknown direction and wherever there is no
// neighbour.
qnNodePtr qnMainCanvas::NodeGetAround(const qnNodePtr& tessel, const QString& direction,
                                      const qnNodePtr& from) const {
    if (TextEquals(direction, u"Prev"))
        return SiblingAt(*tessel, -1);
    if (TextEquals(direction, u"Next"))
        return SiblingAt(*tessel, 1);
    if (TextEquals(direction, u"Down"))
        return ChildIfVisible(*tessel, false);
    if (TextEquals(direction, u"Up")) {
        qnNode* parent = tessel->ParentNode();
        // The root is never handed out as a neighbour, so going up from a tessel directly under it
        // gives nil.
        return parent && parent != RootNode().get() ? parent->SharedNode() : nullptr;
    }
    // Without a from tessel the ends are those of the root's children, so the canvas must have a
    // root from here on.
    const qnNode& parentOfEnds = from ? *from : *RootNode();
    if (TextEquals(direction, u"Top"))
        return ChildIfVisible(parentOfEnds, false);
    if (TextEquals(direction, u"Last"))
        return ChildIfVisible(parentOfEnds, true);

    Compass compass;
    if (TextEquals(direction, u"North"))
        compass = Compass::North;
    else if (TextEquals(direction, u"South"))
        compass = Compass::South;
    else if (TextEquals(direction, u"West"))
        compass = Compass::West;
    else if (TextEquals(direction, u"East"))
        compass = Compass::East;
    else
        return nullptr;
    // With from given, only its direct children compete, not their descendants; otherwise the
    // search runs over what GetAllNodes collects from the root.
    if (from)
        return PositionalSearch(*tessel, compass, from->Children());
    std::vector<qnNodePtr> everyTessel;
    RootNode()->GetAllNodes(everyTessel);
    return PositionalSearch(*tessel, compass, everyTessel);
}
