/*
 * Wraps a native GDI+ path and drives it by calling flat GDI+ functions by name. A constructor
 * either asks GDI+ for a new handle or takes an existing one; later calls go through Guarded,
 * which supplies that handle and leaves the status in mLastResult. Arrays of shared objects are
 * first flattened by GdiPlusPointArrays::Pack, because GDI+ reads contiguous memory, and point and
 * type arrays travel back through local buffers. Methods that return a count, a mode, a bool or a
 * clone cannot return the status as well, so mLastResult is what separates a real answer from a
 * failed call.
 */
#include "gdiplus/GdiPlusGraphicsPath.h"

#include "gdiplus/GdiPlusDrawingObjects.h"
#include "gdiplus/GdiPlusFontFamily.h"
#include "gdiplus/GdiPlusGraphics.h"
#include "gdiplus/GdiPlusMatrix.h"
#include "gdiplus/GdiPlusPointArrays.h"

namespace {

// Handed to the base object by the constructors below along with the handle, as the name of the
// GDI+ function that frees a path.
constexpr const char* kRelease = "GdipDeletePath";

// Borrows the string's own buffer, so the pointer holds only while the QString lives unmodified.
// QString::utf16() ends the data with a zero unit, which a length of -1 depends on.
const char16_t* Wide(const QString& text) {
    return reinterpret_cast<const char16_t*>(text.utf16());
}

// A length beyond the text would have GDI+ read past it; -1 (to the zero unit) passes.
std::int32_t Units(const QString& text, std::int32_t length) {
    // The comparison is done in 64 bits because a QString size may be wider than the 32-bit
    // length; the result never exceeds length, so it fits on return. For a text of 4 units, 10
    // becomes 4, 3 stays 3 and -1 stays -1.
    return std::min<std::int64_t>(length, text.size());
}

} // namespace

// Creates an empty path. Without GDI+ support it records the status and makes no native call, so a
// caller learns of failure from the stored status rather than from an exception.
GdiPlusGraphicsPath::GdiPlusGraphicsPath(GdiPlus::FillMode fillMode) : GdiPlusHandleObject(kRelease) {
    if (!IsGdiPlusSupported()) {
        Fail(GdiPlus::UnsupportedGdiplusVersion);
        return;
    }
    // GDI+ writes the new path through HandleAddress(), and the result is stored by hand because
    // this goes straight to the binder instead of through Guarded.
    mLastResult = GdiPlusBinder::Call<GdiPlus::Status>("GdipCreatePath", fillMode, HandleAddress());
}

// Takes over a handle that already exists, with the status that came with it, and makes no native
// call here. Clone builds its result this way.
GdiPlusGraphicsPath::GdiPlusGraphicsPath(GdiPlus::NativeHandle handle, GdiPlus::Status status)
    : GdiPlusHandleObject(kRelease, handle, status) {}

// Shared body of the two array constructors: entry must be the GDI+ function whose point layout
// matches Point, float for GdipCreatePath2 and integer for GdipCreatePath2I. It may throw while
// collecting its input, but that happens before the native call, so no path has been created by
// then.
template <typename Point>
void GdiPlusGraphicsPath::CreateFrom(const char* entry, const std::vector<std::shared_ptr<Point>>* points,
                                     const Types* types, std::int32_t count, GdiPlus::FillMode fillMode) {
    if (!IsGdiPlusSupported()) {
        Fail(GdiPlus::UnsupportedGdiplusVersion);
        return;
    }
    // Points are packed before the types are looked at, so a problem that Pack reports comes ahead
    // of one in the types array.
    const framework::MemoryBlock packed = GdiPlusPointArrays::Pack(points, count);
    // A zero or negative count gives an empty buffer and skips the loop, so a null types pointer
    // is accepted in that case. The count itself is still passed on unchanged, leaving GDI+ to
    // judge it.
    std::vector<std::uint8_t> typeBytes(count > 0 ? std::size_t(count) : 0);
    for (std::size_t i = 0; i < typeBytes.size(); ++i) {
        if (!types)
            throw framework::NilObjectException(QStringLiteral("Nil array"));
        // Checked per index, so a types array longer than count is fine and its tail is ignored.
        // With count 4 and 3 types, the throw comes at index 3.
        if (i >= types->size())
            throw framework::OutOfBoundsException(QStringLiteral("Index %1 past the array").arg(i));
        // GDI+ takes one byte per point type, so just the low 8 bits of the value are kept.
        typeBytes[i] = std::uint8_t((*types)[i]);
    }
    // Both buffers are locals that die on return, which is enough because GDI+ copies the points
    // and types into the new path.
    mLastResult = GdiPlusBinder::Call<GdiPlus::Status>(entry, static_cast<const void*>(packed.Data()),
                                                       static_cast<const void*>(typeBytes.data()), count,
                                                       fillMode, HandleAddress());
}

