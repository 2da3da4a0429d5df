// The connecting line of a tessel: a tapered wedge under a top tessel, a curve with a straight
// run in deeper branches. The line sprite shows it as a shape that its parent's layer of lines
// paints in the sprite's tint; made whole, its picture has the shape in black in the mask of a
// white picture.
#include "model/qnNode.h"

#include "framework/CurveShape.h"
#include "framework/DrawObject.h"
#include "framework/FigureShape.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "model/qnAppContext.h"
#include "model/qnMapHost.h"
#include "services/alerts/HwSystem.h"
#include "sprites/HwGraphics2.h"
#include "sprites/HwPicture.h"
#include "sprites/HwShape.h"
#include "sprites/HwShapeLayer.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <initializer_list>

using framework::ToInt32;

namespace {

const framework::Color kBlack = framework::Color::RGB(0, 0, 0);
const framework::Color kWhite = framework::Color::RGB(255, 255, 255);

// A line whose picture would be larger than this is not made whole (a child some thousands of
// pixels away both ways): its picture would cost hundreds of megabytes. The screen and prints
// paint its shape where it is shown instead.
constexpr std::int64_t kMaxLinePixels = std::int64_t(4096) * 4096;

struct Point {
    double x = 0;
    double y = 0;
};

// The picture of "no line", shared by every tessel of the run.
const framework::PicturePtr& TransparentPixel() {
    static const framework::PicturePtr picture =
        HwPicture::HwNewPicture(1, 1, 32, true, kWhite, true, kWhite);
    return picture;
}

framework::CurveShapePtr Quad(Point from, Point to, Point control) {
    auto segment = std::make_shared<framework::CurveShape>();
    segment->X = from.x;
    segment->Y = from.y;
    segment->X2 = to.x;
    segment->Y2 = to.y;
    segment->Order = 1;
    segment->ControlX[0] = control.x;
    segment->ControlY[0] = control.y;
    return segment;
}

std::vector<QPolygonF> Polygons(const QPainterPath& path) {
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    return {polygons.begin(), polygons.end()};
}

// The outline of the path stroked as the lines are: flat ends, mitred corners.
HwShape::Part Stroked(const QPainterPath& path, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    return {Polygons(stroker.createStroke(path)), 1.0};
}

// Whether the convex hull of the points, grown by grow, meets the area: no axis between two of
// the points, nor either of the area's, separates them.
bool HullMeets(std::initializer_list<Point> points, const QRectF& area, double grow) {
    const auto separated = [&](double nx, double ny) {
        const double length = std::sqrt(nx * nx + ny * ny);
        if (length == 0)
            return false;
        double low = INFINITY, high = -INFINITY;
        for (const Point& p : points) {
            low = std::min(low, p.x * nx + p.y * ny);
            high = std::max(high, p.x * nx + p.y * ny);
        }
        double areaLow = INFINITY, areaHigh = -INFINITY;
        for (const QPointF& c : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
            areaLow = std::min(areaLow, c.x() * nx + c.y() * ny);
            areaHigh = std::max(areaHigh, c.x() * nx + c.y() * ny);
        }
        return high + grow * length < areaLow || areaHigh < low - grow * length;
    };
    if (separated(1, 0) || separated(0, 1))
        return false;
    for (auto a = points.begin(); a != points.end(); ++a)
        for (auto b = std::next(a); b != points.end(); ++b)
            if (separated(a->y - b->y, b->x - a->x))
                return false;
    return true;
}

// Everything a connecting line's picture depends on, in picture pixels; written whole into the
// key of its render. The screen and prints paint it as a shape in the line's colour; its picture
// made whole has the shape in black in the mask of a white picture, with its shadow.
class LineShape final : public HwShape {
public:
    bool isWedge = false;
    Point p0, p1, p2, b0, b1;
    std::int32_t bend = 0;
    double w = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    // The wedge's fill and then the stroke of its sides, or the strokes of the curve and the run,
    // as they are painted.
    std::vector<Part> Outline() const override {
        const double penWidth = HwGraphics2::StrokeWidth(Stroke());
        if (isWedge) {
            const QPainterPath path = framework::ShapePath(Figure(kBlack), 0, 0);
            return {{Polygons(path), 0.7}, Stroked(path, penWidth)};
        }
        std::vector<Part> parts{Stroked(framework::ShapePath(Curve(kBlack), 0, 0), penWidth)};
        if (p1.x != p2.x)
            parts.push_back(Stroked(framework::ShapePath(Run(kBlack), 0, 0), penWidth));
        return parts;
    }
    // The outline is made from the line's own numbers alone: the work holds a copy of them and
    // makes the figure and curve objects itself, on whichever thread, so that a crowded picture's
    // thousands of new outlines leave next to nothing to the calling one.
    OutlineWork OutlineLater() const override {
        return [line = *this] { return line.Outline(); };
    }

