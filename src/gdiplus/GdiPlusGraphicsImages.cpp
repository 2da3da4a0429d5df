#include "gdiplus/GdiPlusGraphics.h"

#include "gdiplus/GdiPlusPointArrays.h"

#include <QScopeGuard>

namespace {
// An exception raised by an enumerator or aborter, kept while GDI+ unwinds its own frames.
std::exception_ptr callbackError;
} // namespace

std::exception_ptr GdiPlusGraphics::LastCallbackError() {
    return callbackError;
}

GdiPlus::Status GdiPlusGraphics::DrawImage(const GdiPlusImage* image, float x, float y) {
    return Guarded("GdipDrawImage", HandleOf(image), x, y);
}

GdiPlus::Status GdiPlusGraphics::DrawImage(const GdiPlusImage* image, const GdiPlusPointF* point) {
    if (!point)
        return Fail(GdiPlus::InvalidParameter);
    return DrawImage(image, point->X(), point->Y());
}

GdiPlus::Status GdiPlusGraphics::DrawCachedBitmap(const GdiPlusCachedBitmap* bitmap, std::int32_t x,
                                                  std::int32_t y) {
    if (!bitmap)
        return Fail(GdiPlus::InvalidParameter);
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    GdiPlusBinder::Resolve("GdiPlus", "GdipDrawCachedBitmap");
    return Guarded("GdipDrawCachedBitmap", HandleOf(bitmap), x, y);
}

GdiPlus::Status GdiPlusGraphics::DrawImage(const GdiPlusImage* image, float x, float y, float width,
                                           float height) {
    return Guarded("GdipDrawImageRect", HandleOf(image), x, y, width, height);
}

GdiPlus::Status GdiPlusGraphics::DrawImage(const GdiPlusImage* image, const GdiPlusRectF* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return DrawImage(image, rect->X(), rect->Y(), rect->Width(), rect->Height());
}

GdiPlus::Status GdiPlusGraphics::DrawImageI(const GdiPlusImage* image, std::int32_t x, std::int32_t y) {
    return Guarded("GdipDrawImageI", HandleOf(image), x, y);
}

GdiPlus::Status GdiPlusGraphics::DrawImageI(const GdiPlusImage* image, const GdiPlusPoint* point) {
    if (!point)
        return Fail(GdiPlus::InvalidParameter);
    return DrawImage(image, float(point->X()), float(point->Y()));
}

GdiPlus::Status GdiPlusGraphics::DrawImageI(const GdiPlusImage* image, std::int32_t x, std::int32_t y,
                                            std::int32_t width, std::int32_t height) {
    return Guarded("GdipDrawImageRectI", HandleOf(image), x, y, width, height);
}

GdiPlus::Status GdiPlusGraphics::DrawImageI(const GdiPlusImage* image, const GdiPlusRect* rect) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return DrawImage(image, float(rect->X()), float(rect->Y()), float(rect->Width()), float(rect->Height()));
}

GdiPlus::Status GdiPlusGraphics::DrawImage(const GdiPlusImage* image, float x, float y, float srcx,
                                           float srcy, float srcwidth, float srcheight,
                                           GdiPlus::Unit srcUnit) {
    return Guarded("GdipDrawImagePointRect", HandleOf(image), x, y, srcx, srcy, srcwidth, srcheight, srcUnit);
}

GdiPlus::Status GdiPlusGraphics::DrawImageI(const GdiPlusImage* image, std::int32_t x, std::int32_t y,
                                            std::int32_t srcx, std::int32_t srcy, std::int32_t srcwidth,
                                            std::int32_t srcheight, GdiPlus::Unit srcUnit) {
    return Guarded("GdipDrawImagePointRectI", HandleOf(image), x, y, srcx, srcy, srcwidth, srcheight,
                   srcUnit);
}

namespace {

template <typename Element>
GdiPlus::Status DrawImagePoints(const char* entry, std::int32_t count,
                                const std::vector<std::shared_ptr<Element>>* points, auto call) {
    const framework::MemoryBlock block = GdiPlusPointArrays::Pack(points, count);
    GdiPlusBinder::Resolve("GdiPlus", entry);
    return call(static_cast<const void*>(block.Data()));
}

} // namespace