GdiPlusGraphicsPath::GdiPlusGraphicsPath(const PointsF* points, const Types* types, std::int32_t count,
                                         GdiPlus::FillMode fillMode)
    : GdiPlusHandleObject(kRelease) {
    CreateFrom("GdipCreatePath2", points, types, count, fillMode);
}

GdiPlusGraphicsPath::GdiPlusGraphicsPath(const Points* points, const Types* types, std::int32_t count,
                                         GdiPlus::FillMode fillMode)
    : GdiPlusHandleObject(kRelease) {
    CreateFrom("GdipCreatePath2I", points, types, count, fillMode);
}

// Returns an independent native copy in a new wrapper, or null when the call fails; the reason
// then stays in this object's mLastResult, as there is no clone to ask.
std::shared_ptr<GdiPlusGraphicsPath> GdiPlusGraphicsPath::Clone() {
    void* copy = nullptr;
    if (Guarded("GdipClonePath", &copy) != GdiPlus::Ok)
        return nullptr;
    // The copy belongs to the new wrapper from here on, and its stored status starts as Ok.
    return std::make_shared<GdiPlusGraphicsPath>(reinterpret_cast<GdiPlus::NativeHandle>(copy), GdiPlus::Ok);
}

// GDI+ also puts the fill mode back to alternate when it resets a path, so a winding mode has to
// be set again afterwards.
GdiPlus::Status GdiPlusGraphicsPath::Reset() {
    return Guarded("GdipResetPath");
}

GdiPlus::FillMode GdiPlusGraphicsPath::GetFillMode() {
    // Starting from 0 defines the answer for a failed call. Since 0 is also GDI+'s alternate mode,
    // the two cases differ only in mLastResult.
    GdiPlus::FillMode mode = 0;
    Guarded("GdipGetPathFillMode", &mode);
    return mode;
}

GdiPlus::Status GdiPlusGraphicsPath::SetFillMode(GdiPlus::FillMode fillMode) {
    return Guarded("GdipSetPathFillMode", fillMode);
}

// Begins a new figure and leaves the previous one open; without it, GDI+ joins the next open
// segment to the end of the current figure.
GdiPlus::Status GdiPlusGraphicsPath::StartFigure() {
    return Guarded("GdipStartPathFigure");
}

// Closes just the current figure, whereas CloseAllFigures closes the open ones before it too.
GdiPlus::Status GdiPlusGraphicsPath::CloseFigure() {
    return Guarded("GdipClosePathFigure");
}

GdiPlus::Status GdiPlusGraphicsPath::CloseAllFigures() {
    return Guarded("GdipClosePathFigures");
}

GdiPlus::Status GdiPlusGraphicsPath::SetMarker() {
    return Guarded("GdipSetPathMarker");
}

GdiPlus::Status GdiPlusGraphicsPath::ClearMarkers() {
    return Guarded("GdipClearPathMarkers");
}

GdiPlus::Status GdiPlusGraphicsPath::Reverse() {
    return Guarded("GdipReversePath");
}

// GDI+ writes the coordinates straight into the caller's object through Address(), which is why a
// null point is refused before the call.
GdiPlus::Status GdiPlusGraphicsPath::GetLastPoint(GdiPlusPointF* point) {
    if (!point)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipGetPathLastPoint", point->Address());
}

