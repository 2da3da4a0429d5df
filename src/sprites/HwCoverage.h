#pragma once

#include <QImage>
#include <QPolygonF>
#include <QRgb>
#include <climits>
#include <vector>

// Fills polygons into a premultiplied picture with smoothed edges: each pixel takes the share of
// its area the polygons cover (non-zero winding), then the colour at that share over what it
// holds. The cost follows the pixels and edges the polygons cover, not the picture's size, and
// nothing of it leaves the calling thread.
class HwCoverage {
public:
    explicit HwCoverage(QImage& premultiplied);

    // Adds a closed polygon to the area of the next Fill; points may lie beyond the picture.
    void Add(const QPolygonF& polygon);
    // Paints the area added since the last fill in the colour (premultiplied) over what the
    // picture holds, and starts anew.
    void Fill(QRgb premultipliedColour) { Resolve(premultipliedColour, false); }
    // The same under what the picture holds: shapes filled from the front one to the back one
    // give the picture filled from the back, and pixels already opaque cost next to nothing.
    void FillUnder(QRgb premultipliedColour) { Resolve(premultipliedColour, true); }

private:
    void AddLine(QPointF from, QPointF to);
    void Resolve(QRgb colour, bool under);

    QImage& _image;
    int _width;
    int _height;
    std::vector<float> _cells;      // signed area added to each pixel, a row of width + 2 each
    std::vector<int> _first, _last; // the cells each row has touched
    int _top = INT_MAX;             // the rows touched
    int _bottom = -1;
};
