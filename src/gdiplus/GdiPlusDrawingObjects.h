#pragma once

#include "framework/MemoryBlock.h"
#include "framework/Variant.h"
#include "gdiplus/GdiPlusHandleObject.h"

// The drawing objects that the drawing surface, the matrix and the region take as arguments,
// each owning one native GDI+ object and passed to GDI+ by its handle.
#define GDIPLUS_HANDLE_CLASS(Name, ReleaseEntry, Base)                                                       \
    class Name : public Base {                                                                               \
    public:                                                                                                  \
        Name(GdiPlus::NativeHandle handle, GdiPlus::Status status) : Base(ReleaseEntry, handle, status) {}   \
                                                                                                             \
    protected:                                                                                               \
        using Base::Base;                                                                                    \
    };

GDIPLUS_HANDLE_CLASS(GdiPlusPen, "GdipDeletePen", GdiPlusHandleObject)
GDIPLUS_HANDLE_CLASS(GdiPlusBrush, "GdipDeleteBrush", GdiPlusHandleObject)
GDIPLUS_HANDLE_CLASS(GdiPlusFont, "GdipDeleteFont", GdiPlusHandleObject)
GDIPLUS_HANDLE_CLASS(GdiPlusStringFormat, "GdipDeleteStringFormat", GdiPlusHandleObject)
GDIPLUS_HANDLE_CLASS(GdiPlusImage, "GdipDisposeImage", GdiPlusHandleObject)
GDIPLUS_HANDLE_CLASS(GdiPlusCachedBitmap, "GdipDeleteCachedBitmap", GdiPlusHandleObject)
GDIPLUS_HANDLE_CLASS(GdiPlusImageAttributes, "GdipDisposeImageAttributes", GdiPlusHandleObject)
GDIPLUS_HANDLE_CLASS(GdiPlusGraphicsPath, "GdipDeletePath", GdiPlusHandleObject)

// Images of the two kinds share the image's handle and release.
class GdiPlusBitmap : public GdiPlusImage {
public:
    GdiPlusBitmap(GdiPlus::NativeHandle handle, GdiPlus::Status status) : GdiPlusImage(handle, status) {}
};
class GdiPlusMetaFile : public GdiPlusImage {
public:
    GdiPlusMetaFile(GdiPlus::NativeHandle handle, GdiPlus::Status status) : GdiPlusImage(handle, status) {}
};

// Told of each record while a metafile is played back; False stops the playback. The record
// data is valid only during the call.
class MetafileEnumerator {
public:
    virtual ~MetafileEnumerator() = default;
    virtual bool EnumerateRecord(GdiPlus::EmfPlusRecordType recordType, std::int32_t flags,
                                 std::uint32_t dataSize, const std::uint8_t* data,
                                 const framework::Variant& callbackData) = 0;
};

// Asked while an image is drawn; True aborts the drawing.
class ImageAborter {
public:
    virtual ~ImageAborter() = default;
    virtual bool Abort(const framework::Variant& callbackData) = 0;
};
