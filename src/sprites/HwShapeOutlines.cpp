#include "sprites/HwShapeOutlines.h"

#include "sprites/HwAtOnce.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

HwKeptOutline::HwKeptOutline(std::vector<HwShape::Part> made) : parts(std::move(made)) {
    runs.reserve(parts.size());
    for (const HwShape::Part& part : parts) {
        std::vector<std::vector<Rows>>& ofPart = runs.emplace_back();
        ofPart.reserve(part.polygons.size());
        for (const QPolygonF& polygon : part.polygons) {
            std::vector<Rows>& ofPolygon = ofPart.emplace_back();
            const qsizetype n = polygon.size();
            ofPolygon.reserve(std::size_t((n + kRun - 1) / kRun));
            for (qsizetype first = 0; first < n; first += kRun) {
                double top = INFINITY, bottom = -INFINITY;
                const qsizetype end = std::min(first + kRun, n);
                for (qsizetype i = first; i <= end; ++i) {
                    const double y = polygon[i == n ? 0 : i].y();
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
                // Rounded outwards, so that a run kept as a float is never thought clear of rows
                // it reaches.
                ofPolygon.push_back(
                    {std::nextafter(float(top), -INFINITY), std::nextafter(float(bottom), INFINITY)});
            }
        }
    }
}

std::size_t HwKeptOutline::Bytes() const {
    std::size_t bytes = sizeof(HwKeptOutline) + 64;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        for (std::size_t q = 0; q < parts[p].polygons.size(); ++q)
            bytes += sizeof(QPolygonF) + std::size_t(parts[p].polygons[q].size()) * sizeof(QPointF) +
                     sizeof(std::vector<Rows>) + runs[p][q].size() * sizeof(Rows);
    }
    return bytes;
}

QRectF HwMapWithinRows(const QPolygonF& polygon, const std::vector<HwKeptOutline::Rows>& runs, double kx,
                       double ky, QPointF offset, double top, double bottom, QPolygonF& mapped) {
    const qsizetype n = polygon.size();
    // Written in place: a crowded tile maps thousands of polygons.
    mapped.resize(n);
    QPointF* const into = mapped.data();
    qsizetype count = 0;
    double left = INFINITY, high = INFINITY, right = -INFINITY, low = -INFINITY;
    const auto take = [&](const QPointF& point) {
        const QPointF p(point.x() * kx + offset.x(), point.y() * ky + offset.y());
        into[count++] = p;
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        high = std::min(high, p.y());
        low = std::max(low, p.y());
    };
    // With a scale that does not keep the order of rows, every run is taken.
    const bool passBy = ky > 0 && std::isfinite(ky) &&
                        qsizetype(runs.size()) == (n + HwKeptOutline::kRun - 1) / HwKeptOutline::kRun;
    for (qsizetype first = 0, run = 0; first < n; first += HwKeptOutline::kRun, ++run) {
        const qsizetype end = std::min(first + HwKeptOutline::kRun, n);
        if (passBy) {
            const HwKeptOutline::Rows& rows = runs[std::size_t(run)];
            if (rows.bottom * ky + offset.y() < top || rows.top * ky + offset.y() > bottom) {
                take(polygon[first]);
                continue;
            }
        }
        for (qsizetype i = first; i < end; ++i)
            take(polygon[i]);
    }
    mapped.resize(count);
    return QRectF(QPointF(left, high), QPointF(right, low));
}

const HwKeptOutline& HwShapeOutlines::Of(const HwShapePtr& shape) {
    if (const auto found = _held.find(shape.get()); found != _held.end()) {
        // Once in a round is enough: the outlines of the round stay while it lasts.
        if (found->second.round != _round) {
            _uses.splice(_uses.begin(), _uses, found->second.use);
            found->second.round = _round;
        }
        return found->second.outline;
    }
    while (_bytes > _budget && !_uses.empty()) {
        const auto oldest = _held.find(_uses.back());
        if (oldest->second.round == _round)
            break;
        _bytes -= oldest->second.bytes;
        _held.erase(oldest);
        _uses.pop_back();
    }
    if (_bytes > _budget) {
        return _passing.emplace(shape->Outline());
    }
    Keep(shape, HwKeptOutline(shape->Outline()));
    return _held.at(shape.get()).outline;
}

void HwShapeOutlines::Keep(const HwShapePtr& shape, HwKeptOutline outline) {
    Held& held = _held.emplace(shape.get(), Held{shape, std::move(outline), 0, _round, {}}).first->second;
    held.bytes = sizeof(Held) + held.outline.Bytes();
    _uses.push_front(shape.get());
    held.use = _uses.begin();
    _bytes += held.bytes;
}

void HwShapeOutlines::MakeAhead(const std::vector<HwShapePtr>& shapes) {
    // Below this many, threads cost more than they save.
    constexpr std::size_t kWorthSharing = 32;
    if (shapes.size() < kWorthSharing || _bytes > _budget)
        return;
    std::vector<HwShapePtr> missing;
    std::vector<HwShape::OutlineWork> works;
    std::unordered_set<const HwShape*> seen;
    for (const HwShapePtr& shape : shapes) {
        if (_held.count(shape.get()) || !seen.insert(shape.get()).second)
            continue;
        HwShape::OutlineWork work = shape->OutlineLater();
        if (!work)
            continue;
        missing.push_back(shape);
        works.push_back(std::move(work));
    }
    if (works.size() < kWorthSharing)
        return;
    std::vector<std::optional<HwKeptOutline>> made(works.size());
    HwForEachAtOnce(works.size(), [&](std::size_t i) { made[i].emplace(works[i]()); });
    for (std::size_t i = 0; i < made.size() && _bytes <= _budget; ++i)
        Keep(missing[i], std::move(*made[i]));
}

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
