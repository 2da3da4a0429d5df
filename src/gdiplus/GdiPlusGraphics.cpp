/*
 * Creates GDI+ surfaces for device contexts, windows and images, and reads and sets their
 * rendering state. The constructors have the platform write the new handle straight into the
 * object; the factories merely wrap them in shared pointers. Setters return the status of a
 * guarded call, while getters return the value and supply a starting one for when the platform is
 * not called. Creation has to succeed before the state calls mean anything, since they work on
 * that handle.
 */
#include "gdiplus/GdiPlusGraphics.h"

#include "framework/Window.h"

namespace {
constexpr const char* kRelease = "GdipDeleteGraphics";
} // namespace

// Constructors keep no status for a closed gate: the surface is then simply empty.
void GdiPlusGraphics::CreateSurface(const char* entry, auto... arguments) {
    if (!IsGdiPlusSupported())
        return;
    // The handle's address goes last, after the entry's own arguments, as the flat creation
    // functions expect. There is no surface handle to pass in yet, hence the direct call.
    mLastResult = GdiPlusBinder::Call<GdiPlus::Status>(entry, arguments..., HandleAddress());
}

GdiPlusGraphics::GdiPlusGraphics(GdiPlus::NativeHandle hdc) : GdiPlusHandleObject(kRelease) {
    CreateSurface("GdipCreateFromHDC", Native(hdc));
}

GdiPlusGraphics::GdiPlusGraphics(GdiPlus::NativeHandle hdc, GdiPlus::NativeHandle device)
    : GdiPlusHandleObject(kRelease) {
    CreateSurface("GdipCreateFromHDC2", Native(hdc), Native(device));
}

GdiPlusGraphics::GdiPlusGraphics(const framework::Window* window, bool icm) : GdiPlusHandleObject(kRelease) {
    // Checked ahead of the window, so without GDI+ even a null window goes unnoticed.
    if (!IsGdiPlusSupported())
        return;
    const char* entry = icm ? "GdipCreateFromHWNDICM" : "GdipCreateFromHWND";
    // The entry is looked up before Required checks the window and winId is asked for its handle;
    // keep that order.
    GdiPlusBinder::Resolve("GdiPlus", entry);
    const auto handle = Native(Required(window, "window").winId());
    mLastResult = GdiPlusBinder::Call<GdiPlus::Status>(entry, handle, HandleAddress());
}

GdiPlusGraphics::GdiPlusGraphics(const GdiPlusImage* image) : GdiPlusHandleObject(kRelease) {
    // Comes before the support check in CreateSurface, so a null image reports InvalidParameter
    // even without GDI+.
    if (!image) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    CreateSurface("GdipGetImageGraphicsContext", HandleOf(image));
}

std::shared_ptr<GdiPlusGraphics> GdiPlusGraphics::FromHDC(GdiPlus::NativeHandle hdc) {
    return std::make_shared<GdiPlusGraphics>(hdc);
}

std::shared_ptr<GdiPlusGraphics> GdiPlusGraphics::FromHDC(GdiPlus::NativeHandle hdc,
                                                          GdiPlus::NativeHandle device) {
    return std::make_shared<GdiPlusGraphics>(hdc, device);
}

std::shared_ptr<GdiPlusGraphics> GdiPlusGraphics::FromHWND(const framework::Window* window, bool icm) {
    return std::make_shared<GdiPlusGraphics>(window, icm);
}

std::shared_ptr<GdiPlusGraphics> GdiPlusGraphics::FromImage(const GdiPlusImage* image) {
    return std::make_shared<GdiPlusGraphics>(image);
}

GdiPlus::NativeHandle GdiPlusGraphics::GetHalftonePalette() {
    if (!IsGdiPlusSupported())
        return 0;
    // This entry returns the palette itself and not a status, so there is nothing to record.
    return reinterpret_cast<GdiPlus::NativeHandle>(GdiPlusBinder::Call<void*>("GdipCreateHalftonePalette"));
}

GdiPlus::Status GdiPlusGraphics::GetNearestColor(GdiPlusColor* color) {
    if (!color)
        return Fail(GdiPlus::InvalidParameter);
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // Travels both ways: GDI+ reads the wanted colour from it and writes the nearest one back.
    std::uint32_t value = color->GetValue();
    GdiPlusBinder::Resolve("GdiPlus", "GdipGetNearestColor");
    Guarded("GdipGetNearestColor", &value);
    // Stored whatever the status; when GDI+ wrote nothing, this puts the original value back.
    color->SetValue(value);
    return mLastResult;
}

