#pragma once

#include "gdiplus/GdiPlusColor.h"
#include "gdiplus/GdiPlusDrawingObjects.h"
#include "gdiplus/GdiPlusRect.h"

#include <QString>
#include <memory>
#include <vector>

// These types appear here through pointers alone, so forward declarations are enough. A source
// file that calls into them needs their headers, as GdiPlusGraphics.cpp does for Window.
class GdiPlusMatrix;
class GdiPlusRegion;
namespace framework {
class Window;
}

// A native GDI+ drawing surface made for a device context, a window or an image. Without a
// started GDI+ every operation answers UnsupportedGdiplusVersion (17) and draws nothing.
class GdiPlusGraphics : public GdiPlusHandleObject {
public:
    using PointsF = std::vector<std::shared_ptr<GdiPlusPointF>>;
    using Points = std::vector<std::shared_ptr<GdiPlusPoint>>;
    using RectsF = std::vector<std::shared_ptr<GdiPlusRectF>>;
    using Rects = std::vector<std::shared_ptr<GdiPlusRect>>;

    // The device context remains the caller's and must outlive the surface: what gets released is
    // the graphics object made on top of it. Being explicit keeps a bare handle from turning into
    // a surface unnoticed.
    explicit GdiPlusGraphics(GdiPlus::NativeHandle hdc);
    // The second handle names the device that goes with the context, as when printing; it is
    // passed on as given.
    GdiPlusGraphics(GdiPlus::NativeHandle hdc, GdiPlus::NativeHandle device);
    // The window's native handle; with icm the colour-managed entry.
    GdiPlusGraphics(const framework::Window* window, bool icm);
    // A null image leaves the surface empty with InvalidParameter. Nothing in this class holds on
    // to the image, so the caller keeps it alive for as long as it draws.
    explicit GdiPlusGraphics(const GdiPlusImage* image);

    // The factories do not return null: a failed creation comes back as an object with an empty
    // handle, so test its status and not the pointer.
    static std::shared_ptr<GdiPlusGraphics> FromHDC(GdiPlus::NativeHandle hdc);
    static std::shared_ptr<GdiPlusGraphics> FromHDC(GdiPlus::NativeHandle hdc, GdiPlus::NativeHandle device);
    // Without GDI+ the window is not examined at all; with it, the window must exist because its
    // native handle is needed.
    static std::shared_ptr<GdiPlusGraphics> FromHWND(const framework::Window* window, bool icm);
    static std::shared_ptr<GdiPlusGraphics> FromImage(const GdiPlusImage* image);
    // A halftone palette handle that belongs to the caller; 0 without GDI+.
    static GdiPlus::NativeHandle GetHalftonePalette();

    // Rendering state.
    GdiPlus::Status GetNearestColor(GdiPlusColor* color);
    // Pair it with ReleaseHDC on every path, exceptions included. Until the context is handed
    // back, GDI+ answers ObjectBusy to other operations on the surface. The result is 0 when no
    // context could be had.
    GdiPlus::NativeHandle GetHDC();
    // Takes the same handle that GetHDC returned; drawing through GDI+ can resume afterwards.
    void ReleaseHDC(GdiPlus::NativeHandle hdc);
    // Shifts the starting point of hatch patterns and dithering, not the coordinates of what is
    // drawn; for that, use TranslateTransform.
    GdiPlus::Status SetRenderingOrigin(std::int32_t x, std::int32_t y);
    // The arguments are outputs that the platform writes. Give them values beforehand, because a
    // call that does not reach the platform leaves them as they were.
    GdiPlus::Status GetRenderingOrigin(std::int32_t& x, std::int32_t& y);
    // Decides whether a colour is blended with what is already there or replaces it along with its
    // alpha. Half-transparent red over white turns pink when blended, but stays half-transparent
    // red when copied.
    GdiPlus::Status SetCompositingMode(GdiPlus::CompositingMode mode);
    GdiPlus::CompositingMode GetCompositingMode();
    GdiPlus::Status SetCompositingQuality(GdiPlus::CompositingQuality quality);
    GdiPlus::CompositingQuality GetCompositingQuality();
    // Governs the edges of text; lines and shapes follow the smoothing mode instead, so smooth
    // output of both needs both settings.
    GdiPlus::Status SetTextRenderingHint(GdiPlus::TextRenderingHint hint);
    GdiPlus::TextRenderingHint GetTextRenderingHint();
    // Affects antialiased text, so under a hint without antialiasing it makes no visible
    // difference.
    GdiPlus::Status SetTextContrast(std::uint32_t contrast);
    std::uint32_t GetTextContrast();
    GdiPlus::InterpolationMode GetInterpolationMode();
    // Picks how pixels are computed when an image is drawn at another size or angle, trading speed
    // for quality.
    GdiPlus::Status SetInterpolationMode(GdiPlus::InterpolationMode mode);
    GdiPlus::SmoothingMode GetSmoothingMode();
    // Applies to lines, curves and the edges of filled areas; text is left to the text rendering
    // hint.
    GdiPlus::Status SetSmoothingMode(GdiPlus::SmoothingMode mode);
    GdiPlus::PixelOffsetMode GetPixelOffsetMode();
    // Settles whether a coordinate refers to the centre or the corner of a pixel, which can move
    // edges by half a pixel. Change it with care where outlines and fills have to meet.
    GdiPlus::Status SetPixelOffsetMode(GdiPlus::PixelOffsetMode mode);
    // Pushes out drawing that GDI+ has batched; the intention says whether to wait until it is
    // finished. No status comes back, and the stored one does not change either.
    void Flush(GdiPlus::FlushIntention intention);

