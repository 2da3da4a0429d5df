/*
 * Creates native bitmaps from files, sizes, caller memory, drawing surfaces, GDI handles and
 * resources, and forwards pixel access to the GDI+ flat interface. Constructors and factories hand
 * an entry name and its arguments to Create, so success has to be read from the object's status,
 * not from a null pointer. The area copies run through CloneArea instead and do return null on
 * failure. Pointers to colours, rectangles and surfaces are tested first, and a null one is
 * answered with InvalidParameter before any native call.
 */
#include "gdiplus/GdiPlusBitmap.h"

#include "gdiplus/GdiPlusGraphics.h"

namespace {
// The pointer leads into the string's own zero-terminated UTF-16 buffer, so it holds only while
// that string lives unchanged; the callers here use it within a single call.
const char16_t* Wide(const QString& text) {
    return reinterpret_cast<const char16_t*>(text.utf16());
}
} // namespace

GdiPlusBitmap::GdiPlusBitmap(const QString& fileName, bool useEmbeddedColorManagement) {
    Create(useEmbeddedColorManagement ? "GdipCreateBitmapFromFileICM" : "GdipCreateBitmapFromFile",
           Wide(fileName));
}

GdiPlusBitmap::GdiPlusBitmap(std::int32_t width, std::int32_t height, GdiPlus::PixelFormat format) {
    // Stride 0 with null pixels has GDI+ allocate the memory itself. The cast gives the argument
    // the type void*, as in the entry's C signature, where a bare nullptr would have a type of its
    // own.
    Create("GdipCreateBitmapFromScan0", width, height, 0, format, static_cast<void*>(nullptr));
}

// GDI+ expects the stride, the bytes from one row to the next, to be a multiple of four: a 24-bit
// row of 5 pixels fills 15 bytes and takes a stride of 16.
GdiPlusBitmap::GdiPlusBitmap(std::int32_t width, std::int32_t height, std::int32_t stride,
                             GdiPlus::PixelFormat format, framework::MemoryBlock* pixels) {
    Create("GdipCreateBitmapFromScan0", width, height, stride, format,
           static_cast<void*>(pixels ? pixels->Data() : nullptr));
}

GdiPlusBitmap::GdiPlusBitmap(std::int32_t width, std::int32_t height, const GdiPlusGraphics* graphics) {
    // HandleOf would turn a missing surface into a null argument, so it is refused here.
    if (!graphics) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    Create("GdipCreateBitmapFromGraphics", width, height, HandleOf(graphics));
}

std::shared_ptr<GdiPlusBitmap> GdiPlusBitmap::FromFile(const QString& fileName,
                                                       bool useEmbeddedColorManagement) {
    return std::make_shared<GdiPlusBitmap>(fileName, useEmbeddedColorManagement);
}

std::shared_ptr<GdiPlusBitmap> GdiPlusBitmap::FromHBITMAP(GdiPlus::NativeHandle bitmap,
                                                          GdiPlus::NativeHandle palette) {
    // The object starts with handle 0 and status Ok, and Create then works on it. A failed
    // conversion still returns the object, so callers must look at its status.
    auto result = std::make_shared<GdiPlusBitmap>(0, GdiPlus::Ok);
    result->Create("GdipCreateBitmapFromHBITMAP", Native(bitmap), Native(palette));
    return result;
}

std::shared_ptr<GdiPlusBitmap> GdiPlusBitmap::FromHICON(GdiPlus::NativeHandle icon) {
    auto result = std::make_shared<GdiPlusBitmap>(0, GdiPlus::Ok);
    result->Create("GdipCreateBitmapFromHICON", Native(icon));
    return result;
}

std::shared_ptr<GdiPlusBitmap> GdiPlusBitmap::FromResource(GdiPlus::NativeHandle instance,
                                                           const QString& name) {
    auto bitmap = std::make_shared<GdiPlusBitmap>(0, GdiPlus::Ok);
    bitmap->Create("GdipCreateBitmapFromResource", Native(instance), Wide(name));
    return bitmap;
}

// The background goes over as one packed ARGB value. The native handle is written straight into
// the caller's variable and this object keeps no record of it, so releasing it falls to the
// caller.
GdiPlus::Status GdiPlusBitmap::GetHBITMAP(const GdiPlusColor* background, GdiPlus::NativeHandle& bitmap) {
    if (!background)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipCreateHBITMAPFromBitmap", reinterpret_cast<void**>(&bitmap), background->GetValue());
}