GdiPlus::Status GdiPlusGraphicsPath::AddLine(float x1, float y1, float x2, float y2) {
    return Guarded("GdipAddPathLine", x1, y1, x2, y2);
}

// Both pointers are tested before either is read, and the work is left to the coordinate overload,
// so the two forms share one native call.
GdiPlus::Status GdiPlusGraphicsPath::AddLine(const GdiPlusPointF* p1, const GdiPlusPointF* p2) {
    if (!p1 || !p2)
        return Fail(GdiPlus::InvalidParameter);
    return AddLine(p1->X(), p1->Y(), p2->X(), p2->Y());
}

GdiPlus::Status GdiPlusGraphicsPath::AddLineI(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                              std::int32_t y2) {
    return Guarded("GdipAddPathLineI", x1, y1, x2, y2);
}

GdiPlus::Status GdiPlusGraphicsPath::AddLineI(const GdiPlusPoint* p1, const GdiPlusPoint* p2) {
    if (!p1 || !p2)
        return Fail(GdiPlus::InvalidParameter);
    // Goes through the float overload and thus GdipAddPathLine, unlike the integer coordinate
    // form, which calls GdipAddPathLineI.
    return AddLine(float(p1->X()), float(p1->Y()), float(p2->X()), float(p2->Y()));
}

template <typename Element, typename... Args>
GdiPlus::Status GdiPlusGraphicsPath::Packed(const char* entry,
                                            const std::vector<std::shared_ptr<Element>>* values,
                                            std::int32_t count, Args... more) {
    // Tested ahead of Pack, so an unsupported platform gives a status without the array being
    // touched.
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // The named local keeps the packed memory alive until Guarded returns. GDI+ receives the
    // original count, including zero or a negative one.
    const framework::MemoryBlock block = GdiPlusPointArrays::Pack(values, count);
    return Guarded(entry, static_cast<const void*>(block.Data()), count, more...);
}

GdiPlus::Status GdiPlusGraphicsPath::AddLines(const PointsF* points, std::int32_t count) {
    return Packed("GdipAddPathLine2", points, count);
}

GdiPlus::Status GdiPlusGraphicsPath::AddLinesI(const Points* points, std::int32_t count) {
    return Packed("GdipAddPathLine2I", points, count);
}

GdiPlus::Status GdiPlusGraphicsPath::AddArc(float x, float y, float width, float height, float start,
                                            float sweep) {
    return Guarded("GdipAddPathArc", x, y, width, height, start, sweep);
}

GdiPlus::Status GdiPlusGraphicsPath::AddArc(const GdiPlusRectF* rect, float start, float sweep) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return AddArc(rect->X(), rect->Y(), rect->Width(), rect->Height(), start, sweep);
}

GdiPlus::Status GdiPlusGraphicsPath::AddArcI(std::int32_t x, std::int32_t y, std::int32_t width,
                                             std::int32_t height, float start, float sweep) {
    return Guarded("GdipAddPathArcI", x, y, width, height, start, sweep);
}

GdiPlus::Status GdiPlusGraphicsPath::AddArcI(const GdiPlusRect* rect, float start, float sweep) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return AddArcI(rect->X(), rect->Y(), rect->Width(), rect->Height(), start, sweep);
}

GdiPlus::Status GdiPlusGraphicsPath::AddBezier(const GdiPlusPointF* p1, const GdiPlusPointF* p2,
                                               const GdiPlusPointF* p3, const GdiPlusPointF* p4) {
    if (!p1 || !p2 || !p3 || !p4)
        return Fail(GdiPlus::InvalidParameter);
    return AddBezier(p1->X(), p1->Y(), p2->X(), p2->Y(), p3->X(), p3->Y(), p4->X(), p4->Y());
}

GdiPlus::Status GdiPlusGraphicsPath::AddBezier(float x1, float y1, float x2, float y2, float x3, float y3,
                                               float x4, float y4) {
    return Guarded("GdipAddPathBezier", x1, y1, x2, y2, x3, y3, x4, y4);
}

