/*
 * Draws outlines with a pen and fills areas with a brush by passing native handles and coordinates
 * to flat GDI+ entries chosen by name. An overload over a rectangle or points unpacks it and calls
 * a scalar overload, and the scalar overload names the entry and goes through Guarded. Each path
 * ends in a Status, either from Fail for a rejected argument or from the guarded call. The methods
 * do not depend on one another's order; the state they visibly share is the graphics object and
 * its mLastResult.
 */
#include "gdiplus/GdiPlusGraphics.h"

#include "gdiplus/GdiPlusRegion.h"

// The scalar forms test their pen or brush, then the gate; the forms over value objects test
// the value and pass its fields on to a scalar form, which tests the rest. Int32 value objects
// reach the Single entries, except for arcs and filled pies.

namespace {
// Makes the Int32 to Single step visible at each call. A float holds whole numbers exactly only up
// to 16777216, so a coordinate of 16777217 arrives as 16777216.
template <typename T> float F(T value) {
    return float(value);
}
} // namespace

GdiPlus::Status GdiPlusGraphics::DrawRectangle(const GdiPlusPen* pen, float x, float y, float width,
                                               float height) {
    // Tested before HandleOf is asked for the pen's handle, so a null pen ends as a status and
    // never reaches the native call.
    if (!pen)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipDrawRectangle", HandleOf(pen), x, y, width, height);
}

GdiPlus::Status GdiPlusGraphics::DrawRectangle(const GdiPlusPen* pen, const GdiPlusRectF* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    // The pen is passed on untested, because the scalar overload rejects a null one with the same
    // status.
    return DrawRectangle(pen, rect->X(), rect->Y(), rect->Width(), rect->Height());
}

GdiPlus::Status GdiPlusGraphics::DrawRectangleI(const GdiPlusPen* pen, std::int32_t x, std::int32_t y,
                                                std::int32_t width, std::int32_t height) {
    if (!pen)
        return Fail(GdiPlus::InvalidParameter);
    // The integers go to GDI+ as they are, without the rounding that the rectangle overload below
    // can bring.
    return Guarded("GdipDrawRectangleI", HandleOf(pen), x, y, width, height);
}

GdiPlus::Status GdiPlusGraphics::DrawRectangleI(const GdiPlusPen* pen, const GdiPlusRect* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    // Calls the float overload, not the Int32 one above, so the entry reached is
    // GdipDrawRectangle. For a large coordinate the two Int32 overloads can therefore draw at
    // slightly different places.
    return DrawRectangle(pen, F(rect->X()), F(rect->Y()), F(rect->Width()), F(rect->Height()));
}

GdiPlus::Status GdiPlusGraphics::DrawLine(const GdiPlusPen* pen, float x1, float y1, float x2, float y2) {
    if (!pen)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipDrawLine", HandleOf(pen), x1, y1, x2, y2);
}

GdiPlus::Status GdiPlusGraphics::DrawLine(const GdiPlusPen* pen, const GdiPlusPointF* p1,
                                          const GdiPlusPointF* p2) {
    // Both ends are read below, so one missing point is enough to refuse the line.
    if (!p1 || !p2)
        return Fail(GdiPlus::InvalidParameter);
    return DrawLine(pen, p1->X(), p1->Y(), p2->X(), p2->Y());
}

GdiPlus::Status GdiPlusGraphics::DrawLineI(const GdiPlusPen* pen, std::int32_t x1, std::int32_t y1,
                                           std::int32_t x2, std::int32_t y2) {
    if (!pen)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipDrawLineI", HandleOf(pen), x1, y1, x2, y2);
}

GdiPlus::Status GdiPlusGraphics::DrawLineI(const GdiPlusPen* pen, const GdiPlusPoint* p1,
                                           const GdiPlusPoint* p2) {
    if (!p1 || !p2)
        return Fail(GdiPlus::InvalidParameter);
    // As with rectangles, Int32 points end in the Single entry, GdipDrawLine.
    return DrawLine(pen, F(p1->X()), F(p1->Y()), F(p2->X()), F(p2->Y()));
}

