/*
 * Implements the pen as a thin layer over the flat GDI+ functions, which are called by name.
 * Create makes the native pen in the constructors, and later calls go through Guarded for a status
 * or Get for a single value. Null arguments are mostly turned into an InvalidParameter status
 * before the native call, and methods that fill an output read mLastResult back as their result.
 * Dash patterns and compound arrays share ReadFloats and WriteFloats, and both custom cap getters
 * share GetCap. Only WriteFloats throws exceptions of its own, for a missing or too short array.
 */
#include "gdiplus/GdiPlusPen.h"

#include "gdiplus/GdiPlusBrush.h"
#include "gdiplus/GdiPlusCustomLineCap.h"
#include "gdiplus/GdiPlusLinearGradientBrush.h"
#include "gdiplus/GdiPlusMatrix.h"
#include "gdiplus/GdiPlusTextureBrush.h"

namespace {
// The platform's world unit.
constexpr GdiPlus::Unit kWorld = 0;
// Status that GetColor reports when the pen's fill is not a single colour.
constexpr GdiPlus::Status kWrongState = 8;
} // namespace

// A constructor cannot return a status, so a failure is recorded through Fail and the object still
// exists, without a native pen. Support is tested before the argument, so an unsupported platform
// is reported even for a null colour.
GdiPlusPen::GdiPlusPen(const GdiPlusColor* color, float width) : GdiPlusHandleObject(kRelease) {
    if (!IsGdiPlusSupported()) {
        Fail(GdiPlus::UnsupportedGdiplusVersion);
        return;
    }
    if (!color) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    Create("GdipCreatePen1", color->GetValue(), width, kWorld);
}

GdiPlusPen::GdiPlusPen(const GdiPlusBrush* brush, float width) : GdiPlusHandleObject(kRelease) {
    if (!IsGdiPlusSupported()) {
        Fail(GdiPlus::UnsupportedGdiplusVersion);
        return;
    }
    if (!brush) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    Create("GdipCreatePen2", HandleOf(brush), width, kWorld);
}

// On failure the result is null and this pen's status tells why. The copy is a separate native
// pen, which the new object releases through its own kRelease entry.
std::shared_ptr<GdiPlusPen> GdiPlusPen::Clone() {
    void* copy = nullptr;
    if (Guarded("GdipClonePen", &copy) != GdiPlus::Ok)
        return nullptr;
    // Uses new because the wrapping constructor is protected and std::make_shared could not reach
    // it.
    return std::shared_ptr<GdiPlusPen>(
        new GdiPlusPen(reinterpret_cast<GdiPlus::NativeHandle>(copy), GdiPlus::Ok));
}

GdiPlus::Status GdiPlusPen::SetWidth(float width) {
    return Guarded("GdipSetPenWidth", width);
}
float GdiPlusPen::GetWidth() {
    return Get<float>("GdipGetPenWidth");
}
GdiPlus::Status GdiPlusPen::SetLineCap(GdiPlus::LineCap startCap, GdiPlus::LineCap endCap,
                                       GdiPlus::DashCap dashCap) {
    // The digits are part of the name the GDI+ library exports; the lookup would fail without
    // them. The same holds for the two dash cap functions.
    return Guarded("GdipSetPenLineCap197819", startCap, endCap, dashCap);
}
GdiPlus::Status GdiPlusPen::SetStartCap(GdiPlus::LineCap cap) {
    return Guarded("GdipSetPenStartCap", cap);
}
GdiPlus::Status GdiPlusPen::SetEndCap(GdiPlus::LineCap cap) {
    return Guarded("GdipSetPenEndCap", cap);
}
GdiPlus::Status GdiPlusPen::SetDashCap(GdiPlus::DashCap cap) {
    return Guarded("GdipSetPenDashCap197819", cap);
}
GdiPlus::LineCap GdiPlusPen::GetStartCap() {
    return Get<GdiPlus::LineCap>("GdipGetPenStartCap");
}
GdiPlus::LineCap GdiPlusPen::GetEndCap() {
    return Get<GdiPlus::LineCap>("GdipGetPenEndCap");
}
GdiPlus::DashCap GdiPlusPen::GetDashCap() {
    return Get<GdiPlus::DashCap>("GdipGetPenDashCap197819");
}
GdiPlus::Status GdiPlusPen::SetLineJoin(GdiPlus::LineJoin join) {
    return Guarded("GdipSetPenLineJoin", join);
}
GdiPlus::LineJoin GdiPlusPen::GetLineJoin() {
    return Get<GdiPlus::LineJoin>("GdipGetPenLineJoin");
}
GdiPlus::Status GdiPlusPen::SetMiterLimit(float limit) {
    return Guarded("GdipSetPenMiterLimit", limit);
}
float GdiPlusPen::GetMiterLimit() {
    return Get<float>("GdipGetPenMiterLimit");
}
GdiPlus::Status GdiPlusPen::SetAlignment(GdiPlus::PenAlignment alignment) {
    // The flat GDI+ interface calls a pen's alignment its mode.
    return Guarded("GdipSetPenMode", alignment);
}
GdiPlus::PenAlignment GdiPlusPen::GetAlignment() {
    return Get<GdiPlus::PenAlignment>("GdipGetPenMode");
}
// The number returned here selects the branch in GetColor and GetBrush: 0 solid, 1 hatch, 2
// texture, 3 path gradient, 4 linear gradient.
GdiPlus::PenType GdiPlusPen::GetPenType() {
    return Get<GdiPlus::PenType>("GdipGetPenFillType");
}

