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
    _sprites.push_back(sprite);
    sprite->_Connect(canvas, SelfGroup());
}

void HwSpriteGroupManager::Remove(const HwSpritePtr& sprite) {
    const auto found = std::find(_sprites.begin(), _sprites.end(), sprite);
    if (found == _sprites.end())
        return;
    // The child may reach back into this list from its Disconnect event, so find it again.
    const HwSpritePtr keep = sprite;
    keep->_Disconnect();
    const auto again = std::find(_sprites.begin(), _sprites.end(), keep);
    if (again != _sprites.end())
        _sprites.erase(again);
    MarkChanged();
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
    const auto found = std::find(_sprites.begin(), _sprites.end(), sprite);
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
    MarkChanged();
    HwSpriteCanvas* c = framework::CheckNotNil(canvas, "canvas");
    c->_AddDrawRect(keep->_boundsG);
    c->EventNeedSort(QStringLiteral("Mouse"));
    c->EventNeedSort(QStringLiteral("Frame"));
}