GdiPlus::Status GdiPlusBitmap::GetHICON(GdiPlus::NativeHandle& icon) {
    return Guarded("GdipCreateHICONFromBitmap", reinterpret_cast<void**>(&icon));
}

// The area copy's entries take the bitmap after the area, not first.
template <typename... Args>
std::shared_ptr<GdiPlusBitmap> GdiPlusBitmap::CloneArea(const char* entry, Args... arguments) {
    if (!IsGdiPlusSupported()) {
        Fail(GdiPlus::UnsupportedGdiplusVersion);
        return nullptr;
    }
    void* copy = nullptr;
    // Call forms the C signature from the argument types, so the integer entry must receive
    // std::int32_t coordinates and the other entry float ones. The status lands in this source
    // bitmap.
    mLastResult = GdiPlusBinder::Call<GdiPlus::Status>(entry, arguments..., Native(mHandle), &copy);
    if (mLastResult != GdiPlus::Ok)
        return nullptr;
    return std::make_shared<GdiPlusBitmap>(reinterpret_cast<GdiPlus::NativeHandle>(copy), GdiPlus::Ok);
}

std::shared_ptr<GdiPlusBitmap> GdiPlusBitmap::Clone(std::int32_t x, std::int32_t y, std::int32_t width,
                                                    std::int32_t height, GdiPlus::PixelFormat format) {
    return CloneArea("GdipCloneBitmapAreaI", x, y, width, height, format);
}

std::shared_ptr<GdiPlusBitmap> GdiPlusBitmap::Clone(const GdiPlusRect* rect, GdiPlus::PixelFormat format) {
    // The comma discards the status that Fail returns and hands the caller null.
    if (!rect)
        return Fail(GdiPlus::InvalidParameter), nullptr;
    return Clone(rect->X(), rect->Y(), rect->Width(), rect->Height(), format);
}

std::shared_ptr<GdiPlusBitmap> GdiPlusBitmap::Clone(float x, float y, float width, float height,
                                                    GdiPlus::PixelFormat format) {
    return CloneArea("GdipCloneBitmapArea", x, y, width, height, format);
}

std::shared_ptr<GdiPlusBitmap> GdiPlusBitmap::Clone(const GdiPlusRectF* rect, GdiPlus::PixelFormat format) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter), nullptr;
    return Clone(rect->X(), rect->Y(), rect->Width(), rect->Height(), format);
}

GdiPlus::Status GdiPlusBitmap::GetPixel(std::int32_t x, std::int32_t y, GdiPlusColor* color) {
    if (!color)
        return Fail(GdiPlus::InvalidParameter);
    // Tested ahead of the read so that without GDI+ the caller's colour keeps its value.
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    std::uint32_t argb = 0;
    Guarded("GdipBitmapGetPixel", x, y, &argb);
    color->SetValue(argb);
    return mLastResult;
}

GdiPlus::Status GdiPlusBitmap::SetPixel(std::int32_t x, std::int32_t y, const GdiPlusColor* color) {
    if (!color)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipBitmapSetPixel", x, y, color->GetValue());
}

GdiPlus::Status GdiPlusBitmap::SetResolution(float horizontal, float vertical) {
    return Guarded("GdipBitmapSetResolution", horizontal, vertical);
}

// On success GDI+ fills data with the address, stride and format of the locked pixels. The same
// record has to go to UnlockBits, which ends the lock.
GdiPlus::Status GdiPlusBitmap::LockBits(const GdiPlusRect* rect, GdiPlus::ImageLockMode mode,
                                        GdiPlus::PixelFormat format, GdiPlus::BitmapData& data) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipBitmapLockBits", rect->Address(), mode, format, &data);
}

GdiPlus::Status GdiPlusBitmap::UnlockBits(GdiPlus::BitmapData& data) {
    return Guarded("GdipBitmapUnlockBits", &data);
}

GdiPlusCachedBitmap::GdiPlusCachedBitmap(const GdiPlusBitmap* bitmap, const GdiPlusGraphics* graphics)
    : GdiPlusHandleObject("GdipDeleteCachedBitmap") {
    // The null test precedes Create, so a missing argument is reported as a status before the
    // entry is looked up.
    if (!bitmap || !graphics) {
        Fail(GdiPlus::InvalidParameter);
        return;
    }
    Create("GdipCreateCachedBitmap", HandleOf(bitmap), HandleOf(graphics));
}
