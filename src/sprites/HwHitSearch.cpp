/*
 * Finds the sprite that takes a mouse point by walking the tree depth first, from the last child
 * to the first, and stopping at the first hit. Bounds serve to skip single sprites, whole branches
 * and whole blocks of children before the costlier questions are asked. The root is tested only
 * when its whole tree has missed.
 */
#include "sprites/HwHitSearch.h"

#include "sprites/HwListenerOrder.h"
#include "sprites/HwSpriteGroup.h"

namespace {

struct HitSearch {
    std::int32_t x;
    std::int32_t y;
    // A reference to the caller's function, so the search must not outlive the call that made it.
    const std::function<bool(const HwSprite&)>& isListener;

    bool Hits(HwSprite& sprite) const {
        return isListener(sprite) && sprite._visibleG && sprite.HitTest(x, y, false);
    }

    // The topmost hit among the group's descendants.
    HwSpritePtr Below(const HwSpriteGroup& group) const {
        const std::vector<HwSpritePtr>& children = group._sprites;
        const std::vector<std::size_t> order = HwChildAddressOrder(children.size());
        // Runs of children whose bounds miss the point are passed by whole (in index order).
        const std::vector<HwRect>* blocks = order.empty() ? group.ChildBlocks() : nullptr;
        constexpr std::size_t kBlock = HwSpriteGroup::kChildBlock;
        for (std::size_t n = children.size(); n-- > 0;) {
            // Sizes are read again at each step, so if a callback changes the list, no index past
            // its end is used and an order made for another count is not followed.
            if (n >= children.size() || (!order.empty() && order.size() != children.size()))
                continue;
            if (blocks && n / kBlock < blocks->size() && !(*blocks)[n / kBlock].IsInside(x, y)) {
                // Moves to the block's first index, and the loop's decrement then enters the block
                // before: if blocks held 32, n 70 would become 64 and the next child 63.
                n -= n % kBlock;
                continue;
            }
            // Held while it is asked: a hit test must not release the sprite under us.
            const HwSpritePtr child = children[order.empty() ? n : order[n]];
            if (!child->IsGroup()) {
                if (child->_boundsG.IsInside(x, y) && Hits(*child))
                    return child;
                continue;
            }
            // A set mark means the bounds may be out of date, so such a branch is searched even
            // when they miss the point.
            const bool boundsHoldAll = !child->_markSelf && !child->_markBelow;
            if (boundsHoldAll && !child->_boundsG.IsInside(x, y))
                continue;
            if (Hits(*child))
                return child;
            if (HwSpritePtr hit = Below(static_cast<const HwSpriteGroup&>(*child)))
                return hit;
        }
        return nullptr;
    }
};

} // namespace

HwSpritePtr HwFindTopmostHit(const HwSpritePtr& root, std::int32_t x, std::int32_t y,
                             const std::function<bool(const HwSprite&)>& isListener) {
    // A root that is not a group gives no hit, even when it is itself a listener under the point.
    if (!root || !root->IsGroup())
        return nullptr;
    const HitSearch search{x, y, isListener};
    if (HwSpritePtr hit = search.Below(static_cast<const HwSpriteGroup&>(*root)))
        return hit;
    return search.Hits(*root) ? root : nullptr;
}
