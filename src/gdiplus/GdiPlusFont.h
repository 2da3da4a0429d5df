#pragma once

#include "gdiplus/GdiPlusHandleObject.h"

#include <QString>
#include <memory>

class GdiPlusFontCollection;
class GdiPlusFontFamily;
class GdiPlusGraphics;

// A native GDI+ font: a family at a size, style and unit.
class GdiPlusFont : public GdiPlusHandleObject {
public:
    explicit GdiPlusFont(GdiPlus::NativeHandle deviceContext);
    GdiPlusFont(const GdiPlusFontFamily* family, float size, GdiPlus::FontStyle style, GdiPlus::Unit unit);
    // By family name, falling back to the generic serif family when the name is not found and
    // to the generic sans-serif one when the font cannot be made.
    GdiPlusFont(const QString& name, float size, GdiPlus::FontStyle style, GdiPlus::Unit unit,
                const GdiPlusFontCollection* collection);

    // A copy, returned whatever the status (which the copy reports).
    std::shared_ptr<GdiPlusFont> Clone();
    bool IsAvailable() const { return mHandle != 0; }
    // On success the caller's variable receives a new family that owns its handle.
    GdiPlus::Status GetFamily(std::shared_ptr<GdiPlusFontFamily>& family);
    GdiPlus::FontStyle GetStyle();
    float GetSize();
    GdiPlus::Unit GetUnit();
    // The line spacing at a resolution, or for a drawing surface.
    float GetHeight(float dpi);
    float GetHeight(const GdiPlusGraphics* graphics);

protected:
    GdiPlusFont() : GdiPlusHandleObject(kRelease) {}

private:
    static constexpr const char* kRelease = "GdipDeleteFont";
};
