#pragma once

#include "framework/MemoryBlock.h"
#include "gdiplus/GdiPlusColor.h"
#include "gdiplus/GdiPlusImage.h"

class GdiPlusGraphics;

// A native GDI+ bitmap: pixels that can be read, written and locked.
class GdiPlusBitmap : public GdiPlusImage {
public:
    GdiPlusBitmap(const QString& fileName, bool useEmbeddedColorManagement);
    GdiPlusBitmap(std::int32_t width, std::int32_t height, GdiPlus::PixelFormat format);
    // The pixel memory is the caller's block (it must outlive the bitmap), or the platform's
    // own when it is null.
    GdiPlusBitmap(std::int32_t width, std::int32_t height, std::int32_t stride, GdiPlus::PixelFormat format,
                  framework::MemoryBlock* pixels);
    GdiPlusBitmap(std::int32_t width, std::int32_t height, const GdiPlusGraphics* graphics);
    // The wrapping constructor.
    GdiPlusBitmap(GdiPlus::NativeHandle handle, GdiPlus::Status status) : GdiPlusImage(handle, status) {}

    static std::shared_ptr<GdiPlusBitmap> FromFile(const QString& fileName, bool useEmbeddedColorManagement);
    static std::shared_ptr<GdiPlusBitmap> FromHBITMAP(GdiPlus::NativeHandle bitmap,
                                                      GdiPlus::NativeHandle palette);
    static std::shared_ptr<GdiPlusBitmap> FromHICON(GdiPlus::NativeHandle icon);
    static std::shared_ptr<GdiPlusBitmap> FromResource(GdiPlus::NativeHandle instance, const QString& name);

    GdiPlus::Status GetHBITMAP(const GdiPlusColor* background, GdiPlus::NativeHandle& bitmap);
    GdiPlus::Status GetHICON(GdiPlus::NativeHandle& icon);
    // A copy of an area; null on failure or without GDI+.
    std::shared_ptr<GdiPlusBitmap> Clone(std::int32_t x, std::int32_t y, std::int32_t width,
                                         std::int32_t height, GdiPlus::PixelFormat format);
    std::shared_ptr<GdiPlusBitmap> Clone(const GdiPlusRect* rect, GdiPlus::PixelFormat format);
    std::shared_ptr<GdiPlusBitmap> Clone(float x, float y, float width, float height,
                                         GdiPlus::PixelFormat format);
    std::shared_ptr<GdiPlusBitmap> Clone(const GdiPlusRectF* rect, GdiPlus::PixelFormat format);
    using GdiPlusImage::Clone;
    // The pixel into the caller's colour, 0 after a failed read.
    GdiPlus::Status GetPixel(std::int32_t x, std::int32_t y, GdiPlusColor* color);
    GdiPlus::Status SetPixel(std::int32_t x, std::int32_t y, const GdiPlusColor* color);
    GdiPlus::Status SetResolution(float horizontal, float vertical);
    GdiPlus::Status LockBits(const GdiPlusRect* rect, GdiPlus::ImageLockMode mode,
                             GdiPlus::PixelFormat format, GdiPlus::BitmapData& data);
    GdiPlus::Status UnlockBits(GdiPlus::BitmapData& data);

private:
    template <typename... Args>
    std::shared_ptr<GdiPlusBitmap> CloneArea(const char* entry, Args... arguments);
};

// A bitmap prepared for fast drawing on one surface. libgdiplus offers no cached bitmaps: its
// entries raise FunctionNotFoundException where GDI+ is started.
class GdiPlusCachedBitmap : public GdiPlusHandleObject {
public:
    GdiPlusCachedBitmap(const GdiPlusBitmap* bitmap, const GdiPlusGraphics* graphics);
};
