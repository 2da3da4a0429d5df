#include "sprites/HwListenerOrder.h"

#include "sprites/HwSpriteGroup.h"

#include <algorithm>
#include <cstdint>

namespace {

// Beyond this many children an index takes five digits, and its address no longer sorts in the
// order of the numbers ("10000/" comes before "9999/").
constexpr std::size_t kFourDigitChildren = 10000;

QString AddressPart(std::size_t index) {
    return QStringLiteral("%1/").arg(index, 4, 10, QLatin1Char('0'));
}

// Whether the address part of child index a sorts before that of index b.
bool PartBefore(std::int32_t a, std::int32_t b) {
    if (a < std::int32_t(kFourDigitChildren) && b < std::int32_t(kFourDigitChildren))
        return a < b;
    return QString::compare(AddressPart(std::size_t(a)), AddressPart(std::size_t(b))) < 0;
}

// The child indices from root down to the sprite; false when it is not below root.
bool PathFromRoot(const HwSprite& sprite, const HwSprite& root, std::vector<std::int32_t>& path) {
    path.clear();
    const HwSprite* at = &sprite;
    while (at != &root) {
        const HwSpriteGroupPtr up = at->parent.lock();
        if (!up)
            return false;
        const std::int32_t index = up->IndexOf(*at);
        if (index < 0)
            return false;
        path.push_back(index);
        at = up.get();
    }
    std::reverse(path.begin(), path.end());
    return true;
}

// What an address holds after its indices: the kind and the name.
QString AddressTail(const HwSprite& sprite) {
    return (sprite.IsGroup() ? QStringLiteral("Type2 <") : QStringLiteral("Type1 <")) + sprite.name +
           QLatin1Char('>');
}

std::uint64_t NextWalk() {
    static std::uint64_t walks = 0;
    return ++walks;
}

} // namespace

std::vector<std::size_t> HwChildAddressOrder(std::size_t count) {
    if (count <= kFourDigitChildren)
        return {};
    // The parts are plain digits and a slash, which comes before the digits: a part sorts right
    // after the part it begins with, and before the next of that one's length. So each of the
    // four-digit parts in turn (index 1000 and above begin the longer ones) is followed by the
    // parts that go on from it, depth first, without a text made or compared.
    std::vector<std::size_t> order;
    order.reserve(count);
    const auto after = [&](const auto& self, std::size_t index) -> void {
        order.push_back(index);
        for (std::size_t digit = 0; digit < 10 && index * 10 + digit < count; ++digit)
            self(self, index * 10 + digit);
    };
    for (std::size_t index = 0; index < kFourDigitChildren; ++index) {
        if (index < kFourDigitChildren / 10)
            order.push_back(index);
        else
            after(after, index);
    }
    return order;
}

bool HwAddressBefore(const HwSprite& a, const HwSprite& b, const HwSprite& root, bool& unknown) {
    thread_local std::vector<std::int32_t> pathA;
    thread_local std::vector<std::int32_t> pathB;
    if (!PathFromRoot(a, root, pathA) || !PathFromRoot(b, root, pathB)) {
        unknown = true;
        return false;
    }
    // The root's address is empty: it comes first.
    if (&a == &root || &b == &root)
        return &a == &root && &b != &root;
    const std::size_t common = std::min(pathA.size(), pathB.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (pathA[i] != pathB[i])
            return PartBefore(pathA[i], pathB[i]);
    }
    // The descendants of a group come before it: their addresses go on with digits, the
    // group's own with its kind.
    if (pathA.size() != pathB.size())
        return pathA.size() > pathB.size();
    return QString::compare(AddressTail(a), AddressTail(b)) < 0;
}

