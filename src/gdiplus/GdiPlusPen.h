/*
 * Declares the pen wrapper, which holds no data of its own: the handle, the last status and the
 * release of the native pen belong to GdiPlusHandleObject. Setters return a status, while simple
 * getters return the value itself. Getters for colours, caps, matrices and arrays fill an object
 * the caller supplies and return a status instead. For the arrays, ask for the count first and
 * pass it to the matching getter.
 */
#pragma once

#include "gdiplus/GdiPlusColor.h"
#include "gdiplus/GdiPlusHandleObject.h"

#include <memory>
#include <vector>

// Declaring these names is enough, because the header uses them only through pointers and
// shared_ptr; the implementation includes the full classes.
class GdiPlusBrush;
class GdiPlusCustomLineCap;
class GdiPlusMatrix;

// A native GDI+ pen: a colour or a brush, a width in world units, caps, joins, dashes,
// compound lines and a transform.
class GdiPlusPen : public GdiPlusHandleObject {
public:
    // A null colour or brush does not throw; the failure is kept as the object's status.
    GdiPlusPen(const GdiPlusColor* color, float width);
    GdiPlusPen(const GdiPlusBrush* brush, float width);

    // Null when the native copy fails.
    std::shared_ptr<GdiPlusPen> Clone();
    GdiPlus::Status SetWidth(float width);
    float GetWidth();
    GdiPlus::Status SetLineCap(GdiPlus::LineCap startCap, GdiPlus::LineCap endCap, GdiPlus::DashCap dashCap);
    GdiPlus::Status SetStartCap(GdiPlus::LineCap cap);
    GdiPlus::Status SetEndCap(GdiPlus::LineCap cap);
    GdiPlus::Status SetDashCap(GdiPlus::DashCap cap);
    GdiPlus::LineCap GetStartCap();
    GdiPlus::LineCap GetEndCap();
    GdiPlus::DashCap GetDashCap();
    GdiPlus::Status SetLineJoin(GdiPlus::LineJoin join);
    GdiPlus::LineJoin GetLineJoin();
    GdiPlus::Status SetMiterLimit(float limit);
    float GetMiterLimit();
    GdiPlus::Status SetAlignment(GdiPlus::PenAlignment alignment);
    GdiPlus::PenAlignment GetAlignment();
    GdiPlus::PenType GetPenType();
    GdiPlus::Status SetColor(const GdiPlusColor* color);
    GdiPlus::Status SetBrush(const GdiPlusBrush* brush);
    // Into the caller's colour; 8 (wrong state) for a pen that fills with no plain colour.
    GdiPlus::Status GetColor(GdiPlusColor* color);
    // A new brush of the class the pen's fill calls for; it owns its native brush.
    std::shared_ptr<GdiPlusBrush> GetBrush();
    GdiPlus::DashStyle GetDashStyle();
    GdiPlus::Status SetDashStyle(GdiPlus::DashStyle style);
    float GetDashOffset();
    GdiPlus::Status SetDashOffset(float offset);
    GdiPlus::Status SetCustomStartCap(const GdiPlusCustomLineCap* cap);
    // The cap must exist already; it is given the pen's native cap on success.
    GdiPlus::Status GetCustomStartCap(GdiPlusCustomLineCap* cap);
    GdiPlus::Status SetCustomEndCap(const GdiPlusCustomLineCap* cap);
    GdiPlus::Status GetCustomEndCap(GdiPlusCustomLineCap* cap);
    GdiPlus::Status SetTransform(const GdiPlusMatrix* matrix);
    GdiPlus::Status GetTransform(GdiPlusMatrix* matrix);
    GdiPlus::Status ResetTransform();
    GdiPlus::Status MultiplyTransform(const GdiPlusMatrix* matrix, GdiPlus::MatrixOrder order);
    GdiPlus::Status TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order);
    GdiPlus::Status ScaleTransform(float sx, float sy, GdiPlus::MatrixOrder order);
    GdiPlus::Status RotateTransform(float angle, GdiPlus::MatrixOrder order);
    std::int32_t GetDashPatternCount();
    GdiPlus::Status GetDashPattern(std::vector<float>& values, std::int32_t count);
    // Sends the first count values. Throws for a null array or one shorter than a positive count;
    // a negative count only gives a status.
    GdiPlus::Status SetDashPattern(const std::vector<float>* values, std::int32_t count);
    std::int32_t GetCompoundArrayCount();
    GdiPlus::Status SetCompoundArray(const std::vector<float>* values, std::int32_t count);
    GdiPlus::Status GetCompoundArray(std::vector<float>& values, std::int32_t count);

protected:
    // Wraps an existing native pen, as Clone does with its copy. The new object takes over the
    // release, so the same handle must not be given to two pens.
    GdiPlusPen(GdiPlus::NativeHandle handle, GdiPlus::Status status)
        : GdiPlusHandleObject(kRelease, handle, status) {}

private:
    // Name of the native function that frees a pen. Each constructor passes it to the base class,
    // which must know it whichever way the handle came about.
    static constexpr const char* kRelease = "GdipDeletePen";
    // The vector is replaced only when the native call succeeds.
    GdiPlus::Status ReadFloats(const char* entry, std::vector<float>& values, std::int32_t count);
    GdiPlus::Status WriteFloats(const char* entry, const std::vector<float>* values, std::int32_t count);
    GdiPlus::Status GetCap(const char* entry, GdiPlusCustomLineCap* cap);
};
