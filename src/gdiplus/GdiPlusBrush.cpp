/*
 * Creates, copies and queries native brushes. The solid and hatch constructors pass HandleAddress
 * to the creating entry and store its outcome in mLastResult. The colour methods go through
 * Guarded, while Clone and Type of the base call the library directly and leave mLastResult alone.
 * Colours cross the interface as packed ARGB values.
 */
#include "gdiplus/GdiPlusBrush.h"

#include "framework/Exceptions.h"
#include "gdiplus/GdiPlusValue.h"

// Without GDI+ the caller's copy is left as it was; once the entry has run, a failure resets it to
// null. The result is a plain GdiPlusBrush even when this brush is solid or hatched, so the
// derived classes' colour methods are not available on it.
GdiPlus::Status GdiPlusBrush::Clone(std::shared_ptr<GdiPlusBrush>& copy) {
    if (!IsGdiPlusSupported())
        return GdiPlus::UnsupportedGdiplusVersion;
    using Function = GdiPlus::Status (*)(void*, void**);
    void* clone = nullptr;
    const auto function = reinterpret_cast<Function>(GdiPlusBinder::Resolve("gdiplus", "GdipCloneBrush"));
    const GdiPlus::Status status = function(Native(mHandle), &clone);
    copy = status == GdiPlus::Ok
               ? std::make_shared<GdiPlusBrush>(reinterpret_cast<GdiPlus::NativeHandle>(clone), GdiPlus::Ok)
               : nullptr;
    return status;
}

GdiPlus::Status GdiPlusBrush::Type(GdiPlus::BrushType& type) {
    if (!IsGdiPlusSupported())
        return GdiPlus::UnsupportedGdiplusVersion;
    return GdiPlusBinder::Call<GdiPlus::Status>("GdipGetBrushType", Native(mHandle), &type);
}

GdiPlusSolidBrush::GdiPlusSolidBrush(const GdiPlusColor* color) {
    // The gate comes before Required, so without GDI+ even a null colour raises nothing.
    if (!IsGdiPlusSupported())
        return;
    const std::uint32_t argb = Required(color, "colour").GetValue();
    mLastResult = GdiPlusBinder::Call<GdiPlus::Status>("GdipCreateSolidFill", argb, HandleAddress());
}

GdiPlus::Status GdiPlusSolidBrush::SetColor(const GdiPlusColor* color) {
    if (!color)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipSetSolidFillColor", color->GetValue());
}

GdiPlus::Status GdiPlusSolidBrush::GetColor(GdiPlusColor* color) {
    if (!color)
        return Fail(GdiPlus::InvalidParameter);
    // Returning here leaves the caller's colour untouched; past this test it is overwritten even
    // on failure, with 0 unless the entry wrote a value.
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    std::uint32_t argb = 0;
    Guarded("GdipGetSolidFillColor", &argb);
    color->SetValue(argb);
    return mLastResult;
}

GdiPlusHatchBrush::GdiPlusHatchBrush(GdiPlus::HatchStyle style, const GdiPlusColor* foreground,
                                     const GdiPlusColor* background) {
    if (!IsGdiPlusSupported()) {
        Fail(GdiPlus::UnsupportedGdiplusVersion);
        return;
    }
    const std::uint32_t fore = Required(foreground, "colour").GetValue();
    // A missing background becomes 0, whose alpha byte is 0 as well, so the area behind the hatch
    // lines is fully transparent.
    const std::uint32_t back = background ? background->GetValue() : 0;
    mLastResult =
        GdiPlusBinder::Call<GdiPlus::Status>("GdipCreateHatchBrush", style, fore, back, HandleAddress());
}

GdiPlus::HatchStyle GdiPlusHatchBrush::GetHatchStyle() {
    return Get<GdiPlus::HatchStyle>("GdipGetHatchStyle");
}

GdiPlus::Status GdiPlusHatchBrush::GetForegroundColor(std::shared_ptr<GdiPlusColor>& color) {
    std::uint32_t argb = 0;
    const GdiPlus::Status status = Guarded("GdipGetHatchForegroundColor", &argb);
    // A failure leaves the caller's pointer as it was, perhaps at an earlier colour, so the status
    // has to be checked first.
    if (status == GdiPlus::Ok)
        color = std::make_shared<GdiPlusColor>(argb);
    return status;
}

GdiPlus::Status GdiPlusHatchBrush::GetBackgroundColor(std::shared_ptr<GdiPlusColor>& color) {
    std::uint32_t argb = 0;
    const GdiPlus::Status status = Guarded("GdipGetHatchBackgroundColor", &argb);
    if (status == GdiPlus::Ok)
        color = std::make_shared<GdiPlusColor>(argb);
    return status;
}
