// The control box's structure and its update pass: the sprite tree, the state the canvas
// writes turned into geometry, and the placing of the bar under the frame or the target.
#include "controlbox/qnControlBox.h"

#include "controlbox/qnControlBoxDesign.h"
#include "controlbox/qnControlBoxHost.h"
#include "framework/Numbers.h"
#include "model/qnNode.h"
#include "resources/qnResManager.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSlicePicture.h"
#include "sprites/HwSpriteCanvas.h"

using framework::ToInt32;
using qnControlBoxDesign::HeightOf;
using qnControlBoxDesign::PictureOrBlank;
using qnControlBoxDesign::WidthOf;

namespace {

const QString kFolder = qnControlBoxDesign::kDefaultFolder + QLatin1Char('/');

// The sprite passes its mouse events to its parent, and the groups that hold such sprites pass
// them on, so they end in Event_ListenEvent of the control box.
HwSpritePtr ListeningSprite(const QString& name, const framework::PicturePtr& picture) {
    auto sprite = std::make_shared<HwSprite>(name, picture, 0, 0);
    sprite->setHasEvents(QStringLiteral("Mouse"), true);
    sprite->isTellEventsToParent = true;
    return sprite;
}

} // namespace

qnControlBox::qnControlBox() : HwSpriteGroup(QStringLiteral("selBox"), nullptr, 0, 0) {}

// Builds the sprite tree with the default design, then lets UpdateType exchange the pictures. A
// canvas that is not a qnControlBoxHost leaves c null.
void qnControlBox::Init() {
    c = dynamic_cast<qnControlBoxHost*>(canvas);
    isPrintable = false;
    boxRect = HwRect::New(0, 0, 0, 0);
    _oBoxRect = boxRect->Duplicate();
    _backSlice = qnResManager::GetSlicePicture(kFolder + QStringLiteral("Back.slice"));
    _nodeSelBox = qnResManager::GetSlicePicture(kFolder + QStringLiteral("NodeSelBox.slice"));

    const framework::PicturePtr arrow = PictureOrBlank(kFolder + QStringLiteral("TargetArrow.png"));
    _spTarget = std::make_shared<HwSprite>(QStringLiteral("target"), arrow, 0, 0);
    _spTarget->xReg = ToInt32(arrow->Width() / 2.0);
    _spTarget->yReg = ToInt32(arrow->Height() / 2.0);
    _spTarget->visible = false;
    AddSprite(_spTarget);

    _boxSlice = qnResManager::GetSlicePicture(kFolder + QStringLiteral("RedBox.slice"));
    const auto none = framework::Color::RGB(0, 0, 0);
    const framework::PicturePtr placeholder = HwPicture::HwNewPicture(1, 1, 1, false, none, false, none);

    _grBox = std::make_shared<HwSpriteGroup>(QStringLiteral("selBox"), nullptr, 0, 0);
    _grBox->isTellEventsToParent = true;
    AddSprite(_grBox);
    // The slices take the indexes 0 to 7, the handle 8 and the pin 9. Update and _UpdateBox reach
    // them by these numbers, so this order of adding must stay.
    for (int i = 0; i < 8; ++i)
        _grBox->AddSprite(std::make_shared<HwSprite>(QStringLiteral("slice_%1").arg(i), placeholder, 0, 0));
    _grBox->AddSprite(ListeningSprite(QStringLiteral("resizeBox"),
                                      PictureOrBlank(kFolder + QStringLiteral("ResizeBox.png"))));
    _grBox->AddSprite(ListeningSprite(QStringLiteral("resizePin"),
                                      PictureOrBlank(kFolder + QStringLiteral("ResizeLockPin.png"))));

    _grControl = std::make_shared<HwSpriteGroup>(QStringLiteral("control"), nullptr, 0, 0);
    _grControl->isTellEventsToParent = true;
    AddSprite(_grControl);
    const auto black = framework::Color::RGB(0, 0, 0);
    const auto white = framework::Color::RGB(255, 255, 255);
    _grControl->AddSprite(std::make_shared<HwSprite>(
        QStringLiteral("back"), HwPicture::HwNewPicture(1, 1, 1, true, black, true, white), 0, 0));
    // The list for kStateBeforeUpdate holds the buttons of the other states too, so _UpdateControl
    // later finds a sprite for each name and only has to show or hide it.
    for (const QString& buttonName : GetButtons(kStateBeforeUpdate))
        _grControl->AddSprite(
            ListeningSprite(buttonName, PictureOrBlank(kFolder + buttonName + QStringLiteral(".png"))));

    // Comes last because it sets pictures on the sprites made above; when the preference picks no
    // usable design, the default pictures stay.
    UpdateType();
}

