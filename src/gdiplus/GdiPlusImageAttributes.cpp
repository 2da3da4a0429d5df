/*
 * Keeps colour adjustments in a native image attributes object, most of them separately for each
 * ColorAdjustType. A Set method and its Clear partner use the same GDI+ entry and differ in the
 * enable flag, with neutral values filling the unused arguments when clearing. Missing required
 * colours and matrices give InvalidParameter, while a faulty remap array throws. Palettes and
 * remap tables pass through local blocks that live until the native call returns.
 */
#include "gdiplus/GdiPlusImageAttributes.h"

namespace {

// Typed as 32-bit integers because GDI+ expects its own BOOL and Guarded forwards arguments with
// the type they have; a C++ bool would go out as a narrower type.
constexpr std::int32_t kOn = 1;
constexpr std::int32_t kOff = 0;
// One past the platform's last output channel: clears the choice.
constexpr GdiPlus::ColorChannelFlags kNoChannel = 4;

const char16_t* Wide(const QString& text) {
    return reinterpret_cast<const char16_t*>(text.utf16());
}

} // namespace

GdiPlusImageAttributes::GdiPlusImageAttributes() : GdiPlusHandleObject(kRelease) {
    // Create writes the new handle into mHandle and the outcome into mLastResult, so a failure is
    // seen in the status, not as an exception from the status itself.
    Create("GdipCreateImageAttributes");
}

std::shared_ptr<GdiPlusImageAttributes> GdiPlusImageAttributes::Clone() {
    void* copy = nullptr;
    // On success the new wrapper owns the native copy; on failure this object keeps the status and
    // the caller gets null.
    if (Guarded("GdipCloneImageAttributes", &copy) != GdiPlus::Ok)
        return nullptr;
    return std::shared_ptr<GdiPlusImageAttributes>(
        new GdiPlusImageAttributes(reinterpret_cast<GdiPlus::NativeHandle>(copy), GdiPlus::Ok));
}

// Puts the identity colour matrix in place for the type, whereas Reset clears all the adjustments
// of that type.
GdiPlus::Status GdiPlusImageAttributes::SetToIdentity(GdiPlus::ColorAdjustType type) {
    return Guarded("GdipSetImageAttributesToIdentity", type);
}

GdiPlus::Status GdiPlusImageAttributes::Reset(GdiPlus::ColorAdjustType type) {
    return Guarded("GdipResetImageAttributes", type);
}

// The threshold is a fraction of the full channel range: with 0.5 the cut lies at 127.5, so a
// channel of 200 becomes 255 and one of 100 becomes 0.
GdiPlus::Status GdiPlusImageAttributes::SetThreshold(float threshold, GdiPlus::ColorAdjustType type) {
    return Guarded("GdipSetImageAttributesThreshold", type, kOn, threshold);
}

GdiPlus::Status GdiPlusImageAttributes::ClearThreshold(GdiPlus::ColorAdjustType type) {
    return Guarded("GdipSetImageAttributesThreshold", type, kOff, 0.0f);
}

GdiPlus::Status GdiPlusImageAttributes::SetGamma(float gamma, GdiPlus::ColorAdjustType type) {
    return Guarded("GdipSetImageAttributesGamma", type, kOn, gamma);
}

GdiPlus::Status GdiPlusImageAttributes::ClearGamma(GdiPlus::ColorAdjustType type) {
    return Guarded("GdipSetImageAttributesGamma", type, kOff, 0.0f);
}

// Suspends the adjustments of the type without losing them; ClearNoOp brings the earlier settings
// back.
GdiPlus::Status GdiPlusImageAttributes::SetNoOp(GdiPlus::ColorAdjustType type) {
    return Guarded("GdipSetImageAttributesNoOp", type, kOn);
}

GdiPlus::Status GdiPlusImageAttributes::ClearNoOp(GdiPlus::ColorAdjustType type) {
    return Guarded("GdipSetImageAttributesNoOp", type, kOff);
}

// A colour turns transparent when each of its channels lies between low and high. From (200, 200,
// 200) to (255, 255, 255), the colour (210, 220, 230) matches, but (210, 100, 230) does not,
// because of its green.
GdiPlus::Status GdiPlusImageAttributes::SetColorKey(const GdiPlusColor* low, const GdiPlusColor* high,
                                                    GdiPlus::ColorAdjustType type) {
    if (!low || !high)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipSetImageAttributesColorKeys", type, kOn, low->GetValue(), high->GetValue());
}

GdiPlus::Status GdiPlusImageAttributes::ClearColorKey(GdiPlus::ColorAdjustType type) {
    return Guarded("GdipSetImageAttributesColorKeys", type, kOff, 0u, 0u);
}

GdiPlus::Status GdiPlusImageAttributes::SetOutputChannel(GdiPlus::ColorChannelFlags channel,
                                                         GdiPlus::ColorAdjustType type) {
    return Guarded("GdipSetImageAttributesOutputChannel", type, kOn, channel);
}

GdiPlus::Status GdiPlusImageAttributes::ClearOutputChannel(GdiPlus::ColorAdjustType type) {
    return Guarded("GdipSetImageAttributesOutputChannel", type, kOff, kNoChannel);
}

