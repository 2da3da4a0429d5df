#pragma once

#include "foundation/rect/HwRect.h"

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
