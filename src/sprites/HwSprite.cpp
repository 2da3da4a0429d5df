/*
 * Keeps one sprite's place, look and events in step with its parent and canvas. A change is first
 * only marked, up through the ancestors; Update then compares the properties with the values last
 * seen and works out the global place, scale, alpha and bounds from the parent's, which therefore
 * must be up to date already. Drawing, printing, hit tests and coordinate mapping read those
 * global values, not the properties. The pictures prepared for the screen are kept until Update
 * finds a change of appearance. A layer shape takes the same path, but its layer does the
 * painting.
 */
#include "sprites/HwSprite.h"

#include "framework/Exceptions.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSpriteCanvas.h"
#include "sprites/HwSpriteGroup.h"
#include "sprites/SpriteMessages.h"

#include <QImage>

#include <algorithm>
#include <limits>

using framework::ToInt32;

namespace {

bool IsBlack(const framework::Color& c) {
    return c.red == 0 && c.green == 0 && c.blue == 0;
}

bool IsWhite(const framework::Color& c) {
    return c.red == 255 && c.green == 255 && c.blue == 255;
}

// The result refers to the argument itself, so a caller that passes a temporary has to copy it, as
// HitTest does.
const framework::PicturePtr& RequirePicture(const framework::PicturePtr& picture) {
    if (!picture)
        throw framework::NilObjectException(QStringLiteral("HwSprite: the sprite has no picture"));
    return picture;
}

// The red level (0 black, opaque, to 255 white, transparent) of the mask pixel under a point
// of the picture. A point on the right or bottom edge of the bounds reads the nearest edge pixel;
// a picture without a mask is opaque everywhere.
int MaskLevelAt(framework::Picture& picture, std::int32_t px, std::int32_t py) {
    if (!picture.HasMask() || picture.Width() <= 0 || picture.Height() <= 0)
        return 0;
    const QImage& mask = picture.Mask(true)->Plane(); // read as it is kept, grey or not
    // The size test above keeps the upper limit from going below 0. In a mask 20 pixels wide, a px
    // of 20 reads column 19.
    const int mx = std::clamp(px, 0, mask.width() - 1);
    const int my = std::clamp(py, 0, mask.height() - 1);
    return qRed(mask.pixel(mx, my));
}

} // namespace

HwSprite::HwSprite(const QString& spriteName, framework::PicturePtr picture, std::int32_t px,
                   std::int32_t py) {
    // The static's initialiser runs once, for the first sprite constructed, and before the
    // assignments below, so each property that this constructor writes has been placed by then.
    static const bool placed = [this] {
        x.Place(this);
        y.Place(this);
        xReg.Place(this);
        yReg.Place(this);
        xScale.Place(this);
        yScale.Place(this);
        alpha.Place(this);
        visible.Place(this);
        foreColor.Place(this);
        backColor.Place(this);
        return true;
    }();
    (void)placed;
    name = spriteName;
    setImage(std::move(picture));
    x = px;
    y = py;
    // The global values start at 1 and visible as well, so that mapping a point before the first
    // Update does not divide by 0.
    xScale = yScale = _xScaleG = _yScaleG = alpha = _alphaG = 1.0;
    visible = _visibleG = true;
}

HwSprite::~HwSprite() = default;

void HwMarkSpriteChanged(HwSprite& sprite) {
    sprite.MarkChanged();
}

void HwSprite::MarkChanged() {
    _markSelf = true;
    MarkDrawBelow();
    // Up to the first ancestor that already knows, each sprite on the way listed in its parent
    // so that the parent's update visits it alone.
    HwSprite* written = this;
    HwSpriteGroupPtr p = parent.lock();
    while (p) {
        // Read before ListWritten, which puts the sprite on the list; afterwards the answer would
        // no longer tell whether it had been there.
        const bool listed = written->_listedInParent;
        p->ListWritten(*written);
        // The walk may end only when the sprite was already listed, the parent knows of changes
        // below it, and its draw mark still counts. If one of these fails, the ancestors further
        // up may not know yet.
        if (listed && p->_markBelow && p->DrawPendingBelow())
            break;
        p->_markBelow = true;
        p->MarkDrawBelow();
        written = p.get();
        p = p->parent.lock();
    }
}

// Marks the ancestors for drawing alone, without listing anything for an update. It stops at the
// first one already marked, relying on those above a marked ancestor being marked too.
void HwSprite::MarkDrawPending() {
    HwSpriteGroupPtr p = parent.lock();
    while (p && !p->DrawPendingBelow()) {
        p->MarkDrawBelow();
        p = p->parent.lock();
    }
}

