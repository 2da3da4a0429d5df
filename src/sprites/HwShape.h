#pragma once

#include <QPolygonF>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// A picture that is one shape in one colour (a connecting line), kept as the shape rather than
// as pixels: the layer that draws it paints it at draw time, in its sprite's colour, together with
// the shapes of its neighbours and one shadow under them all (HwShapeLayer).
class HwShape {
public:
    virtual ~HwShape() = default;
    // One part of the shape: an area (a stroke's outline, a fill) of closed polygons filled with
    // the non-zero rule at one opacity.
    struct Part {
        std::vector<QPolygonF> polygons;
        double opacity = 1;
    };
    // The parts, painted one over the other in order, flattened, in the picture's pixels: flat
    // polygons can be cut to the few pixels a tile shows before they are painted.
    virtual std::vector<Part> Outline() const = 0;
    // The making of the outline in two steps: what needs the program's own objects is done now,
    // on the calling thread, and the work returned (stroking and flattening plain paths) touches
    // nothing shared, so that many shapes' outlines can be made at once on other threads. It
    // gives what Outline gives. Empty where a shape has no such split.
    using OutlineWork = std::function<std::vector<Part>()>;
    virtual OutlineWork OutlineLater() const { return {}; }
    // False only where the shape surely paints nothing within area (the picture's pixels), its
    // stroke and smoothing included. Asked on several threads at once: it touches nothing shared.
    virtual bool Meets(const QRectF& area) const = 0;

    // The shadow that the picture made whole gives the shape: its downward offset and blur.
    std::int32_t shadowOffset = 0;
    std::int32_t shadowBlur = 0;
    bool shadow = false;

    // How far the shape's pixels can reach beyond what Meets is asked of: the shadow's blur and
    // offset and a pixel of smoothing.
    std::int32_t Reach() const {
        return shadow ? shadowBlur + (shadowOffset < 0 ? -shadowOffset : shadowOffset) + 1 : 1;
    }
};
using HwShapePtr = std::shared_ptr<const HwShape>;
