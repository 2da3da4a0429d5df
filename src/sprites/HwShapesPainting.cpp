#include "sprites/HwShapesPainting.h"

#include "framework/Numbers.h"
#include "sprites/HwAtOnce.h"
#include "sprites/HwCoverage.h"
#include "sprites/HwPicture.h"
#include "sprites/HwRenderCache.h"
#include "sprites/HwShapeOutlines.h"

#include <algorithm>
#include <cmath>

using framework::ToInt32;

namespace {

// The rows of the picture in windows of this many; fewer shapes than kWorthSharing are filled on
// the calling thread; the shapes of a share are mapped kMapSlice at a time.
constexpr int kWindowRows = HwCoverage::kBand;
constexpr std::size_t kWorthSharing = 16;
constexpr std::size_t kMapSlice = 16;

QImage ClearPicture(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

struct HwShapesPainting::Window {
    std::unique_ptr<HwCoverage> coverage; // fills its rows of _image
    QRectF area;                          // the pixels it fills, with a pixel more around them
};

// What the shapes of a slice hand one window: the polygons that can change its pixels, in the
// order they are filled (from the first shape to the last, and within each from its front part to
// the back one), and their edges that cross its rows, one after the other.
struct HwShapesPainting::WindowEdges {
    struct Polygon {
        std::uint32_t shape;    // in the share
        std::uint32_t part;     // of the shape; the polygons of a part are filled together
        std::uint32_t edgesEnd; // its edges end there in edges, and begin where the last ended
        int soleFillAlpha;      // the part's alpha, when it has this polygon alone; -1 otherwise
        QRgb colour;            // premultiplied
    };
    std::vector<HwCoverage::Edge> edges;
    std::vector<Polygon> polygons;
};

HwShapesPainting::HwShapesPainting(const QSize& size, std::vector<HwPlacedShape> placed)
    : _placed(std::move(placed)), _image(ClearPicture(size)),
      _shadowed(std::find_if(_placed.begin(), _placed.end(),
                             [](const HwPlacedShape& p) { return p.recipe->shape->shadow; })) {
    // A pixel more around each window, for the smoothing.
    for (int from = 0; from < size.height(); from += kWindowRows) {
        const int to = std::min(from + kWindowRows, size.height());
        _windows.push_back({std::make_unique<HwCoverage>(_image, from, to),
                            QRectF(-1, from - 1, size.width() + 2, to - from + 2)});
    }
}

HwShapesPainting::~HwShapesPainting() = default;

std::size_t HwShapesPainting::Fill(std::size_t count, HwShapeOutlines& outlines) {
    const std::size_t now = std::min(count, Left());
    for (std::size_t done = 0; done < now;) {
        const std::size_t share = std::min(kShare, now - done);
        FillShare(share, outlines);
        done += share;
    }
    return now;
}

QImage HwShapesPainting::Finish() {
    if (_shadowed != _placed.end())
        HwPicture::HwShadowUnder(_image, 0, ToInt32(_shadowed->recipe->shape->shadowOffset * _shadowed->ky),
                                 0.7, ToInt32(_shadowed->recipe->shape->shadowBlur * _shadowed->kx));
    return _image;
}

QImage HwShapesPainting::Paint(const QSize& size, std::vector<HwPlacedShape> placed,
                               HwShapeOutlines& outlines) {
    HwShapesPainting painting(size, std::move(placed));
    painting.Fill(painting.Left(), outlines);
    return painting.Finish();
}

void HwShapesPainting::FillShare(std::size_t count, HwShapeOutlines& outlines) {
    std::vector<HwShapePtr> shapes;
    shapes.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        shapes.push_back(Next(i).recipe->shape);
    HwShapeOutlines::Passing passing;
    const std::vector<const HwKeptOutline*> made = outlines.AllOf(shapes, passing);
    const std::size_t slices = (count + kMapSlice - 1) / kMapSlice;
    if (_edges.size() < slices * _windows.size())
        _edges.resize(slices * _windows.size());
    const auto map = [&](std::size_t slice) { MapSlice(slice, count, made); };
    const auto fill = [&](std::size_t w) { FillWindow(w, slices); };
    if (count < kWorthSharing || _windows.size() < 2) {
        for (std::size_t slice = 0; slice < slices; ++slice)
            map(slice);
        for (std::size_t w = 0; w < _windows.size(); ++w)
            fill(w);
    } else {
        HwForEachAtOnce(slices, map);
        HwForEachAtOnce(_windows.size(), fill);
    }
    _filled += count;
}

// Each polygon is mapped for the rows of the whole picture (HwMapWithinRows), then each of its
// edges is handed to the windows whose rows it reaches into (or to one more, at a window's edge).
// A polygon with a point that is not finite hands all its edges to every window, as the coverage
// then fills its window whole. Only the polygons that can change a window's pixels are handed to it:
// those with edges across its rows, three points or more, and a box with an area that meets the
// window's.
void HwShapesPainting::MapSlice(std::size_t slice, std::size_t count,
                                const std::vector<const HwKeptOutline*>& made) {
    const std::size_t windows = _windows.size();
    WindowEdges* into = &_edges[slice * windows];
    for (std::size_t w = 0; w < windows; ++w) {
        into[w].edges.clear();
        into[w].polygons.clear();
    }
    static thread_local QPolygonF mapped;
    static thread_local std::vector<std::size_t> before;
    before.resize(windows);
    const int height = _image.height();
    const QRectF whole = QRectF(QPointF(0, 0), QSizeF(_image.size())).adjusted(-1, -1, 1, 1);
    for (std::size_t i = slice * kMapSlice; i < std::min((slice + 1) * kMapSlice, count); ++i) {
        const HwPlacedShape& placed = Next(i);
        const HwKeptOutline& outline = *made[i];
        // From the front part to the back one, each under those before it.
        for (std::size_t p = outline.parts.size(); p-- > 0;) {
            const HwShape::Part& part = outline.parts[p];
            const int opacity = int(std::lround(std::clamp(part.opacity * placed.opacity, 0.0, 1.0) * 255));
            const QRgb colour = qPremultiply(
                qRgba(placed.colour.red(), placed.colour.green(), placed.colour.blue(), opacity));
            // A polygon filled alone can be passed over where its edges reach too little of a pixel.
            const int soleAlpha = part.polygons.size() == 1 ? opacity : -1;
            for (std::size_t q = 0; q < part.polygons.size(); ++q) {
                const QRectF box = HwMapWithinRows(part.polygons[q], outline.runs[p][q], placed.kx, placed.ky,
                                                   placed.at, whole.top(), whole.bottom(), mapped);
                // As QRectF::intersects: a box without area meets nothing.
                if (mapped.size() < 3 || box.left() == box.right() || box.top() == box.bottom() ||
                    box.left() >= whole.right() || box.right() <= whole.left())
                    continue;
                for (std::size_t w = 0; w < windows; ++w)
                    before[w] = into[w].edges.size();
                const int n = int(mapped.size());
                const QPointF* points = mapped.constData();
                bool finite = true;
                for (int e = 0; e < n; ++e) {
                    const QPointF& from = points[e];
                    const QPointF& to = points[e + 1 == n ? 0 : e + 1];
                    if (!std::isfinite(from.x() + from.y() + to.x() + to.y())) {
                        finite = false;
                        break;
                    }
                    const double top = std::min(from.y(), to.y());
                    const double bottom = std::max(from.y(), to.y());
                    // Level edges add nothing; nor do those wholly above or below the picture.
                    if (top == bottom || bottom <= 0 || top >= height)
                        continue;
                    const std::size_t first = std::size_t(std::max(top, 0.0)) / kWindowRows;
                    const std::size_t last =
                        std::min(std::size_t(std::min(bottom, double(height))) / kWindowRows, windows - 1);
                    for (std::size_t w = first; w <= last; ++w)
                        into[w].edges.push_back({from, to});
                }
                for (std::size_t w = 0; w < windows; ++w) {
                    WindowEdges& window = into[w];
                    if (!finite) {
                        window.edges.resize(before[w]);
                        for (int e = 0; e < n; ++e)
                            window.edges.push_back({points[e], points[e + 1 == n ? 0 : e + 1]});
                    }
                    const QRectF& area = _windows[w].area;
                    if (window.edges.size() == before[w] || box.top() >= area.bottom() ||
                        box.bottom() <= area.top()) {
                        window.edges.resize(before[w]);
                        continue;
                    }
                    window.polygons.push_back({std::uint32_t(i), std::uint32_t(p),
                                               std::uint32_t(window.edges.size()), soleAlpha, colour});
                }
            }
        }
    }
}

// The window's coverage takes the polygons of each part of a shape together, each on the rows
// where it can still change a pixel, and fills them under what the picture holds.
void HwShapesPainting::FillWindow(std::size_t window, std::size_t slices) {
    HwCoverage& coverage = *_windows[window].coverage;
    for (std::size_t slice = 0; slice < slices; ++slice) {
        const WindowEdges& handed = _edges[slice * _windows.size() + window];
        const std::vector<WindowEdges::Polygon>& polygons = handed.polygons;
        std::size_t edgesFrom = 0;
        for (std::size_t k = 0; k < polygons.size();) {
            const WindowEdges::Polygon& first = polygons[k];
            bool any = false;
            for (; k < polygons.size() && polygons[k].shape == first.shape && polygons[k].part == first.part;
                 ++k) {
                const HwCoverage::Edges edges(handed.edges.data() + edgesFrom,
                                              polygons[k].edgesEnd - edgesFrom);
                edgesFrom = polygons[k].edgesEnd;
                if (coverage.RowsToFill(edges, first.soleFillAlpha).empty())
                    continue;
                coverage.AddRowsToFill(edges);
                any = true;
            }
            if (any)
                coverage.FillUnder(first.colour);
        }
    }
}