std::uint32_t HwSprite::CurrentPass() const {
    return canvas ? canvas->FullPasses() : 0;
}

bool HwSprite::DrawPendingBelow() const {
    return DrawPendingBelowIn(CurrentPass());
}

// Draw marks belong to one full pass of the canvas. Both methods that set a mark call this first,
// so that setting one in a new pass does not bring the other back to life from an earlier pass.
void HwSprite::RenewDrawMarks() {
    const std::uint32_t pass = CurrentPass();
    if (_drawMarksPass == pass)
        return;
    _drawMarksPass = pass;
    _isNeedDraw = false;
    _markDraw = false;
}

void HwSprite::MarkNeedDraw() {
    RenewDrawMarks();
    _isNeedDraw = true;
}

void HwSprite::MarkDrawBelow() {
    RenewDrawMarks();
    _markDraw = true;
}

void HwSprite::DeclareReferences(framework::ReferenceVisitor& visitor) const {
    visitor.Field(QStringLiteral("parent"), parent.lock().get());
    visitor.Field(QStringLiteral("_image"), _image.get());
    visitor.Field(QStringLiteral("_imageBuffer"), _imageBuffer.get());
    visitor.Field(QStringLiteral("printImage"), printImage.get());
    std::vector<const framework::Object*> listeners;
    for (const HwSpritePtr& listener : _eListeners)
        listeners.push_back(listener.get());
    visitor.ArrayItems(QStringLiteral("_eListeners"), listeners);
}

// A sprite holds a picture or a recipe, not both: each setter clears the other. With a recipe the
// picture comes from the render cache.
framework::PicturePtr HwSprite::image() const {
    if (_recipe)
        return HwRenderCache::Picture(_recipe);
    return _image;
}

void HwSprite::setImage(framework::PicturePtr picture) {
    _image = std::move(picture);
    _recipe.reset();
    // The flag makes the next _UpdateStatus report a new appearance even when the very same
    // picture is set again, which is how a picture altered in place gets redrawn.
    _imageChanged = true;
    MarkChanged();
}

void HwSprite::setImageRecipe(HwPictureRecipePtr recipe) {
    _recipe = std::move(recipe);
    _image.reset();
    _imageChanged = true;
    MarkChanged();
}

// The size comes from the recipe's own numbers, so measuring a sprite does not make its picture.
// With neither recipe nor picture it is 0.
std::int32_t HwSprite::ImageWidth() const {
    return _recipe ? _recipe->width : _image ? _image->Width() : 0;
}

std::int32_t HwSprite::ImageHeight() const {
    return _recipe ? _recipe->height : _image ? _image->Height() : 0;
}

// Uses the sprite's own scale only; the size on the canvas, with the parents' scales, is in
// _boundsG.
std::int32_t HwSprite::width() const {
    RequireImage();
    return ToInt32(ImageWidth() * xScale);
}

// Only the scale changes, not the picture: for a picture 50 wide, a width of 100 sets xScale to 2.
void HwSprite::setWidth(std::int32_t w) {
    RequireImage();
    xScale = double(w) / double(ImageWidth());
}

std::int32_t HwSprite::height() const {
    RequireImage();
    return ToInt32(ImageHeight() * yScale);
}

void HwSprite::setHeight(std::int32_t h) {
    RequireImage();
    yScale = double(h) / double(ImageHeight());
}

void HwSprite::RequireImage() const {
    if (!HasImage())
        throw framework::NilObjectException(QStringLiteral("HwSprite: the sprite has no picture"));
}

