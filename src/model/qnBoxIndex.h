#pragma once

#include "foundation/rect/HwRect.h"

#include <cstdint>
#include <map>
#include <unordered_map>

class qnNode;

// Every box of a map ordered by its top, with what the collision search reads on the way to it,
// kept as each tessel's update leaves it: a new top tessel walks down through the boxes of its
// column from here, instead of gathering them from the whole tree for each one.
class qnBoxIndex {
public:
    struct Entry {
        HwRect box; // in scene coordinates
        HwRect bounds;
        bool visible = false;
        qnNode* tessel = nullptr;
        const qnNode* parent = nullptr;
    };
    using Entries = std::multimap<std::int32_t, Entry>;

    // Takes in t's box, bounds and visibility; a tessel with an empty box has no entry.
    void Take(qnNode& t);
    void Forget(const qnNode& t);
    const Entries& ByTop() const { return _byTop; }
    // No box is taller: the boxes that reach below a line start at most this far above it.
    std::int32_t Tallest() const { return _tallest; }

private:
    Entries _byTop;
    std::unordered_map<const qnNode*, Entries::iterator> _where;
    std::int32_t _tallest = 0;
};