GdiPlus::Status GdiPlusGraphics::DrawArc(const GdiPlusPen* pen, float x, float y, float width, float height,
                                         float start, float sweep) {
    if (!pen)
        return Fail(GdiPlus::InvalidParameter);
    // The four numbers bound the whole ellipse the arc is cut from. Start and sweep are in
    // degrees, clockwise from the x axis for positive values.
    return Guarded("GdipDrawArc", HandleOf(pen), x, y, width, height, start, sweep);
}

GdiPlus::Status GdiPlusGraphics::DrawArc(const GdiPlusPen* pen, const GdiPlusRectF* rect, float start,
                                         float sweep) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return DrawArc(pen, rect->X(), rect->Y(), rect->Width(), rect->Height(), start, sweep);
}

GdiPlus::Status GdiPlusGraphics::DrawArcI(const GdiPlusPen* pen, std::int32_t x, std::int32_t y,
                                          std::int32_t width, std::int32_t height, float start, float sweep) {
    if (!pen)
        return Fail(GdiPlus::InvalidParameter);
    // Just the rectangle is integral here; GdipDrawArcI still takes both angles as floats.
    return Guarded("GdipDrawArcI", HandleOf(pen), x, y, width, height, start, sweep);
}

GdiPlus::Status GdiPlusGraphics::DrawArcI(const GdiPlusPen* pen, const GdiPlusRect* rect, float start,
                                          float sweep) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    // Stays with Int32, so the coordinates reach GdipDrawArcI exactly, unlike those of the other
    // Int32 rectangle overloads that draw with a pen.
    return DrawArcI(pen, rect->X(), rect->Y(), rect->Width(), rect->Height(), start, sweep);
}

GdiPlus::Status GdiPlusGraphics::DrawBezier(const GdiPlusPen* pen, float x1, float y1, float x2, float y2,
                                            float x3, float y3, float x4, float y4) {
    if (!pen)
        return Fail(GdiPlus::InvalidParameter);
    // The order is start point, first control point, second control point, end point; the curve
    // touches the first and last and is only pulled towards the middle two.
    return Guarded("GdipDrawBezier", HandleOf(pen), x1, y1, x2, y2, x3, y3, x4, y4);
}

GdiPlus::Status GdiPlusGraphics::DrawBezier(const GdiPlusPen* pen, const GdiPlusPointF* p1,
                                            const GdiPlusPointF* p2, const GdiPlusPointF* p3,
                                            const GdiPlusPointF* p4) {
    if (!p1 || !p2 || !p3 || !p4)
        return Fail(GdiPlus::InvalidParameter);
    // Testing support here puts it ahead of the pen test in the scalar overload: without GDI+, a
    // null pen gives UnsupportedGdiplusVersion here but InvalidParameter there.
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // The assignment stores the scalar overload's status as the last result and returns the same
    // value.
    return mLastResult =
               DrawBezier(pen, p1->X(), p1->Y(), p2->X(), p2->Y(), p3->X(), p3->Y(), p4->X(), p4->Y());
}

GdiPlus::Status GdiPlusGraphics::DrawBezierI(const GdiPlusPen* pen, std::int32_t x1, std::int32_t y1,
                                             std::int32_t x2, std::int32_t y2, std::int32_t x3,
                                             std::int32_t y3, std::int32_t x4, std::int32_t y4) {
    if (!pen)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipDrawBezierI", HandleOf(pen), x1, y1, x2, y2, x3, y3, x4, y4);
}

GdiPlus::Status GdiPlusGraphics::DrawBezierI(const GdiPlusPen* pen, const GdiPlusPoint* p1,
                                             const GdiPlusPoint* p2, const GdiPlusPoint* p3,
                                             const GdiPlusPoint* p4) {
    if (!p1 || !p2 || !p3 || !p4)
        return Fail(GdiPlus::InvalidParameter);
    // Gives the same precedence as in the float overload: missing points first, then support, then
    // the pen.
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // Eight conversions lead to GdipDrawBezier; GdipDrawBezierI is reached only through the scalar
    // overload above.
    return mLastResult = DrawBezier(pen, F(p1->X()), F(p1->Y()), F(p2->X()), F(p2->Y()), F(p3->X()),
                                    F(p3->Y()), F(p4->X()), F(p4->Y()));
}

