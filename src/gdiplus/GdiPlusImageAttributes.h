/*
 * Declares the wrapper for a native GDI+ image-attributes object, which is freed through
 * GdipDisposeImageAttributes. Settings are kept per adjustment category, named by the last
 * argument, so what is set for pens leaves brushes or text alone; the wrap mode takes no category,
 * and the brush shortcuts fix theirs. Operations report a GDI+ status, except Clone, which hands
 * back an object. The inline shortcuts hold no logic of their own and end in the general
 * remap-table and colour-matrix calls.
 */
#pragma once

#include "gdiplus/GdiPlusColor.h"
#include "gdiplus/GdiPlusColorMatrix.h"
#include "gdiplus/GdiPlusHandleObject.h"

#include <QString>
#include <memory>
#include <vector>

// How the colours of an image are adjusted while it is drawn: colour and grey matrices,
// thresholds, gamma, colour keys, output channels, remap tables, per adjustment category.
class GdiPlusImageAttributes : public GdiPlusHandleObject {
public:
    GdiPlusImageAttributes();

    std::shared_ptr<GdiPlusImageAttributes> Clone();
    GdiPlus::Status SetToIdentity(GdiPlus::ColorAdjustType type);
    GdiPlus::Status Reset(GdiPlus::ColorAdjustType type);
    GdiPlus::Status SetThreshold(float threshold, GdiPlus::ColorAdjustType type);
    GdiPlus::Status ClearThreshold(GdiPlus::ColorAdjustType type);
    GdiPlus::Status SetGamma(float gamma, GdiPlus::ColorAdjustType type);
    GdiPlus::Status ClearGamma(GdiPlus::ColorAdjustType type);
    GdiPlus::Status SetNoOp(GdiPlus::ColorAdjustType type);
    GdiPlus::Status ClearNoOp(GdiPlus::ColorAdjustType type);
    GdiPlus::Status SetColorKey(const GdiPlusColor* low, const GdiPlusColor* high,
                                GdiPlus::ColorAdjustType type);
    GdiPlus::Status ClearColorKey(GdiPlus::ColorAdjustType type);
    GdiPlus::Status SetOutputChannel(GdiPlus::ColorChannelFlags channel, GdiPlus::ColorAdjustType type);
    GdiPlus::Status ClearOutputChannel(GdiPlus::ColorAdjustType type);
    GdiPlus::Status SetOutputChannelColorProfile(const QString& fileName, GdiPlus::ColorAdjustType type);
    GdiPlus::Status ClearOutputChannelColorProfile(GdiPlus::ColorAdjustType type);
    GdiPlus::Status SetWrapMode(GdiPlus::WrapMode wrap, const GdiPlusColor* color, bool clamp);
    GdiPlus::Status GetAdjustedPalette(GdiPlus::ColorPalette& palette, GdiPlus::ColorAdjustType type);
    GdiPlus::Status SetColorMatrix(const GdiPlusColorMatrix* matrix, GdiPlus::ColorMatrixFlags flags,
                                   GdiPlus::ColorAdjustType type);
    GdiPlus::Status ClearColorMatrix(GdiPlus::ColorAdjustType type);
    GdiPlus::Status SetColorMatrices(const GdiPlusColorMatrix* colorMatrix,
                                     const GdiPlusColorMatrix* greyMatrix, GdiPlus::ColorMatrixFlags flags,
                                     GdiPlus::ColorAdjustType type);
    // The flat API sets a category's colour and grey matrix through one entry, so one clear serves
    // for both.
    GdiPlus::Status ClearColorMatrices(GdiPlus::ColorAdjustType type) { return ClearColorMatrix(type); }
    GdiPlus::Status SetRemapTable(std::int32_t count, const std::vector<GdiPlus::ColorMap>* map,
                                  GdiPlus::ColorAdjustType type);
    GdiPlus::Status ClearRemapTable(GdiPlus::ColorAdjustType type);
    // Fixes the category only; count and map get the same checks and outcome as in SetRemapTable.
    GdiPlus::Status SetBrushRemapTable(std::int32_t count, const std::vector<GdiPlus::ColorMap>* map) {
        return SetRemapTable(count, map, kBrush);
    }
    GdiPlus::Status ClearBrushRemapTable() { return ClearRemapTable(kBrush); }

protected:
    // Adopts an existing native handle along with the status of the call that made it. Being
    // protected, it is out of reach of std::make_shared, so a member that wraps a handle has to
    // use new or a derived type.
    GdiPlusImageAttributes(GdiPlus::NativeHandle handle, GdiPlus::Status status)
        : GdiPlusHandleObject(kRelease, handle, status) {}

private:
    // The base gets this name with the handle; it has to match the kind of native object held.
    static constexpr const char* kRelease = "GdipDisposeImageAttributes";
    // The brush category in GDI+ numbering: 0 default, 1 bitmap, 2 brush, 3 pen, 4 text.
    static constexpr GdiPlus::ColorAdjustType kBrush = 2;
};
