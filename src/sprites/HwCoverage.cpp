#include "sprites/HwCoverage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// A premultiplied pixel times a / 255, the four channels at once.
inline QRgb Times(QRgb pixel, unsigned a) {
    std::uint64_t t = ((std::uint64_t(pixel) | (std::uint64_t(pixel) << 24)) & 0x00ff00ff00ff00ffULL) * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return QRgb(t) | QRgb(t >> 24);
}

// Whether filling under the pixel a colour of the alpha at a share of its area of at most
// coverage leaves it as it is: the share's alpha times what the pixel lets through rounds to
// nothing (Times), and the colour's channels are no larger than its alpha.
bool LeftAsItIs(QRgb pixel, double coverage, int alpha) {
    const unsigned through = 255 - qAlpha(pixel);
    if (through == 0)
        return true;
    // A margin for the rounding of the cells' sums.
    const unsigned share = unsigned(std::min(coverage + 1e-3, 1.0) * 255 + 0.5);
    const unsigned source =
        share >= 255 ? unsigned(alpha) : (alpha * share + (alpha * share >> 8) + 128) >> 8;
    return source * through < 128;
}

// A polygon's edges, each from a point to the next and from the last to the first.
struct PolygonEdges {
    const QPolygonF& polygon;
    template <typename F> void operator()(F&& f) const {
        const qsizetype n = polygon.size();
        for (qsizetype i = 0; i < n; ++i)
            f(polygon[i], polygon[i + 1 == n ? 0 : i + 1]);
    }
};

struct SomeEdges {
    HwCoverage::Edges edges;
    template <typename F> void operator()(F&& f) const {
        for (const HwCoverage::Edge& edge : edges)
            f(edge.from, edge.to);
    }
};

} // namespace

HwCoverage::HwCoverage(QImage& premultiplied) : HwCoverage(premultiplied, 0, premultiplied.height()) {}

HwCoverage::HwCoverage(QImage& premultiplied, int fromRow, int toRow)
    : _bits(premultiplied.bits()), _bytesPerLine(premultiplied.bytesPerLine()), _width(premultiplied.width()),
      _fromRow(std::max(fromRow, 0)), _toRow(std::max(std::min(toRow, premultiplied.height()), _fromRow)) {
    const std::size_t rows = std::size_t(_toRow - _fromRow);
    const std::size_t bands = std::size_t((_toRow + kBand - 1) / kBand - _fromRow / kBand);
    _cells.assign(std::size_t(std::max(_width + 2, 0)) * rows, 0.0f);
    _first.assign(rows, INT_MAX);
    _last.assign(rows, -1);
    _opaqueFrom.assign(rows, 0);
    _opaqueTo.assign(rows, 0);
    _rowExtents.resize(rows);
    _bandFrom.assign(bands, 0);
    _bandTo.assign(bands, 0);
    _bandExtents.resize(bands);
    _splitBand.assign(bands, 0);
}

void HwCoverage::Add(const QPolygonF& polygon) {
    AddRows(polygon, _fromRow, _toRow);
}

void HwCoverage::AddRows(const QPolygonF& polygon, int top, int bottom) {
    const std::pair<int, int> rows(std::max(top, _fromRow), std::min(bottom, _toRow));
    const qsizetype n = polygon.size();
    for (qsizetype i = 0; i < n; ++i)
        AddLine(polygon[i], polygon[i + 1 == n ? 0 : i + 1], &rows, 1);
}

void HwCoverage::AddRowsToFill(const QPolygonF& polygon) {
    AddRowsToFillOf(PolygonEdges{polygon});
}

void HwCoverage::AddRowsToFill(Edges polygon) {
    AddRowsToFillOf(SomeEdges{polygon});
}

template <typename EachEdge> void HwCoverage::AddRowsToFillOf(const EachEdge& each) {
    each([this](QPointF from, QPointF to) { AddLine(from, to, _rowsToFill.data(), _rowsToFill.size()); });
}

