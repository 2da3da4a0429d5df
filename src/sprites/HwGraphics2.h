#pragma once

#include "framework/CurveShape.h"
#include "framework/FigureShape.h"

class QPainter;

namespace framework {
class Graphics;
}

// Anti-aliased drawing of the framework's vector shapes, as the connecting lines of the map
// use it. Points are in the graphics' top-down coordinates, moved by (dx, dy). A border width
// of exactly 1 is stroked 1.2 wide, so that thin lines keep their weight when smoothed.
namespace HwGraphics2 {

// A curve goes to HwCGDrawCurve, a figure to HwCGDrawFigure; other shapes are not drawn.
void HwDrawObject(framework::Graphics& g, const framework::Object2DPtr& shape, int dx, int dy);
// Strokes the curve in its border colour, fully opaque.
void HwCGDrawCurve(framework::Graphics& g, const framework::CurveShapePtr& curve, int dx, int dy);
// Fills the figure (non-zero winding; the fill closes the path) with its fill colour at Fill
// percent and strokes its segments with its border colour at Border percent.
void HwCGDrawFigure(framework::Graphics& g, const framework::FigureShapePtr& figure, int dx, int dy);
// The same on an open painter, in its transform.
void HwPaintCurve(QPainter& painter, const framework::CurveShape& curve, double dx = 0, double dy = 0);
void HwPaintFigure(QPainter& painter, const framework::FigureShape& figure, double dx = 0, double dy = 0);
// The stroke width for a border width.
double StrokeWidth(double borderWidth);

} // namespace HwGraphics2