    // Transforms, page units and containers.
    std::uint32_t Save();
    // Takes the number that Save returned. States are stacked: after a = Save() and b = Save(),
    // Restore(a) discards b too, so b must not be restored afterwards.
    GdiPlus::Status Restore(std::uint32_t state);
    // Opens a nested coordinate system that maps source onto destination. A source 100 wide and a
    // destination 200 wide double whatever is drawn inside. The unit is the one the source is
    // measured in. Keep the returned number for EndContainer.
    std::uint32_t BeginContainer(const GdiPlusRectF* destination, const GdiPlusRectF* source,
                                 GdiPlus::Unit unit);
    std::uint32_t BeginContainerI(const GdiPlusRect* destination, const GdiPlusRect* source,
                                  GdiPlus::Unit unit);
    // Without rectangles the container adds no scaling or shift of its own; it just isolates later
    // state changes until EndContainer.
    std::uint32_t BeginContainer();
    // Needs the number from the matching BeginContainer and brings back the state from before it.
    // Close nested containers from the inside out.
    GdiPlus::Status EndContainer(std::uint32_t state);
    // Replaces the world transform outright, whereas MultiplyTransform and the calls after it
    // combine with the present one.
    GdiPlus::Status SetTransform(const GdiPlusMatrix* matrix);
    GdiPlus::Status ResetTransform();
    // The order matters. With a scale of 2 in place, translating by 10 takes x = 5 to (5 + 10) * 2
    // = 30 when prepended, but to 5 * 2 + 10 = 20 when appended. The same choice applies to
    // translating, scaling and rotating.
    GdiPlus::Status MultiplyTransform(const GdiPlusMatrix* matrix, GdiPlus::MatrixOrder order);
    GdiPlus::Status TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order);
    GdiPlus::Status ScaleTransform(float sx, float sy, GdiPlus::MatrixOrder order);
    // The angle is in degrees and turns clockwise on a surface whose y axis points down. It turns
    // about the origin, so rotating about another point takes translations as well.
    GdiPlus::Status RotateTransform(float angle, GdiPlus::MatrixOrder order);
    // Writes the world transform into the caller's matrix.
    GdiPlus::Status GetTransform(GdiPlusMatrix* matrix);
    // The page transform comes after the world transform. With inches as the unit on a 96 dpi
    // surface, a length of 1 becomes 96 pixels.
    GdiPlus::Status SetPageUnit(GdiPlus::Unit unit);
    // Multiplies on top of the page unit: with pixels as the unit and a scale of 2, a length of 10
    // covers 20 pixels.
    GdiPlus::Status SetPageScale(float scale);
    GdiPlus::Unit GetPageUnit();
    float GetPageScale();
    // Horizontal and vertical resolution are read separately because they can differ, as on some
    // printers.
    float GetDpiX();
    float GetDpiY();
    // The points are input and output alike: converted coordinates come back through the same
    // vector, so copy it first if the originals are still needed. It must hold at least count
    // points.
    GdiPlus::Status TransformPoints(GdiPlus::CoordinateSpace destination, GdiPlus::CoordinateSpace source,
                                    PointsF& points, std::int32_t count);
    // Results are whole numbers, so converting there and back can lose fractions; use the float
    // form where that adds up.
    GdiPlus::Status TransformPointsI(GdiPlus::CoordinateSpace destination, GdiPlus::CoordinateSpace source,
                                     Points& points, std::int32_t count);

    // Shape primitives.
    GdiPlus::Status DrawRectangle(const GdiPlusPen* pen, float x, float y, float width, float height);
    GdiPlus::Status DrawRectangle(const GdiPlusPen* pen, const GdiPlusRectF* rect);
    // An outline reaches x + width and y + height: with a pen one pixel wide, a width of 10
    // touches 11 columns, whereas FillRectangleI with the same numbers covers 10. Subtract 1 to
    // frame a filled area from within.
    GdiPlus::Status DrawRectangleI(const GdiPlusPen* pen, std::int32_t x, std::int32_t y, std::int32_t width,
                                   std::int32_t height);
    GdiPlus::Status DrawRectangleI(const GdiPlusPen* pen, const GdiPlusRect* rect);
    GdiPlus::Status DrawLine(const GdiPlusPen* pen, float x1, float y1, float x2, float y2);
    GdiPlus::Status DrawLine(const GdiPlusPen* pen, const GdiPlusPointF* p1, const GdiPlusPointF* p2);
    GdiPlus::Status DrawLineI(const GdiPlusPen* pen, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                              std::int32_t y2);
    GdiPlus::Status DrawLineI(const GdiPlusPen* pen, const GdiPlusPoint* p1, const GdiPlusPoint* p2);
    // The arc is part of the ellipse that fits the given rectangle. Angles are in degrees,
    // clockwise from the positive x axis: start 0 with sweep 90 runs from the rightmost point to
    // the lowest.
    GdiPlus::Status DrawArc(const GdiPlusPen* pen, float x, float y, float width, float height, float start,
                            float sweep);
    GdiPlus::Status DrawArc(const GdiPlusPen* pen, const GdiPlusRectF* rect, float start, float sweep);
    // The bounds are integers here, but the angles keep their fractions.
    GdiPlus::Status DrawArcI(const GdiPlusPen* pen, std::int32_t x, std::int32_t y, std::int32_t width,
                             std::int32_t height, float start, float sweep);
    GdiPlus::Status DrawArcI(const GdiPlusPen* pen, const GdiPlusRect* rect, float start, float sweep);
    // The curve starts at the first point and ends at the fourth; the two in between pull it
    // towards them and usually lie off the curve.
    GdiPlus::Status DrawBezier(const GdiPlusPen* pen, float x1, float y1, float x2, float y2, float x3,
                               float y3, float x4, float y4);
    GdiPlus::Status DrawBezier(const GdiPlusPen* pen, const GdiPlusPointF* p1, const GdiPlusPointF* p2,
                               const GdiPlusPointF* p3, const GdiPlusPointF* p4);
    GdiPlus::Status DrawBezierI(const GdiPlusPen* pen, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                std::int32_t y2, std::int32_t x3, std::int32_t y3, std::int32_t x4,
                                std::int32_t y4);
    GdiPlus::Status DrawBezierI(const GdiPlusPen* pen, const GdiPlusPoint* p1, const GdiPlusPoint* p2,
                                const GdiPlusPoint* p3, const GdiPlusPoint* p4);
    // The arguments give the bounding rectangle, not a centre and radii: for a circle of radius 10
    // around (50, 50), pass 40, 40, 20, 20.
    GdiPlus::Status DrawEllipse(const GdiPlusPen* pen, float x, float y, float width, float height);
    GdiPlus::Status DrawEllipse(const GdiPlusPen* pen, const GdiPlusRectF* rect);
    GdiPlus::Status DrawEllipseI(const GdiPlusPen* pen, std::int32_t x, std::int32_t y, std::int32_t width,
                                 std::int32_t height);
    GdiPlus::Status DrawEllipseI(const GdiPlusPen* pen, const GdiPlusRect* rect);
    // Same angles as DrawArc, but the outline also includes the two straight edges to the centre
    // of the ellipse.
    GdiPlus::Status DrawPie(const GdiPlusPen* pen, float x, float y, float width, float height, float start,
                            float sweep);
    GdiPlus::Status DrawPie(const GdiPlusPen* pen, const GdiPlusRectF* rect, float start, float sweep);
    GdiPlus::Status DrawPieI(const GdiPlusPen* pen, const GdiPlusRect* rect, float start, float sweep);
    GdiPlus::Status DrawPieI(const GdiPlusPen* pen, std::int32_t x, std::int32_t y, std::int32_t width,
                             std::int32_t height, float start, float sweep);
    // Covers the current clip area, not necessarily the whole surface, and replaces the pixels
    // rather than blending, so a transparent colour really erases.
    GdiPlus::Status Clear(const GdiPlusColor* color);
    // The fill calls take a brush where the draw calls take a pen; the area is filled without an
    // outline.
    GdiPlus::Status FillRectangle(const GdiPlusBrush* brush, float x, float y, float width, float height);
    GdiPlus::Status FillRectangle(const GdiPlusBrush* brush, const GdiPlusRectF* rect);
    GdiPlus::Status FillRectangleI(const GdiPlusBrush* brush, std::int32_t x, std::int32_t y,
                                   std::int32_t width, std::int32_t height);
    GdiPlus::Status FillRectangleI(const GdiPlusBrush* brush, const GdiPlusRect* rect);
    GdiPlus::Status FillEllipse(const GdiPlusBrush* brush, float x, float y, float width, float height);
    GdiPlus::Status FillEllipse(const GdiPlusBrush* brush, const GdiPlusRectF* rect);
    GdiPlus::Status FillEllipseI(const GdiPlusBrush* brush, std::int32_t x, std::int32_t y,
                                 std::int32_t width, std::int32_t height);
    GdiPlus::Status FillEllipseI(const GdiPlusBrush* brush, const GdiPlusRect* rect);
    // A filled slice, with bounds and angles read as in DrawPie.
    GdiPlus::Status FillPie(const GdiPlusBrush* brush, float x, float y, float width, float height,
                            float start, float sweep);
    GdiPlus::Status FillPie(const GdiPlusBrush* brush, const GdiPlusRectF* rect, float start, float sweep);
    GdiPlus::Status FillPieI(const GdiPlusBrush* brush, const GdiPlusRect* rect, float start, float sweep);
    GdiPlus::Status FillPieI(const GdiPlusBrush* brush, std::int32_t x, std::int32_t y, std::int32_t width,
                             std::int32_t height, float start, float sweep);
    // Covers the region's area as far as the clip lets it through. Regions have no outline call
    // here; DrawPath with a path serves for outlines.
    GdiPlus::Status FillRegion(const GdiPlusBrush* brush, const GdiPlusRegion* region);
    // Traces the figures as they are, leaving open ones open, whereas FillPath treats open figures
    // as closed.
    GdiPlus::Status DrawPath(const GdiPlusPen* pen, const GdiPlusGraphicsPath* path);
    // Overlapping parts follow the fill mode stored in the path, which is why none is passed here.
    GdiPlus::Status FillPath(const GdiPlusBrush* brush, const GdiPlusGraphicsPath* path);

    // Point and rectangle arrays: the first count elements are packed, the count passed as given.
    GdiPlus::Status DrawLines(const GdiPlusPen* pen, const PointsF* points, std::int32_t count);
    // The count is of points and not of lines: 5 points give 4 joined segments, and the last is
    // not linked back to the first.
    GdiPlus::Status DrawLinesI(const GdiPlusPen* pen, const Points* points, std::int32_t count);
    // Each curve after the first starts at the previous end and adds three points, so valid counts
    // are 4, 7, 10 and so on.
    GdiPlus::Status DrawBeziers(const GdiPlusPen* pen, const PointsF* points, std::int32_t count);
    GdiPlus::Status DrawBeziersI(const GdiPlusPen* pen, const Points* points, std::int32_t count);
    // Every rectangle is outlined separately with the same pen; they are not merged where they
    // overlap.
    GdiPlus::Status DrawRectangles(const GdiPlusPen* pen, const RectsF* rects, std::int32_t count);
    GdiPlus::Status DrawRectanglesI(const GdiPlusPen* pen, const Rects* rects, std::int32_t count);
    // Closes the shape itself: 3 points give 3 sides, so the first point need not be repeated at
    // the end.
    GdiPlus::Status DrawPolygonI(const GdiPlusPen* pen, const Points* points, std::int32_t count);
    GdiPlus::Status DrawPolygon(const GdiPlusPen* pen, const PointsF* points, std::int32_t count);
    // The curve is smooth and passes through the given points, unlike a Bezier curve, which bends
    // towards its control points.
    GdiPlus::Status DrawCurve(const GdiPlusPen* pen, const PointsF* points, std::int32_t count);
    GdiPlus::Status DrawCurveI(const GdiPlusPen* pen, const Points* points, std::int32_t count);
    // A tension of 0 gives straight lines between the points; larger values make the bends fuller.
    GdiPlus::Status DrawCurve(const GdiPlusPen* pen, const PointsF* points, std::int32_t count,
                              float tension);
    GdiPlus::Status DrawCurveI(const GdiPlusPen* pen, const Points* points, std::int32_t count,
                               float tension);
    // Draws part of the curve, while the neighbouring points still shape it. With 5 points there
    // are 4 segments; offset 1 and segments 2 draw from points[1] to points[3]. The sum of offset
    // and segments must stay below count.
    GdiPlus::Status DrawCurve(const GdiPlusPen* pen, const PointsF* points, std::int32_t count,
                              std::int32_t offset, std::int32_t segments, float tension);
    GdiPlus::Status DrawCurveI(const GdiPlusPen* pen, const Points* points, std::int32_t count,
                               std::int32_t offset, std::int32_t segments, float tension);
    // Adds a segment from the last point back to the first and needs at least 3 points.
    GdiPlus::Status DrawClosedCurve(const GdiPlusPen* pen, const PointsF* points, std::int32_t count);
    GdiPlus::Status DrawClosedCurveI(const GdiPlusPen* pen, const Points* points, std::int32_t count);
    GdiPlus::Status DrawClosedCurve(const GdiPlusPen* pen, const PointsF* points, std::int32_t count,
                                    float tension);
    GdiPlus::Status DrawClosedCurveI(const GdiPlusPen* pen, const Points* points, std::int32_t count,
                                     float tension);
    // One call for many rectangles with the same brush; where a translucent brush meets overlaps,
    // expect the result to depend on how GDI+ combines them.
    GdiPlus::Status FillRectangles(const GdiPlusBrush* brush, const RectsF* rects, std::int32_t count);
    GdiPlus::Status FillRectanglesI(const GdiPlusBrush* brush, const Rects* rects, std::int32_t count);
    GdiPlus::Status FillPolygon(const GdiPlusBrush* brush, const PointsF* points, std::int32_t count);
    // The mode matters when edges cross: in a five-pointed star drawn in one stroke, alternate
    // filling leaves the middle empty, while winding filling covers it.
    GdiPlus::Status FillPolygon(const GdiPlusBrush* brush, const PointsF* points, std::int32_t count,
                                GdiPlus::FillMode mode);
    GdiPlus::Status FillPolygonI(const GdiPlusBrush* brush, const Points* points, std::int32_t count,
                                 GdiPlus::FillMode mode);
    GdiPlus::Status FillPolygonI(const GdiPlusBrush* brush, const Points* points, std::int32_t count);
    GdiPlus::Status FillClosedCurveI(const GdiPlusBrush* brush, const Points* points, std::int32_t count);
    GdiPlus::Status FillClosedCurve(const GdiPlusBrush* brush, const PointsF* points, std::int32_t count);
    // The mode comes before the tension. As an integer also converts to a float, swapped arguments
    // can compile without an error.
    GdiPlus::Status FillClosedCurve(const GdiPlusBrush* brush, const PointsF* points, std::int32_t count,
                                    GdiPlus::FillMode mode, float tension);
    GdiPlus::Status FillClosedCurveI(const GdiPlusBrush* brush, const Points* points, std::int32_t count,
                                     GdiPlus::FillMode mode, float tension);

    // Clipping and visibility.
    GdiPlus::Status SetClip(const GdiPlusGraphics* other, GdiPlus::CombineMode mode);
    // The current clip is the left operand and the new area the right one, which matters for modes
    // such as exclude. The rectangle is read in world coordinates, so set the transform first.
    GdiPlus::Status SetClip(const GdiPlusRectF* rect, GdiPlus::CombineMode mode);
    GdiPlus::Status SetClip(const GdiPlusRect* rect, GdiPlus::CombineMode mode);
    GdiPlus::Status SetClip(GdiPlus::NativeHandle hrgn, GdiPlus::CombineMode mode);
    GdiPlus::Status SetClip(const GdiPlusRegion* region, GdiPlus::CombineMode mode);
    GdiPlus::Status SetClip(const GdiPlusGraphicsPath* path, GdiPlus::CombineMode mode);
    // Mode 1 keeps the overlap and mode 4 cuts the new area out. With a clip from 0 to 100 across,
    // a rectangle from 50 to 150 leaves 50 to 100 when intersected and 0 to 50 when excluded.
    GdiPlus::Status IntersectClip(const GdiPlusRectF* rect) { return SetClip(rect, 1); }
    GdiPlus::Status IntersectClipI(const GdiPlusRect* rect) { return SetClip(rect, 1); }
    GdiPlus::Status ExcludeClipI(const GdiPlusRect* rect) { return SetClip(rect, 4); }
    GdiPlus::Status ExcludeClip(const GdiPlusRectF* rect) { return SetClip(rect, 4); }
    GdiPlus::Status ExcludeClip(const GdiPlusRegion* region) { return SetClip(region, 4); }
    GdiPlus::Status IntersectClip(const GdiPlusRegion* region) { return SetClip(region, 1); }
    // Leaves an unbounded clip; drawing is then limited by the surface itself. To go back to an
    // earlier clip, use Save and Restore.
    GdiPlus::Status ResetClip();
    // Moves the clip area alone; the world transform and later drawing coordinates stay put.
    GdiPlus::Status TranslateClip(float dx, float dy);
    GdiPlus::Status TranslateClipI(std::int32_t dx, std::int32_t dy);
    bool IsClipEmpty();
    // Gives the smallest rectangle around the clip, so an L-shaped clip reports more area than it
    // lets through. Use IsVisible to test an actual spot.
    GdiPlus::Status GetClipBounds(GdiPlusRectF* rect);
    GdiPlus::Status GetClipBoundsI(GdiPlusRect* rect);
    // Also takes the surface's own limits into account, so unlike GetClipBounds it stays finite
    // when no clip is set. It suits skipping work that would not show.
    GdiPlus::Status GetVisibleClipBounds(GdiPlusRectF* rect);
    GdiPlus::Status GetVisibleClipBoundsI(GdiPlusRect* rect);
    bool IsVisibleClipEmpty();
    bool IsVisibleI(const GdiPlusPoint* point);
    bool IsVisibleI(std::int32_t x, std::int32_t y);
    // Two numbers test a point and four a rectangle. A rectangle counts as visible when part of it
    // is: with a visible width of 100, one starting at 90 and 20 wide passes.
    bool IsVisibleI(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
    bool IsVisibleI(const GdiPlusRect* rect);
    bool IsVisible(float x, float y);
    bool IsVisible(const GdiPlusPointF* point);
    bool IsVisible(float x, float y, float width, float height);
    bool IsVisible(const GdiPlusRectF* rect);
    // Writes the clip into a region that the caller has already made. Later clip changes on the
    // surface do not alter it.
    GdiPlus::Status GetClip(GdiPlusRegion* region);

    // Text. Lengths go to GDI+ as given: they must not exceed the text's UTF-16 units.
    GdiPlus::Status DrawString(const QString& text, std::int32_t length, const GdiPlusFont* font,
                               const GdiPlusPointF* origin, const GdiPlusBrush* brush);
    // The rectangle wraps and limits the text, and the format sets alignment and trimming within
    // it. The origin overloads supply a position without a width to wrap at.
    GdiPlus::Status DrawString(const QString& text, std::int32_t length, const GdiPlusFont* font,
                               const GdiPlusRectF* layout, const GdiPlusStringFormat* format,
                               const GdiPlusBrush* brush);
    GdiPlus::Status DrawString(const QString& text, std::int32_t length, const GdiPlusFont* font,
                               const GdiPlusPointF* origin, const GdiPlusStringFormat* format,
                               const GdiPlusBrush* brush);
    // The box receives the space used, the two counts how much text fitted and on how many lines.
    // With a length of 20 and 12 fitted, 8 units did not fit. The shorter overloads leave out the
    // trailing outputs.
    GdiPlus::Status MeasureString(const QString& text, std::int32_t length, const GdiPlusFont* font,
                                  const GdiPlusRectF* layout, const GdiPlusStringFormat* format,
                                  GdiPlusRectF* box, std::int32_t* codepointsFitted,
                                  std::int32_t* linesFilled);
    GdiPlus::Status MeasureString(const QString& text, std::int32_t length, const GdiPlusFont* font,
                                  const GdiPlusRectF* layout, const GdiPlusStringFormat* format,
                                  GdiPlusRectF* box, std::int32_t* codepointsFitted);
    GdiPlus::Status MeasureString(const QString& text, std::int32_t length, const GdiPlusFont* font,
                                  const GdiPlusRectF* layout, const GdiPlusStringFormat* format,
                                  GdiPlusRectF* box);
    // Takes a size and returns a size, for callers to whom the position does not matter.
    GdiPlus::Status MeasureString(const QString& text, std::int32_t length, const GdiPlusFont* font,
                                  const GdiPlusSizeF* layoutSize, const GdiPlusStringFormat* format,
                                  GdiPlusSizeF* size, std::int32_t* codepointsFitted,
                                  std::int32_t* linesFilled);
    GdiPlus::Status MeasureString(const QString& text, std::int32_t length, const GdiPlusFont* font,
                                  const GdiPlusSizeF* layoutSize, const GdiPlusStringFormat* format,
                                  GdiPlusSizeF* size, std::int32_t* codepointsFitted);
    GdiPlus::Status MeasureString(const QString& text, std::int32_t length, const GdiPlusFont* font,
                                  const GdiPlusSizeF* layoutSize, const GdiPlusStringFormat* format,
                                  GdiPlusSizeF* size);
    // Origin and layout size together stand for the layout rectangle, and the result is a box that
    // includes a position.
    GdiPlus::Status MeasureString(const QString& text, std::int32_t length, const GdiPlusFont* font,
                                  const GdiPlusPointF* origin, const GdiPlusSizeF* layoutSize,
                                  const GdiPlusStringFormat* format, GdiPlusRectF* box,
                                  std::int32_t* codepointsFitted);
    GdiPlus::Status MeasureString(const QString& text, std::int32_t length, const GdiPlusFont* font,
                                  const GdiPlusPointF* origin, const GdiPlusSizeF* layoutSize,
                                  const GdiPlusStringFormat* format, GdiPlusRectF* box);
    GdiPlus::Status MeasureString(const QString& text, std::int32_t length, const GdiPlusFont* font,
                                  const GdiPlusPointF* origin, const GdiPlusSizeF* layoutSize,
                                  const GdiPlusStringFormat* format, GdiPlusRectF* box,
                                  std::int32_t* codepointsFitted, std::int32_t* linesFilled);
    // With an origin and no layout size, there is no width at which to wrap.
    GdiPlus::Status MeasureString(const QString& text, std::int32_t length, const GdiPlusFont* font,
                                  const GdiPlusPointF* origin, const GdiPlusStringFormat* format,
                                  GdiPlusRectF* box);
    // Yields a region for each character range set in the format. The vector is const and cannot
    // grow, so it must already hold regionCount regions, and that number has to match the ranges.
    GdiPlus::Status MeasureCharacterRanges(const QString& text, std::int32_t length, const GdiPlusFont* font,
                                           const GdiPlusRectF* layout, const GdiPlusStringFormat* format,
                                           std::int32_t regionCount,
                                           const std::vector<std::shared_ptr<GdiPlusRegion>>* regions);
    // Places glyphs at given positions without wrapping or alignment. The text is raw memory
    // because the flags decide whether it holds characters or glyph indices. GDI+ counts 16-bit
    // units, so a length of 5 takes 10 bytes.
    GdiPlus::Status DrawDriverString(const framework::MemoryBlock* text, std::int32_t length,
                                     const GdiPlusFont* font, const GdiPlusBrush* brush,
                                     const PointsF* positions, std::int32_t flags,
                                     const GdiPlusMatrix* matrix);
    // Use the same positions, flags and matrix as for DrawDriverString, or the box will not match
    // what is drawn.
    GdiPlus::Status MeasureDriverString(const framework::MemoryBlock* text, std::int32_t length,
                                        const GdiPlusFont* font, const PointsF* positions, std::int32_t flags,
                                        const GdiPlusMatrix* matrix, GdiPlusRectF* box);

    // Images and metafile playback.
    GdiPlus::Status DrawImage(const GdiPlusImage* image, float x, float y);
    // Without a size, the image keeps its physical one: 300 pixels at 300 dpi are one inch and
    // cover 96 pixels on a 96 dpi surface. Pass width and height for a size that does not depend
    // on the resolution.
    GdiPlus::Status DrawImage(const GdiPlusImage* image, const GdiPlusPointF* point);
    // The bitmap is prepared for one display format. GDI+ refuses it when the surface's format
    // differs or the world transform does more than translate.
    GdiPlus::Status DrawCachedBitmap(const GdiPlusCachedBitmap* bitmap, std::int32_t x, std::int32_t y);
    GdiPlus::Status DrawImage(const GdiPlusImage* image, float x, float y, float width, float height);
    GdiPlus::Status DrawImage(const GdiPlusImage* image, const GdiPlusRectF* rect);
    GdiPlus::Status DrawImageI(const GdiPlusImage* image, std::int32_t x, std::int32_t y);
    GdiPlus::Status DrawImageI(const GdiPlusImage* image, const GdiPlusPoint* point);
    GdiPlus::Status DrawImageI(const GdiPlusImage* image, std::int32_t x, std::int32_t y, std::int32_t width,
                               std::int32_t height);
    GdiPlus::Status DrawImageI(const GdiPlusImage* image, const GdiPlusRect* rect);
    // Draws a part of the image at the given position; srcUnit tells how the source numbers are
    // measured.
    GdiPlus::Status DrawImage(const GdiPlusImage* image, float x, float y, float srcx, float srcy,
                              float srcwidth, float srcheight, GdiPlus::Unit srcUnit);
    GdiPlus::Status DrawImageI(const GdiPlusImage* image, std::int32_t x, std::int32_t y, std::int32_t srcx,
                               std::int32_t srcy, std::int32_t srcwidth, std::int32_t srcheight,
                               GdiPlus::Unit srcUnit);
    // Into the parallelogram of 3 (or 4) points.
    GdiPlus::Status DrawImage(const GdiPlusImage* image, const PointsF* points, std::int32_t count);
    // Three points are the upper left, upper right and lower left corners, and GDI+ works out the
    // fourth. From (0, 0), (100, 0) and (20, 50) follows (120, 50).
    GdiPlus::Status DrawImageI(const GdiPlusImage* image, const Points* points, std::int32_t count);
    // Has meaning while the surface records a metafile. The size must not exceed the bytes in the
    // block.
    GdiPlus::Status AddMetafileComment(const framework::MemoryBlock* data, std::int32_t size);
    // Hands the metafile's records to the enumerator along with data. The enumerator must live
    // until the call returns and must not start another enumeration, as a single callback slot
    // serves the program. Afterwards, LastCallbackError tells what it raised.
    GdiPlus::Status EnumerateMetafile(const GdiPlusMetaFile* metafile, const GdiPlusPointF* dest,
                                      MetafileEnumerator* enumerator, const framework::Variant& data,
                                      const GdiPlusImageAttributes* attributes);
    GdiPlus::Status EnumerateMetafileI(const GdiPlusMetaFile* metafile, const GdiPlusPoint* dest,
                                       MetafileEnumerator* enumerator, const framework::Variant& data,
                                       const GdiPlusImageAttributes* attributes);
    // A destination rectangle scales the playback to fit, where a point just places it.
    GdiPlus::Status EnumerateMetafile(const GdiPlusMetaFile* metafile, const GdiPlusRectF* dest,
                                      MetafileEnumerator* enumerator, const framework::Variant& data,
                                      const GdiPlusImageAttributes* attributes);
    GdiPlus::Status EnumerateMetafileI(const GdiPlusMetaFile* metafile, const GdiPlusRect* dest,
                                       MetafileEnumerator* enumerator, const framework::Variant& data,
                                       const GdiPlusImageAttributes* attributes);
    // The points span a parallelogram, as in DrawImage, so playback can be slanted or rotated.
    GdiPlus::Status EnumerateMetafile(const GdiPlusMetaFile* metafile, const PointsF* points,
                                      std::int32_t count, MetafileEnumerator* enumerator,
                                      const framework::Variant& data,
                                      const GdiPlusImageAttributes* attributes);
    GdiPlus::Status EnumerateMetafileI(const GdiPlusMetaFile* metafile, const Points* points,
                                       std::int32_t count, MetafileEnumerator* enumerator,
                                       const framework::Variant& data,
                                       const GdiPlusImageAttributes* attributes);
    // The source rectangle, measured in srcUnit, picks the part of the metafile to play.
    GdiPlus::Status EnumerateMetafile(const GdiPlusMetaFile* metafile, const GdiPlusPointF* dest,
                                      const GdiPlusRectF* src, GdiPlus::Unit srcUnit,
                                      MetafileEnumerator* enumerator, const framework::Variant& data,
                                      const GdiPlusImageAttributes* attributes);
    GdiPlus::Status EnumerateMetafileI(const GdiPlusMetaFile* metafile, const GdiPlusPoint* dest,
                                       const GdiPlusRect* src, GdiPlus::Unit srcUnit,
                                       MetafileEnumerator* enumerator, const framework::Variant& data,
                                       const GdiPlusImageAttributes* attributes);
    GdiPlus::Status EnumerateMetafile(const GdiPlusMetaFile* metafile, const GdiPlusRectF* dest,
                                      const GdiPlusRectF* src, GdiPlus::Unit srcUnit,
                                      MetafileEnumerator* enumerator, const framework::Variant& data,
                                      const GdiPlusImageAttributes* attributes);
    GdiPlus::Status EnumerateMetafileI(const GdiPlusMetaFile* metafile, const GdiPlusRect* dest,
                                       const GdiPlusRect* src, GdiPlus::Unit srcUnit,
                                       MetafileEnumerator* enumerator, const framework::Variant& data,
                                       const GdiPlusImageAttributes* attributes);
    GdiPlus::Status EnumerateMetafile(const GdiPlusMetaFile* metafile, const PointsF* points,
                                      std::int32_t count, const GdiPlusRectF* src, GdiPlus::Unit srcUnit,
                                      MetafileEnumerator* enumerator, const framework::Variant& data,
                                      const GdiPlusImageAttributes* attributes);
    GdiPlus::Status EnumerateMetafileI(const GdiPlusMetaFile* metafile, const Points* points,
                                       std::int32_t count, const GdiPlusRect* src, GdiPlus::Unit srcUnit,
                                       MetafileEnumerator* enumerator, const framework::Variant& data,
                                       const GdiPlusImageAttributes* attributes);
    // GDI+ asks the aborter from time to time whether to stop, and a stop can leave the image
    // partly drawn. Aborter and data are borrowed for this call; the attributes adjust colours.
    GdiPlus::Status DrawImage(const GdiPlusImage* image, const GdiPlusRectF* dest, float srcx, float srcy,
                              float srcwidth, float srcheight, GdiPlus::Unit srcUnit,
                              const GdiPlusImageAttributes* attributes, ImageAborter* aborter,
                              const framework::Variant& data);
    GdiPlus::Status DrawImageI(const GdiPlusImage* image, const GdiPlusRect* dest, std::int32_t srcx,
                               std::int32_t srcy, std::int32_t srcwidth, std::int32_t srcheight,
                               GdiPlus::Unit srcUnit, const GdiPlusImageAttributes* attributes,
                               ImageAborter* aborter, const framework::Variant& data);
    // Combines a parallelogram destination with a source part; count belongs to the points and
    // comes before the source numbers.
    GdiPlus::Status DrawImage(const GdiPlusImage* image, const PointsF* points, std::int32_t count,
                              float srcx, float srcy, float srcwidth, float srcheight, GdiPlus::Unit srcUnit,
                              const GdiPlusImageAttributes* attributes, ImageAborter* aborter,
                              const framework::Variant& data);
    GdiPlus::Status DrawImageI(const GdiPlusImage* image, const Points* points, std::int32_t count,
                               std::int32_t srcx, std::int32_t srcy, std::int32_t srcwidth,
                               std::int32_t srcheight, GdiPlus::Unit srcUnit,
                               const GdiPlusImageAttributes* attributes, ImageAborter* aborter,
                               const framework::Variant& data);

    // An exception that an enumerator or aborter raised inside GDI+'s callback: caught there,
    // kept here, and raised again once GDI+ has returned (cleared by the next call that arms a
    // callback).
    static std::exception_ptr LastCallbackError();

private:
    // What GDI+ calls back during an enumeration or an abortable drawing: the one enumerator
    // or aborter in progress and its data, for the whole program.
    // The callers' objects, borrowed for the length of the one native call in progress.
    static inline MetafileEnumerator* mCurrentMetafileCallback = nullptr;
    // Shared by enumeration and abort callbacks. It is held by value, unlike the callback pointers
    // beside it.
    static inline framework::Variant mStupidCallbackDataHack;
    static inline ImageAborter* mCurrentImageAbortCallback = nullptr;
    // Static because GDI+ takes a plain function pointer with no object attached, hence the static
    // fields as the way back to the enumerator. GDI+ goes on to the next record on a nonzero
    // result and stops on 0.
    static int PrivateEnumerateMetafileProc(GdiPlus::EmfPlusRecordType recordType, unsigned int flags,
                                            unsigned int dataSize, const unsigned char* data,
                                            void* callbackData);
    // The result reads the other way round from the metafile callback: nonzero tells GDI+ to
    // abandon the drawing.
    static int PrivateImageAbort(void* callbackData);

    // Common path for array calls. The vector holds pointers to separate objects, while GDI+ reads
    // one contiguous block, so the elements have to be packed first; more carries the arguments
    // after the count.
    template <typename Element>
    GdiPlus::Status DrawArray(const char* entry, const void* object,
                              const std::vector<std::shared_ptr<Element>>* values, std::int32_t count,
                              auto... more);
    // Common path for metafile playback, taking the enumerator and data apart from the arguments
    // meant for the entry.
    template <typename... Args>
    GdiPlus::Status Enumerate(const char* entry, MetafileEnumerator* enumerator,
                              const framework::Variant& data, Args... arguments);
    // The counterpart for image drawing that can be stopped, with an aborter in place of the
    // enumerator.
    template <typename... Args>
    GdiPlus::Status Abortable(const char* entry, ImageAborter* aborter, const framework::Variant& data,
                              Args... arguments);
    // One value that the entry writes, or start when it is not called.
    template <typename T> T Value(const char* entry, T start) {
        // Stands as the answer if the entry is not called. A getter that passes -1 then returns
        // -1.
        T value = start;
        // The status is not returned with the value, so a caller that must tell a real value from
        // the starting one has to ask for it separately.
        Guarded(entry, &value);
        return value;
    }
    // Constructors keep no status for a closed gate.
    void CreateSurface(const char* entry, auto... arguments);
};