GdiPlus::Status GdiPlusPen::SetColor(const GdiPlusColor* color) {
    if (!color)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipSetPenColor", color->GetValue());
}

GdiPlus::Status GdiPlusPen::SetBrush(const GdiPlusBrush* brush) {
    if (!brush)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipSetPenBrushFill", HandleOf(brush));
}

GdiPlus::Status GdiPlusPen::GetColor(GdiPlusColor* color) {
    // Support is tested first because the fill type below already needs a native call to be
    // meaningful.
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    if (!color)
        return Fail(GdiPlus::InvalidParameter);
    // Only a solid fill has one colour to report, so a hatch pen (type 1), for example, ends here
    // with status 8 and the caller's colour unchanged.
    if (GetPenType() != 0)
        return Fail(kWrongState);
    std::uint32_t argb = 0;
    if (Guarded("GdipGetPenColor", &argb) == GdiPlus::Ok)
        color->SetValue(argb);
    return mLastResult;
}

std::shared_ptr<GdiPlusBrush> GdiPlusPen::GetBrush() {
    if (!IsGdiPlusSupported()) {
        Fail(GdiPlus::UnsupportedGdiplusVersion);
        return nullptr;
    }
    std::shared_ptr<GdiPlusBrush> brush;
    // The wrapper class must be chosen before the native brush is fetched, since the handle alone
    // does not tell which C++ class fits it.
    switch (GetPenType()) {
    case 0:
        brush = std::make_shared<GdiPlusSolidBrush>();
        break;
    case 1:
        brush = std::make_shared<GdiPlusHatchBrush>();
        break;
    case 2:
        brush = std::make_shared<GdiPlusTextureBrush>();
        break;
    case 3:
        // A path gradient fill comes back as the general brush class.
        brush = std::make_shared<GdiPlusBrush>();
        break;
    case 4:
        brush = std::make_shared<GdiPlusLinearGradientBrush>();
        break;
    default:
        // An unknown fill type yields null before a native brush is requested, so nothing is left
        // to release.
        return nullptr;
    }
    void* fill = nullptr;
    Guarded("GdipGetPenBrushFill", &fill);
    brush->SetHandle(reinterpret_cast<GdiPlus::NativeHandle>(fill));
    return brush;
}

GdiPlus::DashStyle GdiPlusPen::GetDashStyle() {
    return Get<GdiPlus::DashStyle>("GdipGetPenDashStyle");
}
GdiPlus::Status GdiPlusPen::SetDashStyle(GdiPlus::DashStyle style) {
    return Guarded("GdipSetPenDashStyle", style);
}
float GdiPlusPen::GetDashOffset() {
    return Get<float>("GdipGetPenDashOffset");
}
GdiPlus::Status GdiPlusPen::SetDashOffset(float offset) {
    return Guarded("GdipSetPenDashOffset", offset);
}
// A null cap is not rejected here, unlike in SetBrush or SetTransform; it goes straight to
// HandleOf.
GdiPlus::Status GdiPlusPen::SetCustomStartCap(const GdiPlusCustomLineCap* cap) {
    return Guarded("GdipSetPenCustomStartCap", HandleOf(cap));
}
GdiPlus::Status GdiPlusPen::SetCustomEndCap(const GdiPlusCustomLineCap* cap) {
    return Guarded("GdipSetPenCustomEndCap", HandleOf(cap));
}

// The entry name is the only difference between the start and end cap getters. The caller's cap
// receives the native handle only on Ok and otherwise keeps what it had.
GdiPlus::Status GdiPlusPen::GetCap(const char* entry, GdiPlusCustomLineCap* cap) {
    if (!cap)
        return Fail(GdiPlus::InvalidParameter);
    void* native = nullptr;
    if (Guarded(entry, &native) == GdiPlus::Ok)
        cap->SetHandle(reinterpret_cast<GdiPlus::NativeHandle>(native));
    return mLastResult;
}

