/*
 * Draws vector shapes by turning them into Qt paths, which are then filled and stroked through
 * Graphics. Both ShapePath overloads set the starting point and leave the segments to AddSegment.
 * The offset dx, dy is added to the coordinates while the path is built, so the shape itself is
 * not changed.
 */
#include "framework/DrawObject.h"

#include "framework/Graphics.h"

#include <QPainter>
#include <algorithm>

namespace framework {

namespace {

// Continues from the path's current point and does not look at the segment's own X and Y, so the
// caller must have placed the start. An unknown Order adds nothing.
void AddSegment(QPainterPath& path, const CurveShape& c, double dx, double dy) {
    switch (c.Order) {
    case 0:
        path.lineTo(c.X2 + dx, c.Y2 + dy);
        break;
    case 1:
        path.quadTo(c.ControlX[0] + dx, c.ControlY[0] + dy, c.X2 + dx, c.Y2 + dy);
        break;
    case 2:
        path.cubicTo(c.ControlX[0] + dx, c.ControlY[0] + dy, c.ControlX[1] + dx, c.ControlY[1] + dy,
                     c.X2 + dx, c.Y2 + dy);
        break;
    default:
        break;
    }
}

// The opacity comes from percent alone, limited to 0 to 100, and the colour's own alpha is not
// used: 50 gives half opacity, 150 full.
QColor WithOpacity(const Color& colour, double percent) {
    QColor c(colour.red, colour.green, colour.blue);
    c.setAlphaF(float(std::clamp(percent / 100.0, 0.0, 1.0)));
    return c;
}

} // namespace

QPainterPath ShapePath(const CurveShape& curve, double dx, double dy) {
    QPainterPath path(QPointF(curve.X + dx, curve.Y + dy));
    AddSegment(path, curve, dx, dy);
    return path;
}

QPainterPath ShapePath(const FigureShape& figure, double dx, double dy) {
    QPainterPath path;
    // With the winding rule, parts where the outline overlaps itself in the same direction stay
    // filled instead of becoming holes.
    path.setFillRule(Qt::WindingFill);
    if (figure.Count() == 0)
        return path;
    // Only the first segment's start counts; later ones begin where the one before ended, which
    // keeps the outline connected.
    path.moveTo(figure.Item(0)->X + dx, figure.Item(0)->Y + dy);
    for (int i = 0; i < figure.Count(); ++i)
        AddSegment(path, *figure.Item(i), dx, dy);
    return path;
}

void DrawObject(Graphics& g, const Object2D& shape, int dx, int dy) {
    if (const auto* figure = dynamic_cast<const FigureShape*>(&shape)) {
        const QPainterPath path = ShapePath(*figure, dx, dy);
        g.Paint([&](QPainter& p) {
            // The fill comes first, because the border is centred on the outline and its inner
            // half must lie over the fill. Filling closes an open outline by itself, but stroking
            // does not draw that closing line.
            p.fillPath(path, WithOpacity(figure->FillColor, figure->Fill));
            p.strokePath(path, QPen(WithOpacity(figure->BorderColor, figure->Border), figure->BorderWidth,
                                    Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        });
        return;
    }
    // A curve on its own gets a border and no fill. A shape of neither kind draws nothing.
    if (const auto* curve = dynamic_cast<const CurveShape*>(&shape)) {
        const QPainterPath path = ShapePath(*curve, dx, dy);
        g.Paint([&](QPainter& p) {
            p.strokePath(path, QPen(WithOpacity(curve->BorderColor, curve->Border), curve->BorderWidth,
                                    Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        });
    }
}

} // namespace framework