    // The wedge's sides and base, or the curve with its straight run, the stroke and a mitre
    // (twice the stroke) and the smoothing included.
    bool Meets(const QRectF& area) const override {
        const double grow = 2 * Stroke() + 2;
        if (isWedge)
            return HullMeets({b0, b1, Control(), p2}, area, grow);
        return HullMeets({p0, {p0.x + bend, p0.y}, {p1.x - bend, p1.y}, p1}, area, grow) ||
               (p1.x != p2.x && HullMeets({p1, p2}, area, grow));
    }

    // In the colour, the picture's top left at (dx, dy).
    void Paint(QPainter& painter, const framework::Color& colour, double dx, double dy) const {
        if (isWedge) {
            HwGraphics2::HwPaintFigure(painter, Figure(colour), dx, dy);
            return;
        }
        HwGraphics2::HwPaintCurve(painter, Curve(colour), dx, dy);
        if (p1.x != p2.x)
            HwGraphics2::HwPaintCurve(painter, Run(colour), dx, dy);
    }

private:
    double Stroke() const { return w == 1.0 ? 1.2 : w; }
    Point Control() const { return {p2.x - 2 * bend, p2.y}; }

    framework::FigureShape Figure(const framework::Color& colour) const {
        framework::FigureShape figure;
        figure.BorderWidth = Stroke();
        figure.Append(Quad(b0, p2, Control()));
        figure.Append(Quad(p2, b1, Control()));
        figure.BorderColor = colour;
        figure.Border = 100;
        figure.FillColor = colour;
        figure.Fill = 70;
        return figure;
    }
    // A stroke of the line's width in the colour, from one point to another: straight until it is
    // given control points.
    framework::CurveShape Straight(Point from, Point to, const framework::Color& colour) const {
        framework::CurveShape stroke;
        stroke.X = from.x;
        stroke.Y = from.y;
        stroke.X2 = to.x;
        stroke.Y2 = to.y;
        stroke.BorderWidth = Stroke();
        stroke.BorderColor = colour;
        stroke.Border = 100;
        return stroke;
    }
    // Leaves the start and arrives at the end of its curved part horizontally.
    framework::CurveShape Curve(const framework::Color& colour) const {
        framework::CurveShape curve = Straight(p0, p1, colour);
        curve.ControlX[0] = p0.x + bend;
        curve.ControlY[0] = p0.y;
        curve.ControlX[1] = p1.x - bend;
        curve.ControlY[1] = p1.y;
        curve.Order = 2;
        return curve;
    }
    framework::CurveShape Run(const framework::Color& colour) const { return Straight(p1, p2, colour); }
};

// The line in black in the mask of a white picture, with its shadow.
framework::PicturePtr LinePicture(const LineShape& s) {
    if (std::int64_t(s.width) * s.height > kMaxLinePixels) {
        HwSystem::HwLog(QStringLiteral("qnNode._DrawLine: line too large to make whole"), s.width, s.height);
        return TransparentPixel();
    }
    // White, with a white mask.
    const auto picture = std::make_shared<framework::Picture>(s.width, s.height, 32);
    picture->SetMask(std::make_shared<framework::Picture>(s.width, s.height, 32));
    picture->Mask(true)->GetGraphics().Paint([&](QPainter& painter) { s.Paint(painter, kBlack, 0, 0); });
    if (s.shadow)
        HwPicture::HwDropShadow(picture, 0, s.shadowOffset, 0.7, s.shadowBlur);
    return picture;
}

} // namespace

void qnNode::_GetLineVector(std::array<std::int32_t, 4>& vector) const {
    const qnNode* p = _ndParent;
    if (!p)
        throw framework::NilObjectException(QStringLiteral("qnNode._GetLineVector: no parent"));
    if (!p->_ndTop)
        return;
    std::int32_t startX;
    std::int32_t startY;
    if (p->branchMode == 1) {
        startX = p->_nBoundsInside->xCenter() - x;
        startY = p->_nBoundsInside->yCenter() - y;
    } else {
        startX = (p->_isReverse ? p->_jointYLR[1] + 1 : p->_jointYLR[2] - 1) - x;
        startY = p->_jointYLR[0] - y;
    }
    vector[0] = startX;
    vector[1] = startY;
    vector[2] = _isReverse ? _jointYLR[2] - 1 : _jointYLR[1] + 1;
    vector[3] = _jointYLR[0];
}