GdiPlus::NativeHandle GdiPlusGraphics::GetHDC() {
    // Stays null when GDI+ supplies no context, which makes the result 0.
    void* hdc = nullptr;
    Guarded("GdipGetDC", &hdc);
    return reinterpret_cast<GdiPlus::NativeHandle>(hdc);
}

void GdiPlusGraphics::ReleaseHDC(GdiPlus::NativeHandle hdc) {
    // The status is not returned, but the guarded call still records it.
    Guarded("GdipReleaseDC", Native(hdc));
}

GdiPlus::Status GdiPlusGraphics::SetRenderingOrigin(std::int32_t x, std::int32_t y) {
    return Guarded("GdipSetRenderingOrigin", x, y);
}

GdiPlus::Status GdiPlusGraphics::GetRenderingOrigin(std::int32_t& x, std::int32_t& y) {
    return Guarded("GdipGetRenderingOrigin", &x, &y);
}

GdiPlus::Status GdiPlusGraphics::SetCompositingMode(GdiPlus::CompositingMode mode) {
    return Guarded("GdipSetCompositingMode", mode);
}

// Starts from 0, which is also a real mode, so a 0 proves nothing without the status.
GdiPlus::CompositingMode GdiPlusGraphics::GetCompositingMode() {
    return Value<GdiPlus::CompositingMode>("GdipGetCompositingMode", 0);
}

GdiPlus::Status GdiPlusGraphics::SetCompositingQuality(GdiPlus::CompositingQuality quality) {
    return Guarded("GdipSetCompositingQuality", quality);
}

GdiPlus::CompositingQuality GdiPlusGraphics::GetCompositingQuality() {
    return Value<GdiPlus::CompositingQuality>("GdipGetCompositingQuality", 0);
}

GdiPlus::Status GdiPlusGraphics::SetTextRenderingHint(GdiPlus::TextRenderingHint hint) {
    return Guarded("GdipSetTextRenderingHint", hint);
}

GdiPlus::TextRenderingHint GdiPlusGraphics::GetTextRenderingHint() {
    return Value<GdiPlus::TextRenderingHint>("GdipGetTextRenderingHint", 0);
}

GdiPlus::Status GdiPlusGraphics::SetTextContrast(std::uint32_t contrast) {
    return Guarded("GdipSetTextContrast", contrast);
}

std::uint32_t GdiPlusGraphics::GetTextContrast() {
    return Value<std::uint32_t>("GdipGetTextContrast", 0);
}

// Starts from -1, which GDI+ uses for an invalid mode, so a read that did not happen cannot pass
// for a real setting. The smoothing and pixel offset getters do the same.
GdiPlus::InterpolationMode GdiPlusGraphics::GetInterpolationMode() {
    return Value<GdiPlus::InterpolationMode>("GdipGetInterpolationMode", -1);
}

GdiPlus::Status GdiPlusGraphics::SetInterpolationMode(GdiPlus::InterpolationMode mode) {
    return Guarded("GdipSetInterpolationMode", mode);
}

GdiPlus::SmoothingMode GdiPlusGraphics::GetSmoothingMode() {
    return Value<GdiPlus::SmoothingMode>("GdipGetSmoothingMode", -1);
}

GdiPlus::Status GdiPlusGraphics::SetSmoothingMode(GdiPlus::SmoothingMode mode) {
    return Guarded("GdipSetSmoothingMode", mode);
}

GdiPlus::PixelOffsetMode GdiPlusGraphics::GetPixelOffsetMode() {
    return Value<GdiPlus::PixelOffsetMode>("GdipGetPixelOffsetMode", -1);
}

GdiPlus::Status GdiPlusGraphics::SetPixelOffsetMode(GdiPlus::PixelOffsetMode mode) {
    return Guarded("GdipSetPixelOffsetMode", mode);
}

// Bypasses the guarded call: the status is dropped and mLastResult keeps the outcome of the
// previous operation.
void GdiPlusGraphics::Flush(GdiPlus::FlushIntention intention) {
    if (IsGdiPlusSupported())
        GdiPlusBinder::Call<GdiPlus::Status>("GdipFlush", Native(mHandle), intention);
}
