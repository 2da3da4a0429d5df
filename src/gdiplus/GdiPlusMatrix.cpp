/*
 * Wraps a native GDI+ matrix that is released with GdipDeleteMatrix. Constructors call the binder
 * directly, since they have no matrix to work on yet, and store the status in mLastResult; the
 * other operations pass the existing handle through Guarded. Point arrays are packed into one
 * block, transformed there in place and copied back on success. Queries that return a plain value
 * fall back to false or 0 on failure, so only the status tells that apart from a real answer.
 */
#include "gdiplus/GdiPlusMatrix.h"

#include "gdiplus/GdiPlusPointArrays.h"

namespace {
constexpr const char* kRelease = "GdipDeleteMatrix";
} // namespace

GdiPlusMatrix::GdiPlusMatrix() : GdiPlusHandleObject(kRelease) {
    if (!IsGdiPlusSupported()) {
        Fail(GdiPlus::UnsupportedGdiplusVersion);
        return;
    }
    // The entry's only parameter is the address that receives the new handle, so GDI+ writes
    // directly into this object's handle field.
    mLastResult = GdiPlusBinder::Call<GdiPlus::Status>("GdipCreateMatrix", HandleAddress());
}

GdiPlusMatrix::GdiPlusMatrix(float m11, float m12, float m21, float m22, float dx, float dy)
    : GdiPlusHandleObject(kRelease) {
    if (!IsGdiPlusSupported()) {
        Fail(GdiPlus::UnsupportedGdiplusVersion);
        return;
    }
    mLastResult = GdiPlusBinder::Call<GdiPlus::Status>("GdipCreateMatrix2", m11, m12, m21, m22, dx, dy,
                                                       HandleAddress());
}

// Shared by the float and integer constructors. The entry name must fit the types:
// GdipCreateMatrix3 reads floats, GdipCreateMatrix3I 32-bit integers, and the compiler cannot
// check the pairing.
template <typename Rect, typename Point>
void GdiPlusMatrix::CreateFromRect(const char* entry, const Rect* rect, const Point* point) {
    if (!IsGdiPlusSupported()) {
        Fail(GdiPlus::UnsupportedGdiplusVersion);
        return;
    }
    GdiPlusBinder::Resolve("GdiPlus", entry);
    // The arguments are examined only after the support test, so without GDI+ a missing rectangle
    // or point still ends in a status.
    const Rect& r = Required(rect, "rectangle");
    const Point& p = Required(point, "point");
    // The entry reads three destination points: the given upper-left corner, then the
    // upper-right and lower-left corners it implies with the rectangle's extent.
    framework::MemoryBlock corners(3 * Point::kSize);
    // The point's own 8 bytes, x then y, fill offsets 0 to 7; the other two corners follow at 8
    // and 16.
    std::memcpy(corners.Data(), p.Address(), Point::kSize);
    // For point (5, 7) and a 30 by 20 rectangle the block holds (5, 7), (35, 7), (5, 27). The
    // fourth corner, (35, 27), is implied by these three.
    corners.Set(8, Rect::Sum(p.X(), r.Width()));
    corners.Set(12, p.Y());
    corners.Set(16, p.X());
    corners.Set(20, Rect::Sum(p.Y(), r.Height()));
    mLastResult = GdiPlusBinder::Call<GdiPlus::Status>(entry, r.Address(), static_cast<void*>(corners.Data()),
                                                       HandleAddress());
}

GdiPlusMatrix::GdiPlusMatrix(const GdiPlusRectF* rect, const GdiPlusPointF* point)
    : GdiPlusHandleObject(kRelease) {
    CreateFromRect("GdipCreateMatrix3", rect, point);
}

GdiPlusMatrix::GdiPlusMatrix(const GdiPlusRect* rect, const GdiPlusPoint* point)
    : GdiPlusHandleObject(kRelease) {
    CreateFromRect("GdipCreateMatrix3I", rect, point);
}

GdiPlusMatrix::GdiPlusMatrix(GdiPlus::NativeHandle handle, GdiPlus::Status status)
    : GdiPlusHandleObject(kRelease, handle, status) {}

std::shared_ptr<GdiPlusMatrix> GdiPlusMatrix::Clone() {
    void* copy = nullptr;
    // Returning null here keeps a handle that was never filled in from being wrapped as a matrix.
    if (Guarded("GdipCloneMatrix", &copy) != GdiPlus::Ok)
        return nullptr;
    // The new object owns the copy and deletes it by itself; mLastResult is Ok at this point, so
    // the clone starts with a good status.
    return std::make_shared<GdiPlusMatrix>(reinterpret_cast<GdiPlus::NativeHandle>(copy), mLastResult);
}

GdiPlus::Status GdiPlusMatrix::SetElements(float m11, float m12, float m21, float m22, float dx, float dy) {
    return Guarded("GdipSetMatrixElements", m11, m12, m21, m22, dx, dy);
}

GdiPlus::Status GdiPlusMatrix::Multiply(const GdiPlusMatrix* matrix, GdiPlus::MatrixOrder order) {
    if (!matrix)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipMultiplyMatrix", HandleOf(matrix), order);
}

GdiPlus::Status GdiPlusMatrix::Translate(float dx, float dy, GdiPlus::MatrixOrder order) {
    return Guarded("GdipTranslateMatrix", dx, dy, order);
}

