#include "sprites/HwSpriteGroupManager.h"

#include "framework/Exceptions.h"
#include "framework/Text.h"
#include "sprites/HwSpriteCanvas.h"
#include "sprites/HwSpriteGroup.h"

#include <algorithm>

HwSpriteGroupPtr HwSpriteGroupManager::SelfGroup() {
    return std::static_pointer_cast<HwSpriteGroup>(shared_from_this());
}

void HwSpriteGroupManager::DeclareReferences(framework::ReferenceVisitor& visitor) const {
    HwSprite::DeclareReferences(visitor);
    std::vector<const framework::Object*> children;
    for (const HwSpritePtr& child : _sprites)
        children.push_back(child.get());
    visitor.ArrayItems(QStringLiteral("_sprites"), children);
}

void HwSpriteGroupManager::AddSprite(const HwSpritePtr& sprite) {
    framework::CheckNotNil(sprite, "sprite");
    // A sprite that stands in another group too is no longer listed there as written.
    if (const HwSpriteGroupPtr before = sprite->parent.lock(); before && before.get() != this)
        before->MarkAllChildrenWritten();
    sprite->_listedInParent = false;
    sprite->_indexInParent = std::int32_t(_sprites.size());
    _sprites.push_back(sprite);
    static_cast<HwSpriteGroup*>(this)->ChildRunsChanged(_sprites.size() - 1, _sprites.size() - 1);
    sprite->_Connect(canvas, SelfGroup());
}

void HwSpriteGroupManager::Remove(const HwSpritePtr& sprite) {
    if (SpritePos(sprite) < 0)
        return;
    // The child may reach back into this list from its Disconnect event, so find it again.
    const HwSpritePtr keep = sprite;
    // Past 10,000 children the later siblings' addresses sort differently once they move up.
    if (canvas && Count() > 10000) {
        canvas->EventNeedSort(QStringLiteral("Mouse"));
        canvas->EventNeedSort(QStringLiteral("Frame"));
    }
    keep->_Disconnect();
    const std::int32_t again = SpritePos(keep);
    if (again >= 0) {
        _sprites.erase(_sprites.begin() + again);
        Renumber(std::size_t(again), _sprites.size());
    }
    // The children's bounds are taken again without the one that left.
    static_cast<HwSpriteGroup*>(this)->MarkAllChildrenWritten();
    keep->_listedInParent = false;
    MarkChanged();
}

void HwSpriteGroupManager::Renumber(std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end && i < _sprites.size(); ++i)
        _sprites[i]->_indexInParent = std::int32_t(i);
}

void HwSpriteGroupManager::RemoveAll() {
    while (!_sprites.empty())
        Remove(_sprites.front());
}

HwSpritePtr HwSpriteGroupManager::Sprite(std::int32_t index) const {
    if (index < 0 || index >= Count())
        throw framework::OutOfBoundsException(QStringLiteral("HwSpriteGroupManager.Sprite %1").arg(index));
    return _sprites[std::size_t(index)];
}

std::int32_t HwSpriteGroupManager::SpritePos(const HwSpritePtr& sprite) const {
    return sprite ? IndexOf(*sprite) : -1;
}

std::int32_t HwSpriteGroupManager::IndexOf(const HwSprite& sprite) const {
    const std::int32_t kept = sprite._indexInParent;
    if (kept >= 0 && std::size_t(kept) < _sprites.size() && _sprites[std::size_t(kept)].get() == &sprite)
        return kept;
    // A sprite that stands in two groups keeps only its last index.
    const auto found = std::find_if(_sprites.begin(), _sprites.end(),
                                    [&](const HwSpritePtr& child) { return child.get() == &sprite; });
    return found == _sprites.end() ? -1 : std::int32_t(found - _sprites.begin());
}

HwSpritePtr HwSpriteGroupManager::Sprite(const QString& spriteName) const {
    for (const HwSpritePtr& child : _sprites) {
        if (framework::TextEquals(child->name, spriteName))
            return child;
    }
    return nullptr;
}

void HwSpriteGroupManager::ChangeOrder(const HwSpritePtr& sprite, std::int32_t index) {
    const std::int32_t old = SpritePos(sprite);
    const std::int32_t last = Count() - 1;
    if (old < 0 || index < 0 || index > last || index == old)
        return;
    const HwSpritePtr keep = sprite;
    _sprites.erase(_sprites.begin() + old);
    const std::int32_t at = (old < index || index == 0) ? index : index - 1;
    _sprites.insert(_sprites.begin() + at, keep);
    Renumber(std::size_t(std::min(old, at)), std::size_t(std::max(old, at)) + 1);
    static_cast<HwSpriteGroup*>(this)->ChildRunsChanged(std::size_t(std::min(old, at)),
                                                        std::size_t(std::max(old, at)));
    MarkChanged();
    HwSpriteCanvas* c = framework::CheckNotNil(canvas, "canvas");
    c->_AddDrawRect(keep->_boundsG);
    // Only the moved child's listeners change places among the others, unless past 10,000
    // children the addresses of the siblings it passed sort differently.
    if (Count() > 10000) {
        c->EventNeedSort(QStringLiteral("Mouse"));
        c->EventNeedSort(QStringLiteral("Frame"));
    } else {
        c->ListenersMoved(keep);
    }
}
