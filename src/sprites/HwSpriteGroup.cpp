#include "sprites/HwSpriteGroup.h"

#include "framework/Exceptions.h"
#include "framework/Numbers.h"
#include "framework/Thread.h"
#include "sprites/HwSpriteCanvas.h"

#include <algorithm>

using framework::ToInt32;

namespace {

// Visits each child in index order, reading the count afresh on every step. Inside a
// cooperative thread the walk gives the event loop a turn before each child; the event loop
// may change the tree meanwhile, so each child is held while it is visited.
template <typename Visit> void EachChild(const std::vector<HwSpritePtr>& children, Visit&& visit) {
    for (std::size_t i = 0; i < children.size(); ++i) {
        framework::LoopYield();
        if (i >= children.size())
            break;
        const HwSpritePtr child = children[i];
        visit(*child);
    }
}

} // namespace

// Beyond this share of the children written, visiting them all costs less than the list.
constexpr std::size_t kListedShare = 4;

void HwSpriteGroup::Update(std::int32_t level) {
    _markSelf = false;
    _markBelow = false;
    level = std::max(level, _UpdateStatus());
    // The children read only the frame the group passes down: when a change of the group's own
    // values leaves that frame as it was (as the first update of a group at rest does), they
    // have nothing to take from it.
    const PassedFrame before = PassedDown();
    if (level >= 1) {
        if (const HwSpriteGroupPtr p = parent.lock()) {
            _xG = ToInt32(p->_xG + p->_xScaleG * x);
            _yG = ToInt32(p->_yG + p->_yScaleG * y);
            _xRegG = ToInt32(p->_xRegG + p->_xScaleG * xReg);
            _yRegG = ToInt32(p->_yRegG + p->_yScaleG * yReg);
            _xScaleG = p->_xScaleG * xScale;
            _yScaleG = p->_yScaleG * yScale;
            _alphaG = p->_alphaG * alpha;
            _visibleG = p->_visibleG && visible;
        } else {
            _xG = x;
            _yG = y;
            _xScaleG = xScale;
            _yScaleG = yScale;
            _alphaG = alpha;
            _visibleG = visible;
        }
        if (PassedDown() == before)
            level = 0;
    }
    ++_walkDepth;
    struct Leave {
        ~Leave() { --_walkDepth; }
    } leave;
    // With the same frame passed down, a child nothing was written to has nothing to update:
    // a group of thousands of children, one of them added, visits that one and takes its
    // bounds from the runs of children.
    if (level == 0 && !_walkAll && _childBlocks && _blockUnions)
        _UpdateListed();
    else
        _UpdateAll(level);
}

void HwSpriteGroup::_UpdateListed() {
    if (!_written.empty() || _runsChangedFrom != SIZE_MAX)
        _childrenUpdatedAt = ++_childUpdates;
    // A child's update may write a sibling; that one is visited in the same update, as the
    // walk of every child visits the later ones. A few rounds at most.
    for (int round = 0; round < 4 && !_written.empty() && !_walkAll; ++round) {
        std::vector<HwSprite*> written;
        written.swap(_written);
        for (HwSprite* child : written) {
            child->_listedInParent = false;
            const std::int32_t index = IndexOf(*child);
            if (index < 0)
                continue;
            child->Update(0);
            ChildRunsChanged(std::size_t(index), std::size_t(index));
        }
    }
    if (_walkAll) {
        // A child's update took a sibling out or wrote them all.
        _UpdateAll(0);
        return;
    }
    // The runs of the children visited and of those that moved in the order are taken from
    // their children again, and the group's bounds from the runs: the bounds so far with the
    // runs taken again while none of them lost a part (a child added, one grown), otherwise
    // every run.
    std::vector<HwRect>& blocks = *_childBlocks;
    const std::size_t count = (_sprites.size() + kChildBlock - 1) / kChildBlock;
    bool lost = count < blocks.size();
    const bool runsChanged = _runsChangedFrom != SIZE_MAX || count != blocks.size();
    blocks.resize(count, HwRect(MAXINT, MAXINT, MININT, MININT));
    _drawnRuns.resize(count);
    _blockUnions->blocks.Resize(count);
    _blockUnions->unshaped.Resize(count);
    HwRect taken(MAXINT, MAXINT, MININT, MININT);
    const std::size_t last = std::min(count, _runsChangedTo / kChildBlock + 1);
    for (std::size_t k = _runsChangedFrom / kChildBlock; k < last; ++k) {
        HwRect run(MAXINT, MAXINT, MININT, MININT);
        DrawnRun drawn;
        const std::size_t end = std::min(_sprites.size(), (k + 1) * kChildBlock);
        for (std::size_t i = k * kChildBlock; i < end; ++i) {
            run.Unite(_sprites[i]->_boundsG);
            drawn.Take(*_sprites[i]);
        }
        lost = lost || !run.Holds(blocks[k]);
        blocks[k] = run;
        _drawnRuns[k] = drawn;
        _blockUnions->blocks.Set(k, run);
        _blockUnions->unshaped.Set(k, drawn.unshaped);
        taken.Unite(run);
    }
    _runsChangedFrom = SIZE_MAX;
    _runsChangedTo = 0;
    if (runsChanged)
        UniteDrawnRuns();
    if (!lost) {
        _boundsG.Unite(taken);
        return;
    }
    _boundsG = _blockUnions->blocks.All();
}