GdiPlus::Status GdiPlusPen::GetCustomStartCap(GdiPlusCustomLineCap* cap) {
    return GetCap("GdipGetPenCustomStartCap", cap);
}
GdiPlus::Status GdiPlusPen::GetCustomEndCap(GdiPlusCustomLineCap* cap) {
    return GetCap("GdipGetPenCustomEndCap", cap);
}

GdiPlus::Status GdiPlusPen::SetTransform(const GdiPlusMatrix* matrix) {
    if (!matrix)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipSetPenTransform", HandleOf(matrix));
}
// The matrix must already have a native handle: GDI+ writes the values into that matrix, whereas
// GetCap hands over a new handle.
GdiPlus::Status GdiPlusPen::GetTransform(GdiPlusMatrix* matrix) {
    if (!matrix)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipGetPenTransform", HandleOf(matrix));
}
GdiPlus::Status GdiPlusPen::ResetTransform() {
    return Guarded("GdipResetPenTransform");
}
GdiPlus::Status GdiPlusPen::MultiplyTransform(const GdiPlusMatrix* matrix, GdiPlus::MatrixOrder order) {
    if (!matrix)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipMultiplyPenTransform", HandleOf(matrix), order);
}
GdiPlus::Status GdiPlusPen::TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order) {
    return Guarded("GdipTranslatePenTransform", dx, dy, order);
}
GdiPlus::Status GdiPlusPen::ScaleTransform(float sx, float sy, GdiPlus::MatrixOrder order) {
    return Guarded("GdipScalePenTransform", sx, sy, order);
}
// GDI+ takes the angle in degrees.
GdiPlus::Status GdiPlusPen::RotateTransform(float angle, GdiPlus::MatrixOrder order) {
    return Guarded("GdipRotatePenTransform", angle, order);
}

GdiPlus::Status GdiPlusPen::ReadFloats(const char* entry, std::vector<float>& values, std::int32_t count) {
    // Converted to std::size_t, a negative count would become a huge vector size, so it must be
    // stopped before the allocation.
    if (count < 0)
        return Fail(GdiPlus::InvalidParameter);
    std::vector<float> buffer(std::size_t(count), 0.0f);
    // Reading into a separate buffer leaves the caller's vector intact on failure. On success it
    // is replaced whole and holds exactly count values, whatever its size was before.
    if (Guarded(entry, static_cast<void*>(buffer.data()), count) == GdiPlus::Ok)
        values = std::move(buffer);
    return mLastResult;
}

// The order of checks decides how an error surfaces: a negative count or missing GDI+ gives a
// status, and only then can a bad array throw. With count 0 the array is not looked at, so null is
// accepted.
GdiPlus::Status GdiPlusPen::WriteFloats(const char* entry, const std::vector<float>* values,
                                        std::int32_t count) {
    if (count < 0)
        return Fail(GdiPlus::InvalidParameter);
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    if (count > 0 && !values)
        throw framework::NilObjectException(QStringLiteral("Nil array"));
    // Count 4 with three values throws here; count 2 with five values passes and sends just the
    // first two.
    if (count > 0 && std::size_t(count) > values->size())
        throw framework::OutOfBoundsException(QStringLiteral("The array has fewer values than its count"));
    const std::vector<float> buffer =
        count > 0 ? std::vector(values->begin(), values->begin() + count) : std::vector<float>();
    return Guarded(entry, static_cast<const void*>(buffer.data()), count);
}

std::int32_t GdiPlusPen::GetDashPatternCount() {
    return Get<std::int32_t>("GdipGetPenDashCount");
}
// GetDashPatternCount gives the count to ask for.
GdiPlus::Status GdiPlusPen::GetDashPattern(std::vector<float>& values, std::int32_t count) {
    return ReadFloats("GdipGetPenDashArray", values, count);
}
GdiPlus::Status GdiPlusPen::SetDashPattern(const std::vector<float>* values, std::int32_t count) {
    return WriteFloats("GdipSetPenDashArray", values, count);
}
std::int32_t GdiPlusPen::GetCompoundArrayCount() {
    return Get<std::int32_t>("GdipGetPenCompoundCount");
}
GdiPlus::Status GdiPlusPen::SetCompoundArray(const std::vector<float>* values, std::int32_t count) {
    return WriteFloats("GdipSetPenCompoundArray", values, count);
}
// Pair this with GetCompoundArrayCount, which gives the number of values to request.
GdiPlus::Status GdiPlusPen::GetCompoundArray(std::vector<float>& values, std::int32_t count) {
    return ReadFloats("GdipGetPenCompoundArray", values, count);
}