// Answers 0 for no change, 1 for a change of place, size or visibility, and 2 for a change of
// appearance. Asking uses the changes up, as the old values are overwritten: a second call
// straight after answers 0.
std::int32_t HwSprite::_UpdateStatus() {
    bool changed = false;
    bool appearance = false;
    const std::array<std::int32_t, 4> ints{x, y, xReg, yReg};
    for (std::size_t i = 0; i < ints.size(); ++i) {
        if (ints[i] != _oIntegers[i]) {
            _oIntegers[i] = ints[i];
            changed = true;
        }
    }
    if (xScale != _oDoubles[0]) {
        // A negative scale is written back to the property as 0, so later readers see the limited
        // value.
        xScale = std::max(xScale.get(), 0.0);
        _oDoubles[0] = xScale;
        changed = true;
    }
    if (yScale != _oDoubles[1]) {
        yScale = std::max(yScale.get(), 0.0);
        _oDoubles[1] = yScale;
        changed = true;
    }
    if (alpha != _oDoubles[2]) {
        alpha = std::clamp(alpha.get(), 0.0, 1.0);
        _oDoubles[2] = alpha;
        // Alpha counts as appearance because it is worked into the prepared picture; a scale is
        // applied when drawing and leaves that picture valid.
        appearance = true;
    }
    if (visible != _oBooleans[0]) {
        _oBooleans[0] = visible;
        changed = true;
    }
    // Set by _Connect: under a new parent the global values change although the sprite's own do
    // not.
    if (_placeAgain) {
        _placeAgain = false;
        changed = true;
    }
    if (_imageChanged) {
        _imageChanged = false;
        appearance = true;
    }
    if (!(foreColor == _oColors[0])) {
        _oColors[0] = foreColor;
        appearance = true;
    }
    if (!(backColor == _oColors[1])) {
        _oColors[1] = backColor;
        appearance = true;
    }
    if (appearance)
        return 2;
    return changed ? 1 : 0;
}

void HwSprite::Update(std::int32_t level) {
    // The level lets the caller force the work on a sprite that has not changed itself. The status
    // is asked for in any case, so that its changes are used up.
    const std::int32_t c = std::max(_UpdateStatus(), level);
    if (c == 0)
        return;
    HwSpriteGroupPtr p = parent.lock();
    framework::CheckNotNil(p, "parent");
    // A shape's own draw does not note where it was painted, its layer paints it: the place it
    // leaves counts as painted, to be drawn again with its new one.
    if (IsLayerShape() && _visibleG && _alphaG > 0 && _boundsG.width() > 0 && _boundsG.height() > 0) {
        if (_boundsDrawed)
            _boundsDrawed->Unite(_boundsG);
        else
            _boundsDrawed = _boundsG.Duplicate();
    }
    // With the parent at 100 and a scale of 2, an x of 10 gives 120.
    _xG = ToInt32(p->_xG + p->_xScaleG * x);
    _yG = ToInt32(p->_yG + p->_yScaleG * y);
    _xScaleG = p->_xScaleG * xScale;
    _yScaleG = p->_yScaleG * yScale;
    _alphaG = p->_alphaG * alpha;
    _visibleG = p->_visibleG && visible;
    // The bounds need the picture's size, so a sprite without a picture throws here.
    RequireImage();
    HwRect& b = _boundsG;
    // Continuing that example with the parent's _xRegG at 0, an xReg of 5 and an own scale of 1,
    // the left is 120 - 5 * 2 = 110; a picture 50 wide ends at 210.
    b.left = ToInt32((_xG - p->_xRegG) - xReg * _xScaleG);
    b.top = ToInt32((_yG - p->_yRegG) - yReg * _yScaleG);
    b.right = ToInt32(b.left + ImageWidth() * _xScaleG);
    b.bottom = ToInt32(b.top + ImageHeight() * _yScaleG);
    // A sprite that was only moved keeps its prepared picture; the next drawing makes a new one
    // after a change of appearance.
    if (c >= 2) {
        _imageBuffer.reset();
        _drawn.reset();
    }
    // The ancestors are marked as well, so that a drawing that goes down from the top finds this
    // sprite.
    MarkNeedDraw();
    MarkDrawPending();
}

HwRectPtr HwSprite::GetBounds(bool isGlobal) const {
    // A copy, so that the caller cannot alter the sprite's own bounds.
    if (isGlobal)
        return _boundsG.Duplicate();
    HwSpriteGroupPtr p = parent.lock();
    framework::CheckNotNil(p, "parent");
    // The two corners are mapped into the parent's coordinates, those in which x and y are given.
    const auto topLeft = p->MapToLocal(_boundsG.left, _boundsG.top);
    const auto bottomRight = p->MapToLocal(_boundsG.right, _boundsG.bottom);
    return HwRect::New(topLeft[0], topLeft[1], bottomRight[0], bottomRight[1]);
}

std::array<std::int32_t, 2> HwSprite::MapToGlobal(std::int32_t px, std::int32_t py) const {
    if (parent.expired())
        return {px, py};
    return {ToInt32(_xG + px * _xScaleG), ToInt32(_yG + py * _yScaleG)};
}

