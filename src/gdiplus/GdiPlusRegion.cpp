/*
 * Turns region operations into calls of the flat GDI+ functions, named by string and made through
 * the Create, Guarded and Answer helpers of the base class. Pointer arguments are checked first,
 * and a null one is reported as InvalidParameter through Fail instead of reaching GDI+. Combining,
 * moving and transforming change this region in place, while queries return their value directly
 * and leave the outcome to the stored status. Reading the scans is the longest path: it counts
 * them, makes a large enough block, calls GDI+ and unpacks the result into the caller's
 * rectangles.
 */
#include "gdiplus/GdiPlusRegion.h"

#include "gdiplus/GdiPlusGraphics.h"
#include "gdiplus/GdiPlusMatrix.h"
#include "gdiplus/GdiPlusPointArrays.h"

#include <algorithm>

namespace {
// Each constructor hands this name to the base class as the entry that deletes the native region.
constexpr const char* kRelease = "GdipDeleteRegion";
} // namespace

GdiPlusRegion::GdiPlusRegion() : GdiPlusHandleObject(kRelease) {
    Create("GdipCreateRegion");
}

GdiPlusRegion::GdiPlusRegion(const GdiPlusRectF* rect) : GdiPlusHandleObject(kRelease) {
    if (!rect) {
        // A constructor has no return value to carry a status, so Fail receives it and the create
        // call is skipped. The object still comes into being, and its status has to be checked.
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    Create("GdipCreateRegionRect", rect->Address());
}

GdiPlusRegion::GdiPlusRegion(const GdiPlusRect* rect) : GdiPlusHandleObject(kRelease) {
    if (!rect) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    Create("GdipCreateRegionRectI", rect->Address());
}

GdiPlusRegion::GdiPlusRegion(const framework::MemoryBlock* data, std::int32_t size)
    : GdiPlusHandleObject(kRelease) {
    if (!data) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    // For a block of 100 bytes, a size of 500 becomes 100 and a size of -1 becomes 0. Clamping in
    // 64 bits avoids narrowing the block's size before the comparison, and the result always fits
    // Int32 because it exceeds neither size nor 0, whichever is larger.
    const std::int32_t readable = std::clamp<std::int64_t>(size, 0, std::int64_t(data->Size()));
    Create("GdipCreateRegionRgnData", static_cast<const void*>(data->Data()), readable);
}

GdiPlusRegion::GdiPlusRegion(GdiPlus::NativeHandle hrgn) : GdiPlusHandleObject(kRelease) {
    Create("GdipCreateRegionHrgn", Native(hrgn));
}

GdiPlusRegion::GdiPlusRegion(const GdiPlusGraphicsPath* path) : GdiPlusHandleObject(kRelease) {
    if (!path) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    Create("GdipCreateRegionPath", HandleOf(path));
}

// Wraps a handle that already exists, together with the status of the call that made it, so there
// is no create call here.
GdiPlusRegion::GdiPlusRegion(GdiPlus::NativeHandle handle, GdiPlus::Status status)
    : GdiPlusHandleObject(kRelease, handle, status) {}

std::shared_ptr<GdiPlusRegion> GdiPlusRegion::FromHRGN(GdiPlus::NativeHandle hrgn) {
    // A failed status does not turn the result into null, so callers must look at the object's
    // status.
    return std::make_shared<GdiPlusRegion>(hrgn);
}

std::shared_ptr<GdiPlusRegion> GdiPlusRegion::Clone() {
    void* copy = nullptr;
    // Here a failure does give null, and the reason stays in this region's status, not in a new
    // object.
    if (Guarded("GdipCloneRegion", &copy) != GdiPlus::Ok)
        return nullptr;
    // Plain new is needed because this constructor is protected and std::make_shared could not
    // reach it.
    return std::shared_ptr<GdiPlusRegion>(
        new GdiPlusRegion(reinterpret_cast<GdiPlus::NativeHandle>(copy), mLastResult));
}

GdiPlus::Status GdiPlusRegion::MakeInfinite() {
    return Guarded("GdipSetInfinite");
}

GdiPlus::Status GdiPlusRegion::MakeEmpty() {
    return Guarded("GdipSetEmpty");
}

template <typename Rect>
GdiPlus::Status GdiPlusRegion::CombineRect(const Rect* rect, GdiPlus::CombineMode mode) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    constexpr bool isInt = std::is_integral_v<typename Rect::CoordinateType>;
    return Guarded(isInt ? "GdipCombineRegionRectI" : "GdipCombineRegionRect", rect->Address(), mode);
}

