/*
 * Paints vector shapes as Qt painter paths. A shape is checked for nil, sorted by its run-time
 * type and painted inside the graphics' Paint callback, by functions that also work on a painter
 * the caller already has open. Those two functions switch antialiasing on and leave it on, and
 * they take their pens from one helper, so curves and figures share the same caps, joins and width
 * rule.
 */
#include "sprites/HwGraphics2.h"

#include "framework/DrawObject.h"
#include "framework/Exceptions.h"
#include "framework/Graphics.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace HwGraphics2 {

namespace {

QColor ShapeColour(const framework::Color& colour, double opacity) {
    QColor c(colour.red, colour.green, colour.blue);
    // Fill and Border are divided by 100 without a range check, so a value of 150 arrives as 1.5
    // and is held to 1 here.
    c.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return c;
}

QPen StrokePen(const framework::Color& colour, double opacity, double borderWidth) {
    // Butt caps and mitre joins, as vector drawing strokes by default.
    return QPen(ShapeColour(colour, opacity), StrokeWidth(borderWidth), Qt::SolidLine, Qt::FlatCap,
                Qt::MiterJoin);
}

} // namespace

double StrokeWidth(double borderWidth) {
    // Compared as a float, so a double such as 1.00000001 also counts as 1 and becomes 1.2, while
    // 1.5 stays 1.5.
    const float width = float(borderWidth);
    return width == 1.0f ? double(1.2f) : double(width);
}

void HwDrawObject(framework::Graphics& g, const framework::Object2DPtr& shape, int dx, int dy) {
    framework::CheckNotNil(shape, "shape");
    if (auto figure = std::dynamic_pointer_cast<framework::FigureShape>(shape))
        HwCGDrawFigure(g, figure, dx, dy);
    else if (auto curve = std::dynamic_pointer_cast<framework::CurveShape>(shape))
        HwCGDrawCurve(g, curve, dx, dy);
}

void HwPaintCurve(QPainter& painter, const framework::CurveShape& curve, double dx, double dy) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.strokePath(framework::ShapePath(curve, dx, dy),
                       StrokePen(curve.BorderColor, 1.0, curve.BorderWidth));
}

void HwPaintFigure(QPainter& painter, const framework::FigureShape& figure, double dx, double dy) {
    if (figure.Count() == 0)
        return;
    const QPainterPath path = framework::ShapePath(figure, dx, dy);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(path, ShapeColour(figure.FillColor, figure.Fill / 100.0));
    // Stroked after the fill: the stroke is centred on the path, and the fill would otherwise
    // cover its inner half.
    painter.strokePath(path, StrokePen(figure.BorderColor, figure.Border / 100.0, figure.BorderWidth));
}

void HwCGDrawCurve(framework::Graphics& g, const framework::CurveShapePtr& curve, int dx, int dy) {
    framework::CheckNotNil(curve, "curve");
    g.Paint([&](QPainter& p) { HwPaintCurve(p, *curve, dx, dy); });
}

void HwCGDrawFigure(framework::Graphics& g, const framework::FigureShapePtr& figure, int dx, int dy) {
    framework::CheckNotNil(figure, "figure");
    g.Paint([&](QPainter& p) { HwPaintFigure(p, *figure, dx, dy); });
}

} // namespace HwGraphics2
