#pragma once

#include "foundation/rect/HwRect.h"
#include "foundation/rect/HwRectUnions.h"
#include "sprites/HwSpriteGroup.h"

#include <cstddef>
#include <vector>

class qnNode;

// The children of a tessel with many, in blocks of consecutive children, each block with a
// rectangle that holds the extents of its children (it may be larger): the collision search
// passes over a whole block whose rectangle does not meet what it looks for, since no box in
// it can. (Their group bounds would not do: each child's line reaches up to the parent.)
struct qnChildBlocks {
    static constexpr std::size_t kSize = 32;
    // A tessel with fewer children has no blocks.
    static constexpr std::size_t kFrom = 64;
    // The children in their order when the blocks were made.
    std::vector<qnNode*> members;
    std::vector<HwRect> bounds;
    // Their unions over runs of them, so that a search of thousands of blocks passes those that
    // miss its rectangle a run at a time.
    HwRectUnions unions{Nothing()};

    static HwRect Nothing() {
        return {HwSpriteGroup::MAXINT, HwSpriteGroup::MAXINT, HwSpriteGroup::MININT, HwSpriteGroup::MININT};
    }
    // A block after the last, holding nothing yet.
    void AddBlock() {
        bounds.push_back(Nothing());
        unions.Resize(bounds.size());
    }
    // Block k's rectangle grown to hold rect.
    void Grow(std::size_t k, const HwRect& rect) {
        bounds[k].Unite(rect);
        unions.Set(k, bounds[k]);
    }
    // The first block from k on whose rectangle meets rect; bounds.size() when none does.
    std::size_t NextMeeting(std::size_t k, const HwRect& rect) const { return unions.FirstMeeting(k, rect); }

    // Whether child is a member, at slot or, after a sibling moved past it, one off it; slot is
    // set to where it is.
    bool Find(const qnNode& child, std::size_t& slot) const {
        for (const std::size_t at : {slot, slot + 1, slot - 1}) {
            if (at < members.size() && members[at] == &child) {
                slot = at;
                return true;
            }
        }
        return false;
    }
};