GdiPlus::Status GdiPlusGraphics::DrawImage(const GdiPlusImage* image, const PointsF* points,
                                           std::int32_t count) {
    if (count != 3 && count != 4)
        return Fail(GdiPlus::InvalidParameter);
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    return DrawImagePoints("GdipDrawImagePoints", count, points, [&](const void* block) {
        return Guarded("GdipDrawImagePoints", HandleOf(image), block, count);
    });
}

GdiPlus::Status GdiPlusGraphics::DrawImageI(const GdiPlusImage* image, const Points* points,
                                            std::int32_t count) {
    if (count != 3 && count != 4)
        return Fail(GdiPlus::InvalidParameter);
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    return DrawImagePoints("GdipDrawImagePointsI", count, points, [&](const void* block) {
        return Guarded("GdipDrawImagePointsI", HandleOf(image), block, count);
    });
}

GdiPlus::Status GdiPlusGraphics::AddMetafileComment(const framework::MemoryBlock* data, std::int32_t size) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    GdiPlusBinder::Resolve("GdiPlus", "GdipComment");
    if (!data)
        return Guarded("GdipComment", 0u, static_cast<const void*>(nullptr));
    // GDI+ reads size bytes: never more than the block holds.
    const auto readable = std::uint32_t(std::clamp<std::int64_t>(size, 0, std::int64_t(data->Size())));
    return Guarded("GdipComment", readable, static_cast<const void*>(data->Data()));
}

int GdiPlusGraphics::PrivateEnumerateMetafileProc(GdiPlus::EmfPlusRecordType recordType, unsigned int flags,
                                                  unsigned int dataSize, const unsigned char* data, void*) {
    if (!mCurrentMetafileCallback)
        return 0;
    // Nothing may unwind through GDI+'s frames: an error stops the playback and is raised
    // again once GDI+ has returned.
    try {
        return mCurrentMetafileCallback->EnumerateRecord(recordType, std::int32_t(flags), dataSize, data,
                                                         mStupidCallbackDataHack)
                   ? 1
                   : 0;
    } catch (...) {
        callbackError = std::current_exception();
        return 0;
    }
}

int GdiPlusGraphics::PrivateImageAbort(void*) {
    if (!mCurrentImageAbortCallback)
        return 0;
    try {
        return mCurrentImageAbortCallback->Abort(mStupidCallbackDataHack) ? 1 : 0;
    } catch (...) {
        callbackError = std::current_exception();
        return 1;
    }
}

// Arms the shared slots for the one native call in progress and clears them whatever happens.
// The entry gets the leading arguments, the bridge callback, 0 as GDI+'s callback data and
// the attributes.
template <typename... Args>
GdiPlus::Status GdiPlusGraphics::Enumerate(const char* entry, MetafileEnumerator* enumerator,
                                           const framework::Variant& data, Args... arguments) {
    mCurrentMetafileCallback = enumerator;
    mStupidCallbackDataHack = data;
    callbackError = nullptr;
    const auto clear = qScopeGuard([] {
        mCurrentMetafileCallback = nullptr;
        mStupidCallbackDataHack = {};
    });
    GdiPlusBinder::Resolve("GdiPlus", entry);
    Guarded(entry, arguments...);
    if (callbackError)
        std::rethrow_exception(std::exchange(callbackError, nullptr));
    return mLastResult;
}

namespace {
using EnumerateProc = int (*)(GdiPlus::EmfPlusRecordType, unsigned int, unsigned int, const unsigned char*,
                              void*);
using AbortProc = int (*)(void*);
void* const kNoCallbackData = nullptr;
} // namespace

#define GDIPLUS_REQUIRE(condition)                                                                           \
    if (!(condition))                                                                                        \
        return Fail(GdiPlus::InvalidParameter);                                                              \
    if (!IsGdiPlusSupported())                                                                               \
        return Fail(GdiPlus::UnsupportedGdiplusVersion);

