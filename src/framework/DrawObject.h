#pragma once

#include "framework/CurveShape.h"
#include "framework/FigureShape.h"

#include <QPainterPath>

namespace framework {

class Graphics;

// The path of a curve or a figure in top-down coordinates, moved by (dx, dy). A figure's
// segments are taken as joined: only the first segment's start point is used.
QPainterPath ShapePath(const CurveShape& curve, double dx, double dy);
QPainterPath ShapePath(const FigureShape& figure, double dx, double dy);

// The framework's DrawObject: strokes a curve, fills and strokes a figure, with the shape's
// colours, width and opacities, at the offset (dx, dy). Other shapes are not drawn.
void DrawObject(Graphics& g, const Object2D& shape, int dx, int dy);

} // namespace framework