GdiPlus::Status GdiPlusMatrix::Scale(float sx, float sy, GdiPlus::MatrixOrder order) {
    return Guarded("GdipScaleMatrix", sx, sy, order);
}

GdiPlus::Status GdiPlusMatrix::Rotate(float angle, GdiPlus::MatrixOrder order) {
    return Guarded("GdipRotateMatrix", angle, order);
}

GdiPlus::Status GdiPlusMatrix::RotateAt(float angle, const GdiPlusPointF* centre,
                                        GdiPlus::MatrixOrder order) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // Order 0 prepends, so the step added last acts first on a point. The signs are swapped for
    // that case so that the centre always moves to the origin before the turn and back after it.
    const float sign = order == 0 ? 1.0f : -1.0f;
    // For centre (10, 5) and order 0 the calls are translate (10, 5), rotate, translate (-10, -5);
    // with order 1 they are translate (-10, -5), rotate, translate (10, 5).
    Guarded("GdipTranslateMatrix", sign * Required(centre, "centre").X(), sign * centre->Y(), order);
    Guarded("GdipRotateMatrix", angle, order);
    return Guarded("GdipTranslateMatrix", -sign * centre->X(), -sign * centre->Y(), order);
}

GdiPlus::Status GdiPlusMatrix::Shear(float shx, float shy, GdiPlus::MatrixOrder order) {
    return Guarded("GdipShearMatrix", shx, shy, order);
}

GdiPlus::Status GdiPlusMatrix::Invert() {
    return Guarded("GdipInvertMatrix");
}

bool GdiPlusMatrix::IsInvertible() {
    // Preset to 0 so that a call that fails without writing an answer reads as false. The int
    // matches the 4-byte BOOL the entry writes.
    std::int32_t answer = 0;
    Guarded("GdipIsMatrixInvertible", &answer);
    return answer != 0;
}

bool GdiPlusMatrix::IsIdentity() {
    std::int32_t answer = 0;
    Guarded("GdipIsMatrixIdentity", &answer);
    return answer != 0;
}

bool GdiPlusMatrix::Equals(const GdiPlusMatrix* matrix) {
    // A null matrix counts as unequal, and the status becomes InvalidParameter.
    if (!matrix) {
        Fail(GdiPlus::InvalidParameter);
        return false;
    }
    std::int32_t answer = 0;
    Guarded("GdipIsMatrixEqual", HandleOf(matrix), &answer);
    return answer != 0;
}

GdiPlus::Status GdiPlusMatrix::GetElements(std::vector<float>& elements) {
    float values[6] = {};
    // The order is m11, m12, m21, m22, dx, dy. The caller's vector always has six elements after
    // success and is untouched after failure.
    if (Guarded("GdipGetMatrixElements", static_cast<float*>(values)) == GdiPlus::Ok)
        elements.assign(std::begin(values), std::end(values));
    return mLastResult;
}

float GdiPlusMatrix::OffsetX() {
    std::vector<float> elements;
    // Index 4 is dx. The length is safe to rely on because the element is read only after Ok.
    return GetElements(elements) == GdiPlus::Ok ? elements[4] : 0;
}

float GdiPlusMatrix::OffsetY() {
    std::vector<float> elements;
    return GetElements(elements) == GdiPlus::Ok ? elements[5] : 0;
}

template <typename Point>
GdiPlus::Status GdiPlusMatrix::Transform(const char* entry, std::vector<std::shared_ptr<Point>>& points,
                                         std::int32_t count) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // Pack makes a contiguous copy because the points are separate shared objects, while the entry
    // expects coordinates side by side.
    framework::MemoryBlock block = GdiPlusPointArrays::Pack(&points, count);
    GdiPlusBinder::Resolve("GdiPlus", entry);
    // The block serves as input and output. Copying back only on Ok keeps the caller's points from
    // being half changed.
    if (Guarded(entry, static_cast<void*>(block.Data()), count) == GdiPlus::Ok)
        GdiPlusPointArrays::Unpack(points, block, count);
    return mLastResult;
}

GdiPlus::Status GdiPlusMatrix::TransformPoints(std::vector<std::shared_ptr<GdiPlusPointF>>& points,
                                               std::int32_t count) {
    return Transform("GdipTransformMatrixPoints", points, count);
}

GdiPlus::Status GdiPlusMatrix::TransformPoints(std::vector<std::shared_ptr<GdiPlusPoint>>& points,
                                               std::int32_t count) {
    return Transform("GdipTransformMatrixPointsI", points, count);
}

// Vectors ignore the translation: with the matrix 1, 0, 0, 1, 10, 20 the pair (3, 4) stays (3, 4),
// whereas TransformPoints gives (13, 24).
GdiPlus::Status GdiPlusMatrix::TransformVectors(std::vector<std::shared_ptr<GdiPlusPointF>>& points,
                                                std::int32_t count) {
    return Transform("GdipVectorTransformMatrixPoints", points, count);
}

GdiPlus::Status GdiPlusMatrix::TransformVectors(std::vector<std::shared_ptr<GdiPlusPoint>>& points,
                                                std::int32_t count) {
    return Transform("GdipVectorTransformMatrixPointsI", points, count);
}
