/*
 * Turns shapes into outlines indexed by rows, keeps them within a byte budget, and maps into a
 * picture only the edges its rows need. A request first looks among the held outlines; a miss
 * makes room by evicting from the back of the use list, then either keeps the new outline or hands
 * it out as a passing one. The map of held outlines, the use list and the byte total describe the
 * same set and must change together. The round number stamped on an entry decides whether it may
 * be evicted, so rounds have to advance for old outlines to go.
 */
#include "sprites/HwShapeOutlines.h"

#include "sprites/HwAtOnce.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

// The rows and the byte count are worked out once from the points, so parts must not change
// afterwards: HwMapWithinRows would pass over edges by stale rows.
HwKeptOutline::HwKeptOutline(std::vector<HwShape::Part> made) : parts(std::move(made)) {
    runs.reserve(parts.size());
    for (const HwShape::Part& part : parts) {
        std::vector<Runs>& ofPart = runs.emplace_back();
        ofPart.reserve(part.polygons.size());
        for (const QPolygonF& polygon : part.polygons) {
            Runs& ofPolygon = ofPart.emplace_back();
            const qsizetype n = polygon.size();
            ofPolygon.each.reserve(std::size_t((n + kRun - 1) / kRun));
            for (qsizetype first = 0; first < n; first += kRun) {
                double top = INFINITY, bottom = -INFINITY;
                const qsizetype end = std::min(first + kRun, n);
                // Runs to end inclusive, because a run's last edge ends at the next run's first
                // point. With 40 points the runs cover points 0 to 16, 16 to 32 and 32 to 40,
                // where 40 wraps to point 0.
                for (qsizetype i = first; i <= end; ++i) {
                    const double y = polygon[i == n ? 0 : i].y();
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
                // Rounded outwards, so that a run kept as a float is never thought clear of rows
                // it reaches.
                ofPolygon.each.push_back(
                    {std::nextafter(float(top), -INFINITY), std::nextafter(float(bottom), INFINITY)});
            }
            const std::vector<Rows>& each = ofPolygon.each;
            // Groups are built from the rounded rows of their runs, so a group clear of some rows
            // has no run that reaches them.
            for (std::size_t first = 0; first < each.size(); first += std::size_t(kGroup)) {
                Rows group = each[first];
                for (std::size_t r = first + 1; r < std::min(first + std::size_t(kGroup), each.size()); ++r)
                    group = {std::min(group.top, each[r].top), std::max(group.bottom, each[r].bottom)};
                ofPolygon.groups.push_back(group);
            }
        }
    }
    _bytes = sizeof(HwKeptOutline) + 64;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        for (std::size_t q = 0; q < parts[p].polygons.size(); ++q)
            _bytes += sizeof(QPolygonF) + std::size_t(parts[p].polygons[q].size()) * sizeof(QPointF) +
                      sizeof(Runs) + (runs[p][q].each.size() + runs[p][q].groups.size()) * sizeof(Rows);
    }
}

QRectF HwMapWithinRows(const QPolygonF& polygon, const HwKeptOutline::Runs& runs, double kx, double ky,
                       QPointF offset, double top, double bottom, QPolygonF& mapped) {
    const qsizetype n = polygon.size();
    // The comparisons are strict, so a run that just touches top or bottom is kept. This holds
    // only for a positive ky; a negative one would swap top and bottom.
    const auto clear = [&](const HwKeptOutline::Rows& rows) {
        return rows.bottom * ky + offset.y() < top || rows.top * ky + offset.y() > bottom;
    };
    constexpr qsizetype kRun = HwKeptOutline::kRun;
    constexpr qsizetype kGroupPoints = kRun * HwKeptOutline::kGroup;
    // The points kept, as spans of the polygon's [first, end): a span of one point stands for runs
    // passed over. They are found first, so that the mapped polygon is sized once to what it keeps:
    // a tile crossed by a long line keeps a few of its thousand points.
    static thread_local std::vector<std::pair<qsizetype, qsizetype>> spans;
    // The vector keeps its capacity between calls, and each thread has its own, so mapping on
    // several threads shares nothing here.
    spans.clear();
    qsizetype count = 0;
    // Joins a span to the one before when they touch. For 40 points with only the middle run
    // clear, the calls 0-16, 16-17 and 32-40 leave the spans 0-17 and 32-40, 25 points in all, and
    // the edge from 16 to 32 replaces that run.
    const auto keep = [&](qsizetype first, qsizetype end) {
        count += end - first;
        if (!spans.empty() && spans.back().second == first)
            spans.back().second = end;
        else
            spans.emplace_back(first, end);
    };
    // With a scale that does not keep the order of rows, every run is taken.
    const bool passBy = ky > 0 && std::isfinite(ky) && qsizetype(runs.each.size()) == (n + kRun - 1) / kRun &&
                        qsizetype(runs.groups.size()) == (n + kGroupPoints - 1) / kGroupPoints;
    if (!passBy) {
        keep(0, n);
    } else {
        for (qsizetype group = 0, firstOfGroup = 0; firstOfGroup < n; ++group, firstOfGroup += kGroupPoints) {
            if (clear(runs.groups[std::size_t(group)])) {
                // The point that follows, the next group's first or point 0 after the last group,
                // was counted in this group's rows, so the joining edge stays on the same side.
                keep(firstOfGroup, firstOfGroup + 1);
                continue;
            }
            const qsizetype endOfGroup = std::min(firstOfGroup + kGroupPoints, n);
            for (qsizetype first = firstOfGroup; first < endOfGroup; first += kRun) {
                if (clear(runs.each[std::size_t(first / kRun)]))
                    keep(first, first + 1);
                else
                    keep(first, std::min(first + kRun, n));
            }
        }
    }
    mapped.resize(count);
    QPointF* into = mapped.data();
    double left = INFINITY, high = INFINITY, right = -INFINITY, low = -INFINITY;
    for (const auto& [first, end] : spans) {
        for (qsizetype i = first; i < end; ++i) {
            const QPointF& point = polygon[i];
            const QPointF p(point.x() * kx + offset.x(), point.y() * ky + offset.y());
            *into++ = p;
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            high = std::min(high, p.y());
            low = std::max(low, p.y());
        }
    }
    // Passed-over runs count here by their first point only, so the box can be narrower than the
    // whole polygon's. An empty polygon leaves the infinite starting values in it.
    return QRectF(QPointF(left, high), QPointF(right, low));
}

