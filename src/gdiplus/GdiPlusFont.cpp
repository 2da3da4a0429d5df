/*
 * Creates native fonts from a device context, a family object or a family name, and reads their
 * properties back. Creation by name is the involved path: it tries the named family, then generic
 * families, and mLastResult follows the latest step. The property getters go through Get, while
 * Clone calls the library itself and stores the status in the copy.
 */
#include "gdiplus/GdiPlusFont.h"

#include "gdiplus/GdiPlusFontFamily.h"
#include "gdiplus/GdiPlusGraphics.h"

GdiPlusFont::GdiPlusFont(GdiPlus::NativeHandle deviceContext) : GdiPlusHandleObject(kRelease) {
    Create("GdipCreateFontFromDC", Native(deviceContext));
}

GdiPlusFont::GdiPlusFont(const GdiPlusFontFamily* family, float size, GdiPlus::FontStyle style,
                         GdiPlus::Unit unit)
    : GdiPlusHandleObject(kRelease) {
    Create("GdipCreateFont", HandleOf(family), size, style, unit);
}

// An unknown name falls back to the generic serif family, and a native font that cannot be created
// from the chosen family is tried once more with the generic sans serif one. A font may thus end
// with status Ok in a family other than the one asked for.
GdiPlusFont::GdiPlusFont(const QString& name, float size, GdiPlus::FontStyle style, GdiPlus::Unit unit,
                         const GdiPlusFontCollection* collection)
    : GdiPlusHandleObject(kRelease) {
    GdiPlusFontFamily named(name, collection);
    // Declared out here because family may point to its native handle, which must live until the
    // font has been created.
    std::shared_ptr<GdiPlusFontFamily> fallback;
    void* family = reinterpret_cast<void*>(named.Handle());
    mLastResult = named.GetLastStatus();
    if (mLastResult != GdiPlus::Ok) {
        fallback = GdiPlusFontFamily::GenericSerif();
        // With no fallback object, mLastResult keeps the failure of the named family.
        if (!fallback)
            return;
        family = reinterpret_cast<void*>(fallback->Handle());
        if ((mLastResult = fallback->GetLastStatus()) != GdiPlus::Ok)
            return;
    }
    if (!IsGdiPlusSupported()) {
        mLastResult = GdiPlus::UnsupportedGdiplusVersion;
        return;
    }
    mLastResult =
        GdiPlusBinder::Call<GdiPlus::Status>("GdipCreateFont", family, size, style, unit, HandleAddress());
    if (mLastResult == GdiPlus::Ok)
        return;
    fallback = GdiPlusFontFamily::GenericSansSerif();
    if (!fallback)
        return;
    if ((mLastResult = fallback->GetLastStatus()) != GdiPlus::Ok)
        return;
    mLastResult = GdiPlusBinder::Call<GdiPlus::Status>(
        "GdipCreateFont", reinterpret_cast<void*>(fallback->Handle()), size, style, unit, HandleAddress());
}

// Null comes back only without GDI+. A failed native copy still yields a font object, with the
// failure in its own status and not in this font's, so callers must check the copy.
std::shared_ptr<GdiPlusFont> GdiPlusFont::Clone() {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion), nullptr;
    void* copy = nullptr;
    const auto status = GdiPlusBinder::Call<GdiPlus::Status>("GdipCloneFont", Native(mHandle), &copy);
    auto font = std::shared_ptr<GdiPlusFont>(new GdiPlusFont());
    font->mHandle = reinterpret_cast<GdiPlus::NativeHandle>(copy);
    font->mLastResult = status;
    return font;
}

GdiPlus::Status GdiPlusFont::GetFamily(std::shared_ptr<GdiPlusFontFamily>& family) {
    void* handle = nullptr;
    // The caller's family is replaced only on success; the new object then owns the native family
    // handle.
    if (Guarded("GdipGetFamily", &handle) == GdiPlus::Ok)
        family =
            std::make_shared<GdiPlusFontFamily>(reinterpret_cast<GdiPlus::NativeHandle>(handle), GdiPlus::Ok);
    return mLastResult;
}

GdiPlus::FontStyle GdiPlusFont::GetStyle() {
    return Get<GdiPlus::FontStyle>("GdipGetFontStyle");
}

float GdiPlusFont::GetSize() {
    return Get<float>("GdipGetFontSize");
}

GdiPlus::Unit GdiPlusFont::GetUnit() {
    return Get<GdiPlus::Unit>("GdipGetFontUnit");
}

float GdiPlusFont::GetHeight(float dpi) {
    return Get<float>("GdipGetFontHeightGivenDPI", dpi);
}

// The height depends on the surface's unit and resolution, unlike the overload above, which is
// given the resolution directly.
float GdiPlusFont::GetHeight(const GdiPlusGraphics* graphics) {
    return Get<float>("GdipGetFontHeight", HandleOf(graphics));
}
