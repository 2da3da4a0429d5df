#pragma once

#include "gdiplus/GdiPlusBrush.h"
#include "gdiplus/GdiPlusRect.h"

class GdiPlusImage;
class GdiPlusImageAttributes;
class GdiPlusMatrix;

// A brush that tiles an image, or a part of it.
class GdiPlusTextureBrush : public GdiPlusBrush {
public:
    // An empty brush, given its native brush later (a pen hands one out so).
    GdiPlusTextureBrush() = default;
    GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrap);
    GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrap, const GdiPlusRectF* rect);
    GdiPlusTextureBrush(const GdiPlusImage* image, const GdiPlusRectF* rect,
                        const GdiPlusImageAttributes* attributes);
    GdiPlusTextureBrush(const GdiPlusImage* image, const GdiPlusRect* rect,
                        const GdiPlusImageAttributes* attributes);
    GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrap, const GdiPlusRect* rect);
    GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrap, std::int32_t x, std::int32_t y,
                        std::int32_t width, std::int32_t height);
    GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrap, float x, float y, float width,
                        float height);

    GdiPlus::Status SetTransform(const GdiPlusMatrix* matrix);
    GdiPlus::Status GetTransform(GdiPlusMatrix* matrix);
    GdiPlus::Status ResetTransform();
    GdiPlus::Status MultiplyTransform(const GdiPlusMatrix* matrix, GdiPlus::MatrixOrder order);
    GdiPlus::Status TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order);
    GdiPlus::Status ScaleTransform(float sx, float sy, GdiPlus::MatrixOrder order);
    GdiPlus::Status RotateTransform(float angle, GdiPlus::MatrixOrder order);
    GdiPlus::Status SetWrapMode(GdiPlus::WrapMode mode);
    GdiPlus::WrapMode GetWrapMode();
    // A copy of the brush's image, owned by the new object; null on failure.
    std::shared_ptr<GdiPlusImage> GetImage();
};