void qnNode::_DrawLine(double scale) {
    if (_lineSize == -1) {
        _spLine->setImage(TransparentPixel());
        _spLine->visible = false;
        return;
    }
    const qnNode* p = _ndParent;
    const bool isWedge = p->branchMode == 1;
    const std::int32_t spaceX = _host ? _host->HostSpaceX() : 30;
    const double x0 = _lineVec[0], y0 = _lineVec[1], x1 = _lineVec[2], y1 = _lineVec[3];
    double w = _lineSize;
    const double m = _ndParent == _ndTop ? 20.0 : _lineSize + 10.0;

    const double left = std::min(x0, x1);
    const double top = std::min(y0, y1);
    Point p0{x0 - left, y0 - top};
    Point p2{x1 - left, y1 - top};
    Point p1 = p2;
    if (!isWedge && std::abs(p0.x - p2.x) > spaceX) {
        const double s = p0.x <= p2.x ? 1 : -1;
        p1.x = p0.x + spaceX * s;
        p1.y = p2.y;
    }
    Point b0;
    Point b1;
    if (isWedge) {
        const double a = std::atan2(p2.x - p0.x, p0.y - p2.y);
        const double c = std::cos(a);
        const double n = std::sin(a);
        b0 = {p0.x + 10 * c, p0.y + 10 * n};
        b1 = {p0.x - 10 * c, p0.y - 10 * n};
    }
    const std::int32_t rx = ToInt32(p2.x - x1 + m);
    const std::int32_t ry = ToInt32(p2.y - y1 + m);
    const double dx = ToInt32(m - std::min(p0.x, p2.x));
    const double dy = ToInt32(m - std::min(p0.y, p2.y));
    for (Point* q : {&p0, &p1, &p2}) {
        q->x += dx;
        q->y += dy;
    }
    if (isWedge) {
        for (Point* q : {&b0, &b1}) {
            q->x += dx;
            q->y += dy;
        }
    }
    std::int32_t bend = ToInt32(spaceX * (p0.x <= p2.x ? 1 : -1) * 0.5);
    std::int32_t width = ToInt32(std::abs(x0 - x1) + 2 * m);
    std::int32_t height = ToInt32(std::abs(y0 - y1) + 2 * m);
    std::int32_t shadowOffset = 1;
    std::int32_t shadowBlur = 4;
    if (scale != 0) {
        for (Point* q : {&p0, &p1, &p2, &b0, &b1}) {
            q->x *= scale;
            q->y *= scale;
        }
        w *= scale;
        bend = ToInt32(bend * scale);
        width = ToInt32(width * scale);
        height = ToInt32(height * scale);
        shadowOffset = ToInt32(1 * scale);
        shadowBlur = ToInt32(4 * scale);
    }

    auto shape = std::make_shared<LineShape>();
    shape->isWedge = isWedge;
    shape->p0 = p0;
    shape->p1 = p1;
    shape->p2 = p2;
    shape->b0 = b0;
    shape->b1 = b1;
    shape->bend = bend;
    shape->w = w;
    shape->width = width;
    shape->height = height;
    shape->shadowOffset = shadowOffset;
    shape->shadowBlur = shadowBlur;
    shape->shadow = qnAppContext::IsUseShadow();
    auto recipe = std::make_shared<HwPictureRecipe>();
    recipe->width = std::max(width, 0);
    recipe->height = std::max(height, 0);
    HwRecipeKey key('c');
    key.Add(isWedge).Add(bend).Add(w).Add(width).Add(height);
    key.Add(shadowOffset).Add(shadowBlur).Add(shape->shadow);
    for (const Point& q : {p0, p1, p2, b0, b1})
        key.Add(q.x).Add(q.y);
    recipe->key = key.Bytes();
    recipe->make = [shape] { return LinePicture(*shape); };
    recipe->shape = std::move(shape);

    if (scale == 0) {
        _spLine->setImageRecipe(std::move(recipe));
        _spLine->xReg = rx;
        _spLine->yReg = ry;
    } else {
        _spLine->printRecipe = std::move(recipe);
    }
    _spLine->visible = true;
}

std::uint64_t qnNode::ChildLinesStamp() const {
    // A line changes only with an update that visits its tessel; the list of children is read
    // too (cheaply, without visiting them), for a reorder that wrote no sprite.
    std::uint64_t stamp = 0xcbf29ce484222325ULL ^ ChildrenUpdatedAt();
    for (const qnNodePtr& child : _ndChildren)
        stamp = (stamp ^ std::uint64_t(reinterpret_cast<std::uintptr_t>(child.get()))) * 0x100000001b3ULL;
    return stamp;
}

void qnNode::_DoDraw(framework::Graphics& g, const HwRectPtr& rect, double sx, double sy) {
    if (!_ndChildren.empty()) {
        if (!_childLines)
            _childLines = std::make_unique<HwShapeLayer>();
        _childLines->Draw(
            g, *rect, sx, sy, _xG, _yG,
            [this](const HwShapeLayer::Visit& visit) {
                for (const qnNodePtr& child : _ndChildren)
                    if (child->_spLine)
                        visit(*child->_spLine);
            },
            ChildLinesStamp());
    }
    HwSpriteGroup::_DoDraw(g, rect, sx, sy);
}

void qnNode::_DoPrint(framework::Graphics& g, const HwPrintBand& band) {
    if (!isPrintable)
        return;
    if (!_ndChildren.empty())
        HwShapeLayer::Print(g, band, [this](const HwShapeLayer::Visit& visit) {
            for (const qnNodePtr& child : _ndChildren)
                if (child->_spLine && child->_spLine->isPrintable)
                    visit(*child->_spLine);
        });
    HwSpriteGroup::_DoPrint(g, band);
}
