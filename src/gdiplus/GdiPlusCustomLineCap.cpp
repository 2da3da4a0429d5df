/*
 * Forwards the making, copying and adjusting of a custom line cap to the GDI+ flat interface.
 * Setters pass their values through Guarded and return its status, while single-value getters go
 * through Get and return the value itself. A caller of those getters therefore sees no status in
 * the result.
 */
#include "gdiplus/GdiPlusCustomLineCap.h"

#include "gdiplus/GdiPlusGraphicsPath.h"

GdiPlusCustomLineCap::GdiPlusCustomLineCap(const GdiPlusGraphicsPath* fillPath,
                                           const GdiPlusGraphicsPath* strokePath, GdiPlus::LineCap baseCap,
                                           float baseInset)
    : GdiPlusHandleObject(kRelease) {
    // Either path may be null: HandleOf then passes a null pointer and leaves the verdict to GDI+,
    // whose answer becomes the cap's status.
    Create("GdipCreateCustomLineCap", HandleOf(fillPath), HandleOf(strokePath), baseCap, baseInset);
}

std::shared_ptr<GdiPlusCustomLineCap> GdiPlusCustomLineCap::Clone() {
    void* copy = nullptr;
    if (Guarded("GdipCloneCustomLineCap", &copy) != GdiPlus::Ok)
        return nullptr;
    // The handle constructor is protected, which std::make_shared cannot reach, hence the plain
    // new. The new cap owns the copied handle, apart from this one.
    return std::shared_ptr<GdiPlusCustomLineCap>(
        new GdiPlusCustomLineCap(reinterpret_cast<GdiPlus::NativeHandle>(copy), GdiPlus::Ok));
}

GdiPlus::Status GdiPlusCustomLineCap::SetStrokeCaps(GdiPlus::LineCap startCap, GdiPlus::LineCap endCap) {
    return Guarded("GdipSetCustomLineCapStrokeCaps", startCap, endCap);
}

GdiPlus::Status GdiPlusCustomLineCap::GetStrokeCaps(GdiPlus::LineCap& startCap, GdiPlus::LineCap& endCap) {
    // The entry writes both caps straight into the caller's variables, so they mean something only
    // when the returned status is Ok.
    return Guarded("GdipGetCustomLineCapStrokeCaps", &startCap, &endCap);
}

GdiPlus::Status GdiPlusCustomLineCap::SetStrokeJoin(GdiPlus::LineJoin join) {
    return Guarded("GdipSetCustomLineCapStrokeJoin", join);
}

GdiPlus::LineJoin GdiPlusCustomLineCap::GetStrokeJoin() {
    return Get<GdiPlus::LineJoin>("GdipGetCustomLineCapStrokeJoin");
}

GdiPlus::Status GdiPlusCustomLineCap::SetBaseCap(GdiPlus::LineCap cap) {
    return Guarded("GdipSetCustomLineCapBaseCap", cap);
}

GdiPlus::LineCap GdiPlusCustomLineCap::GetBaseCap() {
    return Get<GdiPlus::LineCap>("GdipGetCustomLineCapBaseCap");
}

GdiPlus::Status GdiPlusCustomLineCap::SetBaseInset(float inset) {
    return Guarded("GdipSetCustomLineCapBaseInset", inset);
}

float GdiPlusCustomLineCap::GetBaseInset() {
    return Get<float>("GdipGetCustomLineCapBaseInset");
}

GdiPlus::Status GdiPlusCustomLineCap::SetWidthScale(float scale) {
    return Guarded("GdipSetCustomLineCapWidthScale", scale);
}

float GdiPlusCustomLineCap::GetWidthScale() {
    return Get<float>("GdipGetCustomLineCapWidthScale");
}