// The reverse of MapToGlobal, apart from what the conversions to whole numbers lose.
std::array<std::int32_t, 2> HwSprite::MapToLocal(std::int32_t px, std::int32_t py) const {
    if (parent.expired())
        return {px, py};
    const double r = 1.0 / _xScaleG;
    const double s = 1.0 / _yScaleG;
    return {ToInt32((px - _xG) * r), ToInt32((py - _yG) * s)};
}

framework::PicturePtr HwSprite::_MakeBuffer(const framework::PicturePtr& picture) {
    framework::PicturePtr p;
    // The colour changes below work on p itself, so a copy is made whenever alpha or a colour
    // differs from the default; otherwise the sprite's picture would be altered. With full alpha,
    // black fore and white back, the picture itself is returned without copying.
    if (_alphaG != 1.0)
        p = HwPicture::HwClone(picture, _alphaG);
    else if (IsBlack(foreColor) && IsWhite(backColor))
        p = picture;
    else
        p = HwPicture::HwClone(picture, 1.0);
    if (!IsBlack(foreColor))
        HwPicture::HwChangeColor(p, foreColor, 0);
    if (!IsWhite(backColor))
        HwPicture::HwChangeColor(p, backColor, 1);
    return p;
}

void HwSprite::_DoDraw(framework::Graphics& g, const HwRectPtr& rect, double sx, double sy) {
    if (_visibleG && _alphaG > 0) {
        // A shape is painted by the layer that holds it, with its neighbours.
        if (!IsLayerShape())
            _DrawPicture(g, *ScreenPicture(), *rect, sx, sy);
        // Notes where the sprite now stands on the canvas, for _Disconnect to have that place
        // drawn again. A hidden sprite leaves the note as it was.
        if (_boundsDrawed)
            *_boundsDrawed = _boundsG;
        else
            _boundsDrawed = _boundsG.Duplicate();
    }
    // Cleared for a hidden sprite too, which has nothing to paint.
    _isNeedDraw = false;
}

framework::PicturePtr HwSprite::ScreenPicture() {
    if (_recipe) // renders made from one recipe are shared, in the form that is drawn
        return HwRenderCache::Drawn(_drawn, _recipe, foreColor, backColor, _alphaG);
    // Made at the first drawing and kept until Update drops it.
    if (!_imageBuffer)
        _imageBuffer = _MakeBuffer(RequirePicture(_image));
    return _imageBuffer;
}

void HwSprite::_DrawPicture(framework::Graphics& g, const framework::Picture& pic, const HwRect& rect,
                            double sx, double sy) const {
    const HwRect& b = _boundsG;
    const std::int32_t left = b.left;
    const std::int32_t top = b.top;
    const std::int32_t w = b.width();
    const std::int32_t h = b.height();
    // At its own size only the part within rect is copied: with a left of 100 and a rect from 120,
    // reading starts at the picture's column 20.
    if (pic.Width() == w && pic.Height() == h) {
        g.DrawPicture(pic, 0, 0, ToInt32(sx * rect.width()), ToInt32(sy * rect.height()), rect.left - left,
                      rect.top - top, rect.width(), rect.height());
    } else {
        // When scaled, canvas and picture pixels no longer match one to one, so the whole picture
        // is stretched over the bounds, starting at -20 with the same numbers.
        g.DrawPicture(pic, ToInt32(sx * (left - rect.left)), ToInt32(sy * (top - rect.top)), ToInt32(sx * w),
                      ToInt32(sy * h), 0, 0, pic.Width(), pic.Height());
    }
}

// With the largest number as laterTop no bounds can reach past it, so each sprite gives up its
// print picture after this single band.
HwPrintBand HwPrintBand::Whole(const HwRectPtr& area, double sx, double sy) {
    return {area, sx, sy, *area, std::numeric_limits<std::int32_t>::max()};
}

void HwSprite::_DoPrint(framework::Graphics& g, const HwPrintBand& band) {
    if (!isPrintable)
        return;
    // A shape is printed by the layer that holds it, from its print recipe while the bands reach it.
    const bool shape =
        (printRecipe && printRecipe->shape) || (!printImage && !printRecipe && _recipe && _recipe->shape);
    if (shape) {
        // Later bands start at laterTop, so a sprite that ends at or above it is not needed again.
        // One ending at 500 keeps its recipe while laterTop is 400 and drops it at 600.
        if (_boundsG.bottom <= band.laterTop)
            printRecipe.reset();
        return;
    }
    if (_visibleG && _alphaG > 0) {
        // The print picture is made at the first band that draws the sprite, and then kept for the
        // later ones, so the recipe can go.
        if (!printImage && printRecipe)
            printImage = RequirePicture(printRecipe->make());
        printRecipe.reset();
        // The buffer made for the print picture is not kept: each band makes it anew, leaving the
        // screen's buffer alone.
        if (printImage)
            _DrawPicture(g, *_MakeBuffer(printImage), *band.area, band.sx, band.sy);
        else
            _DrawPicture(g, *ScreenPicture(), *band.area, band.sx, band.sy);
    }
    if (_boundsG.bottom <= band.laterTop)
        printImage.reset();
}