GdiPlus::Status GdiPlusRegion::CombineRegion(const GdiPlusRegion* region, GdiPlus::CombineMode mode) {
    if (!region)
        return Fail(GdiPlus::InvalidParameter);
    // This region receives the result; the one given is only an operand.
    return Guarded("GdipCombineRegionRegion", Native(region->mHandle), mode);
}

GdiPlus::Status GdiPlusRegion::CombinePath(const GdiPlusGraphicsPath* path, GdiPlus::CombineMode mode) {
    if (!path)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipCombineRegionPath", HandleOf(path), mode);
}

GdiPlus::Status GdiPlusRegion::Translate(float dx, float dy) {
    return Guarded("GdipTranslateRegion", dx, dy);
}

GdiPlus::Status GdiPlusRegion::Translate(std::int32_t dx, std::int32_t dy) {
    return Guarded("GdipTranslateRegionI", dx, dy);
}

GdiPlus::Status GdiPlusRegion::Transform(const GdiPlusMatrix* matrix) {
    if (!matrix)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipTransformRegion", HandleOf(matrix));
}

template <typename Rect>
GdiPlus::Status GdiPlusRegion::GetBoundsOf(const char* entry, Rect* rect, const GdiPlusGraphics* graphics) {
    if (!rect || !graphics)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded(entry, HandleOf(graphics), rect->Address());
}

GdiPlus::Status GdiPlusRegion::GetBounds(GdiPlusRectF* rect, const GdiPlusGraphics* graphics) {
    return GetBoundsOf("GdipGetRegionBounds", rect, graphics);
}

GdiPlus::Status GdiPlusRegion::GetBounds(GdiPlusRect* rect, const GdiPlusGraphics* graphics) {
    return GetBoundsOf("GdipGetRegionBoundsI", rect, graphics);
}

GdiPlus::NativeHandle GdiPlusRegion::GetHRGN(const GdiPlusGraphics* graphics) {
    if (!graphics) {
        Fail(GdiPlus::InvalidParameter);
        return 0;
    }
    // Starts as null so that a call which fails without writing a handle yields 0, the same value
    // as for a null graphics object.
    void* hrgn = nullptr;
    Guarded("GdipGetRegionHRgn", HandleOf(graphics), &hrgn);
    return reinterpret_cast<GdiPlus::NativeHandle>(hrgn);
}

bool GdiPlusRegion::IsEmpty(const GdiPlusGraphics* graphics) {
    // The comma runs Fail for its effect and then yields false. False can therefore mean a missing
    // argument as well as a plain no, and the status tells them apart.
    if (!graphics)
        return Fail(GdiPlus::InvalidParameter), false;
    return Answer("GdipIsEmptyRegion", HandleOf(graphics));
}

bool GdiPlusRegion::IsInfinite(const GdiPlusGraphics* graphics) {
    if (!graphics)
        return Fail(GdiPlus::InvalidParameter), false;
    return Answer("GdipIsInfiniteRegion", HandleOf(graphics));
}

bool GdiPlusRegion::Equals(const GdiPlusRegion* region, const GdiPlusGraphics* graphics) {
    if (!region || !graphics)
        return Fail(GdiPlus::InvalidParameter), false;
    return Answer("GdipIsEqualRegion", Native(region->mHandle), HandleOf(graphics));
}

std::int32_t GdiPlusRegion::GetDataSize() {
    // Starting from 0 means that a call which writes nothing reports a size of 0.
    std::uint32_t size = 0;
    Guarded("GdipGetRegionDataSize", &size);
    return std::int32_t(size);
}

GdiPlus::Status GdiPlusRegion::GetData(framework::MemoryBlock* data, std::int32_t bufferSize,
                                       std::int32_t& sizeFilled) {
    if (!data)
        return Fail(GdiPlus::InvalidParameter);
    // A bufferSize of 500 with a 100-byte block offers GDI+ 100 bytes, and a negative one offers
    // none. When data is null, sizeFilled is left as it was.
    const std::int32_t room = std::clamp<std::int64_t>(bufferSize, 0, std::int64_t(data->Size()));
    return Guarded("GdipGetRegionData", static_cast<void*>(data->Data()), room, &sizeFilled);
}

bool GdiPlusRegion::IsVisible(const GdiPlusPointF* point, const GdiPlusGraphics* graphics) {
    if (!point || !graphics)
        return Fail(GdiPlus::InvalidParameter), false;
    return Answer("GdipIsVisibleRegionPoint", point->X(), point->Y(), HandleOf(graphics));
}

