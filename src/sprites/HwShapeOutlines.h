#pragma once

#include "sprites/HwShape.h"

#include <QPolygonF>
#include <QRectF>
#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

// A shape's outline as the tiles paint it: its parts, and for each polygon the rows that each run
// of its edges spans, and each group of runs. A long line crosses many tiles, and each tile maps
// only the runs that reach its rows, passing over the groups that reach none at once.
struct HwKeptOutline {
    // The edges of a run: from point kRun * r of its polygon on, kRun of them (fewer in the last,
    // whose last edge closes the polygon). A group holds kGroup runs (fewer in the last).
    static constexpr qsizetype kRun = 16;
    static constexpr qsizetype kGroup = 16;
    struct Rows {
        float top, bottom; // of the run's points, the point after its last edge included
    };
    struct Runs {
        std::vector<Rows> each;
        std::vector<Rows> groups;
    };
    std::vector<HwShape::Part> parts;
    // For each part, for each of its polygons, its runs.
    std::vector<std::vector<Runs>> runs;

    explicit HwKeptOutline(std::vector<HwShape::Part> made);
    // What it holds, counted once it is made (on whichever thread made it).
    std::size_t Bytes() const { return _bytes; }

private:
    std::size_t _bytes = 0;
};

// The polygon mapped into a picture's pixels by the scales and then the offset, leaving out the
// runs of its edges that lie wholly above top or wholly below bottom: each of those, or each group
// of them, stands as its first point alone, so that the edge left in its place joins two points on
// the same side and crosses no row between top and bottom. Those rows take from the result exactly
// what they take from the whole polygon. The box of the points kept is returned with them.
QRectF HwMapWithinRows(const QPolygonF& polygon, const HwKeptOutline::Runs& runs, double kx, double ky,
                       QPointF offset, double top, double bottom, QPolygonF& mapped);

// The shapes' outlines, kept within a budget of their own, least recently used first to go: a
// line is flattened once for the tiles and frames that paint it, not once for each. What one round
// of painting (a layer's draw) used stays while it lasts: a round that needs more than the budget
// keeps those it found first and makes the others for their one use, instead of each pushing out
// the one needed next.
class HwShapeOutlines {
public:
    const HwKeptOutline& Of(const HwShapePtr& shape);
    // Outlines made past the budget, by their shapes, for the caller to keep while it reads them.
    using Passing = std::unordered_map<const HwShape*, HwKeptOutline>;
    // Makes the outlines of those of the shapes that are not kept yet, many at once on the
    // machine's cores, and keeps them for this round as Of would, letting go of those of earlier
    // rounds while the budget asks it; those past the budget go into passing when it is given. A
    // crowded picture asks for thousands of new outlines in one fill, each some 20 µs of
    // stroking and flattening.
    void MakeAhead(const std::vector<HwShapePtr>& shapes, Passing* passing = nullptr);
    // The outlines of the shapes, as Of gives them, all to be read while the round lasts (on any
    // thread, while nothing asks this for more): those made past the budget are kept in passing.
    std::vector<const HwKeptOutline*> AllOf(const std::vector<HwShapePtr>& shapes, Passing& passing);
    void NextRound() { ++_round; }
    void Clear();
    std::size_t HeldBytes() const { return _bytes; }
    void SetBudget(std::size_t bytes) { _budget = bytes; }
    static HwShapeOutlines& Kept();

private:
    void Keep(const HwShapePtr& shape, HwKeptOutline outline);
    // Lets go of the least recently used outlines of earlier rounds while the kept ones are over
    // the budget; whether they are within it then.
    bool MakeRoom();

    struct Held {
        HwShapePtr shape; // keeps the key's shape from being replaced by another at its address
        HwKeptOutline outline;
        std::size_t bytes = 0;
        std::uint64_t round = 0;
        std::list<const HwShape*>::iterator use;
    };
    std::unordered_map<const HwShape*, Held> _held;
    std::list<const HwShape*> _uses;
    std::size_t _bytes = 0;
    std::size_t _budget = std::size_t(128) << 20;
    std::uint64_t _round = 0;
    // The outline made past the budget, until the next is asked for.
    std::optional<HwKeptOutline> _passing;
};