GdiPlus::Status GdiPlusGraphics::DrawEllipse(const GdiPlusPen* pen, float x, float y, float width,
                                             float height) {
    if (!pen)
        return Fail(GdiPlus::InvalidParameter);
    // The ellipse is given by its bounding rectangle, not by centre and radii: 10, 10, 40, 20 is
    // centred on (30,20).
    return Guarded("GdipDrawEllipse", HandleOf(pen), x, y, width, height);
}

GdiPlus::Status GdiPlusGraphics::DrawEllipse(const GdiPlusPen* pen, const GdiPlusRectF* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return DrawEllipse(pen, rect->X(), rect->Y(), rect->Width(), rect->Height());
}

GdiPlus::Status GdiPlusGraphics::DrawEllipseI(const GdiPlusPen* pen, std::int32_t x, std::int32_t y,
                                              std::int32_t width, std::int32_t height) {
    if (!pen)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipDrawEllipseI", HandleOf(pen), x, y, width, height);
}

GdiPlus::Status GdiPlusGraphics::DrawEllipseI(const GdiPlusPen* pen, const GdiPlusRect* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    // Ends in GdipDrawEllipse, so the rounding described at F applies to the rectangle's fields.
    return DrawEllipse(pen, F(rect->X()), F(rect->Y()), F(rect->Width()), F(rect->Height()));
}

GdiPlus::Status GdiPlusGraphics::DrawPie(const GdiPlusPen* pen, float x, float y, float width, float height,
                                         float start, float sweep) {
    if (!pen)
        return Fail(GdiPlus::InvalidParameter);
    // Takes the same numbers as an arc, but the outline also includes the two radii to the centre.
    return Guarded("GdipDrawPie", HandleOf(pen), x, y, width, height, start, sweep);
}

GdiPlus::Status GdiPlusGraphics::DrawPie(const GdiPlusPen* pen, const GdiPlusRectF* rect, float start,
                                         float sweep) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return DrawPie(pen, rect->X(), rect->Y(), rect->Width(), rect->Height(), start, sweep);
}

GdiPlus::Status GdiPlusGraphics::DrawPieI(const GdiPlusPen* pen, const GdiPlusRect* rect, float start,
                                          float sweep) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    // Converts only the rectangle, as the angles are floats already. The filled counterpart,
    // FillPieI, keeps its integers instead.
    return DrawPie(pen, F(rect->X()), F(rect->Y()), F(rect->Width()), F(rect->Height()), start, sweep);
}

GdiPlus::Status GdiPlusGraphics::DrawPieI(const GdiPlusPen* pen, std::int32_t x, std::int32_t y,
                                          std::int32_t width, std::int32_t height, float start, float sweep) {
    if (!pen)
        return Fail(GdiPlus::InvalidParameter);
    // Reached only by callers that pass separate integers, since the rectangle overload above goes
    // to GdipDrawPie.
    return Guarded("GdipDrawPieI", HandleOf(pen), x, y, width, height, start, sweep);
}

GdiPlus::Status GdiPlusGraphics::Clear(const GdiPlusColor* color) {
    if (!color)
        return Fail(GdiPlus::InvalidParameter);
    // A colour has no native handle, so its value is passed directly, and no pen or brush takes
    // part.
    return Guarded("GdipGraphicsClear", color->GetValue());
}

GdiPlus::Status GdiPlusGraphics::FillRectangle(const GdiPlusBrush* brush, float x, float y, float width,
                                               float height) {
    if (!brush)
        return Fail(GdiPlus::InvalidParameter);
    // Filling mirrors drawing, with a brush handle in the place of the pen handle. The entries are
    // distinct, so the name must change together with the handle's kind.
    return Guarded("GdipFillRectangle", HandleOf(brush), x, y, width, height);
}

GdiPlus::Status GdiPlusGraphics::FillRectangle(const GdiPlusBrush* brush, const GdiPlusRectF* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return FillRectangle(brush, rect->X(), rect->Y(), rect->Width(), rect->Height());
}

GdiPlus::Status GdiPlusGraphics::FillRectangleI(const GdiPlusBrush* brush, std::int32_t x, std::int32_t y,
                                                std::int32_t width, std::int32_t height) {
    if (!brush)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipFillRectangleI", HandleOf(brush), x, y, width, height);
}

