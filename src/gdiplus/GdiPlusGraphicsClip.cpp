#include "gdiplus/GdiPlusGraphics.h"

#include "gdiplus/GdiPlusRegion.h"

GdiPlus::Status GdiPlusGraphics::SetClip(const GdiPlusGraphics* other, GdiPlus::CombineMode mode) {
    if (!other)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipSetClipGraphics", HandleOf(other), mode);
}

GdiPlus::Status GdiPlusGraphics::SetClip(const GdiPlusRectF* rect, GdiPlus::CombineMode mode) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipSetClipRect", rect->X(), rect->Y(), rect->Width(), rect->Height(), mode);
}

GdiPlus::Status GdiPlusGraphics::SetClip(const GdiPlusRect* rect, GdiPlus::CombineMode mode) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipSetClipRectI", rect->X(), rect->Y(), rect->Width(), rect->Height(), mode);
}

GdiPlus::Status GdiPlusGraphics::SetClip(GdiPlus::NativeHandle hrgn, GdiPlus::CombineMode mode) {
    return Guarded("GdipSetClipHrgn", Native(hrgn), mode);
}

GdiPlus::Status GdiPlusGraphics::SetClip(const GdiPlusRegion* region, GdiPlus::CombineMode mode) {
    if (!region)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipSetClipRegion", HandleOf(region), mode);
}

GdiPlus::Status GdiPlusGraphics::SetClip(const GdiPlusGraphicsPath* path, GdiPlus::CombineMode mode) {
    if (!path)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipSetClipPath", HandleOf(path), mode);
}

GdiPlus::Status GdiPlusGraphics::ResetClip() {
    return Guarded("GdipResetClip");
}

GdiPlus::Status GdiPlusGraphics::TranslateClip(float dx, float dy) {
    return Guarded("GdipTranslateClip", dx, dy);
}

GdiPlus::Status GdiPlusGraphics::TranslateClipI(std::int32_t dx, std::int32_t dy) {
    return Guarded("GdipTranslateClipI", dx, dy);
}

bool GdiPlusGraphics::IsClipEmpty() {
    return Answer("GdipIsClipEmpty");
}

GdiPlus::Status GdiPlusGraphics::GetClipBounds(GdiPlusRectF* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipGetClipBounds", rect->Address());
}

GdiPlus::Status GdiPlusGraphics::GetClipBoundsI(GdiPlusRect* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipGetClipBoundsI", rect->Address());
}

GdiPlus::Status GdiPlusGraphics::GetVisibleClipBounds(GdiPlusRectF* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipGetVisibleClipBounds", rect->Address());
}

GdiPlus::Status GdiPlusGraphics::GetVisibleClipBoundsI(GdiPlusRect* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipGetVisibleClipBoundsI", rect->Address());
}

bool GdiPlusGraphics::IsVisibleClipEmpty() {
    return Answer("GdipIsVisibleClipEmpty");
}

bool GdiPlusGraphics::IsVisibleI(const GdiPlusPoint* point) {
    if (!point)
        return Fail(GdiPlus::InvalidParameter), false;
    return IsVisible(float(point->X()), float(point->Y()));
}

bool GdiPlusGraphics::IsVisibleI(std::int32_t x, std::int32_t y) {
    return Answer("GdipIsVisiblePointI", x, y);
}

bool GdiPlusGraphics::IsVisibleI(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    return Answer("GdipIsVisibleRectI", x, y, width, height);
}

bool GdiPlusGraphics::IsVisibleI(const GdiPlusRect* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter), false;
    return IsVisible(float(rect->X()), float(rect->Y()), float(rect->Width()), float(rect->Height()));
}

bool GdiPlusGraphics::IsVisible(float x, float y) {
    return Answer("GdipIsVisiblePoint", x, y);
}

bool GdiPlusGraphics::IsVisible(const GdiPlusPointF* point) {
    if (!point)
        return Fail(GdiPlus::InvalidParameter), false;
    return IsVisible(point->X(), point->Y());
}

bool GdiPlusGraphics::IsVisible(float x, float y, float width, float height) {
    return Answer("GdipIsVisibleRect", x, y, width, height);
}

bool GdiPlusGraphics::IsVisible(const GdiPlusRectF* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter), false;
    return IsVisible(rect->X(), rect->Y(), rect->Width(), rect->Height());
}

GdiPlus::Status GdiPlusGraphics::GetClip(GdiPlusRegion* region) {
    if (!region)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipGetClip", HandleOf(region));
}