void HwSpriteGroup::UniteDrawnRuns() {
    _drawnBoundsG = _blockUnions->unshaped.All();
}

const HwRect& HwSpriteGroup::DrawnPart(const HwSprite& child) {
    static const HwRect nothing(MAXINT, MAXINT, MININT, MININT);
    if (child.IsGroup())
        return static_cast<const HwSpriteGroup&>(child)._drawnBoundsG;
    return child.IsLayerShape() ? nothing : child._boundsG;
}

void HwSpriteGroup::ChildRunsChanged(std::size_t first, std::size_t last) {
    _runsChangedFrom = std::min(_runsChangedFrom, first);
    _runsChangedTo = std::max(_runsChangedTo, last);
}

void HwSpriteGroup::_UpdateAll(std::int32_t level) {
    // Every child is visited: the list starts again with what this walk's updates write.
    _childrenUpdatedAt = ++_childUpdates;
    _walkAll = false;
    _written.clear();
    _runsChangedFrom = SIZE_MAX;
    _runsChangedTo = 0;
    std::int32_t left = MAXINT, top = MAXINT, right = MININT, bottom = MININT;
    if (_sprites.size() < kChildBlocksFrom)
        _childBlocks.reset();
    else if (!_childBlocks)
        _childBlocks = std::make_unique<std::vector<HwRect>>();
    std::vector<HwRect>* blocks = _childBlocks.get();
    if (blocks)
        blocks->clear();
    // Made again with the blocks once every child is visited.
    std::unique_ptr<BlockUnions> unions = std::move(_blockUnions);
    _drawnRuns.clear();
    HwRect drawn(MAXINT, MAXINT, MININT, MININT);
    std::size_t visited = 0;
    const auto unite = [&](HwSprite& child) {
        child._listedInParent = false;
        child.Update(level);
        const HwRect& b = child._boundsG;
        left = std::min(left, b.left);
        top = std::min(top, b.top);
        right = std::max(right, b.right);
        bottom = std::max(bottom, b.bottom);
        if (!child.IsLayerShape())
            drawn.Unite(b);
        if (blocks) {
            if (visited % kChildBlock == 0) {
                blocks->push_back(b);
                _drawnRuns.emplace_back();
            } else {
                blocks->back().Unite(b);
            }
            _drawnRuns.back().Take(child);
        }
        ++visited;
    };
    if (framework::Thread::Current()) {
        EachChild(_sprites, unite);
    } else {
        // On the event loop nothing interleaves, and a child's update never takes children out
        // of its own parent: a plain index walk is enough on this per-frame path. The count is
        // read afresh, since an update may add children.
        for (std::size_t i = 0; i < _sprites.size(); ++i)
            unite(*_sprites[i]);
    }
    // Children that came or went while the walk gave the event loop a turn leave the runs
    // unknown.
    if (blocks && visited != _sprites.size())
        _childBlocks.reset();
    if (!_childBlocks) {
        _drawnRuns.clear();
    } else {
        _blockUnions = unions ? std::move(unions) : std::make_unique<BlockUnions>();
        _blockUnions->blocks.Assign(*_childBlocks, [](const HwRect& run) { return run; });
        _blockUnions->unshaped.Assign(_drawnRuns, [](const DrawnRun& run) { return run.unshaped; });
    }
    _drawnBoundsG = drawn;
    HwRect& own = _boundsG;
    own.left = left;
    own.top = top;
    own.right = right;
    own.bottom = bottom;
}

void HwSpriteGroup::ListWritten(HwSprite& child) {
    if (child._listedInParent)
        return;
    child._listedInParent = true;
    if (_walkAll)
        return;
    if (_written.size() * kListedShare >= _sprites.size() + kListedShare)
        MarkAllChildrenWritten();
    else
        _written.push_back(&child);
}

