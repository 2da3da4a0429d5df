#include "foundation/rect/HwRectUnions.h"

#include <algorithm>

void HwRectUnions::Reserve(std::size_t size, bool keep) {
    if (size <= _leaves && _leaves > 1)
        return;
    std::size_t leaves = 2;
    while (leaves < size)
        leaves *= 2;
    std::vector<HwRect> tree(2 * leaves, _nothing);
    if (keep)
        std::copy(_tree.begin() + std::ptrdiff_t(_leaves), _tree.begin() + std::ptrdiff_t(_leaves + _size),
                  tree.begin() + std::ptrdiff_t(leaves));
    _tree = std::move(tree);
    _leaves = leaves;
    if (keep)
        UniteAll();
}

void HwRectUnions::UniteAll() {
    for (std::size_t node = _leaves - 1; node >= 1; --node)
        _tree[node] = Union(node);
}

void HwRectUnions::Resize(std::size_t size) {
    if (size > _leaves) {
        Reserve(size, true);
        _size = size;
        return;
    }
    for (std::size_t i = size; i < _size; ++i)
        Set(i, _nothing);
    _size = size;
}

void HwRectUnions::Set(std::size_t i, const HwRect& rect) {
    std::size_t node = _leaves + i;
    _tree[node] = rect;
    for (node /= 2; node >= 1; node /= 2) {
        const HwRect u = Union(node);
        if (u.IsSame(_tree[node]))
            return;
        _tree[node] = u;
    }
}

std::size_t HwRectUnions::FirstMeeting(std::size_t from, const HwRect& rect) const {
    if (from >= _size)
        return _size;
    std::size_t node = _leaves + from;
    if (_tree[node].Meets(rect))
        return from;
    // The subtrees to the right of node, nearest first: up while node is the right one of its
    // pair, then across; a union that meets rect is looked into, and passed whole when none of
    // the rectangles under it does.
    for (;;) {
        while (node % 2 == 1) {
            node /= 2;
            if (node == 1)
                return _size;
        }
        ++node;
        while (node < _leaves && _tree[node].Meets(rect))
            node = _tree[2 * node].Meets(rect) ? 2 * node : 2 * node + 1;
        if (node >= _leaves && _tree[node].Meets(rect))
            return std::min(node - _leaves, _size);
    }
}
