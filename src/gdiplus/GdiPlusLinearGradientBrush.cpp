/*
 * Drives a native GDI+ line-gradient brush through the flat API. Constructors turn away null
 * arguments, then have Create make the brush; later operations go through Guarded, whose outcome
 * can be read again from mLastResult. Arrays cross the border as contiguous 4-byte blocks: setters
 * pack them first and throw if they are too short, while getters fill local buffers and touch the
 * caller's vectors only after GDI+ reports Ok. Ask for a count first, then pass that count to the
 * matching getter.
 */
#include "gdiplus/GdiPlusLinearGradientBrush.h"

#include "gdiplus/GdiPlusMatrix.h"

namespace {

// Each constructor below passes this as its wrap mode; SetWrapMode changes it afterwards.
constexpr GdiPlus::WrapMode kTile = 0;

// count values read from the array (4 bytes each); NilObjectException for a null array or
// element, OutOfBoundsException past its end.
template <typename T, typename Read>
std::vector<std::uint32_t> Pack4(const std::vector<T>* values, std::int32_t count, Read read) {
    // A negative count gives an empty block instead of wrapping to a huge size: -1 would otherwise
    // ask for about 2^64 elements on a 64-bit build.
    std::vector<std::uint32_t> block(count > 0 ? std::size_t(count) : 0);
    for (std::size_t i = 0; i < block.size(); ++i) {
        // The test sits inside the loop, so a null array is accepted when count is zero or
        // negative, because nothing is read from it.
        if (!values)
            throw framework::NilObjectException(QStringLiteral("Nil array"));
        // With count 3 and two values, elements 0 and 1 are copied and index 2 throws, so no
        // native call sees a partly filled block.
        if (i >= values->size())
            throw framework::OutOfBoundsException(QStringLiteral("Index %1 past the array").arg(i));
        block[i] = read((*values)[i]);
    }
    return block;
}

// Copies the bit pattern and does not convert the number: 0.5f becomes 0x3F000000, not 0. This
// lets floats and colours share the same 4-byte block type; memcpy avoids the undefined behaviour
// of a pointer cast.
std::uint32_t SingleBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}

// The inverse of SingleBits: 0x3F800000 gives 1.0f back.
float FromBits(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

} // namespace

GdiPlusLinearGradientBrush::GdiPlusLinearGradientBrush(const GdiPlusPointF* start, const GdiPlusPointF* end,
                                                       const GdiPlusColor* startColor,
                                                       const GdiPlusColor* endColor) {
    // A constructor has no return value, so a missing argument is reported through Fail and no
    // native brush is created. The test must come first because the call below dereferences all
    // four pointers.
    if (!start || !end || !startColor || !endColor) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    // The colours go by value as 32-bit ARGB, the points by address. The entry's last parameter,
    // which receives the new brush, is not in this list and is left to Create.
    Create("GdipCreateLineBrush", start->Address(), end->Address(), startColor->GetValue(),
           endColor->GetValue(), kTile);
}

GdiPlusLinearGradientBrush::GdiPlusLinearGradientBrush(const GdiPlusPoint* start, const GdiPlusPoint* end,
                                                       const GdiPlusColor* startColor,
                                                       const GdiPlusColor* endColor) {
    if (!start || !end || !startColor || !endColor) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    Create("GdipCreateLineBrushI", start->Address(), end->Address(), startColor->GetValue(),
           endColor->GetValue(), kTile);
}

GdiPlusLinearGradientBrush::GdiPlusLinearGradientBrush(const GdiPlusRectF* rect,
                                                       const GdiPlusColor* startColor,
                                                       const GdiPlusColor* endColor,
                                                       GdiPlus::LinearGradientMode mode) {
    if (!rect || !startColor || !endColor) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    // The mode stands before the wrap mode in the entry's parameter list; both are small integers,
    // so swapping them would compile unnoticed.
    Create("GdipCreateLineBrushFromRect", rect->Address(), startColor->GetValue(), endColor->GetValue(), mode,
           kTile);
}

GdiPlusLinearGradientBrush::GdiPlusLinearGradientBrush(const GdiPlusRect* rect,
                                                       const GdiPlusColor* startColor,
                                                       const GdiPlusColor* endColor,
                                                       GdiPlus::LinearGradientMode mode) {
    if (!rect || !startColor || !endColor) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    Create("GdipCreateLineBrushFromRectI", rect->Address(), startColor->GetValue(), endColor->GetValue(),
           mode, kTile);
}