GdiPlus::Status GdiPlusImageAttributes::SetOutputChannelColorProfile(const QString& fileName,
                                                                     GdiPlus::ColorAdjustType type) {
    // The pointer borrows the buffer of fileName, which the caller's string keeps alive throughout
    // the call.
    return Guarded("GdipSetImageAttributesOutputChannelColorProfile", type, kOn, Wide(fileName));
}

GdiPlus::Status GdiPlusImageAttributes::ClearOutputChannelColorProfile(GdiPlus::ColorAdjustType type) {
    return Guarded("GdipSetImageAttributesOutputChannelColorProfile", type, kOff,
                   static_cast<const char16_t*>(nullptr));
}

GdiPlus::Status GdiPlusImageAttributes::SetWrapMode(GdiPlus::WrapMode wrap, const GdiPlusColor* color,
                                                    bool clamp) {
    // The colour is optional here: null becomes 0, which is fully transparent black. The flag is
    // widened to the 32-bit integer that a native BOOL needs.
    return Guarded("GdipSetImageAttributesWrapMode", wrap, color ? color->GetValue() : 0u,
                   std::int32_t(clamp));
}

GdiPlus::Status GdiPlusImageAttributes::GetAdjustedPalette(GdiPlus::ColorPalette& palette,
                                                           GdiPlus::ColorAdjustType type) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // GDI+ rewrites the count's colours in place; the palette takes back what it left there.
    QByteArray block = palette.StringValue(true);
    // Asking for writable data detaches the byte array, so GDI+ cannot write into bytes shared
    // with another copy.
    Guarded("GdipGetImageAttributesAdjustedPalette", static_cast<void*>(block.data()), type);
    // Runs whatever the status; if the entry changed nothing, the palette gets its own colours
    // back.
    palette.SetStringValue(true, block);
    return mLastResult;
}

GdiPlus::Status GdiPlusImageAttributes::SetColorMatrix(const GdiPlusColorMatrix* matrix,
                                                       GdiPlus::ColorMatrixFlags flags,
                                                       GdiPlus::ColorAdjustType type) {
    if (!matrix)
        return Fail(GdiPlus::InvalidParameter);
    // The null stands for the grey matrix, so only the colour matrix is supplied; SetColorMatrices
    // passes both through the same entry.
    return Guarded("GdipSetImageAttributesColorMatrix", type, kOn, matrix->Address(),
                   static_cast<void*>(nullptr), flags);
}

GdiPlus::Status GdiPlusImageAttributes::ClearColorMatrix(GdiPlus::ColorAdjustType type) {
    return Guarded("GdipSetImageAttributesColorMatrix", type, kOff, static_cast<void*>(nullptr),
                   static_cast<void*>(nullptr), 0);
}

GdiPlus::Status GdiPlusImageAttributes::SetColorMatrices(const GdiPlusColorMatrix* colorMatrix,
                                                         const GdiPlusColorMatrix* greyMatrix,
                                                         GdiPlus::ColorMatrixFlags flags,
                                                         GdiPlus::ColorAdjustType type) {
    // Both matrices are required here; a caller without a grey one uses SetColorMatrix.
    if (!colorMatrix || !greyMatrix)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipSetImageAttributesColorMatrix", type, kOn, colorMatrix->Address(),
                   greyMatrix->Address(), flags);
}

GdiPlus::Status GdiPlusImageAttributes::SetRemapTable(std::int32_t count,
                                                      const std::vector<GdiPlus::ColorMap>* map,
                                                      GdiPlus::ColorAdjustType type) {
    // Checked before the array, so without GDI+ even a faulty map gives a status and no exception.
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // A negative count is treated as 0, and then a null map is accepted and an empty table passed
    // on.
    const std::size_t n = count > 0 ? std::size_t(count) : 0;
    if (n > 0 && !map)
        throw framework::NilObjectException(QStringLiteral("Nil array"));
    // Must precede the copy, whose end iterator would otherwise run past the map. A count of 3
    // with 2 entries throws; a count of 2 with 5 entries uses the first 2. The last status is left
    // as it was when this throws.
    if (n > 0 && n > map->size())
        throw framework::OutOfBoundsException(
            QStringLiteral("The remap table has fewer entries than its count"));
    // A named local, so the table stays alive until GDI+ has read it.
    const std::vector<GdiPlus::ColorMap> table =
        n > 0 ? std::vector(map->begin(), map->begin() + std::ptrdiff_t(n))
              : std::vector<GdiPlus::ColorMap>();
    return Guarded("GdipSetImageAttributesRemapTable", type, kOn, std::uint32_t(n),
                   static_cast<const void*>(table.data()));
}

GdiPlus::Status GdiPlusImageAttributes::ClearRemapTable(GdiPlus::ColorAdjustType type) {
    // With the flag off there is no table to read, hence the count of 0 and the null address.
    return Guarded("GdipSetImageAttributesRemapTable", type, kOff, 0u, static_cast<const void*>(nullptr));
}
