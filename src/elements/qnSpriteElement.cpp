#include "elements/qnSpriteElement.h"

#include "model/qnNode.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSprite.h"
#include "sprites/HwSpriteCanvas.h"
#include "sprites/HwSpriteGroup.h"

qnSpriteElement::qnSpriteElement(QString spriteName) : _spriteName(std::move(spriteName)) {}

qnSpriteElement::~qnSpriteElement() = default;

framework::PicturePtr qnSpriteElement::PlaceholderPicture() {
    const auto black = framework::Color::RGB(0, 0, 0);
    return HwPicture::HwNewPicture(1, 1, 1, false, black, false, black);
}

void qnSpriteElement::Update3(bool&, bool& layoutChanged, bool&, const qnLayout&, const qnLayout&) {
    if (_sp && layoutChanged)
        isNeedToDraw = true;
}

void qnSpriteElement::AddSprite(bool takesMouse) {
    _sp = std::make_shared<HwSprite>(_spriteName, PlaceholderPicture(), 0, 0);
    if (takesMouse) {
        // Its events reach the tessel and through it the element group's DoMouseEvent.
        _sp->setHasEvents(QStringLiteral("Mouse"), true);
        _sp->isTellEventsToParent = true;
    }
    n->BodyGroup()->AddSprite(_sp);
}

void qnSpriteElement::RemoveSprite() {
    n->BodyGroup()->Remove(_sp);
    _sp.reset();
}

void qnSpriteElement::_ResetSprites(bool show) {
    if (show && !_sp)
        AddSprite(true);
    else if (!show && _sp)
        RemoveSprite();
}

void qnSpriteElement::RedrawNow() const {
    if (n && n->canvas)
        n->canvas->Redraw(false, nullptr);
}

void qnSpriteElement::DeclareReferences(framework::ReferenceVisitor& visitor) const {
    qnElement::DeclareReferences(visitor);
    visitor.Field(QStringLiteral("_sp"), _sp.get());
}
