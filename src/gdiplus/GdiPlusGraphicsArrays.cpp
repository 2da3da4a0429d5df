#include "gdiplus/GdiPlusGraphics.h"

#include "gdiplus/GdiPlusPointArrays.h"

// Every form tests its pen or brush, then the gate; then packs the first count elements (a
// fault in the array is reported before a missing entry) and calls the entry with the count
// exactly as given.
template <typename Element>
GdiPlus::Status GdiPlusGraphics::DrawArray(const char* entry, const void* object,
                                           const std::vector<std::shared_ptr<Element>>* values,
                                           std::int32_t count, auto... more) {
    if (!object)
        return Fail(GdiPlus::InvalidParameter);
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    framework::MemoryBlock block = GdiPlusPointArrays::Pack(values, count);
    GdiPlusBinder::Resolve("GdiPlus", entry);
    return Guarded(entry, Native(static_cast<const GdiPlusHandleObject*>(object)->Handle()),
                   static_cast<void*>(block.Data()), count, more...);
}

GdiPlus::Status GdiPlusGraphics::DrawLines(const GdiPlusPen* pen, const PointsF* points, std::int32_t count) {
    return DrawArray("GdipDrawLines", pen, points, count);
}
GdiPlus::Status GdiPlusGraphics::DrawLinesI(const GdiPlusPen* pen, const Points* points, std::int32_t count) {
    return DrawArray("GdipDrawLinesI", pen, points, count);
}
GdiPlus::Status GdiPlusGraphics::DrawBeziers(const GdiPlusPen* pen, const PointsF* points,
                                             std::int32_t count) {
    return DrawArray("GdipDrawBeziers", pen, points, count);
}
GdiPlus::Status GdiPlusGraphics::DrawBeziersI(const GdiPlusPen* pen, const Points* points,
                                              std::int32_t count) {
    return DrawArray("GdipDrawBeziersI", pen, points, count);
}
GdiPlus::Status GdiPlusGraphics::DrawRectangles(const GdiPlusPen* pen, const RectsF* rects,
                                                std::int32_t count) {
    return DrawArray("GdipDrawRectangles", pen, rects, count);
}
GdiPlus::Status GdiPlusGraphics::DrawRectanglesI(const GdiPlusPen* pen, const Rects* rects,
                                                 std::int32_t count) {
    return DrawArray("GdipDrawRectanglesI", pen, rects, count);
}
GdiPlus::Status GdiPlusGraphics::DrawPolygonI(const GdiPlusPen* pen, const Points* points,
                                              std::int32_t count) {
    return DrawArray("GdipDrawPolygonI", pen, points, count);
}
GdiPlus::Status GdiPlusGraphics::DrawPolygon(const GdiPlusPen* pen, const PointsF* points,
                                             std::int32_t count) {
    return DrawArray("GdipDrawPolygon", pen, points, count);
}
GdiPlus::Status GdiPlusGraphics::DrawCurve(const GdiPlusPen* pen, const PointsF* points, std::int32_t count) {
    return DrawArray("GdipDrawCurve", pen, points, count);
}
GdiPlus::Status GdiPlusGraphics::DrawCurveI(const GdiPlusPen* pen, const Points* points, std::int32_t count) {
    return DrawArray("GdipDrawCurveI", pen, points, count);
}
GdiPlus::Status GdiPlusGraphics::DrawCurve(const GdiPlusPen* pen, const PointsF* points, std::int32_t count,
                                           float tension) {
    return DrawArray("GdipDrawCurve2", pen, points, count, tension);
}
GdiPlus::Status GdiPlusGraphics::DrawCurveI(const GdiPlusPen* pen, const Points* points, std::int32_t count,
                                            float tension) {
    return DrawArray("GdipDrawCurve2I", pen, points, count, tension);
}
GdiPlus::Status GdiPlusGraphics::DrawCurve(const GdiPlusPen* pen, const PointsF* points, std::int32_t count,
                                           std::int32_t offset, std::int32_t segments, float tension) {
    return DrawArray("GdipDrawCurve3", pen, points, count, offset, segments, tension);
}
GdiPlus::Status GdiPlusGraphics::DrawCurveI(const GdiPlusPen* pen, const Points* points, std::int32_t count,
                                            std::int32_t offset, std::int32_t segments, float tension) {
    return DrawArray("GdipDrawCurve3I", pen, points, count, offset, segments, tension);
}
GdiPlus::Status GdiPlusGraphics::DrawClosedCurve(const GdiPlusPen* pen, const PointsF* points,
                                                 std::int32_t count) {
    return DrawArray("GdipDrawClosedCurve", pen, points, count);
}
GdiPlus::Status GdiPlusGraphics::DrawClosedCurveI(const GdiPlusPen* pen, const Points* points,
                                                  std::int32_t count) {
    return DrawArray("GdipDrawClosedCurveI", pen, points, count);
}
GdiPlus::Status GdiPlusGraphics::DrawClosedCurve(const GdiPlusPen* pen, const PointsF* points,
                                                 std::int32_t count, float tension) {
    return DrawArray("GdipDrawClosedCurve2", pen, points, count, tension);
}
GdiPlus::Status GdiPlusGraphics::DrawClosedCurveI(const GdiPlusPen* pen, const Points* points,
                                                  std::int32_t count, float tension) {
    return DrawArray("GdipDrawClosedCurve2I", pen, points, count, tension);
}
GdiPlus::Status GdiPlusGraphics::FillRectangles(const GdiPlusBrush* brush, const RectsF* rects,
                                                std::int32_t count) {
    return DrawArray("GdipFillRectangles", brush, rects, count);
}
GdiPlus::Status GdiPlusGraphics::FillRectanglesI(const GdiPlusBrush* brush, const Rects* rects,
                                                 std::int32_t count) {
    return DrawArray("GdipFillRectanglesI", brush, rects, count);
}
GdiPlus::Status GdiPlusGraphics::FillPolygon(const GdiPlusBrush* brush, const PointsF* points,
                                             std::int32_t count) {
    return FillPolygon(brush, points, count, 0);
}
GdiPlus::Status GdiPlusGraphics::FillPolygon(const GdiPlusBrush* brush, const PointsF* points,
                                             std::int32_t count, GdiPlus::FillMode mode) {
    return DrawArray("GdipFillPolygon", brush, points, count, mode);
}
GdiPlus::Status GdiPlusGraphics::FillPolygonI(const GdiPlusBrush* brush, const Points* points,
                                              std::int32_t count, GdiPlus::FillMode mode) {
    return DrawArray("GdipFillPolygonI", brush, points, count, mode);
}
GdiPlus::Status GdiPlusGraphics::FillPolygonI(const GdiPlusBrush* brush, const Points* points,
                                              std::int32_t count) {
    return FillPolygonI(brush, points, count, 0);
}
GdiPlus::Status GdiPlusGraphics::FillClosedCurveI(const GdiPlusBrush* brush, const Points* points,
                                                  std::int32_t count) {
    return DrawArray("GdipFillClosedCurveI", brush, points, count);
}
GdiPlus::Status GdiPlusGraphics::FillClosedCurve(const GdiPlusBrush* brush, const PointsF* points,
                                                 std::int32_t count) {
    return DrawArray("GdipFillClosedCurve", brush, points, count);
}
// The entry takes the tension before the fill mode.
GdiPlus::Status GdiPlusGraphics::FillClosedCurve(const GdiPlusBrush* brush, const PointsF* points,
                                                 std::int32_t count, GdiPlus::FillMode mode, float tension) {
    return DrawArray("GdipFillClosedCurve2", brush, points, count, tension, mode);
}
GdiPlus::Status GdiPlusGraphics::FillClosedCurveI(const GdiPlusBrush* brush, const Points* points,
                                                  std::int32_t count, GdiPlus::FillMode mode, float tension) {
    return DrawArray("GdipFillClosedCurve2I", brush, points, count, tension, mode);
}