GdiPlus::Status GdiPlusGraphics::EnumerateMetafile(const GdiPlusMetaFile* metafile, const GdiPlusPointF* dest,
                                                   MetafileEnumerator* enumerator,
                                                   const framework::Variant& data,
                                                   const GdiPlusImageAttributes* attributes) {
    GDIPLUS_REQUIRE(dest && enumerator)
    const EnumerateProc proc = &PrivateEnumerateMetafileProc;
    return Enumerate("GdipEnumerateMetafileDestPoint", enumerator, data, HandleOf(metafile), dest->Address(),
                     proc, kNoCallbackData, HandleOf(attributes));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafileI(const GdiPlusMetaFile* metafile, const GdiPlusPoint* dest,
                                                    MetafileEnumerator* enumerator,
                                                    const framework::Variant& data,
                                                    const GdiPlusImageAttributes* attributes) {
    GDIPLUS_REQUIRE(dest && enumerator)
    const EnumerateProc proc = &PrivateEnumerateMetafileProc;
    return Enumerate("GdipEnumerateMetafileDestPointI", enumerator, data, HandleOf(metafile), dest->Address(),
                     proc, kNoCallbackData, HandleOf(attributes));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafile(const GdiPlusMetaFile* metafile, const GdiPlusRectF* dest,
                                                   MetafileEnumerator* enumerator,
                                                   const framework::Variant& data,
                                                   const GdiPlusImageAttributes* attributes) {
    GDIPLUS_REQUIRE(dest && enumerator)
    const EnumerateProc proc = &PrivateEnumerateMetafileProc;
    return Enumerate("GdipEnumerateMetafileDestRect", enumerator, data, HandleOf(metafile), dest->Address(),
                     proc, kNoCallbackData, HandleOf(attributes));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafileI(const GdiPlusMetaFile* metafile, const GdiPlusRect* dest,
                                                    MetafileEnumerator* enumerator,
                                                    const framework::Variant& data,
                                                    const GdiPlusImageAttributes* attributes) {
    GDIPLUS_REQUIRE(dest && enumerator)
    const EnumerateProc proc = &PrivateEnumerateMetafileProc;
    return Enumerate("GdipEnumerateMetafileDestRectI", enumerator, data, HandleOf(metafile), dest->Address(),
                     proc, kNoCallbackData, HandleOf(attributes));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafile(const GdiPlusMetaFile* metafile, const PointsF* points,
                                                   std::int32_t count, MetafileEnumerator* enumerator,
                                                   const framework::Variant& data,
                                                   const GdiPlusImageAttributes* attributes) {
    GDIPLUS_REQUIRE(enumerator)
    const framework::MemoryBlock block = GdiPlusPointArrays::Pack(points, count);
    const EnumerateProc proc = &PrivateEnumerateMetafileProc;
    return Enumerate("GdipEnumerateMetafileDestPoints", enumerator, data, HandleOf(metafile),
                     static_cast<const void*>(block.Data()), count, proc, kNoCallbackData,
                     HandleOf(attributes));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafileI(const GdiPlusMetaFile* metafile, const Points* points,
                                                    std::int32_t count, MetafileEnumerator* enumerator,
                                                    const framework::Variant& data,
                                                    const GdiPlusImageAttributes* attributes) {
    GDIPLUS_REQUIRE(enumerator)
    const framework::MemoryBlock block = GdiPlusPointArrays::Pack(points, count);
    const EnumerateProc proc = &PrivateEnumerateMetafileProc;
    return Enumerate("GdipEnumerateMetafileDestPointsI", enumerator, data, HandleOf(metafile),
                     static_cast<const void*>(block.Data()), count, proc, kNoCallbackData,
                     HandleOf(attributes));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafile(const GdiPlusMetaFile* metafile, const GdiPlusPointF* dest,
                                                   const GdiPlusRectF* src, GdiPlus::Unit srcUnit,
                                                   MetafileEnumerator* enumerator,
                                                   const framework::Variant& data,
                                                   const GdiPlusImageAttributes* attributes) {
    GDIPLUS_REQUIRE(dest && enumerator && src)
    const EnumerateProc proc = &PrivateEnumerateMetafileProc;
    return Enumerate("GdipEnumerateMetafileSrcRectDestPoint", enumerator, data, HandleOf(metafile),
                     dest->Address(), src->Address(), srcUnit, proc, kNoCallbackData, HandleOf(attributes));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafileI(const GdiPlusMetaFile* metafile, const GdiPlusPoint* dest,
                                                    const GdiPlusRect* src, GdiPlus::Unit srcUnit,
                                                    MetafileEnumerator* enumerator,
                                                    const framework::Variant& data,
                                                    const GdiPlusImageAttributes* attributes) {
    GDIPLUS_REQUIRE(dest && enumerator && src)
    const EnumerateProc proc = &PrivateEnumerateMetafileProc;
    return Enumerate("GdipEnumerateMetafileSrcRectDestPointI", enumerator, data, HandleOf(metafile),
                     dest->Address(), src->Address(), srcUnit, proc, kNoCallbackData, HandleOf(attributes));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafile(const GdiPlusMetaFile* metafile, const GdiPlusRectF* dest,
                                                   const GdiPlusRectF* src, GdiPlus::Unit srcUnit,
                                                   MetafileEnumerator* enumerator,
                                                   const framework::Variant& data,
                                                   const GdiPlusImageAttributes* attributes) {
    GDIPLUS_REQUIRE(dest && enumerator && src)
    const EnumerateProc proc = &PrivateEnumerateMetafileProc;
    return Enumerate("GdipEnumerateMetafileSrcRectDestRect", enumerator, data, HandleOf(metafile),
                     dest->Address(), src->Address(), srcUnit, proc, kNoCallbackData, HandleOf(attributes));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafileI(const GdiPlusMetaFile* metafile, const GdiPlusRect* dest,
                                                    const GdiPlusRect* src, GdiPlus::Unit srcUnit,
                                                    MetafileEnumerator* enumerator,
                                                    const framework::Variant& data,
                                                    const GdiPlusImageAttributes* attributes) {
    GDIPLUS_REQUIRE(dest && enumerator && src)
    const EnumerateProc proc = &PrivateEnumerateMetafileProc;
    return Enumerate("GdipEnumerateMetafileSrcRectDestRectI", enumerator, data, HandleOf(metafile),
                     dest->Address(), src->Address(), srcUnit, proc, kNoCallbackData, HandleOf(attributes));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafile(const GdiPlusMetaFile* metafile, const PointsF* points,
                                                   std::int32_t count, const GdiPlusRectF* src,
                                                   GdiPlus::Unit srcUnit, MetafileEnumerator* enumerator,
                                                   const framework::Variant& data,
                                                   const GdiPlusImageAttributes* attributes) {
    GDIPLUS_REQUIRE(enumerator && src)
    const framework::MemoryBlock block = GdiPlusPointArrays::Pack(points, count);
    const EnumerateProc proc = &PrivateEnumerateMetafileProc;
    return Enumerate("GdipEnumerateMetafileSrcRectDestPoints", enumerator, data, HandleOf(metafile),
                     static_cast<const void*>(block.Data()), count, src->Address(), srcUnit, proc,
                     kNoCallbackData, HandleOf(attributes));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafileI(const GdiPlusMetaFile* metafile, const Points* points,
                                                    std::int32_t count, const GdiPlusRect* src,
                                                    GdiPlus::Unit srcUnit, MetafileEnumerator* enumerator,
                                                    const framework::Variant& data,
                                                    const GdiPlusImageAttributes* attributes) {
    GDIPLUS_REQUIRE(enumerator && src)
    const framework::MemoryBlock block = GdiPlusPointArrays::Pack(points, count);
    const EnumerateProc proc = &PrivateEnumerateMetafileProc;
    return Enumerate("GdipEnumerateMetafileSrcRectDestPointsI", enumerator, data, HandleOf(metafile),
                     static_cast<const void*>(block.Data()), count, src->Address(), srcUnit, proc,
                     kNoCallbackData, HandleOf(attributes));
}

// With an aborter the shared slots are armed for the call and the bridge is passed; without
// one GDI+ gets no callback and the data is ignored.
template <typename... Args>
GdiPlus::Status GdiPlusGraphics::Abortable(const char* entry, ImageAborter* aborter,
                                           const framework::Variant& data, Args... arguments) {
    if (!aborter) {
        GdiPlusBinder::Resolve("GdiPlus", entry);
        return Guarded(entry, arguments..., static_cast<AbortProc>(nullptr), kNoCallbackData);
    }
    mStupidCallbackDataHack = data;
    mCurrentImageAbortCallback = aborter;
    callbackError = nullptr;
    const auto clear = qScopeGuard([] {
        mCurrentImageAbortCallback = nullptr;
        mStupidCallbackDataHack = {};
    });
    GdiPlusBinder::Resolve("GdiPlus", entry);
    const AbortProc proc = &PrivateImageAbort;
    Guarded(entry, arguments..., proc, kNoCallbackData);
    if (callbackError)
        std::rethrow_exception(std::exchange(callbackError, nullptr));
    return mLastResult;
}

GdiPlus::Status GdiPlusGraphics::DrawImage(const GdiPlusImage* image, const GdiPlusRectF* dest, float srcx,
                                           float srcy, float srcwidth, float srcheight, GdiPlus::Unit srcUnit,
                                           const GdiPlusImageAttributes* attributes, ImageAborter* aborter,
                                           const framework::Variant& data) {
    GDIPLUS_REQUIRE(dest)
    return Abortable("GdipDrawImageRectRect", aborter, data, HandleOf(image), dest->X(), dest->Y(),
                     dest->Width(), dest->Height(), srcx, srcy, srcwidth, srcheight, srcUnit,
                     HandleOf(attributes));
}

GdiPlus::Status GdiPlusGraphics::DrawImageI(const GdiPlusImage* image, const GdiPlusRect* dest,
                                            std::int32_t srcx, std::int32_t srcy, std::int32_t srcwidth,
                                            std::int32_t srcheight, GdiPlus::Unit srcUnit,
                                            const GdiPlusImageAttributes* attributes, ImageAborter* aborter,
                                            const framework::Variant& data) {
    GDIPLUS_REQUIRE(dest)
    return Abortable("GdipDrawImageRectRectI", aborter, data, HandleOf(image), dest->X(), dest->Y(),
                     dest->Width(), dest->Height(), srcx, srcy, srcwidth, srcheight, srcUnit,
                     HandleOf(attributes));
}

GdiPlus::Status GdiPlusGraphics::DrawImage(const GdiPlusImage* image, const PointsF* points,
                                           std::int32_t count, float srcx, float srcy, float srcwidth,
                                           float srcheight, GdiPlus::Unit srcUnit,
                                           const GdiPlusImageAttributes* attributes, ImageAborter* aborter,
                                           const framework::Variant& data) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    const framework::MemoryBlock block = GdiPlusPointArrays::Pack(points, count);
    return Abortable("GdipDrawImagePointsRect", aborter, data, HandleOf(image),
                     static_cast<const void*>(block.Data()), count, srcx, srcy, srcwidth, srcheight, srcUnit,
                     HandleOf(attributes));
}

GdiPlus::Status GdiPlusGraphics::DrawImageI(const GdiPlusImage* image, const Points* points,
                                            std::int32_t count, std::int32_t srcx, std::int32_t srcy,
                                            std::int32_t srcwidth, std::int32_t srcheight,
                                            GdiPlus::Unit srcUnit, const GdiPlusImageAttributes* attributes,
                                            ImageAborter* aborter, const framework::Variant& data) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    const framework::MemoryBlock block = GdiPlusPointArrays::Pack(points, count);
    return Abortable("GdipDrawImagePointsRectI", aborter, data, HandleOf(image),
                     static_cast<const void*>(block.Data()), count, srcx, srcy, srcwidth, srcheight, srcUnit,
                     HandleOf(attributes));
}
