#pragma once

#include "foundation/rect/HwRect.h"
#include "foundation/rect/HwRectUnions.h"
#include "sprites/HwSpriteGroup.h"

#include <cstddef>
#include <vector>

class qnNode;

// The extents of a tessel's many children kept in blocks, each the union of its members'
// extents, so that the tessel's own extent is taken again from the few blocks that changed
// instead of from every child at every update. A block holds the children in the order they
// joined, not in child order: a union does not depend on it, and a re-sort changes nothing here.
struct qnChildExtents {
    static constexpr std::size_t kSize = 32;
    // A tessel with fewer children takes its extent from them all.
    static constexpr std::size_t kFrom = 64;
    static HwRect Nothing() {
        return {HwSpriteGroup::MAXINT, HwSpriteGroup::MAXINT, HwSpriteGroup::MININT, HwSpriteGroup::MININT};
    }

    // The children, null where one left; each knows its slot.
    std::vector<qnNode*> members;
    std::vector<HwRect> blocks;
    // Their union, taken again from a few of them when one lost a part.
    HwRectUnions unions{Nothing()};
    std::vector<bool> changed;
    std::vector<std::size_t> changedBlocks;
    std::size_t holes = 0;
    // The union of the blocks, taken again once one of them changed.
    HwRect all = Nothing();
    bool allChanged = true;

    void Changed(std::size_t slot) {
        const std::size_t block = slot / kSize;
        allChanged = true;
        if (changed[block])
            return;
        changed[block] = true;
        changedBlocks.push_back(block);
    }
};
