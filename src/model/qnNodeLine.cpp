// The connecting line of a tessel: a tapered wedge under a top tessel, a curve with a straight
// run in deeper branches. The shape is drawn in black into the mask of a white picture; the line
// sprite's tint gives it its colour.
#include "model/qnNode.h"

#include "framework/CurveShape.h"
#include "framework/FigureShape.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "model/qnAppContext.h"
#include "model/qnMapHost.h"
#include "services/alerts/HwSystem.h"
#include "sprites/HwGraphics2.h"
#include "sprites/HwPicture.h"
#include "sprites/HwPictureParts.h"

#include <algorithm>
#include <cmath>

using framework::ToInt32;

namespace {

const framework::Color kBlack = framework::Color::RGB(0, 0, 0);
const framework::Color kWhite = framework::Color::RGB(255, 255, 255);

// A line whose picture would be larger than this is not drawn (a child some thousands of
// pixels away both ways): its picture would cost hundreds of megabytes.
constexpr std::int64_t kMaxLinePixels = std::int64_t(4096) * 4096;

struct Point {
    double x = 0;
    double y = 0;
};

// Shared by every tessel of the run: the picture of "no line" and the two branch curves.
const framework::PicturePtr& TransparentPixel() {
    static const framework::PicturePtr picture =
        HwPicture::HwNewPicture(1, 1, 32, true, kWhite, true, kWhite);
    return picture;
}

const framework::CurveShapePtr& BranchCurve() {
    static const auto curve = std::make_shared<framework::CurveShape>();
    return curve;
}

const framework::CurveShapePtr& StraightRun() {
    static const auto curve = std::make_shared<framework::CurveShape>();
    return curve;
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

// Everything a connecting line's picture depends on, in picture pixels; written whole into the
// key of its render.
struct LineShape {
    bool isWedge = false;
    Point p0, p1, p2, b0, b1;
    std::int32_t bend = 0;
    double w = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t shadowOffset = 0;
    std::int32_t shadowBlur = 0;
    bool shadow = false;
};

// The line in black in the mask of a white picture, with its shadow; or the part of that picture
// within region (in its pixels), painted as it is there in the whole.
framework::PicturePtr LinePicture(const LineShape& s, const HwRect& region) {
    const auto& [isWedge, p0, p1, p2, b0, b1, bend, lineWidth, width, height, shadowOffset, shadowBlur,
                 shadow] = s;
    double w = lineWidth;
    // White, with a white mask.
    const auto picture = std::make_shared<framework::Picture>(region.width(), region.height(), 32);
    picture->SetMask(std::make_shared<framework::Picture>(region.width(), region.height(), 32));
    const int dx = -region.left;
    const int dy = -region.top;
    if (w == 1.0)
        w = 1.2;
    framework::Graphics& g = picture->Mask(true)->GetGraphics();
    if (isWedge) {
        const auto figure = std::make_shared<framework::FigureShape>();
        figure->BorderWidth = w;
        const Point control{p2.x - 2 * bend, p2.y};
        figure->Append(Quad(b0, p2, control));
        figure->Append(Quad(p2, b1, control));
        figure->BorderColor = kBlack;
        figure->Border = 100;
        figure->FillColor = kBlack;
        figure->Fill = 70;
        HwGraphics2::HwDrawObject(g, figure, dx, dy);
    } else {
        const framework::CurveShapePtr& cs = BranchCurve();
        cs->X = p0.x;
        cs->Y = p0.y;
        cs->X2 = p1.x;
        cs->Y2 = p1.y;
        cs->ControlX[0] = p0.x + bend;
        cs->ControlY[0] = p0.y;
        cs->ControlX[1] = p1.x - bend;
        cs->ControlY[1] = p1.y;
        cs->BorderWidth = w;
        cs->BorderColor = kBlack;
        cs->Border = 100;
        cs->Order = 2;
        HwGraphics2::HwDrawObject(g, cs, dx, dy);
        if (p1.x != p2.x) {
            const framework::CurveShapePtr& run = StraightRun();
            run->X = p1.x;
            run->Y = p1.y;
            run->X2 = p2.x;
            run->Y2 = p2.y;
            run->BorderWidth = w;
            run->BorderColor = kBlack;
            run->Border = 100;
            HwGraphics2::HwDrawObject(g, run, dx, dy);
        }
    }
    if (shadow)
        HwPicture::HwDropShadow(picture, 0, shadowOffset, 0.7, shadowBlur);

    return picture;
}

// How far the shadow's blur and offset carry a pixel of the line, at most.
std::int32_t ShadowReach(const LineShape& s) {
    return s.shadow ? s.shadowBlur + std::abs(s.shadowOffset) + 1 : 0;
}

// The part of the line's picture in part: painted with what the shadow's reach around it holds,
// so that the blur there sees what it sees in the whole picture, and then cut out.
framework::PicturePtr LinePart(const LineShape& s, const HwRect& part) {
    const std::int32_t reach = ShadowReach(s);
    const HwRect grown(std::max(part.left - reach, 0), std::max(part.top - reach, 0),
                       std::min(part.right + reach, s.width), std::min(part.bottom + reach, s.height));
    const framework::PicturePtr painted = LinePicture(s, grown);
    const QRect within(part.left - grown.left, part.top - grown.top, part.width(), part.height());
    auto cut = std::make_shared<framework::Picture>(0, 0, 32);
    cut->MutableImage() = painted->Image().copy(within);
    auto mask = std::make_shared<framework::Picture>(0, 0, 32);
    mask->MutableImage() = painted->Mask(true)->Image().copy(within);
    cut->SetMask(std::move(mask));
    return cut;
}

// A line's picture this large or larger is drawn in parts where they paint at most half of it.
constexpr std::int64_t kPartsFrom = std::int64_t(256) * 256;

// Where the line paints, for a line whose picture is large: its stroke and smoothing and its
// shadow around the curves and runs (the wedge: what lies between its two sides, and the mitre of
// its tip).
std::shared_ptr<HwPictureParts> LineParts(const LineShape& s) {
    if (std::int64_t(s.width) * s.height < kPartsFrom)
        return nullptr;
    const double stroke = s.w == 1.0 ? 1.2 : s.w;
    // The blur reaches half its taps either way; one pixel each for the smoothing and the
    // flattening of the curves, whose gentle joins reach little beyond half the stroke.
    const double shadow = s.shadow ? s.shadowBlur / 2 + std::abs(s.shadowOffset) + 1 : 0;
    HwPartsCover cover(s.width, s.height, 0.75 * stroke + 2 + shadow);
    const auto at = [](Point p) { return QPointF(p.x, p.y); };
    if (s.isWedge) {
        const QPointF control(s.p2.x - 2 * s.bend, s.p2.y);
        cover.AddSweep({at(s.b0), control, at(s.p2)}, {at(s.b1), control, at(s.p2)});
        // A mitre reaches at most twice the stroke from its corner.
        const QPointF tip = at(s.p2);
        const QPointF reach(2 * stroke, 2 * stroke);
        cover.AddCurve({tip - reach, tip + reach});
    } else {
        cover.AddCurve(
            {at(s.p0), QPointF(s.p0.x + s.bend, s.p0.y), QPointF(s.p1.x - s.bend, s.p1.y), at(s.p1)});
        if (s.p1.x != s.p2.x)
            cover.AddCurve({at(s.p1), at(s.p2)});
    }
    auto parts = std::make_shared<HwPictureParts>();
    parts->height = s.height;
    parts->rows = cover.TakeRows();
    if (2 * parts->PaintedPixels() >= std::int64_t(s.width) * s.height)
        return nullptr;
    parts->paint = [s](const HwRect& part) { return LinePart(s, part); };
    return parts;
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

    LineShape shape{isWedge,
                    p0,
                    p1,
                    p2,
                    b0,
                    b1,
                    bend,
                    w,
                    width,
                    height,
                    shadowOffset,
                    shadowBlur,
                    qnAppContext::IsUseShadow()};
    if (std::int64_t(width) * height > kMaxLinePixels) {
        HwSystem::HwLog(QStringLiteral("qnNode._DrawLine: line too large to draw"), width, height);
        if (scale == 0) {
            _spLine->setImage(TransparentPixel());
            _spLine->visible = false;
        } else {
            _spLine->printImage = TransparentPixel();
        }
        return;
    }
    auto recipe = std::make_shared<HwPictureRecipe>();
    // On the screen a large line is drawn in parts, as far as they are shown; a print paints it
    // whole.
    if (scale == 0)
        recipe->makeParts = [shape] { return LineParts(shape); };
    recipe->width = std::max(width, 0);
    recipe->height = std::max(height, 0);
    HwRecipeKey key('c');
    key.Add(shape.isWedge).Add(shape.bend).Add(shape.w).Add(shape.width).Add(shape.height);
    key.Add(shape.shadowOffset).Add(shape.shadowBlur).Add(shape.shadow);
    for (const Point& q : {shape.p0, shape.p1, shape.p2, shape.b0, shape.b1})
        key.Add(q.x).Add(q.y);
    recipe->key = key.Bytes();
    recipe->make = [shape] { return LinePicture(shape, HwRect(0, 0, shape.width, shape.height)); };

    if (scale == 0) {
        _spLine->setImageRecipe(std::move(recipe));
        _spLine->xReg = rx;
        _spLine->yReg = ry;
    } else {
        _spLine->printRecipe = std::move(recipe);
    }
    _spLine->visible = true;
}
