/*
 * Declares a region whose set operations modify it in place and return a GDI+ status. The public
 * overloads for rectangles, regions and paths pass a mode number to three private helpers, so
 * argument checks and entry names live in one place per operand kind. Queries that return a bool,
 * a number or a handle have no room for a status, so a false or 0 may also mean failure. Many of
 * them need a graphics object, because a region gets its device extent only through that object's
 * transform and units.
 */
#pragma once

#include "gdiplus/GdiPlusDrawingObjects.h"
#include "gdiplus/GdiPlusRect.h"

#include <memory>
#include <vector>

// Only pointers to these two classes appear here, so declarations are enough; the implementation
// includes their full headers.
class GdiPlusGraphics;
class GdiPlusMatrix;

// A native GDI+ region: an area built from rectangles, paths, other regions or region data,
// combined in the five modes (1 intersect, 2 union, 3 exclusive or, 4 exclude, 5 complement).
class GdiPlusRegion : public GdiPlusHandleObject {
public:
    // The infinite region.
    GdiPlusRegion();
    // Explicit, so a rectangle pointer never turns into a region unasked. A bare nullptr matches
    // several of these constructors and does not compile without a cast.
    explicit GdiPlusRegion(const GdiPlusRectF* rect);
    explicit GdiPlusRegion(const GdiPlusRect* rect);
    // Region data of the given size; the size is cut to the block's own.
    GdiPlusRegion(const framework::MemoryBlock* data, std::int32_t size);
    // A native Windows region handle.
    explicit GdiPlusRegion(GdiPlus::NativeHandle hrgn);
    explicit GdiPlusRegion(const GdiPlusGraphicsPath* path);
    static std::shared_ptr<GdiPlusRegion> FromHRGN(GdiPlus::NativeHandle hrgn);

    // Null when the native copy fails; the status of this region then holds the reason.
    std::shared_ptr<GdiPlusRegion> Clone();
    GdiPlus::Status MakeInfinite();
    GdiPlus::Status MakeEmpty();

    // Keeps only the area shared with the argument. As in the other set operations, a null
    // argument gives InvalidParameter and no native call.
    GdiPlus::Status Intersect(const GdiPlusRectF* rect) { return CombineRect(rect, 1); }
    GdiPlus::Status Intersect(const GdiPlusRect* rect) { return CombineRect(rect, 1); }
    GdiPlus::Status Intersect(const GdiPlusRegion* region) { return CombineRegion(region, 1); }
    GdiPlus::Status Intersect(const GdiPlusGraphicsPath* path) { return CombinePath(path, 1); }
    // A default-constructed region is infinite, so a union adds nothing to it. To build an area
    // from parts, call MakeEmpty first.
    GdiPlus::Status Union(const GdiPlusRectF* rect) { return CombineRect(rect, 2); }
    GdiPlus::Status Union(const GdiPlusRect* rect) { return CombineRect(rect, 2); }
    GdiPlus::Status Union(const GdiPlusRegion* region) { return CombineRegion(region, 2); }
    GdiPlus::Status Union(const GdiPlusGraphicsPath* path) { return CombinePath(path, 2); }
    // Keeps what lies in exactly one of the two, so applying the same area twice restores the
    // region.
    GdiPlus::Status ExclusiveOr(const GdiPlusRectF* rect) { return CombineRect(rect, 3); }
    GdiPlus::Status ExclusiveOr(const GdiPlusRect* rect) { return CombineRect(rect, 3); }
    GdiPlus::Status ExclusiveOr(const GdiPlusRegion* region) { return CombineRegion(region, 3); }
    GdiPlus::Status ExclusiveOr(const GdiPlusGraphicsPath* path) { return CombinePath(path, 3); }
    // Removes the argument from this region: a span of 0 to 10 excluding 5 to 15 leaves 0 to 5.
    GdiPlus::Status Exclude(const GdiPlusRectF* rect) { return CombineRect(rect, 4); }
    GdiPlus::Status Exclude(const GdiPlusRect* rect) { return CombineRect(rect, 4); }
    GdiPlus::Status Exclude(const GdiPlusRegion* region) { return CombineRegion(region, 4); }
    GdiPlus::Status Exclude(const GdiPlusGraphicsPath* path) { return CombinePath(path, 4); }
    // The reverse of Exclude: what remains is the argument without this region. A span of 0 to 10
    // complemented with 5 to 15 becomes 10 to 15.
    GdiPlus::Status Complement(const GdiPlusRegion* region) { return CombineRegion(region, 5); }
    GdiPlus::Status Complement(const GdiPlusRect* rect) { return CombineRect(rect, 5); }
    GdiPlus::Status Complement(const GdiPlusRectF* rect) { return CombineRect(rect, 5); }
    GdiPlus::Status Complement(const GdiPlusGraphicsPath* path) { return CombinePath(path, 5); }

