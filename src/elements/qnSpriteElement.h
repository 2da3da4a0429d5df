#pragma once

#include "elements/qnElement.h"
#include "framework/Picture.h"

#include <QString>
#include <memory>

// An element that shows one sprite in its tessel's body group. It shares the second layout
// step (redraw when the tessel's layout changed) and the sprite reset of the picture, check
// box and hide-children kinds; the label and status kinds reset their sprites their own way.
class qnSpriteElement : public qnElement {
public:
    ~qnSpriteElement() override;
    void DeclareReferences(framework::ReferenceVisitor& visitor) const override;

    void Update3(bool& textChanged, bool& layoutChanged, bool& lineChanged, const qnLayout& widths,
                 const qnLayout& heights) override;

    // Makes the sprite (show True, none yet) or removes it (show False, one there).
    virtual void _ResetSprites(bool show);

    // The element's sprite inside the tessel's body group; null while it has none.
    std::shared_ptr<HwSprite> _sp;

protected:
    explicit qnSpriteElement(QString spriteName);

    // The 1 x 1 picture a new sprite starts with, until the kind gives it the real one.
    static framework::PicturePtr PlaceholderPicture();
    // Makes the sprite and appends it to the tessel's body group, above its other sprites.
    void AddSprite(bool takesMouse);
    void RemoveSprite();
    // Shows the sprite canvas's scene at once, so that a press is seen while it is handled.
    void RedrawNow() const;

    // The name of the sprite that _ResetSprites makes and DoMouseEvent compares.
    QString _spriteName;
};