void HwSprite::_Connect(HwSpriteCanvas* toCanvas, const HwSpriteGroupPtr& toParent) {
    // Canvas and parent come before the marks: the draw marks take their pass from the canvas, and
    // MarkChanged climbs through the parent.
    canvas = toCanvas;
    parent = toParent;
    _placeAgain = true;
    MarkNeedDraw();
    MarkChanged();
    // Under a parent that has no canvas itself the sprite is linked and marked, but its handler
    // and its events wait for a later call with a canvas.
    if (!canvas)
        return;
    Event_Connect();
    // After Event_Connect, so that event flags set by the handler are registered too.
    _ResetEvents(false);
}

void HwSprite::_Disconnect() {
    // The handler runs first, while canvas and parent are still set; they are also needed below to
    // withdraw the events and to have the sprite's old place drawn again.
    Event_Disconnect();
    HwSpriteCanvas* c = framework::CheckNotNil(canvas, "canvas");
    const HwSpritePtr self = shared_from_this();
    c->EventRegister(QStringLiteral("Mouse"), self, false);
    c->EventRegister(QStringLiteral("Frame"), self, false);
    if (_boundsDrawed)
        c->_AddDrawRect(_boundsDrawed);
    // A shape may have been painted where it is without its own draw noting it.
    if (IsLayerShape() && _visibleG && _alphaG > 0)
        c->_AddDrawRect(_boundsG);
    canvas = nullptr;
    parent.reset();
    _eListeners.clear();
}

// Cuts the same links as _Disconnect, but calls no handler, withdraws no events and asks for no
// redrawing.
void HwSprite::_Detach() {
    canvas = nullptr;
    parent.reset();
    _eListeners.clear();
}

void HwSprite::setHasEvents(const QString& type, bool on) {
    if (framework::TextEquals(type, u"Frame"))
        _hasEvents[0] = on;
    else if (framework::TextEquals(type, u"Mouse"))
        _hasEvents[1] = on;
    else
        return;
    // Without a canvas the flag is only kept; _Connect registers it later. Other type names have
    // returned above.
    if (canvas)
        _ResetEvents(false);
}

bool HwSprite::hasEvents(const QString& type) const {
    if (framework::TextEquals(type, u"Frame"))
        return _hasEvents[0];
    if (framework::TextEquals(type, u"Mouse"))
        return _hasEvents[1];
    return false;
}

// With clearAll both events are withdrawn but the flags stay, so a later call with false restores
// them.
void HwSprite::_ResetEvents(bool clearAll) {
    HwSpriteCanvas* c = framework::CheckNotNil(canvas, "canvas");
    const HwSpritePtr self = shared_from_this();
    c->EventRegister(QStringLiteral("Frame"), self, !clearAll && _hasEvents[0]);
    c->EventRegister(QStringLiteral("Mouse"), self, !clearAll && _hasEvents[1]);
}

QString HwSprite::_GetAddress(bool isShort) const {
    const HwSpriteGroupPtr p = parent.lock();
    if (!p)
        return QString();
    // The parent's short address leads and the position follows in at least four digits: position
    // 3 within a group at position 12 below the root gives 0012/0003/. A sprite without a parent
    // has an empty address.
    QString address = p->_GetAddress(true);
    address += QStringLiteral("%1/").arg(p->SpritePos(std::const_pointer_cast<HwSprite>(shared_from_this())),
                                         4, 10, QLatin1Char('0'));
    if (!isShort)
        address +=
            (IsGroup() ? QStringLiteral("Type2 <") : QStringLiteral("Type1 <")) + name + QLatin1Char('>');
    return address;
}

void HwSprite::AddEventListener(const HwSpritePtr& listener) {
    // _Disconnect and _Detach clear the list, so listeners have to be added anew after each
    // connection.
    if (!canvas) {
        SpriteMessages::Show(QStringLiteral("HwSprite: Cannot 'AddEventListener' under unconnected.\n\n") +
                             (listener ? listener->name : QString()));
        return;
    }
    // Duplicates are not filtered: a listener added twice is told twice, and RemoveEventListener
    // takes out one entry per call.
    _eListeners.push_back(listener);
}

