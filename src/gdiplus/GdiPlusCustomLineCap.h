/*
 * Declares a line cap that holds one native handle and hands the name of its delete entry to the
 * base in each constructor, so that the base can release it.
 */
#pragma once

#include "gdiplus/GdiPlusHandleObject.h"

#include <memory>

// The declaration suffices because the paths appear here only as pointers.
class GdiPlusGraphicsPath;

// A line cap made of a fill path and a stroke path.
class GdiPlusCustomLineCap : public GdiPlusHandleObject {
public:
    // An empty cap, filled later by a pen's GetCustomStartCap or GetCustomEndCap.
    GdiPlusCustomLineCap() : GdiPlusHandleObject(kRelease) {}
    GdiPlusCustomLineCap(const GdiPlusGraphicsPath* fillPath, const GdiPlusGraphicsPath* strokePath,
                         GdiPlus::LineCap baseCap, float baseInset);

    // Returns a separate native cap, or null when the copy fails.
    std::shared_ptr<GdiPlusCustomLineCap> Clone();
    GdiPlus::Status SetStrokeCaps(GdiPlus::LineCap startCap, GdiPlus::LineCap endCap);
    GdiPlus::Status GetStrokeCaps(GdiPlus::LineCap& startCap, GdiPlus::LineCap& endCap);
    GdiPlus::Status SetStrokeJoin(GdiPlus::LineJoin join);
    GdiPlus::LineJoin GetStrokeJoin();
    GdiPlus::Status SetBaseCap(GdiPlus::LineCap cap);
    GdiPlus::LineCap GetBaseCap();
    GdiPlus::Status SetBaseInset(float inset);
    float GetBaseInset();
    GdiPlus::Status SetWidthScale(float scale);
    float GetWidthScale();

protected:
    // Wraps a handle that already exists, as Clone does; it is protected so that outside code
    // cannot pass in a handle of another kind.
    GdiPlusCustomLineCap(GdiPlus::NativeHandle handle, GdiPlus::Status status)
        : GdiPlusHandleObject(kRelease, handle, status) {}

private:
    static constexpr const char* kRelease = "GdipDeleteCustomLineCap";
};
