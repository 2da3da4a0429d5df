#pragma once

#include "foundation/rect/HwRect.h"
#include "framework/Color.h"
#include "framework/Picture.h"

#include <QByteArray>
#include <QPointF>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace framework {
class Graphics;
}

// A large picture that is clear but for a thin shape across it (a long connecting line) painted
// in cells: rows of kRowHeight, each holding one run of columns outside which the row is clear,
// cut into cells at most kCellWidth wide. A cell's pixels are the whole picture's pixels there, so
// drawing the cells that meet a rectangle draws the picture there, at the cost of what is painted.
struct HwPictureParts {
    static constexpr std::int32_t kRowHeight = 32;
    static constexpr std::int32_t kCellWidth = 256;

    // The picture's height, which the last row may end short of.
    std::int32_t height = 0;
    // The columns [first, second) of each row that may hold anything; an empty run: a clear row.
    std::vector<std::pair<std::int32_t, std::int32_t>> rows;
    // Paints the picture's pixels within a rectangle of the picture, colour and mask.
    std::function<framework::PicturePtr(const HwRect&)> paint;

    // The picture's pixels the cells cover, which are all that is ever painted.
    std::int64_t PaintedPixels() const;
    // Calls visit with each cell that meets area (in the picture's pixels): its row, its index in
    // the row and its rectangle.
    void EachCell(const HwRect& area,
                  const std::function<void(std::int32_t, std::int32_t, const HwRect&)>& visit) const;
    // Draws the cells that meet rect, a scene rectangle at g's origin, of the picture standing at
    // bounds in the scene, each as the render cache draws a picture: premultiplied with these tints
    // and this opacity. The cells drawn are kept within a budget of their own, under the key of
    // the picture's recipe.
    void Draw(framework::Graphics& g, const QByteArray& key, const framework::Color& foreColor,
              const framework::Color& backColor, double alpha, const HwRect& bounds,
              const HwRect& rect) const;

    // The bytes the drawn cells hold, and their budget; going above drops the least recently drawn.
    static std::size_t HeldBytes();
    static void SetBudget(std::size_t bytes);
    static void DropAll();
};
using HwPicturePartsPtr = std::shared_ptr<const HwPictureParts>;

// Collects where a shape of curves and straight runs may paint, each place grown by a margin
// (half the stroke, its joins, the smoothing and a shadow), into the rows of HwPictureParts.
class HwPartsCover {
public:
    HwPartsCover(std::int32_t width, std::int32_t height, double margin);

    // A Bézier curve of any degree by its control points (two: a straight run).
    void AddCurve(const std::vector<QPointF>& controls);
    // What lies between two Béziers of one degree joined point for point at each parameter: the
    // area they enclose where they share their last point and their first points are joined.
    void AddSweep(const std::vector<QPointF>& first, const std::vector<QPointF>& second);

    std::vector<std::pair<std::int32_t, std::int32_t>> TakeRows() { return std::move(_rows); }

private:
    void AddBox(double left, double top, double right, double bottom);
    void Split(const std::vector<QPointF>& first, const std::vector<QPointF>& second, int depth);

    std::int32_t _width;
    std::int32_t _height;
    double _margin;
    std::vector<std::pair<std::int32_t, std::int32_t>> _rows;
};