// Each row the line crosses takes, in its cells, the signed area between the line and the row's
// right end, so that summing a row from the left gives each pixel's coverage. Beyond the
// picture's sides the line stands on them: that leaves the pixels inside as they are. Each row's
// ends are taken from the line's own, so that a row gets the same cells whatever rows are added
// with it.
void HwCoverage::AddLine(QPointF from, QPointF to, const std::pair<int, int>* runs, std::size_t count) {
    if (from.y() == to.y() || !std::isfinite(from.x() + from.y() + to.x() + to.y()))
        return;
    float direction = 1;
    if (from.y() > to.y()) {
        std::swap(from, to);
        direction = -1;
    }
    // Most edges of a polygon mapped for a whole picture lie beyond the rows of a window's runs.
    if (count == 0 || to.y() <= double(runs[0].first) || from.y() >= double(runs[count - 1].second))
        return;
    const double dxdy = (to.x() - from.x()) / (to.y() - from.y());
    // The runs the line reaches: from the first that ends below its top.
    const std::pair<int, int>* run = std::partition_point(
        runs, runs + count, [&](const std::pair<int, int>& r) { return double(r.second) <= from.y(); });
    for (; run != runs + count && double(run->first) < to.y(); ++run)
        AddLineRows(from, to, dxdy, direction, run->first, run->second);
}

void HwCoverage::AddLineRows(QPointF from, QPointF to, double dxdy, float direction, int firstRow,
                             int endRow) {
    const double top = std::max(from.y(), double(firstRow));
    const double bottom = std::min(to.y(), double(endRow));
    if (top >= bottom)
        return;
    _top = std::min(_top, int(top));
    _bottom = std::max(_bottom, int(std::ceil(bottom)) - 1);
    const auto within = [this](double v) { return std::clamp(v, 0.0, double(_width)); };
    for (int row = int(top); row < int(std::ceil(bottom)); ++row) {
        const double rowTop = std::max(double(row), top);
        const double rowBottom = std::min(double(row + 1), bottom);
        const double dy = rowBottom - rowTop;
        const double x = from.x() + (rowTop - from.y()) * dxdy;
        const double next = from.x() + (rowBottom - from.y()) * dxdy;
        const float d = float(dy) * direction;
        float* cells = _cells.data() + RowAt(row) * std::size_t(_width + 2);
        const double x0 = within(std::min(x, next));
        const double x1 = within(std::max(x, next));
        const double x0floor = std::floor(x0);
        const int x0i = int(x0floor);
        const double x1ceil = std::ceil(x1);
        const int x1i = int(x1ceil);
        if (x1i <= x0i + 1) {
            const float share = float(0.5 * (x0 + x1) - x0floor);
            cells[x0i] += d - d * share;
            cells[x0i + 1] += d * share;
            _last[RowAt(row)] = std::max(_last[RowAt(row)], x0i + 1);
        } else {
            const double s = 1 / (x1 - x0);
            const double x0f = x0 - x0floor;
            const double a0 = 0.5 * s * (1 - x0f) * (1 - x0f);
            const double x1f = x1 - x1ceil + 1;
            const double am = 0.5 * s * x1f * x1f;
            cells[x0i] += float(d * a0);
            if (x1i == x0i + 2) {
                cells[x0i + 1] += float(d * (1 - a0 - am));
            } else {
                const double a1 = s * (1.5 - x0f);
                cells[x0i + 1] += float(d * (a1 - a0));
                for (int xi = x0i + 2; xi < x1i - 1; ++xi)
                    cells[xi] += float(d * s);
                const double a2 = a1 + (x1i - x0i - 3) * s;
                cells[x1i - 1] += float(d * (1 - a2 - am));
            }
            cells[x1i] += float(d * am);
            _last[RowAt(row)] = std::max(_last[RowAt(row)], x1i);
        }
        _first[RowAt(row)] = std::min(_first[RowAt(row)], x0i);
    }
}

void HwCoverage::Resolve(QRgb colour, bool under) {
    const int top = _top;
    const int bottom = _bottom;
    _top = INT_MAX;
    _bottom = -1;
    for (int row = top; row <= bottom; ++row) {
        int& first = _first[RowAt(row)];
        int& last = _last[RowAt(row)];
        if (last < first) {
            first = INT_MAX;
            last = -1;
            continue;
        }
        float* cells = _cells.data() + RowAt(row) * std::size_t(_width + 2);
        QRgb* pixels = Pixels(row);
        float sum = 0;
        int opaqueFrom = -1; // where the run of opaque pixels being passed began
        for (int xi = first; xi <= last; ++xi) {
            sum += cells[xi];
            cells[xi] = 0;
            if (xi >= _width)
                continue;
            QRgb& pixel = pixels[xi];
            if (!under || qAlpha(pixel) != 255) {
                const unsigned share = unsigned(std::min(std::fabs(sum), 1.0f) * 255 + 0.5f);
                if (share != 0) {
                    const QRgb source = share == 255 ? colour : Times(colour, share);
                    pixel = under ? pixel + Times(source, 255 - qAlpha(pixel))
                                  : source + Times(pixel, 255 - qAlpha(source));
                }
            }
            if (qAlpha(pixel) == 255) {
                if (opaqueFrom < 0)
                    opaqueFrom = xi;
            } else if (opaqueFrom >= 0) {
                NoteOpaque(row, opaqueFrom, xi);
                opaqueFrom = -1;
            }
        }
        if (opaqueFrom >= 0)
            NoteOpaque(row, opaqueFrom, std::min(last + 1, _width));
        first = INT_MAX;
        last = -1;
    }
    if (top <= bottom)
        NoteBands(top, bottom);
}