GdiPlus::Status GdiPlusGraphics::FillRectangleI(const GdiPlusBrush* brush, const GdiPlusRect* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    // Follows DrawRectangleI over a rectangle: the float overload does the brush test and names
    // the entry.
    return FillRectangle(brush, F(rect->X()), F(rect->Y()), F(rect->Width()), F(rect->Height()));
}

GdiPlus::Status GdiPlusGraphics::FillEllipse(const GdiPlusBrush* brush, float x, float y, float width,
                                             float height) {
    if (!brush)
        return Fail(GdiPlus::InvalidParameter);
    // Uses the same bounding rectangle as DrawEllipse, so an outline and a fill given equal
    // numbers cover the same ellipse.
    return Guarded("GdipFillEllipse", HandleOf(brush), x, y, width, height);
}

GdiPlus::Status GdiPlusGraphics::FillEllipse(const GdiPlusBrush* brush, const GdiPlusRectF* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return FillEllipse(brush, rect->X(), rect->Y(), rect->Width(), rect->Height());
}

GdiPlus::Status GdiPlusGraphics::FillEllipseI(const GdiPlusBrush* brush, std::int32_t x, std::int32_t y,
                                              std::int32_t width, std::int32_t height) {
    if (!brush)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipFillEllipseI", HandleOf(brush), x, y, width, height);
}

GdiPlus::Status GdiPlusGraphics::FillEllipseI(const GdiPlusBrush* brush, const GdiPlusRect* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    // Ends in GdipFillEllipse, with the four fields converted first.
    return FillEllipse(brush, F(rect->X()), F(rect->Y()), F(rect->Width()), F(rect->Height()));
}

GdiPlus::Status GdiPlusGraphics::FillPie(const GdiPlusBrush* brush, float x, float y, float width,
                                         float height, float start, float sweep) {
    if (!brush)
        return Fail(GdiPlus::InvalidParameter);
    // Fills the wedge between the arc and its two radii; the angles are read as in DrawPie.
    return Guarded("GdipFillPie", HandleOf(brush), x, y, width, height, start, sweep);
}

GdiPlus::Status GdiPlusGraphics::FillPie(const GdiPlusBrush* brush, const GdiPlusRectF* rect, float start,
                                         float sweep) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return FillPie(brush, rect->X(), rect->Y(), rect->Width(), rect->Height(), start, sweep);
}

GdiPlus::Status GdiPlusGraphics::FillPieI(const GdiPlusBrush* brush, const GdiPlusRect* rect, float start,
                                          float sweep) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    // The argument count selects the Int32 scalar overload below, so nothing is converted and a
    // coordinate of 16777217 stays 16777217.
    return FillPieI(brush, rect->X(), rect->Y(), rect->Width(), rect->Height(), start, sweep);
}

GdiPlus::Status GdiPlusGraphics::FillPieI(const GdiPlusBrush* brush, std::int32_t x, std::int32_t y,
                                          std::int32_t width, std::int32_t height, float start, float sweep) {
    if (!brush)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipFillPieI", HandleOf(brush), x, y, width, height, start, sweep);
}

GdiPlus::Status GdiPlusGraphics::FillRegion(const GdiPlusBrush* brush, const GdiPlusRegion* region) {
    // Region and brush are both wrapper objects whose handles are needed, so there is no scalar
    // overload to leave a test to, and both are tested here.
    if (!brush || !region)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipFillRegion", HandleOf(brush), HandleOf(region));
}

GdiPlus::Status GdiPlusGraphics::DrawPath(const GdiPlusPen* pen, const GdiPlusGraphicsPath* path) {
    // No test for null stands here, unlike in the shape methods above: pen and path go straight to
    // HandleOf, and the outcome rests on it and on Guarded.
    return Guarded("GdipDrawPath", HandleOf(pen), HandleOf(path));
}

GdiPlus::Status GdiPlusGraphics::FillPath(const GdiPlusBrush* brush, const GdiPlusGraphicsPath* path) {
    // Passes brush and path on in the same way as DrawPath. Which overlapping parts are filled
    // depends on the path's own fill mode, not on an argument here.
    return Guarded("GdipFillPath", HandleOf(brush), HandleOf(path));
}
