#pragma once

#include "foundation/rect/HwRect.h"
#include "framework/Canvas.h"
#include "framework/Color.h"
#include "framework/Picture.h"
#include "sprites/HwSprite.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace framework {
class Graphics;
}

// The control on which a sprite scene lives. It owns the root group, a repeating frame timer,
// an off-screen buffer of the scene rectangle wholeArea and a queue of dirty rectangles. On
// every tick it sends "NextFrame" to the sprites that asked for frames and repaints only the
// queued rectangles into the buffer, then copies what changed onto the control, scaled from
// the scene rectangle drawArea to the control's size. It routes the control's mouse events
// to the topmost mouse listener under the pointer, which captures the mouse on a press.
//
// A derived class sets its frame rate, colours and view rectangles and answers the events of
// the canvas through the On... hooks (the map canvas's Event_ handlers of these events).
class HwSpriteCanvas : public framework::Canvas {
public:
    explicit HwSpriteCanvas(QWidget* parentWidget = nullptr);
    ~HwSpriteCanvas() override;
    QString ClassName() const override { return QStringLiteral("HwSpriteCanvas"); }

    // Part of the scene root's tree; null before InitCanvas and after Destroy.
    HwSpriteGroupPtr root;
    std::int32_t bufferDepth = 32;
    HwSpritePtr _mouseDownSprite;
    HwSpritePtr _mouseOverSprite;
    std::vector<HwRectPtr> _drawRs;
    HwRectPtr drawArea;
    std::int32_t eventMouseX = 0;
    std::int32_t eventMouseY = 0;
    std::int32_t alphaHitThreshold = 128;
    std::int32_t fps = 30;
    bool isWorking = true;
    std::int32_t eventMouseDelta = 0;
    // What the last redraw and the last block computation saw, by named slot: the view
    // (drawArea) and whole area sides, the block sizes and the zoom they were made for.
    enum OInt : std::size_t {
        kViewLeft = 0,
        kViewTop = 1,
        kViewRight = 2,
        kViewBottom = 3,
        kBlockA = 4, // buffer pixels per block
        kWholeLeft = 5,
        kWholeTop = 6,
        kWholeRight = 7,
        kWholeBottom = 8,
        kBlockC = 9 // control pixels per block
    };
    enum ODouble : std::size_t { kBlockZoom = 0 };
    std::array<std::int32_t, 11> _oIntegers{};
    std::array<double, 11> _oDoubles{};
    HwRectPtr wholeArea;
    framework::Color backColor = framework::Color::RGB(221, 221, 221);
    std::array<bool, 2> _eIsNeedSort{false, false};