// A run that meets the row's own joins it; one apart takes its place when it is longer. Filling
// over or under a pixel never makes it less opaque, so a run stays true.
void HwCoverage::NoteOpaque(int row, int from, int to) {
    int& keptFrom = _opaqueFrom[RowAt(row)];
    int& keptTo = _opaqueTo[RowAt(row)];
    if (from <= keptTo && to >= keptFrom) {
        keptFrom = std::min(keptFrom, from);
        keptTo = std::max(keptTo, to);
    } else if (to - from > keptTo - keptFrom) {
        keptFrom = from;
        keptTo = to;
    }
}

void HwCoverage::NoteBands(int top, int bottom) {
    for (int band = top / kBand; band <= bottom / kBand; ++band) {
        int from = 0;
        int to = _width;
        for (int row = band * kBand; row < std::min((band + 1) * kBand, _toRow); ++row) {
            from = std::max(from, _opaqueFrom[RowAt(row)]);
            to = std::min(to, _opaqueTo[RowAt(row)]);
        }
        _bandFrom[BandAt(band)] = from;
        _bandTo[BandAt(band)] = std::max(from, to);
    }
}

// The coverage a polygon adds lies, on each row, between its leftmost and rightmost edge there
// (horizontal edges add none): each band it crosses is asked for the pixels between its edges'
// extremes there.
const std::vector<std::pair<int, int>>& HwCoverage::RowsToFill(const QPolygonF& polygon, int soleFillAlpha) {
    return RowsToFillOf(PolygonEdges{polygon}, soleFillAlpha);
}

const std::vector<std::pair<int, int>>& HwCoverage::RowsToFill(Edges polygon, int soleFillAlpha) {
    return RowsToFillOf(SomeEdges{polygon}, soleFillAlpha);
}

template <typename EachEdge>
const std::vector<std::pair<int, int>>& HwCoverage::RowsToFillOf(const EachEdge& each, int soleFillAlpha) {
    _rowsToFill.clear();
    const double width = _width;
    int lowBand = INT_MAX;
    int highBand = -1;
    bool finite = true;
    each([&](QPointF from, QPointF to) {
        if (!finite)
            return;
        finite = std::isfinite(from.x() + from.y() + to.x() + to.y());
        if (from.y() == to.y() || !finite)
            return;
        if (from.y() > to.y())
            std::swap(from, to);
        const double top = std::max(from.y(), double(_fromRow));
        const double bottom = std::min(to.y(), double(_toRow));
        if (top >= bottom)
            return;
        const double dxdy = (to.x() - from.x()) / (to.y() - from.y());
        const int firstBand = int(top) / kBand;
        const int lastBand = (int(std::ceil(bottom)) - 1) / kBand;
        for (int band = firstBand; band <= lastBand; ++band) {
            const double x0 = from.x() + (std::max(top, double(band * kBand)) - from.y()) * dxdy;
            const double x1 = from.x() + (std::min(bottom, double((band + 1) * kBand)) - from.y()) * dxdy;
            // Each edge reaches no more than the whole height of each row of the band.
            RowExtent& extent = _bandExtents[BandAt(band)];
            extent.low.Take(std::clamp(std::min(x0, x1), -1.0, width), 1);
            extent.high.Take(-std::clamp(std::max(x0, x1), -1.0, width + 1), 1);
        }
        lowBand = std::min(lowBand, firstBand);
        highBand = std::max(highBand, lastBand);
    });
    _bandsToSplit.clear();
    for (int band = lowBand; band <= highBand; ++band) {
        RowExtent& extent = _bandExtents[BandAt(band)];
        if (finite && extent.low.pixel <= -extent.high.pixel &&
            ToFill(band * kBand, std::min((band + 1) * kBand, _toRow), extent, _bandFrom[BandAt(band)],
                   _bandTo[BandAt(band)], soleFillAlpha)) {
            _bandsToSplit.push_back(band);
            _splitBand[BandAt(band)] = 1;
        }
        extent = RowExtent();
    }
    if (!finite) {
        _rowsToFill.emplace_back(_fromRow, _toRow);
        return _rowsToFill;
    }
    if (_bandsToSplit.empty())
        return _rowsToFill;
    // The same, row by row, within the bands left.
    NoteRowsWithin(each);
    for (const int band : _bandsToSplit) {
        _splitBand[BandAt(band)] = 0;
        for (int row = band * kBand; row < std::min((band + 1) * kBand, _toRow); ++row) {
            RowExtent& extent = _rowExtents[RowAt(row)];
            if (extent.low.pixel <= -extent.high.pixel &&
                ToFill(row, row + 1, extent, _opaqueFrom[RowAt(row)], _opaqueTo[RowAt(row)], soleFillAlpha)) {
                if (!_rowsToFill.empty() && _rowsToFill.back().second == row)
                    ++_rowsToFill.back().second;
                else
                    _rowsToFill.emplace_back(row, row + 1);
            }
            extent = RowExtent();
        }
    }
    return _rowsToFill;
}