// A held outline's reference survives later insertions, as the map does not move its elements, and
// eviction spares it for the round. A passing one lasts only until the next is made, and asking
// for it again makes it anew.
const HwKeptOutline& HwShapeOutlines::Of(const HwShapePtr& shape) {
    if (const auto found = _held.find(shape.get()); found != _held.end()) {
        // Once in a round is enough: the outlines of the round stay while it lasts.
        if (found->second.round != _round) {
            _uses.splice(_uses.begin(), _uses, found->second.use);
            found->second.round = _round;
        }
        return found->second.outline;
    }
    if (!MakeRoom())
        return _passing.emplace(shape->Outline());
    Keep(shape, HwKeptOutline(shape->Outline()));
    return _held.at(shape.get()).outline;
}

// Room is checked before an outline's size is added, so the total may exceed the budget by the
// last one kept: at 90 of 100, an outline of 30 is still kept and makes 120.
bool HwShapeOutlines::MakeRoom() {
    while (_bytes > _budget && !_uses.empty()) {
        const auto oldest = _held.find(_uses.back());
        // Use moves an entry to the front, so once the oldest belongs to this round, so do all
        // those ahead of it.
        if (oldest->second.round == _round)
            break;
        _bytes -= oldest->second.bytes;
        _held.erase(oldest);
        _uses.pop_back();
    }
    return _bytes <= _budget;
}

std::vector<const HwKeptOutline*> HwShapeOutlines::AllOf(const std::vector<HwShapePtr>& shapes,
                                                         Passing& passing) {
    MakeAhead(shapes, &passing);
    std::vector<const HwKeptOutline*> outlines;
    outlines.reserve(shapes.size());
    for (const HwShapePtr& shape : shapes) {
        // Looked up before Of, which would make these outlines a second time. It also serves a
        // shape listed twice.
        if (const auto made = passing.find(shape.get()); made != passing.end()) {
            outlines.push_back(&made->second);
            continue;
        }
        const HwKeptOutline* outline = &Of(shape);
        // The outline passing by is replaced by the next one made past the budget.
        if (_passing && outline == &*_passing)
            outline = &passing.emplace(shape.get(), std::move(*_passing)).first->second;
        outlines.push_back(outline);
    }
    _passing.reset();
    return outlines;
}

// The shape must not be held already: emplace would leave the old entry while the list and the
// byte total still grew.
void HwShapeOutlines::Keep(const HwShapePtr& shape, HwKeptOutline outline) {
    Held& held = _held.emplace(shape.get(), Held{shape, std::move(outline), 0, _round, {}}).first->second;
    held.bytes = sizeof(Held) + held.outline.Bytes();
    _uses.push_front(shape.get());
    held.use = _uses.begin();
    _bytes += held.bytes;
}

void HwShapeOutlines::MakeAhead(const std::vector<HwShapePtr>& shapes, Passing* passing) {
    // Below this many, threads cost more than they save.
    constexpr std::size_t kWorthSharing = 32;
    if (shapes.size() < kWorthSharing)
        return;
    std::vector<HwShapePtr> missing;
    std::vector<HwShape::OutlineWork> works;
    std::unordered_set<const HwShape*> seen;
    for (const HwShapePtr& shape : shapes) {
        // A repeated shape is taken once, which also meets what Keep requires.
        if (_held.count(shape.get()) || (passing && passing->count(shape.get())) ||
            !seen.insert(shape.get()).second)
            continue;
        HwShape::OutlineWork work = shape->OutlineLater();
        if (!work)
            continue;
        missing.push_back(shape);
        works.push_back(std::move(work));
    }
    // Counted again, since few may be missing: of 200 shapes with 20 to make, the work is dropped
    // and Of makes them one by one.
    if (works.size() < kWorthSharing)
        return;
    // Sized beforehand so that each call fills only its own slot; the cache itself is changed only
    // afterwards, in the order of the shapes.
    std::vector<std::optional<HwKeptOutline>> made(works.size());
    HwForEachAtOnce(works.size(), [&](std::size_t i) { made[i].emplace(works[i]()); });
    for (std::size_t i = 0; i < made.size(); ++i) {
        // Once this fails it keeps failing for the round, so without passing the remaining
        // outlines are let go.
        if (MakeRoom())
            Keep(missing[i], std::move(*made[i]));
        else if (passing)
            passing->emplace(missing[i].get(), std::move(*made[i]));
        else
            break;
    }
}

// Ends every reference given out before, even within a round; the budget and the round number
// stay.
void HwShapeOutlines::Clear() {
    _held.clear();
    _uses.clear();
    _passing.reset();
    _bytes = 0;
}

HwShapeOutlines& HwShapeOutlines::Kept() {
    static HwShapeOutlines outlines;
    return outlines;
}