void HwSpriteGroup::MarkAllChildrenWritten() {
    _walkAll = true;
    _written.clear();
}

const std::vector<HwRect>* HwSpriteGroup::ChildBlocks() const {
    if (!_childBlocks || _markSelf || _markBelow ||
        _childBlocks->size() != (_sprites.size() + kChildBlock - 1) / kChildBlock)
        return nullptr;
    return _childBlocks.get();
}

void HwSpriteGroup::UpdateWritten() {
    ++_walkDepth;
    struct Leave {
        ~Leave() { --_walkDepth; }
    } leave;
    Update(0);
}

void HwSpriteGroup::DrawChild(HwSprite& child, const HwRectPtr& rect, double sx, double sy,
                              framework::Graphics& g) {
    if (child.IsLayerShape())
        return;
    if (DrawnPart(child).Meets(*rect))
        child._DoDraw(g, rect, sx, sy);
    else
        child._isNeedDraw = false;
}

void HwSpriteGroup::_DoDraw(framework::Graphics& g, const HwRectPtr& rect, double sx, double sy) {
    framework::CheckNotNil(rect, "rect");
    // The runs of children whose drawn parts miss the rectangle are passed by, while the runs
    // stand as the last update left them.
    const std::vector<HwRect>* blocks = ChildBlocks();
    if (!blocks || _drawnRuns.size() != blocks->size()) {
        for (std::size_t i = 0; i < _sprites.size(); ++i)
            DrawChild(*_sprites[i], rect, sx, sy, g);
        return;
    }
    for (std::size_t k = 0; k < _drawnRuns.size(); ++k) {
        if (!_drawnRuns[k].drawn.Meets(*rect))
            continue;
        const std::size_t end = std::min(_sprites.size(), (k + 1) * kChildBlock);
        for (std::size_t i = k * kChildBlock; i < end; ++i)
            DrawChild(*_sprites[i], rect, sx, sy, g);
    }
}

void HwSpriteGroup::_DoPrint(framework::Graphics& g, const HwPrintBand& band) {
    if (!isPrintable)
        return;
    EachChild(_sprites, [&](HwSprite& child) {
        if (child._boundsG.Meets(band.meets))
            child._DoPrint(g, band);
    });
}

bool HwSpriteGroup::HitTest(std::int32_t px, std::int32_t py, bool isLocal) {
    if (isLocal) {
        const auto global = MapToGlobal(px, py);
        px = global[0];
        py = global[1];
    }
    bool hit = false;
    EachChild(_sprites, [&](HwSprite& child) { hit = hit || child.HitTest(px, py, false); });
    return hit;
}

void HwSpriteGroup::_Connect(HwSpriteCanvas* toCanvas, const HwSpriteGroupPtr& toParent) {
    HwSprite::_Connect(toCanvas, toParent);
    const HwSpriteGroupPtr self = SelfGroup();
    // The count is read afresh: the Connect handler may have added children.
    EachChild(_sprites, [&](HwSprite& child) { child._Connect(toCanvas, self); });
}

void HwSpriteGroup::_Disconnect() {
    EachChild(_sprites, [](HwSprite& child) { child._Disconnect(); });
    HwSprite::_Disconnect();
}

void HwSpriteGroup::_Detach() {
    for (const HwSpritePtr& child : _sprites)
        child->_Detach();
    HwSprite::_Detach();
}

void HwSpriteGroup::_ResetChildEvents(bool clearAll) {
    EachChild(_sprites, [&](HwSprite& child) { child._ResetEvents(clearAll); });
}

void HwSpriteGroup::_PrepareDrawRects() {
    HwSpriteCanvas* c = framework::CheckNotNil(canvas, "canvas");
    // Marks set before the canvas's last full pass were painted by it.
    const std::uint32_t pass = c->FullPasses();
    _markDraw = false;
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        HwSprite& child = *_sprites[i];
        if (child.IsGroup()) {
            // Only groups below which a sprite was updated or connected have anything to queue.
            if (child.DrawPendingBelowIn(pass))
                static_cast<HwSpriteGroup&>(child)._PrepareDrawRects();
            continue;
        }
        if (!child.NeedsDrawIn(pass))
            continue;
        if (child._boundsDrawed) {
            c->_AddDrawRect(child._boundsDrawed);
            child._boundsDrawed.reset();
        }
        if (child.visible && child.alpha > 0)
            child._isNeedDraw = c->_AddDrawRect(child._boundsG);
        else
            child._isNeedDraw = false;
        // A shape's layer paints it wherever its rectangle is drawn; its own draw is not called.
        if (child.IsLayerShape())
            child._isNeedDraw = false;
    }
}
