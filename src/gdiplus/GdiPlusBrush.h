#pragma once

#include "gdiplus/GdiPlusColor.h"
#include "gdiplus/GdiPlusHandleObject.h"

#include <memory>

// The base of the brushes: one native GDI+ brush.
class GdiPlusBrush : public GdiPlusHandleObject {
public:
    // An empty brush, given its native brush later through SetHandle.
    GdiPlusBrush() : GdiPlusHandleObject(kRelease) {}
    // The wrapping constructor: owns the handle from now on.
    GdiPlusBrush(GdiPlus::NativeHandle handle, GdiPlus::Status status)
        : GdiPlusHandleObject(kRelease, handle, status) {}

    // A copy of the native brush in a new GdiPlusBrush; the status is returned, not stored.
    GdiPlus::Status Clone(std::shared_ptr<GdiPlusBrush>& copy);
    GdiPlus::Status Type(GdiPlus::BrushType& type);

protected:
    static constexpr const char* kRelease = "GdipDeleteBrush";
};

// A brush of one colour.
class GdiPlusSolidBrush : public GdiPlusBrush {
public:
    GdiPlusSolidBrush() = default;
    // NilObjectException for a null colour. Without GDI+ nothing is recorded.
    explicit GdiPlusSolidBrush(const GdiPlusColor* color);
    GdiPlus::Status SetColor(const GdiPlusColor* color);
    // Writes the brush's colour into the caller's colour, whatever the status.
    GdiPlus::Status GetColor(GdiPlusColor* color);
};

// A hatch pattern in a foreground and a background colour.
class GdiPlusHatchBrush : public GdiPlusBrush {
public:
    GdiPlusHatchBrush() = default;
    // The background is optional (transparent black); NilObjectException for a null foreground.
    GdiPlusHatchBrush(GdiPlus::HatchStyle style, const GdiPlusColor* foreground,
                      const GdiPlusColor* background);
    GdiPlus::HatchStyle GetHatchStyle();
    // On success the caller's variable receives a new colour.
    GdiPlus::Status GetForegroundColor(std::shared_ptr<GdiPlusColor>& color);
    GdiPlus::Status GetBackgroundColor(std::shared_ptr<GdiPlusColor>& color);
};
