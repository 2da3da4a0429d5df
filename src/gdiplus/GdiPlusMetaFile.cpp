/*
 * Opens, records and queries GDI+ metafiles through the flat API. The constructors differ in their
 * source: an existing EMF or WMF handle, a file to load, or a reference device context for a new
 * recording, with or without an output file and a frame. Operations on a metafile go through
 * Guarded or Get; header queries by file or handle and the EMF conversion use no instance and
 * return their status directly through SharedCall.
 */
#include "gdiplus/GdiPlusMetaFile.h"

#include <algorithm>

namespace {

// Gives the string's own zero-terminated UTF-16 buffer, with no copy. The pointer holds only while
// the QString lives unchanged, so use it within the call and not on a temporary that ends earlier.
const char16_t* Wide(const QString& text) {
    return reinterpret_cast<const char16_t*>(text.utf16());
}

// The platform's millimetre unit, the frame unit when no frame is given.
constexpr std::int32_t kMillimetre = 6;
// Typed as a pointer to void because a bare nullptr passed to a template would be deduced as
// std::nullptr_t.
const void* const kNoFrame = nullptr;

// Shared operations have no object: 17 without GDI+, else the entry's status.
template <typename... Args> GdiPlus::Status SharedCall(const char* entry, Args... arguments) {
    if (!GdiPlusBase::IsGdiPlusSupported())
        return GdiPlus::UnsupportedGdiplusVersion;
    return GdiPlusBinder::Call<GdiPlus::Status>(entry, arguments...);
}

} // namespace

GdiPlusMetaFile::GdiPlusMetaFile(GdiPlus::NativeHandle emf, bool deleteEmf) {
    // With deleteEmf set, GDI+ takes charge of the EMF handle and the caller must not delete it as
    // well.
    Create("GdipCreateMetafileFromEmf", Native(emf), std::int32_t(deleteEmf));
}

GdiPlusMetaFile::GdiPlusMetaFile(const QString& fileName) {
    Create("GdipCreateMetafileFromFile", Wide(fileName));
}

GdiPlusMetaFile::GdiPlusMetaFile(GdiPlus::NativeHandle referenceDC, std::int32_t type,
                                 const QString& description) {
    Create("GdipRecordMetafile", Native(referenceDC), type, kNoFrame, kMillimetre, Wide(description));
}

GdiPlusMetaFile::GdiPlusMetaFile(GdiPlus::NativeHandle referenceDC, const GdiPlusRectF* frame,
                                 std::int32_t frameUnit, std::int32_t type, const QString& description) {
    // Tested here, ahead of Create, because Required runs while the arguments are being built.
    // Without GDI+ a missing frame therefore gives a status.
    if (!IsGdiPlusSupported()) {
        Fail(GdiPlus::UnsupportedGdiplusVersion);
        return;
    }
    Create("GdipRecordMetafile", Native(referenceDC), type, Required(frame, "frame").Address(), frameUnit,
           Wide(description));
}

GdiPlusMetaFile::GdiPlusMetaFile(const QString& fileName, GdiPlus::NativeHandle referenceDC,
                                 std::int32_t type, const QString& description) {
    Create("GdipRecordMetafileFileName", Wide(fileName), Native(referenceDC), type, kNoFrame, kMillimetre,
           Wide(description));
}

GdiPlusMetaFile::GdiPlusMetaFile(const QString& fileName, GdiPlus::NativeHandle referenceDC,
                                 const GdiPlusRectF* frame, std::int32_t frameUnit, std::int32_t type,
                                 const QString& description) {
    if (!IsGdiPlusSupported()) {
        Fail(GdiPlus::UnsupportedGdiplusVersion);
        return;
    }
    Create("GdipRecordMetafileFileName", Wide(fileName), Native(referenceDC), type,
           Required(frame, "frame").Address(), frameUnit, Wide(description));
}

GdiPlusMetaFile::GdiPlusMetaFile(GdiPlus::NativeHandle referenceDC, const GdiPlusRect* frame,
                                 std::int32_t frameUnit, std::int32_t type, const QString& description) {
    if (!IsGdiPlusSupported()) {
        Fail(GdiPlus::UnsupportedGdiplusVersion);
        return;
    }
    // The integer frame needs the entry ending in I; the float entry would read its coordinates as
    // floats.
    Create("GdipRecordMetafileI", Native(referenceDC), type, Required(frame, "frame").Address(), frameUnit,
           Wide(description));
}

GdiPlusMetaFile::GdiPlusMetaFile(const QString& fileName, GdiPlus::NativeHandle referenceDC,
                                 const GdiPlusRect* frame, std::int32_t frameUnit, std::int32_t type,
                                 const QString& description) {
    if (!IsGdiPlusSupported()) {
        Fail(GdiPlus::UnsupportedGdiplusVersion);
        return;
    }
    Create("GdipRecordMetafileFileNameI", Wide(fileName), Native(referenceDC), type,
           Required(frame, "frame").Address(), frameUnit, Wide(description));
}

