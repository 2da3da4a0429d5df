#pragma once

#include "framework/Variant.h"
#include "gdiplus/GdiPlusEncoderParameters.h"
#include "gdiplus/GdiPlusHandleObject.h"
#include "gdiplus/GdiPlusRect.h"

#include <QString>
#include <memory>
#include <vector>

// Asked while an image is drawn or a thumbnail made; True aborts.
class ImageAborter {
public:
    virtual ~ImageAborter() = default;
    virtual bool Abort(const framework::Variant& callbackData) = 0;
};

// A native GDI+ image: a bitmap or a metafile, loaded, queried, saved with encoder parameters.
class GdiPlusImage : public GdiPlusHandleObject {
public:
    GdiPlusImage(const QString& fileName, bool useEmbeddedColorManagement);
    // The wrapping constructor: owns the handle from now on.
    GdiPlusImage(GdiPlus::NativeHandle handle, GdiPlus::Status status);
    // The loaded image whatever its status: a failed load has handle 0.
    static std::shared_ptr<GdiPlusImage> FromFile(const QString& fileName, bool useEmbeddedColorManagement);

    // A copy, always a GdiPlusImage.
    std::shared_ptr<GdiPlusImage> Clone();
    GdiPlus::ImageType GetType();
    GdiPlus::Status GetPhysicalDimension(GdiPlusSizeF* size);
    GdiPlus::Status GetBounds(GdiPlusRectF* rect, GdiPlus::Unit& unit);
    std::int32_t GetWidth();
    std::int32_t GetHeight();
    float GetHorizontalResolution();
    float GetVerticalResolution();
    GdiPlus::ImageFlags GetFlags();
    GdiPlus::PixelFormat GetPixelFormat();
    std::int32_t GetPaletteSize();
    // size is what GDI+ may write (GetPaletteSize); on success the palette holds every colour.
    GdiPlus::Status GetPalette(GdiPlus::ColorPalette& palette, std::int32_t size);
    GdiPlus::Status SetPalette(const GdiPlus::ColorPalette& palette);
    GdiPlus::Status RotateFlip(GdiPlus::RotateFlipType type);
    GdiPlus::Status GetRawFormat(GdiPlus::CLSID& format);
    std::int32_t GetEncoderParameterListSize(const GdiPlus::CLSID& encoder);
    // size is cut to the list's record, so GDI+ never writes beyond it.
    GdiPlus::Status GetEncoderParameterList(const GdiPlus::CLSID& encoder, std::int32_t size,
                                            GdiPlusEncoderParameters* list);
    GdiPlus::Status Save(const QString& fileName, const GdiPlus::CLSID& encoder,
                         const GdiPlusEncoderParameters* parameters);
    GdiPlus::Status SaveAdd(const GdiPlusEncoderParameters* parameters);
    GdiPlus::Status SaveAdd(const GdiPlusImage* image, const GdiPlusEncoderParameters* parameters);
    std::shared_ptr<GdiPlusImage> GetThumbnailImage(std::int32_t width, std::int32_t height,
                                                    ImageAborter* aborter, const framework::Variant& data);
    std::int32_t GetFrameDimensionsCount();
    std::int32_t GetFrameCount(const GdiPlus::CLSID& dimension);
    // Rewrites the first count elements in place; OutOfBoundsException past the array.
    GdiPlus::Status GetFrameDimensionsList(std::vector<GdiPlus::CLSID>* dimensions, std::int32_t count);
    GdiPlus::Status SelectActiveFrame(const GdiPlus::CLSID& dimension, std::int32_t index);
    std::int32_t GetPropertyCount();
    GdiPlus::Status GetPropertyIdList(std::int32_t count, std::vector<std::uint32_t>& ids);
    std::int32_t GetPropertyItemSize(std::uint32_t id);
    // The item with its value bytes, read into a buffer of size bytes that the caller keeps:
    // the record's value address points into it.
    GdiPlus::Status GetPropertyItem(std::uint32_t id, std::int32_t size, std::vector<std::uint8_t>& buffer,
                                    GdiPlus::PropertyItem& item);
    GdiPlus::Status GetPropertySize(std::int32_t& totalSize, std::int32_t& count);
    // The records' value addresses point into buffer, which the caller keeps.
    GdiPlus::Status GetAllPropertyItems(std::int32_t totalSize, std::int32_t count,
                                        std::vector<std::uint8_t>& buffer,
                                        std::vector<GdiPlus::PropertyItem>& items);
    GdiPlus::Status RemovePropertyItem(std::uint32_t id);
    GdiPlus::Status SetPropertyItem(const GdiPlus::PropertyItem& item);

protected:
    GdiPlusImage() : GdiPlusHandleObject(kRelease) {}
    static constexpr const char* kRelease = "GdipDisposeImage";

private:
    static int PrivateImageAbort(void* data);
    static inline ImageAborter* mCurrentImageAbortCallback = nullptr;
    static inline framework::Variant mStupidCallbackDataHack;
};