std::ptrdiff_t HwFindInAddressOrder(const std::vector<HwSpritePtr>& list, std::size_t ordered,
                                    const HwSprite& sprite, const HwSprite& root) {
    std::size_t low = 0;
    std::size_t high = std::min(ordered, list.size());
    bool unknown = false;
    // The sprite, if there, stands in [low, high).
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        std::size_t at = middle;
        while (at < high && !list[at])
            ++at;
        if (at < high && list[at].get() == &sprite)
            return std::ptrdiff_t(at);
        if (at < high && HwAddressBefore(*list[at], sprite, root, unknown)) {
            low = at + 1;
        } else {
            // After the sprite, or only holes from the middle on.
            high = middle;
        }
        if (unknown)
            return -1;
    }
    return -1;
}

bool HwPlaceInAddressOrder(std::vector<HwSpritePtr>& list, std::size_t ordered, std::size_t unplaced,
                           std::uint8_t placedBit, const HwSpritePtr& root) {
    if (!root)
        return false;
    ordered = std::min(ordered, list.size());
    // Those to place leave the list; the ordered rest closes up.
    std::vector<HwSpritePtr> toPlace;
    std::size_t kept = ordered;
    if (unplaced > 0) {
        kept = 0;
        for (std::size_t i = 0; i < ordered; ++i) {
            if (list[i]->_inListeners & placedBit) {
                if (kept != i)
                    list[kept] = std::move(list[i]);
                ++kept;
            } else {
                toPlace.push_back(std::move(list[i]));
            }
        }
    }
    for (std::size_t i = ordered; i < list.size(); ++i)
        toPlace.push_back(std::move(list[i]));
    list.resize(kept);
    bool unknown = false;
    std::vector<std::int32_t> path;
    for (const HwSpritePtr& sprite : toPlace)
        unknown = unknown || !PathFromRoot(*sprite, *root, path);
    const auto before = [&](const HwSpritePtr& a, const HwSpritePtr& b) {
        return HwAddressBefore(*a, *b, *root, unknown);
    };
    if (!unknown)
        std::stable_sort(toPlace.begin(), toPlace.end(), before);
    // Each one's place among the ordered rest, found by halving; the places never decrease.
    std::vector<std::size_t> places(toPlace.size());
    std::size_t from = 0;
    for (std::size_t j = 0; j < toPlace.size() && !unknown; ++j) {
        from = std::size_t(
            std::upper_bound(list.begin() + std::ptrdiff_t(from), list.end(), toPlace[j], before) -
            list.begin());
        places[j] = from;
    }
    if (unknown) {
        for (HwSpritePtr& sprite : toPlace)
            list.push_back(std::move(sprite));
        return false;
    }
    // Merged from the back: each ordered entry moves once, by the number placed before it.
    list.resize(kept + toPlace.size());
    std::ptrdiff_t source = std::ptrdiff_t(kept) - 1;
    std::ptrdiff_t target = std::ptrdiff_t(list.size()) - 1;
    for (std::size_t j = toPlace.size(); j-- > 0;) {
        while (source >= 0 && std::size_t(source) >= places[j])
            list[std::size_t(target--)] = std::move(list[std::size_t(source--)]);
        toPlace[j]->_inListeners |= placedBit;
        list[std::size_t(target--)] = std::move(toPlace[j]);
    }
    return true;
}

bool HwOrderByTreeAddress(std::vector<HwSpritePtr>& list,
                          const std::function<bool(const HwSprite&)>& isMember, const HwSpritePtr& root) {
    if (!root || !root->IsGroup())
        return false;
    // Marks the listeners and every group above them, up to the root.
    const std::uint64_t walk = NextWalk();
    root->_orderMark = walk;
    // The walks read sprites scattered through memory, one after the other: the ones a few steps
    // ahead are asked for meanwhile.
    constexpr std::size_t kAhead = 8;
    for (std::size_t l = 0; l < list.size(); ++l) {
        if (l + kAhead < list.size())
            __builtin_prefetch(&list[l + kAhead]->_orderMark);
        HwSprite* at = list[l].get();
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
        path.push_back({group, HwChildAddressOrder(static_cast<HwSpriteGroup&>(*group)._sprites.size()), 0});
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
        if (const std::size_t ahead = level.next + kAhead; ahead < children.size())
            __builtin_prefetch(&children[level.order.empty() ? ahead : level.order[ahead]]->_orderMark);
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