    // Adds the sprite to the "Mouse" or "Frame" list (once) and flags the list for sorting, or
    // takes it out. Other types are ignored.
    virtual void EventRegister(const QString& type, const HwSpritePtr& sprite, bool on);
    virtual void _EventSort(const QString& type);
    // Routes one event of the control (a control point) or of the frame timer; see the Event_
    // handlers. Answers whether a press was taken.
    virtual bool _DoEvent(const QString& eventName, std::int32_t px, std::int32_t py, std::int32_t delta);
    // Starts the frame timer at 1000 / fps ms; fps of 0 or below leaves it off.
    virtual void Run();
    virtual void Stop();
    virtual void InitCanvas();
    // The buffer picture itself; null before the first redraw. It holds the part of wholeArea
    // around the view (BufferArea), not all of it.
    virtual framework::PicturePtr GetImage() const { return _bufPic; }
    // The scene rectangle the buffer holds: the view with a margin, within wholeArea.
    const HwRect& BufferArea() const { return _bufArea; }
    virtual void Destroy();
    // Renders the scene rectangle srcRect into g so that it fills destRect (g's coordinates).
    virtual void Print(framework::Graphics& g, const HwRectPtr& destRect, const HwRectPtr& srcRect);
    // Before each band of a print: the part of the area whose sprites the band reaches, and the
    // part the band before reached (empty for the first band).
    using PrintBandStart = std::function<void(const HwRect& meets, const HwRect& before)>;
    // Renders the scene rectangle srcRect into the whole picture, with the pixels Print would
    // give a picture of that size, but without a second picture: in bands of at most
    // printBandPixels output pixels (one row at least) from the top down. Sprites keep a print
    // picture for the bands that reach them and drop it after the last.
    void PrintInto(framework::Picture& into, const HwRectPtr& srcRect, const PrintBandStart& start = {});
    std::int64_t printBandPixels = std::int64_t(4) << 20;
    // The lines a frame may paint into the tiles of lines it paints anew (HwShapeLayer::
    // FrameBudget); the tiles past it are owed to the next frames. 0 or less: no limit.
    std::int64_t linesPerFrame = 1500;
    // The main thread's CPU milliseconds a frame that pays what the one before owed may spend on
    // its lines: it stops at that time, even within a tile, and paints no more lines than the
    // frame before painted in such a time (linesPerFrame at least), so that a crowded view is
    // paid in a few frames, each short enough that the keys and clicks between them are answered
    // in time. 0 or less: such frames keep to linesPerFrame too.
    std::int32_t owedFrameMs = 60;
    // Brings the buffer and the control up to date. paint copies the whole view; rect, in
    // control coordinates, is queued as dirty in addition.
    virtual void Redraw(bool paint, const HwRectPtr& rect);
    // A scene point in control coordinates.
    virtual std::array<std::int32_t, 2> GetScreenXY(std::int32_t px, std::int32_t py) const;
    // Copies the scene rectangle (x, y, w, h) from the buffer onto the control.
    virtual void _DrawFromBuffer(std::int32_t px, std::int32_t py, std::int32_t w, std::int32_t h);
    // The list of that type is put in order whole at the next event that reads it.
    virtual void EventNeedSort(const QString& type);
    // A child moved among its siblings: its listeners and those of its subtree are put in their
    // places again at the next event that reads a list; the others keep their order.
    virtual void ListenersMoved(const HwSpritePtr& sprite);
    // One frame tick.
    virtual void PerformAction();
    // Queues a dirty rectangle in scene coordinates; False when it does not meet wholeArea, or,
    // once there is a buffer, the area it holds.
    virtual bool _AddDrawRect(const HwRect& rect);
    // The same for a rectangle that may be nil, which queues nothing.
    bool _AddDrawRect(const HwRectPtr& rect) { return rect && _AddDrawRect(*rect); }

    // The listener lists, for the derived class and for tests.
    const std::vector<HwSpritePtr>& FrameListeners() const {
        CompactListeners();
        return _eListeners_frame;
    }
    const std::vector<HwSpritePtr>& MouseListeners() const {
        CompactListeners();
        return _eListeners_mouse;
    }
    bool HasTimer() const { return _hasTimer; }
    // How many full passes the buffer has had: a redraw that makes a new buffer paints all of
    // it, so what waited to be drawn before is drawn (see HwSprite::_drawMarksPass).
    std::uint32_t FullPasses() const { return _fullPasses; }
    // How many redraws drew the buffer, for tests and benchmarks.
    std::uint64_t FramesDrawn() const { return _framesDrawn; }

protected:
    // The canvas's events. CancelEvent is asked first for every redraw ("Paint", "Redraw")
    // and routed event (its name); True drops it. MouseDown answers True when the derived
    // class handled the press itself. MouseDrag and MouseUp carry the control point as
    // received; MouseDown and MouseMove the scene point.
    virtual void OnNextFrame() {}
    virtual void OnClose() {}
    virtual bool OnMouseDown(std::int32_t px, std::int32_t py, const HwSpritePtr& sprite) {
        (void)px, (void)py, (void)sprite;
        return false;
    }
    virtual void OnMouseDrag(std::int32_t px, std::int32_t py, const HwSpritePtr& sprite) {
        (void)px, (void)py, (void)sprite;
    }
    virtual void OnMouseUp(std::int32_t px, std::int32_t py, const HwSpritePtr& sprite) {
        (void)px, (void)py, (void)sprite;
    }
    virtual void OnMouseMove(std::int32_t px, std::int32_t py) { (void)px, (void)py; }
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnOpen() {}
    virtual bool OnCancelEvent(const QString& eventName) {
        (void)eventName;
        return false;
    }
    virtual void OnPainted() {}