// The pixels [from, to) of the rows [top, bottom) are those the polygon's edges on them reach and
// those between them; [opaqueFrom, opaqueTo) are opaque on each. Each edge adds to the pixel at the
// left end no more than its height on a row times its share of the pixel right of the lowest point,
// and as the edges of a closed polygon add up to nothing on a row, the pixel at the right end takes
// no more than their height times the share left of the highest.
bool HwCoverage::ToFill(int top, int bottom, const RowExtent& extent, int opaqueFrom, int opaqueTo,
                        int soleFillAlpha) const {
    const double low = extent.low.at;
    const double high = -extent.high.at;
    int from = std::clamp(extent.low.pixel, 0, _width);
    int to = std::clamp(-extent.high.pixel, 0, _width);
    if (soleFillAlpha < 0)
        return from < opaqueFrom || to > opaqueTo;
    const auto leftAsItIs = [&](int x, double coverage) {
        for (int row = top; row < bottom; ++row) {
            if (!LeftAsItIs(Pixels(row)[x], coverage, soleFillAlpha))
                return false;
        }
        return true;
    };
    if (from < opaqueFrom && low >= 0 && from < to && leftAsItIs(from, (from + 1 - low) * extent.low.height))
        ++from;
    if (to > opaqueTo && high <= _width && from < to &&
        leftAsItIs(to - 1, (high - (to - 1)) * extent.high.height))
        --to;
    return from < to && (from < opaqueFrom || to > opaqueTo);
}

// The polygon's extent on each row of the bands to split, its edges' ends on the row taken as
// AddLine takes them.
template <typename EachEdge> void HwCoverage::NoteRowsWithin(const EachEdge& each) {
    each([this](QPointF from, QPointF to) {
        if (from.y() == to.y())
            return;
        if (from.y() > to.y())
            std::swap(from, to);
        const double top = std::max(from.y(), double(_fromRow));
        const double bottom = std::min(to.y(), double(_toRow));
        if (top >= bottom)
            return;
        const double dxdy = (to.x() - from.x()) / (to.y() - from.y());
        const int firstRow = int(top);
        const int endRow = int(std::ceil(bottom));
        const double width = _width;
        for (int band = firstRow / kBand; band <= (endRow - 1) / kBand; ++band) {
            if (!_splitBand[BandAt(band)])
                continue;
            for (int row = std::max(firstRow, band * kBand); row < std::min(endRow, (band + 1) * kBand);
                 ++row) {
                const double rowTop = std::max(double(row), top);
                const double rowBottom = std::min(double(row + 1), bottom);
                const double x0 = from.x() + (rowTop - from.y()) * dxdy;
                const double x1 = from.x() + (rowBottom - from.y()) * dxdy;
                // Beyond the picture's sides a point counts as a pixel past them.
                const double low = std::clamp(std::min(x0, x1), -1.0, width);
                const double high = std::clamp(std::max(x0, x1), -1.0, width + 1);
                RowExtent& extent = _rowExtents[RowAt(row)];
                extent.low.Take(low, rowBottom - rowTop);
                extent.high.Take(-high, rowBottom - rowTop);
            }
        }
    });
}