GdiPlus::Status GdiPlusGraphicsPath::AddBezierI(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                                std::int32_t y2, std::int32_t x3, std::int32_t y3,
                                                std::int32_t x4, std::int32_t y4) {
    return Guarded("GdipAddPathBezierI", x1, y1, x2, y2, x3, y3, x4, y4);
}

GdiPlus::Status GdiPlusGraphicsPath::AddBezierI(const GdiPlusPoint* p1, const GdiPlusPoint* p2,
                                                const GdiPlusPoint* p3, const GdiPlusPoint* p4) {
    if (!p1 || !p2 || !p3 || !p4)
        return Fail(GdiPlus::InvalidParameter);
    return AddBezier(float(p1->X()), float(p1->Y()), float(p2->X()), float(p2->Y()), float(p3->X()),
                     float(p3->Y()), float(p4->X()), float(p4->Y()));
}

// The points form a chain of joined splines in which each one after the first reuses the previous
// end point, so GDI+ expects 4, 7, 10 and so on: one spline takes 4 points and two take 7.
GdiPlus::Status GdiPlusGraphicsPath::AddBezier(const PointsF* points, std::int32_t count) {
    return Packed("GdipAddPathBeziers", points, count);
}

GdiPlus::Status GdiPlusGraphicsPath::AddBezierI(const Points* points, std::int32_t count) {
    return Packed("GdipAddPathBeziersI", points, count);
}

// Passes no tension, so GDI+ applies its default of 0.5.
GdiPlus::Status GdiPlusGraphicsPath::AddCurve(const PointsF* points, std::int32_t count) {
    return Packed("GdipAddPathCurve", points, count);
}

GdiPlus::Status GdiPlusGraphicsPath::AddCurve(const PointsF* points, std::int32_t count, float tension) {
    return Packed("GdipAddPathCurve2", points, count, tension);
}

// Adds only part of the curve: with 5 points, offset 1 and 2 segments, it runs from point 1 to
// point 3. The whole array is still packed, because neighbouring points outside that range shape
// the curve's ends.
GdiPlus::Status GdiPlusGraphicsPath::AddCurve(const PointsF* points, std::int32_t count, std::int32_t offset,
                                              std::int32_t segments, float tension) {
    return Packed("GdipAddPathCurve3", points, count, offset, segments, tension);
}

GdiPlus::Status GdiPlusGraphicsPath::AddCurveI(const Points* points, std::int32_t count) {
    return Packed("GdipAddPathCurveI", points, count);
}

GdiPlus::Status GdiPlusGraphicsPath::AddCurveI(const Points* points, std::int32_t count, std::int32_t offset,
                                               std::int32_t segments, float tension) {
    return Packed("GdipAddPathCurve3I", points, count, offset, segments, tension);
}

GdiPlus::Status GdiPlusGraphicsPath::AddCurveI(const Points* points, std::int32_t count, float tension) {
    return Packed("GdipAddPathCurve2I", points, count, tension);
}

GdiPlus::Status GdiPlusGraphicsPath::AddClosedCurve(const PointsF* points, std::int32_t count) {
    return Packed("GdipAddPathClosedCurve", points, count);
}

GdiPlus::Status GdiPlusGraphicsPath::AddClosedCurve(const PointsF* points, std::int32_t count,
                                                    float tension) {
    return Packed("GdipAddPathClosedCurve2", points, count, tension);
}

GdiPlus::Status GdiPlusGraphicsPath::AddClosedCurveI(const Points* points, std::int32_t count) {
    return Packed("GdipAddPathClosedCurveI", points, count);
}

GdiPlus::Status GdiPlusGraphicsPath::AddClosedCurveI(const Points* points, std::int32_t count,
                                                     float tension) {
    return Packed("GdipAddPathClosedCurve2I", points, count, tension);
}

GdiPlus::Status GdiPlusGraphicsPath::AddRectangle(const GdiPlusRectF* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipAddPathRectangle", rect->X(), rect->Y(), rect->Width(), rect->Height());
}

GdiPlus::Status GdiPlusGraphicsPath::AddRectangles(const std::vector<std::shared_ptr<GdiPlusRectF>>* rects,
                                                   std::int32_t count) {
    // Rectangles take the same route as points, since Packed depends only on the element type that
    // Pack is given.
    return Packed("GdipAddPathRectangles", rects, count);
}

