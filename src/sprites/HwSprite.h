#pragma once

#include "foundation/rect/HwRect.h"
#include "framework/Color.h"
#include "framework/Object.h"
#include "framework/Picture.h"
#include "sprites/HwRenderCache.h"
#include "sprites/HwTracked.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace framework {
class Graphics;
}
class HwSprite;
class HwSpriteGroup;
class HwSpriteCanvas;
using HwSpritePtr = std::shared_ptr<HwSprite>;
using HwSpriteGroupPtr = std::shared_ptr<HwSpriteGroup>;

// One band of a print: a strip of the output's rows, painted by the sprites that can reach it,
// each at the place the whole output gives it.
struct HwPrintBand {
    HwRectPtr area;        // the scene rectangle the whole output shows
    double sx = 1, sy = 1; // output pixels per scene pixel
    HwRect meets;          // the part of the area whose sprites can paint the band's rows
    // The top of the next band's meets: a sprite ending on or above it is not printed again.
    std::int32_t laterTop = 0;

    // The one band of an output that shows area at the scales.
    static HwPrintBand Whole(const HwRectPtr& area, double sx, double sy);
};

// One object of the retained-mode sprite scene: a picture placed in its parent group's frame
// with a registration point, scales, opacity, visibility and two tints. It remembers what it
// saw at its last update, so that Update can tell how much changed (its change level: 0
// nothing, 1 geometry or visibility, 2 appearance), and derives its scene position and bounds
// from its parent's global values. Sprites are always held by std::shared_ptr (make_shared);
// the parent group and the canvas are back links that exist while the sprite is connected.
class HwSprite : public framework::Object, public std::enable_shared_from_this<HwSprite> {
public:
    HwSprite(const QString& name, framework::PicturePtr picture, std::int32_t x, std::int32_t y);
    ~HwSprite() override;
    QString ClassName() const override { return QStringLiteral("HwSprite"); }

    // The tracked fields, by name.
    enum class Field { kX, kY, kXReg, kYReg, kXScale, kYScale, kAlpha, kVisible, kForeColor, kBackColor };
    template <Field F, typename T> using Tracked = HwTracked<HwSprite, F, T>;

    // The fields are grouped by size, so that the many sprites of a map hold no padding.
    HwSpriteCanvas* canvas = nullptr;
    HwRectPtr _boundsDrawed;
    std::weak_ptr<HwSpriteGroup> parent;
    QString name;
    HwRect _boundsG;
    framework::PicturePtr _imageBuffer;
    std::vector<HwSpritePtr> _eListeners;
    // The print picture, or its recipe, painted when a print first draws the sprite. Prints
    // alone use it, never the screen; it goes once the last band that reaches the sprite
    // has drawn it, so a print holds the pictures of one band's sprites, not of every tessel.
    framework::PicturePtr printImage;
    HwPictureRecipePtr printRecipe;
    Tracked<Field::kYScale, double> yScale{1.0};
    Tracked<Field::kXScale, double> xScale{1.0};
    double _yScaleG = 1.0;
    double _xScaleG = 1.0;
    Tracked<Field::kAlpha, double> alpha{1.0};
    double _alphaG = 1.0;
    std::array<double, 3> _oDoubles{0, 0, 0};
    Tracked<Field::kX, std::int32_t> x{0};
    Tracked<Field::kY, std::int32_t> y{0};
    Tracked<Field::kXReg, std::int32_t> xReg{0};
    Tracked<Field::kYReg, std::int32_t> yReg{0};
    std::int32_t _xG = 0;
    std::int32_t _yG = 0;
    // The sprite's index among its parent's children, kept by the parent; checked where read.
    std::int32_t _indexInParent = -1;
    std::array<std::int32_t, 4> _oIntegers{0, 0, 0, 0};
    // The canvas's full pass (HwSpriteCanvas::FullPasses) in which the draw marks, _isNeedDraw
    // and _markDraw, were set. A full pass paints the whole buffer, so the marks of an earlier
    // pass count no longer, and the frame after it has no sprite of the map to clear.
    std::uint32_t _drawMarksPass = 0;
    Tracked<Field::kForeColor, framework::Color> foreColor{framework::Color::RGB(0, 0, 0)};
    Tracked<Field::kBackColor, framework::Color> backColor{framework::Color::RGB(255, 255, 255)};
    std::array<framework::Color, 2> _oColors{framework::Color::RGB(0, 0, 0), framework::Color::RGB(0, 0, 0)};
    std::array<bool, 2> _hasEvents{false, false};
    // The canvas's listener lists this sprite stands in; kept by the canvas.
    std::uint8_t _inListeners = 0;
    Tracked<Field::kVisible, bool> visible{true};
    bool _visibleG = true;
    std::array<bool, 1> _oBooleans{false};
    bool _isNeedDraw = false;
    bool _imageChanged = true;
    // Connected since the last update: the place is taken from the new parent's frame, even where
    // that frame itself did not change.
    bool _placeAgain = true;
    bool isTellEventsToParent = false;
    bool isPrintable = true;
    // Standing in the parent's list of children written since its last update.
    bool _listedInParent = false;

