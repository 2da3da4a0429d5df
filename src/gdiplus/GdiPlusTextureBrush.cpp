/*
 * Builds a GDI+ texture brush from an image and forwards the later calls on its transform, wrap
 * mode and image to the native brush. The constructors differ in how the tiled part of the image
 * is given, but each checks its required pointers and then hands one native entry to Create. The
 * other methods go through Guarded or Get. A null pointer that is checked here ends in Fail with
 * InvalidParameter, and no native call is made. Entries are named by strings, so the compiler
 * can't check an argument list against the native signature.
 */
#include "gdiplus/GdiPlusTextureBrush.h"

#include "gdiplus/GdiPlusImage.h"
#include "gdiplus/GdiPlusImageAttributes.h"
#include "gdiplus/GdiPlusMatrix.h"

GdiPlusTextureBrush::GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrap) {
    if (!image) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    Create("GdipCreateTexture", HandleOf(image), wrap);
}

// The rectangle is in floats, so this takes the float entry; the GdiPlusRect overload below takes
// the one ending in I, which expects integers. Swapping the two names would make GDI+ read the
// numbers' bits as the wrong type.
GdiPlusTextureBrush::GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrap,
                                         const GdiPlusRectF* rect) {
    if (!image || !rect) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    Create("GdipCreateTexture2", HandleOf(image), wrap, rect->X(), rect->Y(), rect->Width(), rect->Height());
}

// These entries have no wrap argument; SetWrapMode can still set the mode afterwards. Only image
// and rect are checked, and attributes goes on to HandleOf as it came, null included.
GdiPlusTextureBrush::GdiPlusTextureBrush(const GdiPlusImage* image, const GdiPlusRectF* rect,
                                         const GdiPlusImageAttributes* attributes) {
    if (!image || !rect) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    Create("GdipCreateTextureIA", HandleOf(image), HandleOf(attributes), rect->X(), rect->Y(), rect->Width(),
           rect->Height());
}

GdiPlusTextureBrush::GdiPlusTextureBrush(const GdiPlusImage* image, const GdiPlusRect* rect,
                                         const GdiPlusImageAttributes* attributes) {
    if (!image || !rect) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    Create("GdipCreateTextureIAI", HandleOf(image), HandleOf(attributes), rect->X(), rect->Y(), rect->Width(),
           rect->Height());
}

GdiPlusTextureBrush::GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrap,
                                         const GdiPlusRect* rect) {
    if (!image || !rect) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    Create("GdipCreateTexture2I", HandleOf(image), wrap, rect->X(), rect->Y(), rect->Width(), rect->Height());
}

// The types of the four numbers choose between this overload and the float one. A call that mixes
// them, such as 0, 0, 1.5f, 1.5f, fits neither better and does not compile.
GdiPlusTextureBrush::GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrap, std::int32_t x,
                                         std::int32_t y, std::int32_t width, std::int32_t height) {
    if (!image) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    Create("GdipCreateTexture2I", HandleOf(image), wrap, x, y, width, height);
}

GdiPlusTextureBrush::GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrap, float x, float y,
                                         float width, float height) {
    if (!image) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    Create("GdipCreateTexture2", HandleOf(image), wrap, x, y, width, height);
}

GdiPlus::Status GdiPlusTextureBrush::SetTransform(const GdiPlusMatrix* matrix) {
    if (!matrix)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipSetTextureTransform", HandleOf(matrix));
}

// GDI+ writes the brush's transform into the matrix passed in, so the caller must supply an
// existing matrix; its former contents are replaced.
GdiPlus::Status GdiPlusTextureBrush::GetTransform(GdiPlusMatrix* matrix) {
    if (!matrix)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipGetTextureTransform", HandleOf(matrix));
}

GdiPlus::Status GdiPlusTextureBrush::ResetTransform() {
    return Guarded("GdipResetTextureTransform");
}

// The order decides which transform a point meets first. After a translation by 10, scaling by 2
// takes x = 1 to 22 when appended (1 + 10, then doubled) and to 12 when prepended (doubled, then +
// 10). Translate, scale and rotate follow the same rule.
GdiPlus::Status GdiPlusTextureBrush::MultiplyTransform(const GdiPlusMatrix* matrix,
                                                       GdiPlus::MatrixOrder order) {
    if (!matrix)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipMultiplyTextureTransform", HandleOf(matrix), order);
}

GdiPlus::Status GdiPlusTextureBrush::TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order) {
    return Guarded("GdipTranslateTextureTransform", dx, dy, order);
}

GdiPlus::Status GdiPlusTextureBrush::ScaleTransform(float sx, float sy, GdiPlus::MatrixOrder order) {
    return Guarded("GdipScaleTextureTransform", sx, sy, order);
}

GdiPlus::Status GdiPlusTextureBrush::RotateTransform(float angle, GdiPlus::MatrixOrder order) {
    return Guarded("GdipRotateTextureTransform", angle, order);
}

GdiPlus::Status GdiPlusTextureBrush::SetWrapMode(GdiPlus::WrapMode mode) {
    return Guarded("GdipSetTextureWrapMode", mode);
}

// Returns the mode itself, where SetWrapMode returns a Status.
GdiPlus::WrapMode GdiPlusTextureBrush::GetWrapMode() {
    return Get<GdiPlus::WrapMode>("GdipGetTextureWrapMode");
}

std::shared_ptr<GdiPlusImage> GdiPlusTextureBrush::GetImage() {
    // Passed by address, so that GDI+ can store the new native image's pointer in it. It is
    // wrapped only after an Ok status, which is why the wrapper starts out with Ok.
    void* image = nullptr;
    if (Guarded("GdipGetTextureImage", &image) != GdiPlus::Ok)
        return nullptr;
    return std::make_shared<GdiPlusImage>(reinterpret_cast<GdiPlus::NativeHandle>(image), GdiPlus::Ok);
}
