#pragma once

#include <QImage>
#include <QPolygonF>
#include <QRgb>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

// Fills polygons into a premultiplied picture with smoothed edges: each pixel takes the share of
// its area the polygons cover (non-zero winding), then the colour at that share over what it
// holds. The cost follows the pixels and edges the polygons cover, not the picture's size, and
// nothing of it leaves the calling thread. A coverage may keep to a window of the picture's rows:
// a row's pixels depend on the polygons' edges on that row alone, so coverages of windows apart
// from one another fill one picture at once on several threads, pixel for pixel as one of the
// whole would.
class HwCoverage {
public:
    // The rows are taken in bands of this many for RowsToFill; a window starts on a band.
    static constexpr int kBand = 16;
    // Edges of a closed polygon. A coverage of a window of rows may be given only those that
    // cross its rows, in any order: the others add nothing there.
    struct Edge {
        QPointF from, to;
    };
    using Edges = std::span<const Edge>;

    explicit HwCoverage(QImage& premultiplied);
    // The rows [fromRow, toRow) of the picture alone; fromRow a multiple of kBand. The picture
    // must not be shared (it is written through the pixels it holds at the start).
    HwCoverage(QImage& premultiplied, int fromRow, int toRow);

    // Adds a closed polygon to the area of the next Fill; points may lie beyond the picture (or the
    // window).
    void Add(const QPolygonF& polygon);
    // The same for the rows [top, bottom) alone: those rows get what Add gives them.
    void AddRows(const QPolygonF& polygon, int top, int bottom);
    // Paints the area added since the last fill in the colour (premultiplied) over what the
    // picture holds, and starts anew.
    void Fill(QRgb premultipliedColour) { Resolve(premultipliedColour, false); }
    // The same under what the picture holds: shapes filled from the front one to the back one
    // give the picture filled from the back, and pixels already opaque cost next to nothing.
    void FillUnder(QRgb premultipliedColour) { Resolve(premultipliedColour, true); }
    // The runs of rows [top, bottom) of the picture, in order, where filling the polygon under what
    // the picture holds could change a pixel; none where every pixel it could touch is already
    // opaque. Whole bands of rows are passed over first, at a small share of the cost of the
    // polygon's edges, then single rows within the bands left: where the lines of a fan crowd
    // together, most of each is passed over. A run may hold hidden rows, never leave out one that
    // is not. Given the alpha of the colour it is then filled in, when it is the only polygon of
    // that fill, a row is also passed over where the polygon's edges reach too little of the
    // pixels at its ends to change them, as where the sides of a fan's lines run along the
    // edge of those drawn before.
    const std::vector<std::pair<int, int>>& RowsToFill(const QPolygonF& polygon, int soleFillAlpha = -1);
    // The same for the polygon of the edges, which must hold all of its edges that cross the
    // coverage's rows.
    const std::vector<std::pair<int, int>>& RowsToFill(Edges polygon, int soleFillAlpha);
    // Adds the polygon on the rows of the last RowsToFill, which was asked about it.
    void AddRowsToFill(const QPolygonF& polygon);
    void AddRowsToFill(Edges polygon);

private:
    // The lowest point of the edges on a row, and the height on the row of those that reach into its
    // pixel.
    struct RowEnd {
        int pixel = INT_MAX;
        double at = 0;
        double height = 0;
        // Takes an edge whose lowest point is at x.
        void Take(double x, double edgeHeight) {
            // Within the range of int: the whole number at or below x.
            const int of = int(x) - (x < int(x) ? 1 : 0);
            if (of < pixel) {
                pixel = of;
                at = x;
                height = edgeHeight;
            } else if (of == pixel) {
                at = std::min(at, x);
                height += edgeHeight;
            }
        }
    };
    // The highest is kept as the lowest of the row turned about (minus its x).
    struct RowExtent {
        RowEnd low, high;
    };

    // Adds the edge on the runs of rows, given in order.
    void AddLine(QPointF from, QPointF to, const std::pair<int, int>* runs, std::size_t count);
    void AddLineRows(QPointF from, QPointF to, double dxdy, float direction, int firstRow, int endRow);
    // Each takes the polygon as a call of f with the ends of each of its edges.
    template <typename EachEdge>
    const std::vector<std::pair<int, int>>& RowsToFillOf(const EachEdge& each, int soleFillAlpha);
    template <typename EachEdge> void AddRowsToFillOf(const EachEdge& each);
    template <typename EachEdge> void NoteRowsWithin(const EachEdge& each);
    bool ToFill(int top, int bottom, const RowExtent& extent, int opaqueFrom, int opaqueTo,
                int soleFillAlpha) const;
    void Resolve(QRgb colour, bool under);
    void NoteOpaque(int row, int from, int to);
    void NoteBands(int top, int bottom);

    // The pixels of a row of the picture.
    QRgb* Pixels(int row) const { return reinterpret_cast<QRgb*>(_bits + row * _bytesPerLine); }
    // Where a row of the window, or its band, is kept in the vectors below.
    std::size_t RowAt(int row) const { return std::size_t(row - _fromRow); }
    std::size_t BandAt(int band) const { return std::size_t(band - _fromRow / kBand); }

    uchar* _bits;
    qsizetype _bytesPerLine;
    int _width;
    int _fromRow, _toRow;           // the window: [_fromRow, _toRow)
    std::vector<float> _cells;      // signed area added to each pixel, a row of width + 2 each
    std::vector<int> _first, _last; // the cells each row has touched
    int _top = INT_MAX;             // the rows touched
    int _bottom = -1;
    // A run of pixels [from, to) of each row known to be opaque, and the run all the rows of each
    // band share; the extent of the polygon asked about within each band.
    std::vector<int> _opaqueFrom, _opaqueTo;
    std::vector<int> _bandFrom, _bandTo;
    std::vector<RowExtent> _bandExtents;
    // The bands RowsToFill looks into row by row, and the polygon's extent on each of their rows.
    std::vector<int> _bandsToSplit;
    std::vector<char> _splitBand;
    std::vector<RowExtent> _rowExtents;
    std::vector<std::pair<int, int>> _rowsToFill;
};
