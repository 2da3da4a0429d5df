/*
 * Forwards the saved states, containers, world transform, page settings and point conversions of a
 * graphics object to the GDI+ flat API, one entry per method. Null objects are turned away here
 * with InvalidParameter before an entry is reached; numbers and enumeration values go through as
 * given. Save and the BeginContainer methods hand out a number that Restore and EndContainer take
 * back, so the caller has to keep it and pair the calls. The two point conversions share
 * TransformArray, which carries the points through a native block.
 */
#include "gdiplus/GdiPlusGraphics.h"

#include "gdiplus/GdiPlusMatrix.h"
#include "gdiplus/GdiPlusPointArrays.h"

std::uint32_t GdiPlusGraphics::Save() {
    return Value<std::uint32_t>("GdipSaveGraphics", 0);
}

// Saved states stack: restoring an earlier one discards those saved after it. After two Save
// calls, restoring the first number makes the second unusable.
GdiPlus::Status GdiPlusGraphics::Restore(std::uint32_t state) {
    return Guarded("GdipRestoreGraphics", state);
}

std::uint32_t GdiPlusGraphics::BeginContainer(const GdiPlusRectF* destination, const GdiPlusRectF* source,
                                              GdiPlus::Unit unit) {
    // The comma expression records InvalidParameter and then yields 0, so the reason for a 0 is
    // found in the last status.
    if (!destination || !source)
        return Fail(GdiPlus::InvalidParameter), 0;
    // Stays 0 when the entry is not called. The status of the call is not returned, only recorded.
    std::uint32_t state = 0;
    Guarded("GdipBeginContainer", destination->Address(), source->Address(), unit, &state);
    return state;
}

std::uint32_t GdiPlusGraphics::BeginContainerI(const GdiPlusRect* destination, const GdiPlusRect* source,
                                               GdiPlus::Unit unit) {
    if (!destination || !source)
        return Fail(GdiPlus::InvalidParameter), 0;
    std::uint32_t state = 0;
    Guarded("GdipBeginContainerI", destination->Address(), source->Address(), unit, &state);
    return state;
}

std::uint32_t GdiPlusGraphics::BeginContainer() {
    return Value<std::uint32_t>("GdipBeginContainer2", 0);
}

GdiPlus::Status GdiPlusGraphics::EndContainer(std::uint32_t state) {
    return Guarded("GdipEndContainer", state);
}

GdiPlus::Status GdiPlusGraphics::SetTransform(const GdiPlusMatrix* matrix) {
    if (!matrix)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipSetWorldTransform", HandleOf(matrix));
}

GdiPlus::Status GdiPlusGraphics::ResetTransform() {
    return Guarded("GdipResetWorldTransform");
}

GdiPlus::Status GdiPlusGraphics::MultiplyTransform(const GdiPlusMatrix* matrix, GdiPlus::MatrixOrder order) {
    if (!matrix)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipMultiplyWorldTransform", HandleOf(matrix), order);
}

// The order decides which transform a point meets first. With a world transform that scales by 2
// and dx = 10, x = 1 becomes (1 + 10) * 2 = 22 when prepended and 1 * 2 + 10 = 12 when appended.
GdiPlus::Status GdiPlusGraphics::TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order) {
    return Guarded("GdipTranslateWorldTransform", dx, dy, order);
}

GdiPlus::Status GdiPlusGraphics::ScaleTransform(float sx, float sy, GdiPlus::MatrixOrder order) {
    return Guarded("GdipScaleWorldTransform", sx, sy, order);
}

// GDI+ takes the angle in degrees, not radians.
GdiPlus::Status GdiPlusGraphics::RotateTransform(float angle, GdiPlus::MatrixOrder order) {
    return Guarded("GdipRotateWorldTransform", angle, order);
}

// Fills the native matrix that the caller's object already holds; no new matrix is made.
GdiPlus::Status GdiPlusGraphics::GetTransform(GdiPlusMatrix* matrix) {
    if (!matrix)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipGetWorldTransform", HandleOf(matrix));
}

GdiPlus::Status GdiPlusGraphics::SetPageUnit(GdiPlus::Unit unit) {
    return Guarded("GdipSetPageUnit", unit);
}

GdiPlus::Status GdiPlusGraphics::SetPageScale(float scale) {
    return Guarded("GdipSetPageScale", scale);
}

GdiPlus::Unit GdiPlusGraphics::GetPageUnit() {
    return Value<GdiPlus::Unit>("GdipGetPageUnit", 0);
}

float GdiPlusGraphics::GetPageScale() {
    return Value<float>("GdipGetPageScale", 0);
}

float GdiPlusGraphics::GetDpiX() {
    return Value<float>("GdipGetDpiX", 0);
}

float GdiPlusGraphics::GetDpiY() {
    return Value<float>("GdipGetDpiY", 0);
}

namespace {

// Packs the points, looks the entry up (after the packing, so that a fault in the array is
// reported first), calls it and reads the points back on success.
template <typename Point>
GdiPlus::Status TransformArray(const char* entry, std::vector<std::shared_ptr<Point>>& points,
                               std::int32_t count, auto call) {
    framework::MemoryBlock block = GdiPlusPointArrays::Pack(&points, count);
    GdiPlusBinder::Resolve("GdiPlus", entry);
    const GdiPlus::Status status = call(static_cast<void*>(block.Data()));
    // After a failed call the caller's points keep their old values.
    if (status == GdiPlus::Ok)
        GdiPlusPointArrays::Unpack(points, block, count);
    return status;
}

} // namespace

GdiPlus::Status GdiPlusGraphics::TransformPoints(GdiPlus::CoordinateSpace destination,
                                                 GdiPlus::CoordinateSpace source, PointsF& points,
                                                 std::int32_t count) {
    // Guarded makes this check too, but TransformArray packs the points and looks the entry up
    // before Guarded runs, so it has to come first here.
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    return TransformArray("GdipTransformPoints", points, count, [&](void* block) {
        return Guarded("GdipTransformPoints", destination, source, block, count);
    });
}

GdiPlus::Status GdiPlusGraphics::TransformPointsI(GdiPlus::CoordinateSpace destination,
                                                  GdiPlus::CoordinateSpace source, Points& points,
                                                  std::int32_t count) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    return TransformArray("GdipTransformPointsI", points, count, [&](void* block) {
        return Guarded("GdipTransformPointsI", destination, source, block, count);
    });
}
