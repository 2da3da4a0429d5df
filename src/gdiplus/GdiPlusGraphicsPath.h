/*
 * Declares a path wrapper through which a caller builds geometry piece by piece, reshapes it in
 * place and reads it back. The class adds no fields of its own, so what a path holds lives behind
 * the base class's handle. Editing calls answer with a Status, while a few queries return the
 * value itself. Points and rectangles come as single value objects, as scalars or as vectors of
 * shared pointers, and the private templates at the end bridge those vectors and the flat arrays
 * GDI+ works with.
 */
#pragma once

#include "gdiplus/GdiPlusHandleObject.h"
#include "gdiplus/GdiPlusRect.h"

#include <QString>
#include <memory>
#include <vector>

// These types appear below only as pointers, so the header can do without their definitions; a
// source file that looks inside one must include its header itself.
class GdiPlusFontFamily;
class GdiPlusGraphics;
class GdiPlusMatrix;
class GdiPlusPen;
class GdiPlusStringFormat;

// A native GDI+ path: figures of lines, arcs, Bézier splines, curves and shapes, with markers
// and a fill mode.
class GdiPlusGraphicsPath : public GdiPlusHandleObject {
public:
    using PointsF = std::vector<std::shared_ptr<GdiPlusPointF>>;
    using Points = std::vector<std::shared_ptr<GdiPlusPoint>>;
    using Types = std::vector<GdiPlus::PathPointType>;

    // Explicit, so that a bare number or fill mode never turns into a path by implicit conversion.
    // The default 0 is GDI+'s alternate (even-odd) mode.
    explicit GdiPlusGraphicsPath(GdiPlus::FillMode fillMode = 0);
    // Pairs an existing handle with the status that came with it, the two results a native create
    // or clone call yields.
    GdiPlusGraphicsPath(GdiPlus::NativeHandle handle, GdiPlus::Status status);
    // The points with their point types (each packed into its low eight bits).
    GdiPlusGraphicsPath(const PointsF* points, const Types* types, std::int32_t count,
                        GdiPlus::FillMode fillMode);
    // Differs from the form above only in the element type of points, so a literal nullptr there
    // is ambiguous and must be cast. One count serves both arrays: entry i of types describes
    // point i.
    GdiPlusGraphicsPath(const Points* points, const Types* types, std::int32_t count,
                        GdiPlus::FillMode fillMode);

    // Not const, and neither are the queries below, so a path reached through a pointer to const
    // can be neither cloned nor read.
    std::shared_ptr<GdiPlusGraphicsPath> Clone();
    // In GDI+ a reset empties the path and also puts the fill mode back to alternate, so a winding
    // path needs SetFillMode again.
    GdiPlus::Status Reset();
    // The return value is the mode itself, which leaves no room in it to report a failure.
    GdiPlus::FillMode GetFillMode();
    GdiPlus::Status SetFillMode(GdiPlus::FillMode fillMode);
    // GDI+ begins a new figure without closing the current one; without this call the next open
    // segment is joined to the last one.
    GdiPlus::Status StartFigure();
    // GDI+ closes a figure with a line from its last point to its first, and what is added next
    // starts a new figure.
    GdiPlus::Status CloseFigure();
    GdiPlus::Status CloseAllFigures();
    GdiPlus::Status SetMarker();
    GdiPlus::Status ClearMarkers();
    GdiPlus::Status Reverse();
    // Fills the caller's point in place.
    GdiPlus::Status GetLastPoint(GdiPlusPointF* point);