    GdiPlus::Status Translate(float dx, float dy);
    // Both amounts should have the same type: a mixed call such as Translate(1, 2.0f) is
    // ambiguous, and so is one with two doubles.
    GdiPlus::Status Translate(std::int32_t dx, std::int32_t dy);
    GdiPlus::Status Transform(const GdiPlusMatrix* matrix);
    // Fill the caller's rectangle in place.
    GdiPlus::Status GetBounds(GdiPlusRectF* rect, const GdiPlusGraphics* graphics);
    GdiPlus::Status GetBounds(GdiPlusRect* rect, const GdiPlusGraphics* graphics);
    // The result is a GDI object that this class does not keep or free, so the caller has to
    // delete it.
    GdiPlus::NativeHandle GetHRGN(const GdiPlusGraphics* graphics);
    bool IsEmpty(const GdiPlusGraphics* graphics);
    bool IsInfinite(const GdiPlusGraphics* graphics);
    bool Equals(const GdiPlusRegion* region, const GdiPlusGraphics* graphics);
    // Call this before GetData to learn how large the block must be.
    std::int32_t GetDataSize();
    // bufferSize is cut to the block's own size, so GDI+ never writes beyond it.
    GdiPlus::Status GetData(framework::MemoryBlock* data, std::int32_t bufferSize, std::int32_t& sizeFilled);
    bool IsVisible(const GdiPlusPointF* point, const GdiPlusGraphics* graphics);
    bool IsVisible(const GdiPlusPoint* point, const GdiPlusGraphics* graphics);
    bool IsVisible(const GdiPlusRectF* rect, const GdiPlusGraphics* graphics);
    bool IsVisible(const GdiPlusRect* rect, const GdiPlusGraphics* graphics);
    std::int32_t GetRegionScansCount(const GdiPlusMatrix* matrix);
    // The block holds room for every scan the region has for the matrix, whatever count says.
    GdiPlus::Status GetRegionScans(const GdiPlusMatrix* matrix,
                                   std::vector<std::shared_ptr<GdiPlusRectF>>& rects, std::int32_t& count);
    GdiPlus::Status GetRegionScans(const GdiPlusMatrix* matrix,
                                   std::vector<std::shared_ptr<GdiPlusRect>>& rects, std::int32_t& count);

protected:
    // For a handle already made by a native call, as in Clone; protected so that outside code
    // cannot confuse it with the HRGN constructor.
    GdiPlusRegion(GdiPlus::NativeHandle handle, GdiPlus::Status status);

private:
    template <typename Rect> GdiPlus::Status CombineRect(const Rect* rect, GdiPlus::CombineMode mode);
    GdiPlus::Status CombineRegion(const GdiPlusRegion* region, GdiPlus::CombineMode mode);
    GdiPlus::Status CombinePath(const GdiPlusGraphicsPath* path, GdiPlus::CombineMode mode);
    template <typename Rect>
    GdiPlus::Status GetBoundsOf(const char* entry, Rect* rect, const GdiPlusGraphics* graphics);
    template <typename Rect>
    GdiPlus::Status Scans(const char* entry, const GdiPlusMatrix* matrix,
                          std::vector<std::shared_ptr<Rect>>& rects, std::int32_t& count);
};
