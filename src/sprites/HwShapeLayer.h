#pragma once

#include "foundation/rect/HwRect.h"
#include "framework/Picture.h"
#include "sprites/HwRenderCache.h"

#include <QRgb>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace framework {
class Graphics;
}
class HwSprite;
struct HwPrintBand;
class HwShapeOutlines;

// The shapes of many sprites drawn as one picture: the connecting lines of one tessel's children,
// which all meet at the tessel. Each member is a sprite showing a recipe with a shape; the layer
// paints those shapes in their sprites' colours, in the members' order, and drops one shadow under
// them all. On the screen it keeps what it paints in tiles of its owner's frame, each kept while
// the members that reach it stay as they were, so that a frame costs what it paints, not how many
// lines meet there, and moving the owner with its members keeps the tiles.
class HwShapeLayer {
public:
    using Visit = std::function<void(const HwSprite&)>;
    // Calls its argument with each member, in drawing order.
    using Members = std::function<void(const Visit&)>;

    HwShapeLayer();
    ~HwShapeLayer();
    HwShapeLayer(const HwShapeLayer&) = delete;
    HwShapeLayer& operator=(const HwShapeLayer&) = delete;

    // Draws the members that meet rect, a scene rectangle at g's origin scaled by sx, sy; (frameX,
    // frameY) is the owner's origin in the scene. membersStamp changes whenever the members, their
    // order or anything of them the layer reads may have: while it stays, the layer draws from
    // what it found of them last, without visiting them, so that a frame over a fan of thousands
    // costs the tiles it paints.
    void Draw(framework::Graphics& g, const HwRect& rect, double sx, double sy, std::int32_t frameX,
              std::int32_t frameY, const Members& members, std::uint64_t membersStamp);
    // Paints the members into the band of a print: each from its print recipe when it has one with
    // a shape, otherwise from its screen shape at the band's scale.
    static void Print(framework::Graphics& g, const HwPrintBand& band, const Members& members);

    // A frame's share of painting tiles anew, counted in the lines filled into them: a frame paints the
    // tiles whose lines fit in what is left of it and leaves the others owed, drawn without their lines,
    // and their rectangles (scene) go to its canvas to be drawn again in the frames after it. So a zoom
    // step or a scroll over a crowded fan reaches the screen at once, and the lines follow in the next
    // frames. Every layer draws under the budget that lives last; with none, every tile is painted at once.
    class FrameBudget {
    public:
        // A frame that follows one that owed (carryOn) spends what is left of it on the first tile
        // too crowded for it, which is finished over as many frames as its lines take, so that
        // what is owed is paid and no frame fills more than its lines.
        // Once overdue answers true, the frame paints no more, as when its lines are spent: it is
        // asked before each share of lines the frame fills, from the first, and a tile it stops
        // in is carried on in the frames after it.
        FrameBudget(std::int64_t lines, bool carryOn, std::function<bool()> overdue = {});
        ~FrameBudget();
        FrameBudget(const FrameBudget&) = delete;
        FrameBudget& operator=(const FrameBudget&) = delete;
        const std::vector<HwRect>& Owed() const { return _owed; }

    private:
        friend class HwShapeLayer;
        std::int64_t _left;
        bool _carryOn;
        std::function<bool()> _overdue;
        bool _paintedOne = false;
        std::vector<HwRect> _owed;
        FrameBudget* _outer;
    };

    static constexpr std::int32_t kTileSize = 256;
    // The bytes the tiles of all layers hold, and their budget; going above drops the least
    // recently drawn.
    static std::size_t HeldBytes();
    static void SetBudget(std::size_t bytes);
    static void DropAll();
    // How many tiles were painted since the start, for tests and benchmarks.
    static std::uint64_t TilesPainted();
    // How many lines were filled since the start, for tests and benchmarks.
    static std::uint64_t LinesFilled();
    // How many times a layer visited its members since the start, for tests and benchmarks.
    static std::uint64_t MemberVisits();

private:
    // What a tile shows of one member: its shape, place, colour and opacity. The entries of a frame
    // are plain values, made for every tile that every line reaches: the tile painted from them
    // holds their recipes, so that a recipe's address names it while the tile is kept.
    struct Entry {
        const HwPictureRecipe* recipe = nullptr;
        std::uint32_t member = 0; // its index among the known members, while they are known
        HwRect bounds;            // in the owner's frame
        QRgb colour = 0;
        double opacity = 1;
        bool operator==(const Entry& o) const {
            return recipe == o.recipe && bounds.IsSame(o.bounds) && colour == o.colour &&
                   opacity == o.opacity;
        }
    };
    struct Tile {
        framework::PicturePtr picture; // null: nothing painted there
        QPoint at;                     // its top left in the owner's frame
        // The members whose bounds reach it: while they stay, what they paint there does.
        std::vector<Entry> entries;
        // The finding of the members it was last checked against (Known::found).
        std::uint64_t found = 0;
        std::vector<HwPictureRecipePtr> held;
        std::size_t bytes = 0;
        std::list<std::pair<HwShapeLayer*, std::uint64_t>>::iterator use;
    };
    // A tile being painted: the members that reach it, and its picture with the lines filled so far.
    struct Unfinished;
    void Drop(std::uint64_t key);
    std::unique_ptr<Unfinished> Start(std::uint64_t key, std::int32_t tx, std::int32_t ty,
                                      std::vector<Entry>&& entries) const;
    Tile& Finish(std::unique_ptr<Unfinished> unfinished, HwShapeOutlines& outlines);
    // The tile at the key painted to its end, from what was begun, or, under a budget too small for
    // it, painted as far as it allows and left unfinished; null when it is owed.
    Tile* Paint(std::uint64_t key, std::int32_t tx, std::int32_t ty, std::vector<Entry>& entries,
                HwShapeOutlines& outlines);

    // The members as the layer last found them, in drawing order, with the recipes of their shapes
    // held and how far each paints beyond its bounds.
    struct Known {
        std::uint64_t stamp = 0;
        std::int32_t frameX = 0, frameY = 0;
        std::uint64_t found = 0; // counts the findings; none yet while 0
        std::vector<Entry> entries;
        std::vector<HwPictureRecipePtr> recipes;
        std::vector<std::int32_t> reach;
    };
    void Find(const Members& members, std::uint64_t stamp, std::int32_t frameX, std::int32_t frameY);
    Known _known;
    std::unordered_map<std::uint64_t, Tile> _tiles;
    // At most one tile too crowded for a frame's budget is carried on over frames.
    std::unique_ptr<Unfinished> _unfinished;
};