GdiPlus::Status GdiPlusGraphicsPath::AddRectangleI(const GdiPlusRect* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipAddPathRectangleI", rect->X(), rect->Y(), rect->Width(), rect->Height());
}

GdiPlus::Status GdiPlusGraphicsPath::AddRectanglesI(const std::vector<std::shared_ptr<GdiPlusRect>>* rects,
                                                    std::int32_t count) {
    return Packed("GdipAddPathRectanglesI", rects, count);
}

GdiPlus::Status GdiPlusGraphicsPath::AddEllipse(float x, float y, float width, float height) {
    return Guarded("GdipAddPathEllipse", x, y, width, height);
}

GdiPlus::Status GdiPlusGraphicsPath::AddEllipse(const GdiPlusRectF* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return AddEllipse(rect->X(), rect->Y(), rect->Width(), rect->Height());
}

GdiPlus::Status GdiPlusGraphicsPath::AddEllipseI(std::int32_t x, std::int32_t y, std::int32_t width,
                                                 std::int32_t height) {
    return Guarded("GdipAddPathEllipseI", x, y, width, height);
}

GdiPlus::Status GdiPlusGraphicsPath::AddEllipseI(const GdiPlusRect* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    // As with the integer point form of AddLineI, the values are converted and sent to the float
    // entry; the integer coordinate overload uses GdipAddPathEllipseI instead.
    return AddEllipse(float(rect->X()), float(rect->Y()), float(rect->Width()), float(rect->Height()));
}

GdiPlus::Status GdiPlusGraphicsPath::AddPie(float x, float y, float width, float height, float start,
                                            float sweep) {
    return Guarded("GdipAddPathPie", x, y, width, height, start, sweep);
}

GdiPlus::Status GdiPlusGraphicsPath::AddPie(const GdiPlusRectF* rect, float start, float sweep) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return AddPie(rect->X(), rect->Y(), rect->Width(), rect->Height(), start, sweep);
}

GdiPlus::Status GdiPlusGraphicsPath::AddPieI(std::int32_t x, std::int32_t y, std::int32_t width,
                                             std::int32_t height, float start, float sweep) {
    return Guarded("GdipAddPathPieI", x, y, width, height, start, sweep);
}

GdiPlus::Status GdiPlusGraphicsPath::AddPieI(const GdiPlusRect* rect, float start, float sweep) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return AddPieI(rect->X(), rect->Y(), rect->Width(), rect->Height(), start, sweep);
}

GdiPlus::Status GdiPlusGraphicsPath::AddPolygon(const PointsF* points, std::int32_t count) {
    return Packed("GdipAddPathPolygon", points, count);
}

GdiPlus::Status GdiPlusGraphicsPath::AddPolygonI(const Points* points, std::int32_t count) {
    return Packed("GdipAddPathPolygonI", points, count);
}

// The layout rectangle is the only pointer checked here; family and format go to HandleOf as they
// are. The text pointer and the limited length come from the same string, so they stay consistent
// for the duration of the call.
GdiPlus::Status GdiPlusGraphicsPath::AddString(const QString& text, std::int32_t length,
                                               const GdiPlusFontFamily* family, GdiPlus::FontStyle style,
                                               float emSize, const GdiPlusRectF* layout,
                                               const GdiPlusStringFormat* format) {
    if (!layout)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipAddPathString", Wide(text), Units(text, length), HandleOf(family), style, emSize,
                   layout->Address(), HandleOf(format));
}

GdiPlus::Status GdiPlusGraphicsPath::AddString(const QString& text, std::int32_t length,
                                               const GdiPlusFontFamily* family, GdiPlus::FontStyle style,
                                               float emSize, const GdiPlusPointF* origin,
                                               const GdiPlusStringFormat* format) {
    if (!origin)
        return Fail(GdiPlus::InvalidParameter);
    // The flat function takes a rectangle rather than a point, so the origin becomes one with zero
    // width and height: it fixes where the text starts without setting a wrapping width. For
    // origin (10, 20) the layout is (10, 20, 0, 0).
    const GdiPlusRectF layout(origin->X(), origin->Y(), 0, 0);
    return AddString(text, length, family, style, emSize, &layout, format);
}

