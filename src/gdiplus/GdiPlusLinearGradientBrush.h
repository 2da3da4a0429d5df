/*
 * Declares the line-gradient brush on top of the common brush base. Two points or a rectangle fix
 * the gradient's geometry at construction, in float or integer form, and the setters then refine
 * colours, blend and transform. Optional-looking pointers are in fact required: null colours,
 * points, rectangles and matrices yield InvalidParameter, while null or short arrays throw when
 * elements are to be read. Since GDI+ may be absent, check the status after constructing.
 */
#pragma once

#include "gdiplus/GdiPlusBrush.h"
#include "gdiplus/GdiPlusRect.h"

#include <vector>

// Used by pointer only in these declarations, so the full matrix header is needed just where the
// methods are defined.
class GdiPlusMatrix;

// A brush that blends two colours along a line, with blend factors, preset colours and a
// transform. Every constructor passes wrap mode 0 (tile).
class GdiPlusLinearGradientBrush : public GdiPlusBrush {
public:
    using Colors = std::vector<std::shared_ptr<GdiPlusColor>>;

    // An empty brush, given its native brush later (a pen hands one out so).
    GdiPlusLinearGradientBrush() = default;
    GdiPlusLinearGradientBrush(const GdiPlusPointF* start, const GdiPlusPointF* end,
                               const GdiPlusColor* startColor, const GdiPlusColor* endColor);
    GdiPlusLinearGradientBrush(const GdiPlusPoint* start, const GdiPlusPoint* end,
                               const GdiPlusColor* startColor, const GdiPlusColor* endColor);
    // The mode picks one of the fixed directions of GDI+; for a free direction use the overloads
    // with an angle.
    GdiPlusLinearGradientBrush(const GdiPlusRectF* rect, const GdiPlusColor* startColor,
                               const GdiPlusColor* endColor, GdiPlus::LinearGradientMode mode);
    GdiPlusLinearGradientBrush(const GdiPlusRect* rect, const GdiPlusColor* startColor,
                               const GdiPlusColor* endColor, GdiPlus::LinearGradientMode mode);
    // Neither the angle nor the flag has a default, so both must be written out; the flag says
    // whether the angle follows the rectangle's proportions.
    GdiPlusLinearGradientBrush(const GdiPlusRectF* rect, const GdiPlusColor* startColor,
                               const GdiPlusColor* endColor, float angle, bool angleScalable);
    GdiPlusLinearGradientBrush(const GdiPlusRect* rect, const GdiPlusColor* startColor,
                               const GdiPlusColor* endColor, float angle, bool angleScalable);

    GdiPlus::Status SetLinearColors(const GdiPlusColor* startColor, const GdiPlusColor* endColor);
    // The two colours as new objects, on success only.
    GdiPlus::Status GetLinearColors(Colors& colors);
    GdiPlus::Status GetRectangle(GdiPlusRectF* rect);
    GdiPlus::Status GetRectangle(GdiPlusRect* rect);
    GdiPlus::Status SetGammaCorrection(bool use);
    bool GetGammaCorrection();
    std::int32_t GetBlendCount();
    // The count may be smaller than the arrays, in which case only their first elements are used.
    GdiPlus::Status SetBlend(const std::vector<float>* factors, const std::vector<float>* positions,
                             std::int32_t count);
    GdiPlus::Status GetBlend(std::vector<float>& factors, std::vector<float>& positions, std::int32_t count);
    GdiPlus::Status SetInterpolationColors(const Colors* colors, const std::vector<float>* positions,
                                           std::int32_t count);
    // Resizes both lists to the count asked for, on success only.
    GdiPlus::Status GetInterpolationColors(Colors& colors, std::vector<float>& positions, std::int32_t count);
    GdiPlus::Status SetBlendBellShape(float focus, float scale);
    GdiPlus::Status SetBlendTriangularShape(float focus, float scale);
    GdiPlus::Status SetTransform(const GdiPlusMatrix* matrix);
    GdiPlus::Status GetTransform(GdiPlusMatrix* matrix);
    GdiPlus::Status ResetTransform();
    GdiPlus::Status MultiplyTransform(const GdiPlusMatrix* matrix, GdiPlus::MatrixOrder order);
    GdiPlus::Status RotateTransform(float angle, GdiPlus::MatrixOrder order);
    GdiPlus::Status ScaleTransform(float sx, float sy, GdiPlus::MatrixOrder order);
    GdiPlus::Status TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order);
    GdiPlus::Status SetWrapMode(GdiPlus::WrapMode mode);
    GdiPlus::WrapMode GetWrapMode();
    std::int32_t GetInterpolationColorCount();
};
