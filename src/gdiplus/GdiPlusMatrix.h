#pragma once

#include "gdiplus/GdiPlusHandleObject.h"
#include "gdiplus/GdiPlusRect.h"

#include <memory>
#include <vector>

// A native GDI+ matrix: the 3x2 affine transform m11, m12, m21, m22, dx, dy.
class GdiPlusMatrix : public GdiPlusHandleObject {
public:
    // The identity; the status is left for GetLastStatus.
    GdiPlusMatrix();
    GdiPlusMatrix(float m11, float m12, float m21, float m22, float dx, float dy);
    // The matrix that maps the rectangle onto the parallelogram whose upper-left corner is the
    // point and whose other corners keep the rectangle's width and height.
    GdiPlusMatrix(const GdiPlusRectF* rect, const GdiPlusPointF* point);
    GdiPlusMatrix(const GdiPlusRect* rect, const GdiPlusPoint* point);
    // The wrapping constructor: owns the handle from now on.
    GdiPlusMatrix(GdiPlus::NativeHandle handle, GdiPlus::Status status);

    // A new matrix holding a copy; null on failure or without GDI+.
    std::shared_ptr<GdiPlusMatrix> Clone();
    GdiPlus::Status SetElements(float m11, float m12, float m21, float m22, float dx, float dy);
    GdiPlus::Status Reset() { return SetElements(1, 0, 0, 1, 0, 0); }
    GdiPlus::Status Multiply(const GdiPlusMatrix* matrix, GdiPlus::MatrixOrder order);
    GdiPlus::Status Translate(float dx, float dy, GdiPlus::MatrixOrder order);
    GdiPlus::Status Scale(float sx, float sy, GdiPlus::MatrixOrder order);
    GdiPlus::Status Rotate(float angle, GdiPlus::MatrixOrder order);
    GdiPlus::Status RotateAt(float angle, const GdiPlusPointF* centre, GdiPlus::MatrixOrder order);
    GdiPlus::Status Shear(float shx, float shy, GdiPlus::MatrixOrder order);
    GdiPlus::Status Invert();
    bool IsInvertible();
    bool IsIdentity();
    bool Equals(const GdiPlusMatrix* matrix);
    // The six elements into the array, on success only.
    GdiPlus::Status GetElements(std::vector<float>& elements);
    float OffsetX();
    float OffsetY();
    GdiPlus::Status TransformPoints(std::vector<std::shared_ptr<GdiPlusPointF>>& points, std::int32_t count);
    GdiPlus::Status TransformPoints(std::vector<std::shared_ptr<GdiPlusPoint>>& points, std::int32_t count);
    GdiPlus::Status TransformVectors(std::vector<std::shared_ptr<GdiPlusPointF>>& points, std::int32_t count);
    GdiPlus::Status TransformVectors(std::vector<std::shared_ptr<GdiPlusPoint>>& points, std::int32_t count);

private:
    template <typename Rect, typename Point>
    void CreateFromRect(const char* entry, const Rect* rect, const Point* point);
    template <typename Point>
    GdiPlus::Status Transform(const char* entry, std::vector<std::shared_ptr<Point>>& points,
                              std::int32_t count);
};
