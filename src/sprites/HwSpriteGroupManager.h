#pragma once

#include "sprites/HwSprite.h"

#include <vector>

// The layer of a sprite group that keeps its ordered children: index 0 is drawn first (lowest),
// the last index on top. Every instance is an HwSpriteGroup or a subclass of it.
class HwSpriteGroupManager : public HwSprite {
public:
    using HwSprite::HwSprite;
    QString ClassName() const override { return QStringLiteral("HwSpriteGroupManager"); }

    std::vector<HwSpritePtr> _sprites;

    // Appends the sprite on top and connects it with this group's canvas (nil while the group
    // is not connected).
    virtual void AddSprite(const HwSpritePtr& sprite);
    // Disconnects a child and takes it out; a sprite that is not a child is left alone.
    virtual void Remove(const HwSpritePtr& sprite);
    virtual void RemoveAll();
    // The child at index; OutOfBoundsException outside 0 to Count() - 1.
    virtual HwSpritePtr Sprite(std::int32_t index) const;
    virtual std::int32_t Count() const { return std::int32_t(_sprites.size()); }
    // Moves a child in the drawing order: a move up ends at index, a move down at index - 1
    // (a move to 0 at 0).
    virtual void ChangeOrder(const HwSpritePtr& sprite, std::int32_t index);
    // The child's index, by identity; -1 when it is not a child.
    virtual std::int32_t SpritePos(const HwSpritePtr& sprite) const;
    // The same without a search: the index each child keeps, checked.
    std::int32_t IndexOf(const HwSprite& sprite) const;
    // The first child with that name, compared without regard to case; null when none.
    virtual HwSpritePtr Sprite(const QString& spriteName) const;

    void DeclareReferences(framework::ReferenceVisitor& visitor) const override;

protected:
    HwSpriteGroupPtr SelfGroup();

private:
    // Gives the children from index first on their indices again.
    void Renumber(std::size_t first, std::size_t end);
};