void qnControlBox::Update(std::int32_t level) {
    // Before Init and after Destroy there is nothing of the overlay to lay out.
    if (!_grBox || !_grControl || !_spTarget) {
        HwSpriteGroup::Update(0);
        return;
    }
    bool placeBar = level == 3 || _isBarDue;
    _isBarDue = false;
    const HwRect& b = *boxRect;
    if (!b.IsSame(_oBoxRect)) {
        // This must be a copy: a drag changes boxRect in place, and a shared rectangle would then
        // always compare as the same.
        _oBoxRect = boxRect->Duplicate();
        // An empty frame has nothing to lay out, but its left and top may be the target point, so
        // the bar is placed anew all the same.
        if (b.width() > 0 && b.height() > 0)
            _UpdateBox();
        placeBar = true;
    }
    // A frame of 5 pixels or less either way is never shown, nor its handle and pin.
    _grBox->visible = b.width() > 5 && b.height() > 5 ? boxVisible : false;
    if (controlState != _oControlState) {
        _oControlState = controlState;
        _UpdateControl();
        _grControl->Update(0);
        placeBar = true;
    }
    _grControl->visible = controlVisible;
    if (_grControl->visible && placeBar)
        PlaceBar();
    _spTarget->visible = targetVisible;

    const bool oneTessel = controlState == 0 && c && c->SelNodes().size() == 1;
    _grBox->Sprite(8)->visible = oneTessel;
    // The pin needs a tessel whose boxWd or boxHt is above 0. Testing oneTessel first also ensures
    // that c is set and that front() exists.
    _grBox->Sprite(9)->visible =
        oneTessel && (c->SelNodes().front()->boxWd > 0 || c->SelNodes().front()->boxHt > 0);
    HwSpriteGroup::Update(0);
}

// Takes the bar's bounds, shifts them to the origin so that they serve as a plain size, moves them
// to the wanted place and then sets the group's position from them.
void qnControlBox::PlaceBar() {
    HwRectPtr r = _grControl->GetBounds(false);
    r->Offset(-r->left, -r->top);
    const HwRect& b = *boxRect;
    if (controlState == -1) {
        // The offsets follow the design in force: its bar background and its arrow.
        const HwSlicePicture& back = *_backSlice;
        // The middle of the bar's inner part, so that this point and not the bar's centre lies
        // under the arrow. With margins 10 and 20 and a width of 110 it is 10 + 80 / 2 = 50.
        const std::int32_t dx = ToInt32(back.marginL + (r->width() - back.marginL - back.marginR) / 2.0);
        // The inner part starts one pixel below the arrow's lower half: with an arrow 20 high and
        // a top margin of 8 the bar's top is 10 - 8 + 1 = 3 below the target, its inner part 11
        // below.
        const std::int32_t dy = ToInt32(HeightOf(_spTarget->image()) / 2.0 - back.marginT + 1);
        _spTarget->x = b.left;
        _spTarget->y = b.top;
        r->Offset(b.left - dx, b.top + dy);
    } else {
        r->Offset(ToInt32(b.xCenter() - r->width() / 2.0), b.bottom + 1);
    }
    if (c && c->Scene().drawArea) {
        const HwRectPtr view = c->Scene().drawArea;
        // For a view from 0 to 500, a bar 40 high and a frame from 60 to 490, the bar is moved up
        // to end at 500; as 0 + 40 is less than 60, it then goes above the frame, from 20 to 60.
        r = r->GetMovedInside(view);
        // A bar that would sit on the lower edge of the view goes above the frame when it fits.
        if (r->bottom >= view->bottom && view->top + r->height() < b.top)
            r->Offset(0, b.top - r->bottom);
    }
    // _UpdateControl lays the row out centred on the group's origin with its top edge there, so
    // the group's x is the bar's centre and not its left.
    _grControl->x = r->xCenter();
    _grControl->y = r->top;
}

void qnControlBox::Destroy() {
    RemoveAll();
    _grBox.reset();
    _grControl.reset();
    _spTarget.reset();
    _backSlice.reset();
    _boxSlice.reset();
    _nodeSelBox.reset();
    c = nullptr;
}

// The position passed in is not used; the button and drag code reads the pointer from the scene.
void qnControlBox::Event_ListenEvent(const HwSpritePtr& source, const QString& eventName, std::int32_t px,
                                     std::int32_t py) {
    (void)px, (void)py;
    DoBtEvent(source.get(), eventName);
}