    // The control's events; the canvas handles them itself.
    void Event_Paint() final;
    bool Event_MouseDown(int px, int py) final;
    void Event_MouseDrag(int px, int py) final;
    void Event_MouseMove(int px, int py) final;
    void Event_MouseEnter() final;
    void Event_MouseExit() final;
    void Event_MouseUp(int px, int py) final;
    void Event_Close() final;
    void Event_Open() final;
    void Event_TimerAction() final { PerformAction(); }

private:
    std::vector<HwSpritePtr>* ListenerList(const QString& type);
    static std::uint8_t ListenerBit(const std::vector<HwSpritePtr>& list, const HwSpriteCanvas& canvas);
    // Empties the lists, telling the sprites they have left them.
    void ClearListeners();
    HwSpritePtr FindHitSprite();
    // The same by scanning every listener from the last to the first.
    HwSpritePtr ScanForHitSprite();
    void DeliverNextFrame();
    void UpdateHover();
    bool ComputeBlockSizes(double zx);
    // Takes out the entries of sprites that have left the lists, or one list.
    void CompactListeners() const;
    void CompactList(std::vector<HwSpritePtr>& list);
    // Empties the entry of a sprite leaving the list where it stands, found by halving while the
    // list stands in order; false leaves it to the next compaction.
    bool EmptyEntryInPlace(std::vector<HwSpritePtr>& list, const HwSprite& sprite);
    std::size_t& StaleCount(const std::vector<HwSpritePtr>& list);
    void CopyBufferToFront(int destX, int destY, int destWidth, int destHeight, int srcX, int srcY,
                           int srcWidth, int srcHeight);

    // The buffer follows the view: the area it must hold, and moving it there.
    HwRect NeededBufferArea(bool withSlack) const;
    void FollowView();
    void NewBuffer(const HwRect& area);

    bool _hasTimer = false;
    framework::PicturePtr _bufPic;
    HwRect _bufArea;
    std::uint32_t _fullPasses = 0;
    std::uint64_t _framesDrawn = 0;
    // The last pass left tiles of lines owed.
    bool _owing = false;
    // The lines the last pass painted for each of its CPU milliseconds, 0 before one has owed.
    double _linesPerMs = 0;
    // The budget of the next pass's lines.
    std::int64_t FrameLines() const;
    // A pass that owed is followed by the next as soon as the events waiting are handled, instead
    // of at the next tick: the lines of a crowded view follow within the time their painting
    // takes, not a tick for every budget of lines.
    void CatchUpSoon();
    std::unique_ptr<QTimer> _catchUp;
    std::vector<HwSpritePtr> _eListeners_frame;
    std::vector<HwSpritePtr> _eListeners_key;
    std::vector<HwSpritePtr> _eListeners_mouse;
    // Entries of each list whose sprites have left it, not yet taken out.
    std::size_t _staleMouse = 0;
    std::size_t _staleFrame = 0;
    // How far a list stands in address order: its first ordered entries do, except unplaced
    // ones (moved since); whole means it must be sorted whole. Index 0 mouse, 1 frame, as in
    // _eIsNeedSort.
    struct ListOrder {
        std::size_t ordered = 0;
        std::size_t unplaced = 0;
        bool whole = true;
        // Entries of leavers emptied where they stood among the ordered ones.
        std::size_t holes = 0;
    };
    std::array<ListOrder, 2> _listOrder;
    std::size_t ListIndex(const std::vector<HwSpritePtr>& list) const;
    std::uint8_t PlacedBit(const std::vector<HwSpritePtr>& list) const;
    // Whether the mouse list stands in address order with every listener below the root, so
    // that the tree can be searched in its place.
    bool MouseListInTreeOrder() const;
    // Counts changes of the frame list, so that a frame pass notices edits made by handlers.
    std::uint64_t _frameListEdits = 0;
};