    // The picture; setting it always counts as a change of appearance at the next update. A
    // sprite given a recipe paints its picture when it is first drawn or asked for it.
    framework::PicturePtr image() const;
    void setImage(framework::PicturePtr picture);
    void setImageRecipe(HwPictureRecipePtr recipe);
    const HwPictureRecipePtr& imageRecipe() const { return _recipe; }
    // The picture's size, known without painting it; 0 without a picture.
    std::int32_t ImageWidth() const;
    std::int32_t ImageHeight() const;
    bool HasImage() const { return _image || _recipe; }
    // A shape is not drawn by the sprite itself: the layer of its parent's parent paints it with
    // its neighbours (HwShapeLayer), so a group's own draw leaves its shapes out.
    bool IsLayerShape() const { return _recipe && _recipe->shape; }
    // The picture's size times the sprite's own scale; setting one changes the scale.
    std::int32_t width() const;
    void setWidth(std::int32_t w);
    std::int32_t height() const;
    void setHeight(std::int32_t h);

    // The parent group, or null while the sprite is not in one.
    HwSpriteGroupPtr Parent() const { return parent.lock(); }

    virtual void _DoDraw(framework::Graphics& g, const HwRectPtr& rect, double sx, double sy);
    virtual void Update(std::int32_t level);
    // Delivers one event: converts the point into the frame of the sprite's own position,
    // passes it up as "ListenEvent" when asked to, then to the listeners, then raises it.
    virtual void _DoEvent(const QString& eventName, std::int32_t px, std::int32_t py, HwSpritePtr source,
                          QString sourceEvent);
    virtual void _Connect(HwSpriteCanvas* toCanvas, const HwSpriteGroupPtr& toParent);
    // Never true outside the sprite's bounds: the canvas passes by listeners whose bounds do not
    // hold the pointer without asking them.
    virtual bool HitTest(std::int32_t px, std::int32_t py, bool isLocal);
    // The "Frame" and "Mouse" wishes; other types are ignored.
    virtual void setHasEvents(const QString& type, bool on);
    virtual bool hasEvents(const QString& type) const;
    // The address in the tree by which the canvas sorts its listeners.
    virtual QString _GetAddress(bool isShort) const;
    virtual void _ResetEvents(bool clearAll);
    virtual HwRectPtr GetBounds(bool isGlobal) const;
    virtual std::array<std::int32_t, 2> MapToGlobal(std::int32_t px, std::int32_t py) const;
    virtual std::array<std::int32_t, 2> MapToLocal(std::int32_t px, std::int32_t py) const;
    // The change level since the last test, 0, 1 or 2; consumes the changes.
    virtual std::int32_t _UpdateStatus();
    virtual framework::PicturePtr _MakeBuffer(const framework::PicturePtr& picture);
    virtual void AddEventListener(const HwSpritePtr& listener);
    virtual void RemoveEventListener(const HwSpritePtr& listener);
    virtual void _Disconnect();
    // Paints the sprite's part of the band (g is the whole output, limited to the band's rows).
    virtual void _DoPrint(framework::Graphics& g, const HwPrintBand& band);

    void DeclareReferences(framework::ReferenceVisitor& visitor) const override;

    // Change marks of the frame's update: the sprite's own values were written since its last
    // update, something below it was, or something below it waits to be drawn.
    bool _markSelf = true;
    bool _markBelow = true;
    bool _markDraw = true;
    // Marks the sprite written and its ancestors as having something written below.
    virtual void MarkChanged();
    // Marks the ancestors as having something below that waits to be drawn.
    void MarkDrawPending();
    // The draw marks as they count in the canvas's full pass `pass`: whether the sprite waits to
    // be drawn, and whether something below it does.
    bool NeedsDrawIn(std::uint32_t pass) const { return _isNeedDraw && _drawMarksPass == pass; }
    bool DrawPendingBelowIn(std::uint32_t pass) const { return _markDraw && _drawMarksPass == pass; }
    // The last walk of the canvas's listener ordering that passed through this sprite.
    std::uint64_t _orderMark = 0;

    // Whether this sprite is a group (its address says "Type2").
    virtual bool IsGroup() const { return false; }

protected:
    // Events raised to subclasses; a plain sprite handles none. Points are in the frame of
    // the sprite's own position (its parent's frame).
    virtual void Event_NextFrame() {}
    virtual void Event_MouseDown(std::int32_t px, std::int32_t py) { (void)px, (void)py; }
    virtual void Event_MouseUp(std::int32_t px, std::int32_t py) { (void)px, (void)py; }
    virtual void Event_MouseEnter() {}
    virtual void Event_MouseExit() {}
    virtual void Event_MouseDrag(std::int32_t px, std::int32_t py) { (void)px, (void)py; }
    virtual void Event_Connect() {}
    virtual void Event_Disconnect() {}
    virtual void Event_ListenEvent(const HwSpritePtr& source, const QString& eventName, std::int32_t px,
                                   std::int32_t py) {
        (void)source, (void)eventName, (void)px, (void)py;
    }

public:
    // Forgets canvas, parent and listeners without raising events, for the whole subtree;
    // used when the canvas itself goes away.
    virtual void _Detach();

private:
    void RequireImage() const;
    // Sets _isNeedDraw or _markDraw for the canvas's current full pass, the marks of an earlier
    // pass cleared first.
    void MarkNeedDraw();
    void MarkDrawBelow();
    void RenewDrawMarks();
    bool DrawPendingBelow() const;
    std::uint32_t CurrentPass() const;
    // The picture the screen shows, tinted and faded as drawn.
    framework::PicturePtr ScreenPicture();
    // Draws the picture over the sprite's bounds, as the scene rectangle rect scaled by sx, sy
    // onto g's origin shows them.
    void _DrawPicture(framework::Graphics& g, const framework::Picture& pic, const HwRect& rect, double sx,
                      double sy) const;

    framework::PicturePtr _image;
    HwPictureRecipePtr _recipe;
    // The shared drawn picture of the recipe, which the render cache may drop and remake.
    HwDrawnHandle _drawn;
};