GdiPlusMetaFile::GdiPlusMetaFile(GdiPlus::NativeHandle wmf, const Metafile::WmfPlaceableFileHeader& placeable,
                                 bool deleteWmf) {
    // The header comes as a reference, so its address needs no null test; it supplies the bounds
    // and resolution that a plain WMF lacks.
    Create("GdipCreateMetafileFromWmf", Native(wmf), std::int32_t(deleteWmf), &placeable);
}

GdiPlusMetaFile::GdiPlusMetaFile(const QString& fileName, const Metafile::WmfPlaceableFileHeader& placeable) {
    Create("GdipCreateMetafileFromWmfFile", Wide(fileName), &placeable);
}

GdiPlus::NativeHandle GdiPlusMetaFile::GetHENHMETAFILE() {
    // The caller receives the EMF handle and has to free it with DeleteEnhMetaFile; GDI+ no longer
    // lets the metafile object be used for drawing afterwards.
    return reinterpret_cast<GdiPlus::NativeHandle>(Get<void*>("GdipGetHemfFromMetafile"));
}

GdiPlus::Status GdiPlusMetaFile::PlayRecord(GdiPlus::EmfPlusRecordType recordType, std::int32_t flags,
                                            std::int32_t dataSize, const framework::MemoryBlock* data) {
    // Without data the record is played with size 0 and a null pointer, whatever dataSize says.
    if (!data)
        return Guarded("GdipPlayMetafileRecord", recordType, std::uint32_t(flags), 0u,
                       static_cast<const void*>(nullptr));
    // Keeps the size within the block, so GDI+ is never told of more bytes than exist: for a
    // 100-byte block 250 becomes 100 and -5 becomes 0. The 64-bit type holds both operands without
    // a sign change.
    const auto size = std::uint32_t(std::clamp<std::int64_t>(dataSize, 0, std::int64_t(data->Size())));
    return Guarded("GdipPlayMetafileRecord", recordType, std::uint32_t(flags), size,
                   static_cast<const void*>(data->Data()));
}

GdiPlus::Status GdiPlusMetaFile::SetDownLevelRasterizationLimit(std::int32_t limit) {
    return Guarded("GdipSetMetafileDownLevelRasterizationLimit", std::uint32_t(limit));
}

std::int32_t GdiPlusMetaFile::GetDownLevelRasterizationLimit() {
    return std::int32_t(Get<std::uint32_t>("GdipGetMetafileDownLevelRasterizationLimit"));
}

GdiPlus::Status GdiPlusMetaFile::GdipGetMetafileHeaderFromMetafile(GdiPlusMetafileHeader* header) {
    // Unlike the queries below, this one belongs to an object, so the error goes through Fail and
    // not just into the return value.
    if (!header)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipGetMetafileHeaderFromMetafile", header->Address());
}

GdiPlus::Status GdiPlusMetaFile::GetMetafileHeader(const QString& fileName, GdiPlusMetafileHeader* header) {
    // The header is tested before GDI+ support, so a null header gives InvalidParameter even
    // without GDI+.
    if (!header)
        return GdiPlus::InvalidParameter;
    return SharedCall("GdipGetMetafileHeaderFromFile", Wide(fileName), header->Address());
}

GdiPlus::Status GdiPlusMetaFile::GetMetafileHeader(GdiPlus::NativeHandle emf, GdiPlusMetafileHeader* header) {
    if (!header)
        return GdiPlus::InvalidParameter;
    return SharedCall("GdipGetMetafileHeaderFromEmf", reinterpret_cast<void*>(emf), header->Address());
}

GdiPlus::Status GdiPlusMetaFile::GetMetafileHeader(GdiPlus::NativeHandle wmf,
                                                   const Metafile::WmfPlaceableFileHeader& placeable,
                                                   GdiPlusMetafileHeader* header) {
    if (!header)
        return GdiPlus::InvalidParameter;
    return SharedCall("GdipGetMetafileHeaderFromWmf", reinterpret_cast<void*>(wmf), &placeable,
                      header->Address());
}

GdiPlus::Status GdiPlusMetaFile::EmfToWmfBits(GdiPlus::NativeHandle emf, std::uint32_t size,
                                              framework::MemoryBlock* buffer, std::int32_t mapMode,
                                              std::int32_t flags) {
    if (!buffer)
        return GdiPlus::InvalidParameter;
    // The smaller of the stated and the real size is used: 4096 for a 1000-byte buffer becomes
    // 1000. Comparing in 64 bits keeps a large block size from being cut before the comparison.
    const auto room = std::uint32_t(std::min<std::uint64_t>(size, buffer->Size()));
    return SharedCall("GdipEmfToWmfBits", reinterpret_cast<void*>(emf), room,
                      static_cast<void*>(buffer->Data()), mapMode, flags);
}