GdiPlus::Status GdiPlusGraphicsPath::AddString(const QString& text, std::int32_t length,
                                               const GdiPlusFontFamily* family, GdiPlus::FontStyle style,
                                               float emSize, const GdiPlusPoint* origin,
                                               const GdiPlusStringFormat* format) {
    if (!origin)
        return Fail(GdiPlus::InvalidParameter);
    // An integer rectangle makes the call below pick the GdiPlusRect overload, and with it
    // GdipAddPathStringI, so the origin is not converted to float here.
    const GdiPlusRect layout(origin->X(), origin->Y(), 0, 0);
    return AddString(text, length, family, style, emSize, &layout, format);
}

GdiPlus::Status GdiPlusGraphicsPath::AddString(const QString& text, std::int32_t length,
                                               const GdiPlusFontFamily* family, GdiPlus::FontStyle style,
                                               float emSize, const GdiPlusRect* layout,
                                               const GdiPlusStringFormat* format) {
    if (!layout)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipAddPathStringI", Wide(text), Units(text, length), HandleOf(family), style, emSize,
                   layout->Address(), HandleOf(format));
}

// Changes this path's points in place; clone it first if the untransformed shape is still needed.
GdiPlus::Status GdiPlusGraphicsPath::Transform(const GdiPlusMatrix* matrix) {
    if (!matrix)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipTransformPath", HandleOf(matrix));
}

// Replaces curves with line segments in place. Flatness is the largest allowed distance between
// curve and lines, so a smaller value yields more points, and a count read earlier may no longer
// hold.
GdiPlus::Status GdiPlusGraphicsPath::Flatten(const GdiPlusMatrix* matrix, float flatness) {
    return Guarded("GdipFlattenPath", HandleOf(matrix), flatness);
}

// Replaces the path with the outline of the area that the pen would cover when stroking it. The
// pen is required, while the matrix is passed to HandleOf without a check.
GdiPlus::Status GdiPlusGraphicsPath::Widen(const GdiPlusPen* pen, const GdiPlusMatrix* matrix,
                                           float flatness) {
    if (!pen)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipWidenPath", HandleOf(pen), HandleOf(matrix), flatness);
}

GdiPlus::Status GdiPlusGraphicsPath::Outline(const GdiPlusMatrix* matrix, float flatness) {
    return Guarded("GdipWindingModeOutline", HandleOf(matrix), flatness);
}

// Cannot use Packed, because the native function wants the matrix ahead of the points and the
// rectangle's four values after the count. It therefore repeats the same steps: support check,
// Pack, then Guarded while the block is alive.
GdiPlus::Status GdiPlusGraphicsPath::Warp(const PointsF* points, std::int32_t count, const GdiPlusRectF* rect,
                                          const GdiPlusMatrix* matrix, GdiPlus::WarpMode mode,
                                          float flatness) {
    // Comes before the support check, so a null rectangle reports InvalidParameter even where GDI+
    // is unsupported.
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    const framework::MemoryBlock block = GdiPlusPointArrays::Pack(points, count);
    return Guarded("GdipWarpPath", HandleOf(matrix), static_cast<const void*>(block.Data()), count, rect->X(),
                   rect->Y(), rect->Width(), rect->Height(), mode, flatness);
}

std::int32_t GdiPlusGraphicsPath::GetPointCount() {
    // Stays 0 when the call fails, which GetPathData relies on to stop early.
    std::int32_t count = 0;
    Guarded("GdipGetPointCount", &count);
    return count;
}

// Replaces the caller's list only on success; after a failure the old contents remain. The list
// ends up with count entries, not the number of points in the path, so callers normally pass the
// value from GetPointCount.
GdiPlus::Status GdiPlusGraphicsPath::GetPathTypes(Types& types, std::int32_t count) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // Zero-filled, so entries that GDI+ does not write read as 0. A negative count gives an empty
    // buffer but is passed on unchanged.
    std::vector<std::uint8_t> bytes(count > 0 ? std::size_t(count) : 0);
    if (Guarded("GdipGetPathTypes", static_cast<void*>(bytes.data()), count) == GdiPlus::Ok)
        types.assign(bytes.begin(), bytes.end());
    return mLastResult;
}