void HwSprite::RemoveEventListener(const HwSpritePtr& listener) {
    const auto found = std::find(_eListeners.begin(), _eListeners.end(), listener);
    if (found != _eListeners.end())
        _eListeners.erase(found);
}

void HwSprite::_DoEvent(const QString& eventName, std::int32_t px, std::int32_t py, HwSpritePtr source,
                        QString sourceEvent) {
    const HwSpriteGroupPtr p = parent.lock();
    if (p) {
        // Brings the point into the parent's coordinates: 120 under a parent at 100 with a scale
        // of 2 becomes 10.
        px = ToInt32((px - p->_xG) * (1.0 / p->_xScaleG));
        py = ToInt32((py - p->_yG) * (1.0 / p->_yScaleG));
        if (isTellEventsToParent) {
            // Filled in only where still empty, so that ancestors further up learn of the sprite
            // and event that began it, not of the group passing it on. The parent hears of the
            // event before this sprite's listeners and its own handler.
            if (!source)
                source = shared_from_this();
            if (sourceEvent.isEmpty())
                sourceEvent = eventName;
            p->_DoEvent(QStringLiteral("ListenEvent"), px, py, source, sourceEvent);
        }
    }
    // What a sprite hears as a listener is not passed to its own listeners; two sprites listening
    // to each other would otherwise call back and forth without end.
    const bool isListenEvent = framework::TextEquals(eventName, u"ListenEvent");
    if (!isListenEvent && !_eListeners.empty()) {
        // Handlers may add or remove listeners of this very sprite: walk a snapshot, and skip
        // any listener that has meanwhile left the list.
        const std::vector<HwSpritePtr> snapshot = _eListeners;
        const HwSpritePtr self = shared_from_this();
        for (const HwSpritePtr& listener : snapshot) {
            const auto at = std::find(_eListeners.begin(), _eListeners.end(), listener);
            if (at == _eListeners.end())
                continue;
            // A nil listener, or one that has left its canvas, is dropped from the list here
            // instead of being called.
            if (!listener || !listener->canvas) {
                _eListeners.erase(at);
                continue;
            }
            listener->_DoEvent(QStringLiteral("ListenEvent"), px, py, self, eventName);
        }
    }
    // An event name that matches none of these calls no handler, though parent and listeners have
    // been told.
    if (isListenEvent)
        Event_ListenEvent(source, sourceEvent, px, py);
    else if (framework::TextEquals(eventName, u"MouseDown"))
        Event_MouseDown(px, py);
    else if (framework::TextEquals(eventName, u"MouseDrag"))
        Event_MouseDrag(px, py);
    else if (framework::TextEquals(eventName, u"MouseUp"))
        Event_MouseUp(px, py);
    else if (framework::TextEquals(eventName, u"MouseEnter"))
        Event_MouseEnter();
    else if (framework::TextEquals(eventName, u"MouseExit"))
        Event_MouseExit();
    else if (framework::TextEquals(eventName, u"NextFrame"))
        Event_NextFrame();
}

bool HwSprite::HitTest(std::int32_t px, std::int32_t py, bool isLocal) {
    if (isLocal) {
        const auto global = MapToGlobal(px, py);
        px = global[0];
        py = global[1];
    }
    // The bounds come first, so a point outside needs neither canvas nor picture.
    if (!_boundsG.IsInside(px, py))
        return false;
    HwSpriteCanvas* c = framework::CheckNotNil(canvas, "canvas");
    // No mask level exceeds 255, so at this threshold each point within the bounds is a hit and
    // the picture need not be fetched.
    if (c->alphaHitThreshold == 255)
        return true;
    const framework::PicturePtr picture = RequirePicture(image());
    // Back to the picture's own pixels: with a left of 110 and a scale of 2, a px of 130 falls on
    // column 10.
    const std::int32_t picX = ToInt32((px - _boundsG.left) * (1.0 / _xScaleG));
    const std::int32_t picY = ToInt32((py - _boundsG.top) * (1.0 / _yScaleG));
    // A threshold of 0 accepts only fully opaque pixels; a higher one lets more transparent pixels
    // count.
    return MaskLevelAt(*picture, picX, picY) <= c->alphaHitThreshold;
}
