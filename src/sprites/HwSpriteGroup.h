#pragma once

#include "foundation/rect/HwRectUnions.h"
#include "sprites/HwSpriteGroupManager.h"

// The inner node of the sprite tree: a coordinate frame whose position, scales, opacity and
// visibility apply to its children. Each frame it passes its transform down, takes the union
// of its children's bounds, and collects the dirty rectangles of the leaves that changed.
class HwSpriteGroup : public HwSpriteGroupManager {
public:
    using HwSpriteGroupManager::HwSpriteGroupManager;
    QString ClassName() const override { return QStringLiteral("HwSpriteGroup"); }

    // Registration offsets accumulated from the root down to this group, in scene units.
    std::int32_t _xRegG = 0;
    std::int32_t _yRegG = 0;

    // The seeds of the bounds union; an empty group keeps this inverted rectangle.
    static constexpr std::int32_t MAXINT = 1000000000;
    static constexpr std::int32_t MININT = -1000000000;

    // The part of the bounds the group's own draw can paint: its children's bounds without its own
    // shapes, which its parent's layer paints. A tessel's connecting line runs to its parent, so a
    // rectangle near the parent of thousands meets every child's bounds but few of these.
    HwRect _drawnBoundsG{MAXINT, MAXINT, MININT, MININT};
    // Where a child's own draw can paint: a group's drawn bounds, a leaf's bounds, nothing for a
    // shape.
    static const HwRect& DrawnPart(const HwSprite& child);

    void _DoDraw(framework::Graphics& g, const HwRectPtr& rect, double sx, double sy) override;
    void Update(std::int32_t level) override;
    void _Connect(HwSpriteCanvas* toCanvas, const HwSpriteGroupPtr& toParent) override;
    bool HitTest(std::int32_t px, std::int32_t py, bool isLocal) override;
    void _Disconnect() override;
    void _DoPrint(framework::Graphics& g, const HwPrintBand& band) override;
    bool IsGroup() const override { return true; }

    // _ResetEvents on every direct child; not recursive.
    virtual void _ResetChildEvents(bool clearAll);
    // Queues the last drawn and the new bounds of every changed leaf below the group.
    virtual void _PrepareDrawRects();

    void _Detach() override;

    // True while a group's update visits its children: an update reached that way may skip a
    // subtree in which nothing was written.
    static bool InUpdateWalk() { return _walkDepth > 0; }
    // Update(0) as a frame's update runs it: only where something was written below the group.
    void UpdateWritten();

    // The children written since the group's last update, which an update that passes the same
    // frame down visits alone: MarkChanged lists a child, MarkChildWritten marks and lists one,
    // and MarkAllChildrenWritten has the next update visit them all.
    void ListWritten(HwSprite& child);
    void MarkChildWritten(HwSprite& child) {
        child._markSelf = true;
        ListWritten(child);
    }
    void MarkAllChildrenWritten();
    // The children listed as written since the last update, and whether the next update visits
    // every child instead.
    const std::vector<HwSprite*>& ListedChildren() const { return _written; }
    bool VisitsAllChildren() const { return _walkAll; }
    // The children from index first to last changed places in the order.
    void ChildRunsChanged(std::size_t first, std::size_t last);

    // A group of this many children or more keeps the bounds of each run of kChildBlock of them.
    static constexpr std::size_t kChildBlocksFrom = 64;
    static constexpr std::size_t kChildBlock = 32;
    // Those bounds as the last update found them, for searches that pass by the runs that miss
    // what they look for; null when the group has none or was written since.
    const std::vector<HwRect>* ChildBlocks() const;
    // Counts, over all groups, the updates that visited a child; this group's last such update.
    // While it stays the same, none of its children's values, bounds or places in the order has
    // changed, nor the frame they are placed in.
    std::uint64_t ChildrenUpdatedAt() const { return _childrenUpdatedAt; }

private:
    // Updates the listed children and takes their new bounds into the group's.
    void _UpdateListed();
    // Every child visited, its bounds taken in, and the runs of blocks made again.
    void _UpdateAll(std::int32_t level);

    static inline int _walkDepth = 0;
    static inline std::uint64_t _childUpdates = 0;
    std::uint64_t _childrenUpdatedAt = 0;
    std::unique_ptr<std::vector<HwRect>> _childBlocks;
    // For each run of the child blocks, the drawn parts of its children, which a draw passes by
    // when they miss its rectangle, and the bounds of its children that are not shapes, of which
    // the group's drawn bounds are made.
    struct DrawnRun {
        HwRect drawn{MAXINT, MAXINT, MININT, MININT};
        HwRect unshaped{MAXINT, MAXINT, MININT, MININT};
        void Take(const HwSprite& child) {
            if (child.IsLayerShape())
                return;
            drawn.Unite(DrawnPart(child));
            unshaped.Unite(child._boundsG);
        }
    };
    std::vector<DrawnRun> _drawnRuns;
    // The unions of the child blocks and of the runs' bounds that are not shapes, so that an
    // update of one child of thousands takes the group's bounds again from a few of them.
    // Made with the child blocks.
    struct BlockUnions {
        HwRectUnions blocks{HwRect(MAXINT, MAXINT, MININT, MININT)};
        HwRectUnions unshaped{HwRect(MAXINT, MAXINT, MININT, MININT)};
    };
    std::unique_ptr<BlockUnions> _blockUnions;
    // The group's drawn bounds from the runs.
    void UniteDrawnRuns();
    void DrawChild(HwSprite& child, const HwRectPtr& rect, double sx, double sy, framework::Graphics& g);
    // The written children (each once), unless the next update visits every child anyway.
    std::vector<HwSprite*> _written;
    bool _walkAll = true;
    // The children whose runs are taken again at the next update that visits the listed ones.
    std::size_t _runsChangedFrom = SIZE_MAX;
    std::size_t _runsChangedTo = 0;
    // What the children read of the group in their updates.
    struct PassedFrame {
        std::int32_t x, y, xReg, yReg;
        double xScale, yScale, alpha;
        bool visible;
        bool operator==(const PassedFrame&) const = default;
    };
    PassedFrame PassedDown() const {
        return {_xG, _yG, _xRegG, _yRegG, _xScaleG, _yScaleG, _alphaG, _visibleG};
    }
};