bool GdiPlusRegion::IsVisible(const GdiPlusPoint* point, const GdiPlusGraphics* graphics) {
    if (!point || !graphics)
        return Fail(GdiPlus::InvalidParameter), false;
    return Answer("GdipIsVisibleRegionPointI", point->X(), point->Y(), HandleOf(graphics));
}

bool GdiPlusRegion::IsVisible(const GdiPlusRectF* rect, const GdiPlusGraphics* graphics) {
    if (!rect || !graphics)
        return Fail(GdiPlus::InvalidParameter), false;
    // This entry takes the four fields by value, unlike the combine and bounds entries, which take
    // the record's address.
    return Answer("GdipIsVisibleRegionRect", rect->X(), rect->Y(), rect->Width(), rect->Height(),
                  HandleOf(graphics));
}

bool GdiPlusRegion::IsVisible(const GdiPlusRect* rect, const GdiPlusGraphics* graphics) {
    if (!rect || !graphics)
        return Fail(GdiPlus::InvalidParameter), false;
    return Answer("GdipIsVisibleRegionRectI", rect->X(), rect->Y(), rect->Width(), rect->Height(),
                  HandleOf(graphics));
}

std::int32_t GdiPlusRegion::GetRegionScansCount(const GdiPlusMatrix* matrix) {
    if (!matrix)
        return Fail(GdiPlus::InvalidParameter), 0;
    // Stays 0 if the call writes nothing; Scans then sizes its block from the caller's rectangles
    // alone.
    std::uint32_t count = 0;
    Guarded("GdipGetRegionScansCount", &count, HandleOf(matrix));
    return std::int32_t(count);
}

// Fetches the region's scans in one of two ways. With an empty vector it only asks for the count;
// otherwise it fills the caller's rectangles from a temporary block. The entry must match Rect, as
// for the bounds.
template <typename Rect>
GdiPlus::Status GdiPlusRegion::Scans(const char* entry, const GdiPlusMatrix* matrix,
                                     std::vector<std::shared_ptr<Rect>>& rects, std::int32_t& count) {
    if (!matrix)
        return Fail(GdiPlus::InvalidParameter);
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // A null buffer leaves count as the only output, so a first call with an empty vector can tell
    // the caller how many rectangles to provide.
    if (rects.empty())
        return Guarded(entry, static_cast<void*>(nullptr), &count, HandleOf(matrix));
    framework::MemoryBlock packed = GdiPlusPointArrays::Pack(&rects, count);
    // The entry takes no buffer size: make room for every scan it may write.
    const std::int32_t scans = GetRegionScansCount(matrix);
    // With 32 packed bytes and 5 scans of 16 bytes each, the block gets 80 bytes. A negative scan
    // count is raised to 0 before the conversion, since as std::size_t it would become enormous.
    framework::MemoryBlock block(
        std::max<std::size_t>(packed.Size(), std::size_t(std::max(scans, 0)) * Rect::kSize));
    // The block is at least as large as the packed data, so the copy fits. Records that GDI+ does
    // not overwrite keep the caller's values.
    std::memcpy(block.Data(), packed.Data(), packed.Size());
    GdiPlusBinder::Resolve("GdiPlus", entry);
    // Unpacking waits for Ok, so a failed call does not put block contents into the caller's
    // rectangles. This call also replaces the status left by GetRegionScansCount.
    if (Guarded(entry, static_cast<void*>(block.Data()), &count, HandleOf(matrix)) == GdiPlus::Ok)
        GdiPlusPointArrays::Unpack(rects, block, count);
    return mLastResult;
}

GdiPlus::Status GdiPlusRegion::GetRegionScans(const GdiPlusMatrix* matrix,
                                              std::vector<std::shared_ptr<GdiPlusRectF>>& rects,
                                              std::int32_t& count) {
    return Scans("GdipGetRegionScans", matrix, rects, count);
}

GdiPlus::Status GdiPlusRegion::GetRegionScans(const GdiPlusMatrix* matrix,
                                              std::vector<std::shared_ptr<GdiPlusRect>>& rects,
                                              std::int32_t& count) {
    return Scans("GdipGetRegionScansI", matrix, rects, count);
}

// The inline set operations in the header call CombineRect from other translation units, but its
// body is only here, so both versions must be instantiated. GetBoundsOf and Scans are called only
// within this file and need no such lines.
template GdiPlus::Status GdiPlusRegion::CombineRect(const GdiPlusRectF*, GdiPlus::CombineMode);
template GdiPlus::Status GdiPlusRegion::CombineRect(const GdiPlusRect*, GdiPlus::CombineMode);
