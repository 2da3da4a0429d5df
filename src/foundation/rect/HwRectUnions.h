#pragma once

#include "foundation/rect/HwRect.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// A row of rectangles with the union of every stretch of it kept in a tree over the row, so that
// the union of them all, and the first one from a place on that meets a rectangle, cost a few
// steps instead of a walk of the row. A union is taken edge by edge from `nothing` on, as a walk
// of the row with HwRect::Unite takes it, so it comes out the same.
class HwRectUnions {
public:
    explicit HwRectUnions(const HwRect& nothing) : _nothing(nothing), _tree(2, nothing) {}

    std::size_t Size() const { return _size; }
    // Those past the old size are `nothing`.
    void Resize(std::size_t size);
    // The row made again from rectangles of the items of row, each taken by rectOf.
    template <typename Item, typename RectOf> void Assign(const std::vector<Item>& row, RectOf rectOf) {
        Reserve(row.size(), false);
        _size = row.size();
        for (std::size_t i = 0; i < row.size(); ++i)
            _tree[_leaves + i] = rectOf(row[i]);
        std::fill(_tree.begin() + std::ptrdiff_t(_leaves + _size), _tree.end(), _nothing);
        UniteAll();
    }
    void Set(std::size_t i, const HwRect& rect);
    const HwRect& At(std::size_t i) const { return _tree[_leaves + i]; }
    // nothing united with every rectangle of the row.
    const HwRect& All() const { return _tree[1]; }
    // The first index from `from` on whose rectangle meets rect; Size() when none does.
    std::size_t FirstMeeting(std::size_t from, const HwRect& rect) const;

private:
    // Room for size leaves (a power of two of them, at least two); what was there kept or not.
    void Reserve(std::size_t size, bool keep);
    void UniteAll();
    HwRect Union(std::size_t node) const {
        HwRect u = _tree[2 * node];
        u.Unite(_tree[2 * node + 1]);
        return u;
    }

    HwRect _nothing;
    std::size_t _size = 0;
    // The leaves stand at _leaves + i, the union of nodes 2n and 2n + 1 at n, that of all at 1.
    std::size_t _leaves = 1;
    std::vector<HwRect> _tree;
};