GdiPlusLinearGradientBrush::GdiPlusLinearGradientBrush(const GdiPlusRectF* rect,
                                                       const GdiPlusColor* startColor,
                                                       const GdiPlusColor* endColor, float angle,
                                                       bool angleScalable) {
    if (!rect || !startColor || !endColor) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    // The flag is widened because the entry expects a 4-byte Windows BOOL, while a C++ bool is
    // usually one byte. The angle is in degrees.
    Create("GdipCreateLineBrushFromRectWithAngle", rect->Address(), startColor->GetValue(),
           endColor->GetValue(), angle, std::int32_t(angleScalable), kTile);
}

GdiPlusLinearGradientBrush::GdiPlusLinearGradientBrush(const GdiPlusRect* rect,
                                                       const GdiPlusColor* startColor,
                                                       const GdiPlusColor* endColor, float angle,
                                                       bool angleScalable) {
    if (!rect || !startColor || !endColor) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    Create("GdipCreateLineBrushFromRectWithAngleI", rect->Address(), startColor->GetValue(),
           endColor->GetValue(), angle, std::int32_t(angleScalable), kTile);
}

GdiPlus::Status GdiPlusLinearGradientBrush::SetLinearColors(const GdiPlusColor* startColor,
                                                            const GdiPlusColor* endColor) {
    if (!startColor || !endColor)
        return Fail(GdiPlus::InvalidParameter);
    // Both end colours are replaced in one call; there is no way here to change just one, so read
    // the pair first to keep the other.
    return Guarded("GdipSetLineColors", startColor->GetValue(), endColor->GetValue());
}

GdiPlus::Status GdiPlusLinearGradientBrush::GetLinearColors(Colors& colors) {
    // The entry writes two ARGB values one after the other, start colour first, so the buffer must
    // have room for both.
    std::uint32_t pair[2] = {};
    // The caller's list is replaced as a whole by exactly two new objects, index 0 for the start
    // and 1 for the end. On failure it keeps its old content.
    if (Guarded("GdipGetLineColors", static_cast<std::uint32_t*>(pair)) == GdiPlus::Ok)
        colors = {std::make_shared<GdiPlusColor>(pair[0]), std::make_shared<GdiPlusColor>(pair[1])};
    return mLastResult;
}

GdiPlus::Status GdiPlusLinearGradientBrush::GetRectangle(GdiPlusRectF* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    // GDI+ writes straight into the storage of the caller's rectangle, so no copying back follows.
    return Guarded("GdipGetLineRect", rect->Address());
}

GdiPlus::Status GdiPlusLinearGradientBrush::GetRectangle(GdiPlusRect* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipGetLineRectI", rect->Address());
}

GdiPlus::Status GdiPlusLinearGradientBrush::SetGammaCorrection(bool use) {
    return Guarded("GdipSetLineGammaCorrection", std::int32_t(use));
}

bool GdiPlusLinearGradientBrush::GetGammaCorrection() {
    return Answer("GdipGetLineGammaCorrection");
}

std::int32_t GdiPlusLinearGradientBrush::GetBlendCount() {
    return Get<std::int32_t>("GdipGetLineBlendCount");
}

GdiPlus::Status GdiPlusLinearGradientBrush::SetBlend(const std::vector<float>* factors,
                                                     const std::vector<float>* positions,
                                                     std::int32_t count) {
    // Tested before packing, so without GDI+ the caller gets a status even if the arrays are null
    // or too short.
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // Factors are packed before positions, so if both arrays are bad, the exception concerns the
    // factors.
    const auto first = Pack4(factors, count, SingleBits);
    const auto second = Pack4(positions, count, SingleBits);
    // The blocks are locals that live until the call returns. The count is passed on as it came,
    // so a negative one is left for GDI+ to judge although the blocks are then empty.
    return Guarded("GdipSetLineBlend", static_cast<const void*>(first.data()),
                   static_cast<const void*>(second.data()), count);
}

GdiPlus::Status GdiPlusLinearGradientBrush::GetBlend(std::vector<float>& factors,
                                                     std::vector<float>& positions, std::int32_t count) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // Both buffers get exactly count elements, the room GDI+ is told it may fill. A count from
    // GetBlendCount fits the blend now set.
    std::vector<float> first(count > 0 ? std::size_t(count) : 0), second(first.size());
    if (Guarded("GdipGetLineBlend", static_cast<void*>(first.data()), static_cast<void*>(second.data()),
                count) == GdiPlus::Ok) {
        // Moving after success replaces any earlier content and size of the caller's vectors;
        // after a failure both stay as they were.
        factors = std::move(first);
        positions = std::move(second);
    }
    return mLastResult;
}