    // GDI+ links open segments of one figure: after (0,0)-(10,0), adding (10,5)-(0,5) also yields
    // the joining line (10,0)-(10,5).
    GdiPlus::Status AddLine(float x1, float y1, float x2, float y2);
    GdiPlus::Status AddLine(const GdiPlusPointF* p1, const GdiPlusPointF* p2);
    GdiPlus::Status AddLineI(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    GdiPlus::Status AddLineI(const GdiPlusPoint* p1, const GdiPlusPoint* p2);
    GdiPlus::Status AddLines(const PointsF* points, std::int32_t count);
    GdiPlus::Status AddLinesI(const Points* points, std::int32_t count);
    // The rectangle bounds the whole ellipse, and angles are degrees clockwise from the x axis.
    // With 0, 0, 100, 50, start 0 and sweep 90, the arc runs from (100,25) to (50,50).
    GdiPlus::Status AddArc(float x, float y, float width, float height, float start, float sweep);
    GdiPlus::Status AddArc(const GdiPlusRectF* rect, float start, float sweep);
    GdiPlus::Status AddArcI(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                            float start, float sweep);
    GdiPlus::Status AddArcI(const GdiPlusRect* rect, float start, float sweep);
    GdiPlus::Status AddBezier(const GdiPlusPointF* p1, const GdiPlusPointF* p2, const GdiPlusPointF* p3,
                              const GdiPlusPointF* p4);
    GdiPlus::Status AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    GdiPlus::Status AddBezierI(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                               std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4);
    GdiPlus::Status AddBezierI(const GdiPlusPoint* p1, const GdiPlusPoint* p2, const GdiPlusPoint* p3,
                               const GdiPlusPoint* p4);
    // Splines in the array share end points, so GDI+ expects 1 + 3n points: 4 give one spline, 7
    // give two.
    GdiPlus::Status AddBezier(const PointsF* points, std::int32_t count);
    GdiPlus::Status AddBezierI(const Points* points, std::int32_t count);
    GdiPlus::Status AddCurve(const PointsF* points, std::int32_t count);
    GdiPlus::Status AddCurve(const PointsF* points, std::int32_t count, float tension);
    // The offset is the index of the first point drawn and segments counts the spans after it.
    // With 5 points, offset 1 and segments 2, the curve runs from point 1 to point 3, while points
    // 0 and 4 still shape its ends.
    GdiPlus::Status AddCurve(const PointsF* points, std::int32_t count, std::int32_t offset,
                             std::int32_t segments, float tension);
    GdiPlus::Status AddCurveI(const Points* points, std::int32_t count);
    GdiPlus::Status AddCurveI(const Points* points, std::int32_t count, std::int32_t offset,
                              std::int32_t segments, float tension);
    GdiPlus::Status AddCurveI(const Points* points, std::int32_t count, float tension);
    GdiPlus::Status AddClosedCurve(const PointsF* points, std::int32_t count);
    GdiPlus::Status AddClosedCurve(const PointsF* points, std::int32_t count, float tension);
    GdiPlus::Status AddClosedCurveI(const Points* points, std::int32_t count);
    GdiPlus::Status AddClosedCurveI(const Points* points, std::int32_t count, float tension);

    GdiPlus::Status AddRectangle(const GdiPlusRectF* rect);
    GdiPlus::Status AddRectangles(const std::vector<std::shared_ptr<GdiPlusRectF>>* rects,
                                  std::int32_t count);
    GdiPlus::Status AddRectangleI(const GdiPlusRect* rect);
    GdiPlus::Status AddRectanglesI(const std::vector<std::shared_ptr<GdiPlusRect>>* rects,
                                   std::int32_t count);
    GdiPlus::Status AddEllipse(float x, float y, float width, float height);
    GdiPlus::Status AddEllipse(const GdiPlusRectF* rect);
    GdiPlus::Status AddEllipseI(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
    GdiPlus::Status AddEllipseI(const GdiPlusRect* rect);
    // Unlike an arc, a pie is a closed figure, with two radii joining the arc to the centre.
    GdiPlus::Status AddPie(float x, float y, float width, float height, float start, float sweep);
    GdiPlus::Status AddPie(const GdiPlusRectF* rect, float start, float sweep);
    GdiPlus::Status AddPieI(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                            float start, float sweep);
    GdiPlus::Status AddPieI(const GdiPlusRect* rect, float start, float sweep);
    // GDI+ closes the polygon itself, so the first point need not be repeated at the end.
    GdiPlus::Status AddPolygon(const PointsF* points, std::int32_t count);
    GdiPlus::Status AddPolygonI(const Points* points, std::int32_t count);
    // The four overloads differ only in the type of the sixth argument, so a literal nullptr there
    // does not compile without a cast.
    GdiPlus::Status AddString(const QString& text, std::int32_t length, const GdiPlusFontFamily* family,
                              GdiPlus::FontStyle style, float emSize, const GdiPlusRectF* layout,
                              const GdiPlusStringFormat* format);
    GdiPlus::Status AddString(const QString& text, std::int32_t length, const GdiPlusFontFamily* family,
                              GdiPlus::FontStyle style, float emSize, const GdiPlusPointF* origin,
                              const GdiPlusStringFormat* format);
    GdiPlus::Status AddString(const QString& text, std::int32_t length, const GdiPlusFontFamily* family,
                              GdiPlus::FontStyle style, float emSize, const GdiPlusPoint* origin,
                              const GdiPlusStringFormat* format);
    GdiPlus::Status AddString(const QString& text, std::int32_t length, const GdiPlusFontFamily* family,
                              GdiPlus::FontStyle style, float emSize, const GdiPlusRect* layout,
                              const GdiPlusStringFormat* format);

    GdiPlus::Status Transform(const GdiPlusMatrix* matrix);
    // Flattening, widening, outlining and warping change the path itself; Clone it first if the
    // curves are needed later. A smaller flatness follows the curves more closely and yields more
    // points.
    GdiPlus::Status Flatten(const GdiPlusMatrix* matrix, float flatness);
    GdiPlus::Status Widen(const GdiPlusPen* pen, const GdiPlusMatrix* matrix, float flatness);
    GdiPlus::Status Outline(const GdiPlusMatrix* matrix, float flatness);
    // GDI+ maps the rectangle's corners onto 3 or 4 points, in the order upper left, upper right,
    // lower left, lower right. With three, the last follows as a parallelogram: (0,0), (10,0),
    // (2,5) give (12,5).
    GdiPlus::Status Warp(const PointsF* points, std::int32_t count, const GdiPlusRectF* rect,
                         const GdiPlusMatrix* matrix, GdiPlus::WarpMode mode, float flatness);
    // Gives the count to pass to the read-back calls below; ask again after any edit, since adding
    // or flattening changes it.
    std::int32_t GetPointCount();
    // Read back into the caller's array on success only.
    GdiPlus::Status GetPathTypes(Types& types, std::int32_t count);
    GdiPlus::Status GetPathPoints(PointsF& points, std::int32_t count);
    GdiPlus::Status GetPathPointsI(Points& points, std::int32_t count);
    GdiPlus::Status GetBounds(GdiPlusRectF* bounds, const GdiPlusMatrix* matrix, const GdiPlusPen* pen);
    GdiPlus::Status GetBoundsI(GdiPlusRect* bounds, const GdiPlusMatrix* matrix, const GdiPlusPen* pen);
    // False can mean a miss as well as a failed call, since a bool carries no status.
    bool IsVisible(float x, float y, const GdiPlusGraphics* graphics);
    bool IsVisibleI(std::int32_t x, std::int32_t y, const GdiPlusGraphics* graphics);
    bool IsOutlineVisibleI(std::int32_t x, std::int32_t y, const GdiPlusPen* pen,
                           const GdiPlusGraphics* graphics);
    bool IsOutlineVisible(float x, float y, const GdiPlusPen* pen, const GdiPlusGraphics* graphics);
    bool IsVisible(const GdiPlusPointF* point, const GdiPlusGraphics* graphics);
    bool IsVisibleI(const GdiPlusPoint* point, const GdiPlusGraphics* graphics);
    bool IsOutlineVisibleI(const GdiPlusPoint* point, const GdiPlusPen* pen, const GdiPlusGraphics* graphics);
    bool IsOutlineVisible(const GdiPlusPointF* point, const GdiPlusPen* pen, const GdiPlusGraphics* graphics);
    GdiPlus::Status GetPathData(GdiPlusPathData* data);

private:
    // The vectors hold pointers, not coordinates, so their elements must be copied into one
    // contiguous block before GDI+ can read them. Args is deduced from the call: a trailing 1
    // arrives as an int, 1.0f as a float.
    template <typename Element, typename... Args>
    GdiPlus::Status Packed(const char* entry, const std::vector<std::shared_ptr<Element>>* values,
                           std::int32_t count, Args... more);
    // Takes the parameters of the two array constructors plus the native entry's name, with Point
    // covering both element types. It returns nothing, so the outcome cannot be had from the call
    // itself.
    template <typename Point>
    void CreateFrom(const char* entry, const std::vector<std::shared_ptr<Point>>* points, const Types* types,
                    std::int32_t count, GdiPlus::FillMode fillMode);
    // The reverse of packing, for either point type. As with the other two templates, the
    // definition must be visible wherever it is instantiated.
    template <typename Point>
    GdiPlus::Status ReadPoints(const char* entry, std::vector<std::shared_ptr<Point>>& points,
                               std::int32_t count);
};
