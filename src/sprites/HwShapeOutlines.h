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
// of its edges spans. A long line crosses many tiles, and each tile maps only the runs that reach
// its rows.
struct HwKeptOutline {
    // The edges of a run: from point kRun * r of its polygon on, kRun of them (fewer in the last,
    // whose last edge closes the polygon).
    static constexpr qsizetype kRun = 16;
    struct Rows {
        float top, bottom; // of the run's points, the point after its last edge included
    };
    std::vector<HwShape::Part> parts;
    // For each part, for each of its polygons, its runs.
    std::vector<std::vector<std::vector<Rows>>> runs;

    explicit HwKeptOutline(std::vector<HwShape::Part> made);
    std::size_t Bytes() const;
};

// The polygon mapped into a picture's pixels by the scales and then the offset, leaving out the
// runs of its edges that lie wholly above top or wholly below bottom: each of those stands as its
// first point alone, so that the edge left in its place joins two points on the same side and
// crosses no row between top and bottom. Those rows take from the result exactly what they take
// from the whole polygon. The box of the points kept is returned with them.
QRectF HwMapWithinRows(const QPolygonF& polygon, const std::vector<HwKeptOutline::Rows>& runs, double kx,
                       double ky, QPointF offset, double top, double bottom, QPolygonF& mapped);

// The shapes' outlines, kept within a budget of their own, least recently used first to go: a
// line is flattened once for the tiles and frames that paint it, not once for each. What one round
// of painting (a layer's draw) used stays while it lasts: a round that needs more than the budget
// keeps those it found first and makes the others for their one use, instead of each pushing out
// the one needed next.
class HwShapeOutlines {
public:
    const HwKeptOutline& Of(const HwShapePtr& shape);
    // Makes the outlines of those of the shapes that are not kept yet, many at once on the
    // machine's cores, and keeps them for this round as Of would, while the budget lasts. A
    // crowded picture asks for thousands of new outlines in one fill, each some 20 µs of
    // stroking and flattening.
    void MakeAhead(const std::vector<HwShapePtr>& shapes);
    void NextRound() { ++_round; }
    void Clear();
    std::size_t HeldBytes() const { return _bytes; }
    void SetBudget(std::size_t bytes) { _budget = bytes; }
    static HwShapeOutlines& Kept();

private:
    void Keep(const HwShapePtr& shape, HwKeptOutline outline);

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
