#include "sprites/HwListenerOrder.h"

#include "sprites/HwSpriteGroup.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace {

// Beyond this many children an index takes five digits, and its address no longer sorts in the
// order of the numbers ("10000/" comes before "9999/").
constexpr std::size_t kFourDigitChildren = 10000;

// The children's indices in the order of their address parts; empty means the plain order.
std::vector<std::size_t> ChildOrder(std::size_t count) {
    if (count <= kFourDigitChildren)
        return {};
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t(0));
    const auto part = [](std::size_t i) { return QStringLiteral("%1/").arg(i, 4, 10, QLatin1Char('0')); };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return QString::compare(part(a), part(b)) < 0; });
    return order;
}

std::uint64_t NextWalk() {
    static std::uint64_t walks = 0;
    return ++walks;
}

} // namespace

bool HwOrderByTreeAddress(std::vector<HwSpritePtr>& list,
                          const std::function<bool(const HwSprite&)>& isMember, const HwSpritePtr& root) {
    if (!root || !root->IsGroup())
        return false;
    // Marks the listeners and every group above them, up to the root.
    const std::uint64_t walk = NextWalk();
    root->_orderMark = walk;
    for (const HwSpritePtr& listener : list) {
        HwSprite* at = listener.get();
        while (at->_orderMark != walk) {
            at->_orderMark = walk;
            const HwSpriteGroupPtr up = at->parent.lock();
            if (!up)
                return false;
            at = up.get();
        }
    }
    // An address is its parent's, then the child's index, then the kind and name: the children of
    // a group come in the order of their indices, the descendants of a child before the child
    // itself ("0003/0001/..." before "0003/Type2 <...>"), and the root (no address) first.
    std::vector<HwSpritePtr> ordered;
    ordered.reserve(list.size());
    if (isMember(*root))
        ordered.push_back(root);
    struct Level {
        HwSpritePtr group;
        std::vector<std::size_t> order;
        std::size_t next = 0;
    };
    std::vector<Level> path;
    const auto enter = [&](const HwSpritePtr& group) {
        path.push_back({group, ChildOrder(static_cast<HwSpriteGroup&>(*group)._sprites.size()), 0});
    };
    enter(root);
    while (!path.empty()) {
        Level& level = path.back();
        const std::vector<HwSpritePtr>& children = static_cast<HwSpriteGroup&>(*level.group)._sprites;
        if (level.next >= children.size()) {
            const HwSpritePtr done = level.group;
            path.pop_back();
            if (done != root && isMember(*done))
                ordered.push_back(done);
            continue;
        }
        const std::size_t i = level.order.empty() ? level.next : level.order[level.next];
        ++level.next;
        const HwSpritePtr& child = children[i];
        if (child->_orderMark != walk)
            continue;
        if (child->IsGroup())
            enter(child);
        else if (isMember(*child))
            ordered.push_back(child);
    }
    if (ordered.size() != list.size())
        return false;
    list.swap(ordered);
    return true;
}
