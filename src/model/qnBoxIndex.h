#pragma once

#include "foundation/rect/HwRect.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class qnNode;

// Every box of a map ordered by its top, with what the collision search reads on the way to it,
// kept as each tessel's update leaves it: a new top tessel walks down through the boxes of its
// column from here, instead of gathering them from the whole tree for each one. The entries lie
// in short runs one after the other, so that a walk reads them in sequence and a change moves a
// run's entries only.
class qnBoxIndex {
public:
    struct Entry {
        HwRect box; // in scene coordinates
        HwRect bounds;
        bool visible = false;
        qnNode* tessel = nullptr;
        const qnNode* parent = nullptr;
    };
    // A place among the entries, walked forward in the order of their tops.
    struct Cursor {
        std::size_t run = 0;
        std::size_t at = 0;
    };

    // Takes in t's box, bounds and visibility; a tessel with an empty box has no entry.
    void Take(qnNode& t);
    void Forget(const qnNode& t);
    // The first entry whose top is at least top; the entry at a cursor (null past the last); the
    // cursor moved on by one. A change of the index leaves the cursors made before it behind.
    Cursor From(std::int32_t top) const;
    const Entry* At(const Cursor& cursor) const;
    void Next(Cursor& cursor) const;
    // No box is taller: the boxes that reach below a line start at most this far above it.
    std::int32_t Tallest() const { return _tallest; }

private:
    // The first run whose last top is at least top.
    std::size_t RunFor(std::int32_t top) const;
    void Insert(const Entry& entry);
    void Erase(const qnNode& t, std::int32_t top);

    std::vector<std::vector<Entry>> _runs;
    std::unordered_map<const qnNode*, std::int32_t> _tops;
    std::int32_t _tallest = 0;
};
