#pragma once

#include "foundation/rect/HwRect.h"
#include "framework/Picture.h"
#include "sprites/HwRenderCache.h"

#include <QRgb>
#include <cstdint>
#include <functional>
#include <list>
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

    HwShapeLayer() = default;
    ~HwShapeLayer();
    HwShapeLayer(const HwShapeLayer&) = delete;
    HwShapeLayer& operator=(const HwShapeLayer&) = delete;

    // Draws the members that meet rect, a scene rectangle at g's origin scaled by sx, sy; (frameX,
    // frameY) is the owner's origin in the scene.
    void Draw(framework::Graphics& g, const HwRect& rect, double sx, double sy, std::int32_t frameX,
              std::int32_t frameY, const Members& members);
    // Paints the members into the band of a print: each from its print recipe when it has one with
    // a shape, otherwise from its screen shape at the band's scale.
    static void Print(framework::Graphics& g, const HwPrintBand& band, const Members& members);

    // A frame's share of painting tiles anew, counted in the lines that reach the tiles painted: a
    // frame paints the tiles whose lines fit in what is left of it and leaves the others owed, drawn without
    // their lines, and their rectangles (scene) go to its canvas to be drawn again in the frames after it. So
    // a zoom step or a scroll over a crowded fan reaches the screen at once, and the lines follow in the next
    // frames. Every layer draws under the budget that lives last; with none, every tile is painted at once.
    class FrameBudget {
    public:
        // A frame that follows one that owed paints one tile at least, whatever its lines, so
        // that what is owed is paid.
        FrameBudget(std::int64_t lines, bool oneAtLeast);
        ~FrameBudget();
        FrameBudget(const FrameBudget&) = delete;
        FrameBudget& operator=(const FrameBudget&) = delete;
        const std::vector<HwRect>& Owed() const { return _owed; }

    private:
        friend class HwShapeLayer;
        std::int64_t _left;
        bool _oneAtLeast;
        bool _painted = false;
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

private:
    // What a tile shows of one member: its shape, place, colour and opacity.
    struct Entry {
        HwPictureRecipePtr recipe;
        HwRect bounds; // in the owner's frame
        QRgb colour = 0;
        double opacity = 1;
        bool operator==(const Entry& o) const {
            return recipe == o.recipe && bounds.left == o.bounds.left && bounds.top == o.bounds.top &&
                   bounds.right == o.bounds.right && bounds.bottom == o.bounds.bottom && colour == o.colour &&
                   opacity == o.opacity;
        }
    };
    struct Tile {
        framework::PicturePtr picture; // null: nothing painted there
        QPoint at;                     // its top left in the owner's frame
        // The members whose bounds reach it: while they stay, what they paint there does.
        std::vector<Entry> entries;
        std::size_t bytes = 0;
        std::list<std::pair<HwShapeLayer*, std::uint64_t>>::iterator use;
    };
    void Drop(std::uint64_t key);
    Tile& Painted(std::uint64_t key, std::int32_t tx, std::int32_t ty, std::vector<Entry>&& entries,
                  HwShapeOutlines& outlines);

    std::unordered_map<std::uint64_t, Tile> _tiles;
};