GdiPlus::Status GdiPlusLinearGradientBrush::SetInterpolationColors(const Colors* colors,
                                                                   const std::vector<float>* positions,
                                                                   std::int32_t count) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // Each colour object is reduced to its ARGB value. A null element ends the packing, so the
    // brush keeps its present colours.
    const auto first = Pack4(colors, count, [](const std::shared_ptr<GdiPlusColor>& color) {
        return Required(color.get(), "colour").GetValue();
    });
    const auto second = Pack4(positions, count, SingleBits);
    return Guarded("GdipSetLinePresetBlend", static_cast<const void*>(first.data()),
                   static_cast<const void*>(second.data()), count);
}

GdiPlus::Status GdiPlusLinearGradientBrush::GetInterpolationColors(Colors& colors,
                                                                   std::vector<float>& positions,
                                                                   std::int32_t count) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // Positions are received as raw 32-bit words, the same size as a float, and turned back into
    // floats one by one below.
    std::vector<std::uint32_t> first(count > 0 ? std::size_t(count) : 0), second(first.size());
    if (Guarded("GdipGetLinePresetBlend", static_cast<void*>(first.data()), static_cast<void*>(second.data()),
                count) != GdiPlus::Ok)
        return mLastResult;
    // Cleared only once the call has succeeded, so a failed read leaves the caller's old colours
    // and positions in place.
    colors.clear();
    positions.clear();
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Element i of both lists belongs together: colour i applies at position i, and the two
        // lists end up equally long.
        colors.push_back(std::make_shared<GdiPlusColor>(first[i]));
        positions.push_back(FromBits(second[i]));
    }
    return mLastResult;
}

// A bell-shaped falloff around focus, a place from 0 to 1 along the gradient; scale limits how far
// the blend goes towards the end colour there.
GdiPlus::Status GdiPlusLinearGradientBrush::SetBlendBellShape(float focus, float scale) {
    return Guarded("GdipSetLineSigmaBlend", focus, scale);
}

// Takes the same two arguments as the bell shape, but the colour changes linearly on both sides of
// focus.
GdiPlus::Status GdiPlusLinearGradientBrush::SetBlendTriangularShape(float focus, float scale) {
    return Guarded("GdipSetLineLinearBlend", focus, scale);
}

GdiPlus::Status GdiPlusLinearGradientBrush::SetTransform(const GdiPlusMatrix* matrix) {
    if (!matrix)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipSetLineTransform", HandleOf(matrix));
}

GdiPlus::Status GdiPlusLinearGradientBrush::GetTransform(GdiPlusMatrix* matrix) {
    if (!matrix)
        return Fail(GdiPlus::InvalidParameter);
    // The result is written into the native matrix the caller already holds; no new matrix is
    // made, so the argument must wrap a live one.
    return Guarded("GdipGetLineTransform", HandleOf(matrix));
}

GdiPlus::Status GdiPlusLinearGradientBrush::ResetTransform() {
    return Guarded("GdipResetLineTransform");
}

GdiPlus::Status GdiPlusLinearGradientBrush::MultiplyTransform(const GdiPlusMatrix* matrix,
                                                              GdiPlus::MatrixOrder order) {
    if (!matrix)
        return Fail(GdiPlus::InvalidParameter);
    // Order 0 prepends and 1 appends, which matters because matrix products do not commute.
    return Guarded("GdipMultiplyLineTransform", HandleOf(matrix), order);
}

GdiPlus::Status GdiPlusLinearGradientBrush::RotateTransform(float angle, GdiPlus::MatrixOrder order) {
    return Guarded("GdipRotateLineTransform", angle, order);
}

// With a transform that moves by 10 in x, scaling by 2 with order 0 takes x = 1 to 2 and then 12;
// with order 1 it goes to 11 and then 22.
GdiPlus::Status GdiPlusLinearGradientBrush::ScaleTransform(float sx, float sy, GdiPlus::MatrixOrder order) {
    return Guarded("GdipScaleLineTransform", sx, sy, order);
}

GdiPlus::Status GdiPlusLinearGradientBrush::TranslateTransform(float dx, float dy,
                                                               GdiPlus::MatrixOrder order) {
    return Guarded("GdipTranslateLineTransform", dx, dy, order);
}

GdiPlus::Status GdiPlusLinearGradientBrush::SetWrapMode(GdiPlus::WrapMode mode) {
    return Guarded("GdipSetLineWrapMode", mode);
}

GdiPlus::WrapMode GdiPlusLinearGradientBrush::GetWrapMode() {
    return Get<GdiPlus::WrapMode>("GdipGetLineWrapMode");
}

// The length to pass to GetInterpolationColors; GetBlendCount counts the separate list of blend
// factors.
std::int32_t GdiPlusLinearGradientBrush::GetInterpolationColorCount() {
    return Get<std::int32_t>("GdipGetLinePresetBlendCount");
}