// Reads points for both coordinate types. The entry must write the layout that Point describes,
// because both the buffer size and the unpacking follow from that type.
template <typename Point>
GdiPlus::Status GdiPlusGraphicsPath::ReadPoints(const char* entry,
                                                std::vector<std::shared_ptr<Point>>& points,
                                                std::int32_t count) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // The count is clamped before the conversion to size_t, where a negative value would turn into
    // a huge size. With a kSize of 8, a count of 4 gives 32 bytes.
    framework::MemoryBlock block(std::size_t(count > 0 ? count : 0) * Point::kSize);
    // Unpacking happens only after success, so a failed call leaves the caller's points as they
    // were.
    if (Guarded(entry, static_cast<void*>(block.Data()), count) == GdiPlus::Ok)
        GdiPlusPointArrays::Unpack(points, block, count);
    return mLastResult;
}

GdiPlus::Status GdiPlusGraphicsPath::GetPathPoints(PointsF& points, std::int32_t count) {
    return ReadPoints("GdipGetPathPoints", points, count);
}

GdiPlus::Status GdiPlusGraphicsPath::GetPathPointsI(Points& points, std::int32_t count) {
    return ReadPoints("GdipGetPathPointsI", points, count);
}

// The result lands directly in the caller's rectangle. The matrix and pen go to HandleOf
// unchecked; when present, GDI+ measures the transformed path and allows for the pen's width.
GdiPlus::Status GdiPlusGraphicsPath::GetBounds(GdiPlusRectF* bounds, const GdiPlusMatrix* matrix,
                                               const GdiPlusPen* pen) {
    if (!bounds)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipGetPathWorldBounds", bounds->Address(), HandleOf(matrix), HandleOf(pen));
}

GdiPlus::Status GdiPlusGraphicsPath::GetBoundsI(GdiPlusRect* bounds, const GdiPlusMatrix* matrix,
                                                const GdiPlusPen* pen) {
    if (!bounds)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipGetPathWorldBoundsI", bounds->Address(), HandleOf(matrix), HandleOf(pen));
}

// False means either that the point is outside or that the call failed; mLastResult tells the two
// apart.
bool GdiPlusGraphicsPath::IsVisible(float x, float y, const GdiPlusGraphics* graphics) {
    return Answer("GdipIsVisiblePathPoint", x, y, HandleOf(graphics));
}

bool GdiPlusGraphicsPath::IsVisibleI(std::int32_t x, std::int32_t y, const GdiPlusGraphics* graphics) {
    return Answer("GdipIsVisiblePathPointI", x, y, HandleOf(graphics));
}

bool GdiPlusGraphicsPath::IsOutlineVisibleI(std::int32_t x, std::int32_t y, const GdiPlusPen* pen,
                                            const GdiPlusGraphics* graphics) {
    // The pen comes before the graphics object, as in the native signature, since the hit test
    // concerns the stroked line rather than the filled area.
    return Answer("GdipIsOutlineVisiblePathPointI", x, y, HandleOf(pen), HandleOf(graphics));
}

bool GdiPlusGraphicsPath::IsOutlineVisible(float x, float y, const GdiPlusPen* pen,
                                           const GdiPlusGraphics* graphics) {
    return Answer("GdipIsOutlineVisiblePathPoint", x, y, HandleOf(pen), HandleOf(graphics));
}

bool GdiPlusGraphicsPath::IsVisible(const GdiPlusPointF* point, const GdiPlusGraphics* graphics) {
    // The comma operator records the status and then yields false. Returning Fail's own value
    // would turn a nonzero error code into true.
    if (!point)
        return Fail(GdiPlus::InvalidParameter), false;
    return IsVisible(point->X(), point->Y(), graphics);
}

