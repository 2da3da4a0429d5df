#pragma once

#include "framework/MemoryBlock.h"
#include "framework/Variant.h"
#include "gdiplus/GdiPlusImage.h"
#include "gdiplus/GdiPlusMetafileHeader.h"

// Told of each record while a drawing surface plays a metafile back; False stops the
// playback. The record data is valid only during the call.
class MetafileEnumerator {
public:
    virtual ~MetafileEnumerator() = default;
    virtual bool EnumerateRecord(GdiPlus::EmfPlusRecordType recordType, std::int32_t flags,
                                 std::uint32_t dataSize, const std::uint8_t* data,
                                 const framework::Variant& callbackData) = 0;
};

// A native GDI+ metafile: opened from a file or a system handle, or recorded against a
// reference device context into memory or a named file.
class GdiPlusMetaFile : public GdiPlusImage {
public:
    GdiPlusMetaFile(GdiPlus::NativeHandle emf, bool deleteEmf);
    explicit GdiPlusMetaFile(const QString& fileName);
    GdiPlusMetaFile(GdiPlus::NativeHandle referenceDC, std::int32_t type, const QString& description);
    GdiPlusMetaFile(GdiPlus::NativeHandle referenceDC, const GdiPlusRectF* frame, std::int32_t frameUnit,
                    std::int32_t type, const QString& description);
    GdiPlusMetaFile(const QString& fileName, GdiPlus::NativeHandle referenceDC, std::int32_t type,
                    const QString& description);
    GdiPlusMetaFile(const QString& fileName, GdiPlus::NativeHandle referenceDC, const GdiPlusRectF* frame,
                    std::int32_t frameUnit, std::int32_t type, const QString& description);
    GdiPlusMetaFile(GdiPlus::NativeHandle referenceDC, const GdiPlusRect* frame, std::int32_t frameUnit,
                    std::int32_t type, const QString& description);
    GdiPlusMetaFile(const QString& fileName, GdiPlus::NativeHandle referenceDC, const GdiPlusRect* frame,
                    std::int32_t frameUnit, std::int32_t type, const QString& description);
    GdiPlusMetaFile(GdiPlus::NativeHandle wmf, const Metafile::WmfPlaceableFileHeader& placeable,
                    bool deleteWmf);
    GdiPlusMetaFile(const QString& fileName, const Metafile::WmfPlaceableFileHeader& placeable);
    // The wrapping constructor.
    GdiPlusMetaFile(GdiPlus::NativeHandle handle, GdiPlus::Status status) : GdiPlusImage(handle, status) {}

    GdiPlus::NativeHandle GetHENHMETAFILE();
    // A null block plays the record without data; the size is cut to the block's length.
    GdiPlus::Status PlayRecord(GdiPlus::EmfPlusRecordType recordType, std::int32_t flags,
                               std::int32_t dataSize, const framework::MemoryBlock* data);
    GdiPlus::Status SetDownLevelRasterizationLimit(std::int32_t limit);
    std::int32_t GetDownLevelRasterizationLimit();
    GdiPlus::Status GdipGetMetafileHeaderFromMetafile(GdiPlusMetafileHeader* header);

    static GdiPlus::Status GetMetafileHeader(const QString& fileName, GdiPlusMetafileHeader* header);
    static GdiPlus::Status GetMetafileHeader(GdiPlus::NativeHandle emf, GdiPlusMetafileHeader* header);
    static GdiPlus::Status GetMetafileHeader(GdiPlus::NativeHandle wmf,
                                             const Metafile::WmfPlaceableFileHeader& placeable,
                                             GdiPlusMetafileHeader* header);
    // The size is cut to the buffer's length.
    static GdiPlus::Status EmfToWmfBits(GdiPlus::NativeHandle emf, std::uint32_t size,
                                        framework::MemoryBlock* buffer, std::int32_t mapMode,
                                        std::int32_t flags);
};