bool GdiPlusGraphicsPath::IsVisibleI(const GdiPlusPoint* point, const GdiPlusGraphics* graphics) {
    if (!point)
        return Fail(GdiPlus::InvalidParameter), false;
    return IsVisible(float(point->X()), float(point->Y()), graphics);
}

bool GdiPlusGraphicsPath::IsOutlineVisibleI(const GdiPlusPoint* point, const GdiPlusPen* pen,
                                            const GdiPlusGraphics* graphics) {
    if (!point)
        return Fail(GdiPlus::InvalidParameter), false;
    return IsOutlineVisible(float(point->X()), float(point->Y()), pen, graphics);
}

bool GdiPlusGraphicsPath::IsOutlineVisible(const GdiPlusPointF* point, const GdiPlusPen* pen,
                                           const GdiPlusGraphics* graphics) {
    if (!point)
        return Fail(GdiPlus::InvalidParameter), false;
    return IsOutlineVisible(point->X(), point->Y(), pen, graphics);
}

// Fills data with the path's points and types, reusing its arrays when its Count shows they are
// large enough and resizing them otherwise. The native call writes into local buffers, and the
// results are then copied into the caller's object.
GdiPlus::Status GdiPlusGraphicsPath::GetPathData(GdiPlusPathData* data) {
    if (!data)
        return Fail(GdiPlus::InvalidParameter);
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    const std::int32_t n = GetPointCount();
    // Two cases empty the object: a path with no points (or a failed count), and arrays declared
    // too small. With Count 3 and 5 points, Count drops to 0 so that the next block sizes the
    // arrays to 5; with Count 8 they are kept.
    if (n <= 0 || (data->Count > 0 && data->Count < n)) {
        data->Count = 0;
        data->Points.clear();
        data->Types.clear();
        if (n <= 0)
            return mLastResult;
    }
    // Reached by an object that arrived with Count 0 as well as by one just cleared. The null
    // points are placeholders that the copy loop replaces.
    if (data->Count == 0) {
        data->Points.assign(std::size_t(n), nullptr);
        data->Types.assign(std::size_t(n), 0);
        data->Count = n;
    }
    // The platform's record: the count, then the addresses of the points and the types.
    struct NativePathData {
        // On 64-bit builds normal alignment puts 4 bytes of padding after this field, as in the
        // native structure, so it must stay a 32-bit integer in first place.
        std::int32_t Count;
        void* Points;
        void* Types;
    };
    // A native point is two 4-byte floats, hence 8 bytes each. Both buffers must outlive the call,
    // because the record holds only their addresses.
    framework::MemoryBlock points(std::size_t(n) * 8);
    std::vector<std::uint8_t> types(static_cast<std::size_t>(n), 0);
    NativePathData record{n, points.Data(), types.data()};
    // On failure nothing is copied, so arrays sized above still hold null points; check the status
    // before reading them.
    if (Guarded("GdipGetPathData", &record) != GdiPlus::Ok)
        return mLastResult;
    data->Count = record.Count;
    // GDI+ rewrites the record's count, and the smaller number keeps the loop within the local
    // buffers, which hold n entries.
    const std::int32_t copied = std::min(record.Count, n);
    for (std::int32_t i = 0; i < copied; ++i) {
        // The caller's Count may promise more than its arrays hold. With Count 8, 5 path points
        // and arrays of 2, entries 0 and 1 are filled and the throw comes at index 2, with Count
        // already set to 5.
        if (std::size_t(i) >= data->Points.size() || std::size_t(i) >= data->Types.size())
            throw framework::OutOfBoundsException(
                QStringLiteral("Index %1 past the path data's arrays").arg(i));
        // X sits at the start of the 8-byte point and Y 4 bytes later, so point 2 is read from
        // offsets 16 and 20. A new object is made per point, so point objects the caller held from
        // an earlier read are not altered.
        data->Points[std::size_t(i)] = std::make_shared<GdiPlusPointF>(
            points.SingleValue(std::size_t(i) * 8), points.SingleValue(std::size_t(i) * 8 + 4));
        data->Types[std::size_t(i)] = types[std::size_t(i)];
    }
    return mLastResult;
}
