/*
 * Loads, copies, queries, changes and saves a native GDI+ image by way of the guarded calls of
 * GdiPlusHandleObject. Simple getters return a zero value when GDI+ was not asked, so a 0 has to
 * be read together with the last status. Calls that return lists let GDI+ fill a block sized from
 * the caller's numbers and hand the result over after success. Thumbnails with an aborter go
 * through static state shared by all images, since the native callback is a plain function.
 */
#include "gdiplus/GdiPlusImage.h"

#include <QScopeGuard>
#include <algorithm>

namespace {

// Borrows the string's own UTF-16 buffer, ended by a zero unit. The pointer holds only while text
// lives unchanged, so it is passed straight into a call and not stored.
const char16_t* Wide(const QString& text) {
    return reinterpret_cast<const char16_t*>(text.utf16());
}

// Carries an exception from PrivateImageAbort to GetThumbnailImage across the native call. It is
// shared like the two callback statics, so thumbnails with an aborter must be made one at a time.
std::exception_ptr abortError;

} // namespace

GdiPlusImage::GdiPlusImage(const QString& fileName, bool useEmbeddedColorManagement)
    : GdiPlusHandleObject(kRelease) {
    // A failed load does not show in construction itself: the status lands in mLastResult, and the
    // caller has to ask for it. The ICM entry applies the colour profile embedded in the file.
    Create(useEmbeddedColorManagement ? "GdipLoadImageFromFileICM" : "GdipLoadImageFromFile", Wide(fileName));
}

GdiPlusImage::GdiPlusImage(GdiPlus::NativeHandle handle, GdiPlus::Status status)
    : GdiPlusHandleObject(kRelease, handle, status) {}

std::shared_ptr<GdiPlusImage> GdiPlusImage::FromFile(const QString& fileName,
                                                     bool useEmbeddedColorManagement) {
    return std::make_shared<GdiPlusImage>(fileName, useEmbeddedColorManagement);
}

// The native copy gets a wrapper of its own, which releases it independently of this image. On
// failure the result is null and the reason stays in this object's status.
std::shared_ptr<GdiPlusImage> GdiPlusImage::Clone() {
    void* copy = nullptr;
    if (Guarded("GdipCloneImage", &copy) != GdiPlus::Ok)
        return nullptr;
    return std::make_shared<GdiPlusImage>(reinterpret_cast<GdiPlus::NativeHandle>(copy), GdiPlus::Ok);
}

GdiPlus::ImageType GdiPlusImage::GetType() {
    return Get<GdiPlus::ImageType>("GdipGetImageType");
}

GdiPlus::Status GdiPlusImage::GetPhysicalDimension(GdiPlusSizeF* size) {
    if (!size)
        return Fail(GdiPlus::InvalidParameter);
    // Without GDI+ the caller's size is left untouched. Past this point it is written whatever the
    // status, with the zeros set below if the entry fails before writing.
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    float width = 0, height = 0;
    Guarded("GdipGetImageDimension", &width, &height);
    size->SetWidth(width);
    size->SetHeight(height);
    return mLastResult;
}

GdiPlus::Status GdiPlusImage::GetBounds(GdiPlusRectF* rect, GdiPlus::Unit& unit) {
    if (!rect)
        return Fail(GdiPlus::InvalidParameter);
    return Guarded("GdipGetImageBounds", rect->Address(), &unit);
}

std::int32_t GdiPlusImage::GetWidth() {
    // GDI+ reports an unsigned number, so the value is fetched in that type and converted
    // afterwards.
    return std::int32_t(Get<std::uint32_t>("GdipGetImageWidth"));
}

std::int32_t GdiPlusImage::GetHeight() {
    return std::int32_t(Get<std::uint32_t>("GdipGetImageHeight"));
}

float GdiPlusImage::GetHorizontalResolution() {
    return Get<float>("GdipGetImageHorizontalResolution");
}

float GdiPlusImage::GetVerticalResolution() {
    return Get<float>("GdipGetImageVerticalResolution");
}

GdiPlus::ImageFlags GdiPlusImage::GetFlags() {
    return Get<GdiPlus::ImageFlags>("GdipGetImageFlags");
}

GdiPlus::PixelFormat GdiPlusImage::GetPixelFormat() {
    return Get<GdiPlus::PixelFormat>("GdipGetImagePixelFormat");
}

std::int32_t GdiPlusImage::GetPaletteSize() {
    return Get<std::int32_t>("GdipGetImagePaletteSize");
}

GdiPlus::Status GdiPlusImage::GetPalette(GdiPlus::ColorPalette& palette, std::int32_t size) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // GDI+ writes the whole palette, at most size bytes, into a block of that size.
    const std::int32_t room = std::max(size, 0);
    // A negative size gives an empty block and a room of 0. As a worked size, 256 colours take 4
    // bytes of flags, 4 of count and 256 * 4 of colours, 1032 bytes in all.
    QByteArray block(room, '\0');
    // The palette is replaced only after success; otherwise it keeps its colours.
    if (Guarded("GdipGetImagePalette", static_cast<void*>(block.data()), room) == GdiPlus::Ok)
        palette.SetStringValue(true, block);
    return mLastResult;
}

GdiPlus::Status GdiPlusImage::SetPalette(const GdiPlus::ColorPalette& palette) {
    // GDI+ reads the flags, the count and that many colours.
    const QByteArray block = palette.StringValue(true);
    return Guarded("GdipSetImagePalette", static_cast<const void*>(block.constData()));
}

// Changes the image in place; a quarter turn swaps what GetWidth and GetHeight report.
GdiPlus::Status GdiPlusImage::RotateFlip(GdiPlus::RotateFlipType type) {
    return Guarded("GdipImageRotateFlip", type);
}

GdiPlus::Status GdiPlusImage::GetRawFormat(GdiPlus::CLSID& format) {
    return Guarded("GdipGetImageRawFormat", &format);
}

std::int32_t GdiPlusImage::GetEncoderParameterListSize(const GdiPlus::CLSID& encoder) {
    // Get appends the address of its result after the given arguments, so the entry receives the
    // handle, the encoder and then the place for the size.
    return std::int32_t(Get<std::uint32_t>("GdipGetEncoderParameterListSize", &encoder));
}

GdiPlus::Status GdiPlusImage::GetEncoderParameterList(const GdiPlus::CLSID& encoder, std::int32_t size,
                                                      GdiPlusEncoderParameters* list) {
    if (!list)
        return Fail(GdiPlus::InvalidParameter);
    // Both bounds are compared as signed 64-bit values, so a negative size becomes 0 rather than a
    // huge unsigned number. With a record of 40 bytes, a size of 100 gives 40 and -5 gives 0.
    const auto room =
        std::uint32_t(std::clamp<std::int64_t>(size, 0, std::int64_t(list->Operator_Convert()->Size())));
    return Guarded("GdipGetEncoderParameterList", &encoder, room, list->Address());
}

GdiPlus::Status GdiPlusImage::Save(const QString& fileName, const GdiPlus::CLSID& encoder,
                                   const GdiPlusEncoderParameters* parameters) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // Arguments are evaluated before Guarded's body runs, so Required would otherwise see the
    // parameters ahead of the lookup. Resolving here makes a failing lookup come first.
    GdiPlusBinder::Resolve("GdiPlus", "GdipSaveImageToFile");
    return Guarded("GdipSaveImageToFile", Wide(fileName), &encoder,
                   Required(parameters, "parameters").Address());
}

// Adds the selected frame of this same image to the file that an earlier Save opened for several
// frames, so Save has to come first.
GdiPlus::Status GdiPlusImage::SaveAdd(const GdiPlusEncoderParameters* parameters) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    GdiPlusBinder::Resolve("GdiPlus", "GdipSaveAdd");
    return Guarded("GdipSaveAdd", Required(parameters, "parameters").Address());
}

// The file belongs to this object, on which Save was called; the other image only lends its handle
// as the next frame. A null image is reported ahead of missing GDI+.
GdiPlus::Status GdiPlusImage::SaveAdd(const GdiPlusImage* image, const GdiPlusEncoderParameters* parameters) {
    if (!image)
        return Fail(GdiPlus::InvalidParameter);
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    GdiPlusBinder::Resolve("GdiPlus", "GdipSaveAddImage");
    return Guarded("GdipSaveAddImage", HandleOf(image), Required(parameters, "parameters").Address());
}

// Called by GDI+ while GetThumbnailImage waits in its native call; 1 asks it to stop, 0 to go on.
// The native argument is ignored, because the callback data is a Variant kept in a static.
int GdiPlusImage::PrivateImageAbort(void*) {
    if (!mCurrentImageAbortCallback)
        return 0;
    // Nothing may unwind through the library's frames.
    try {
        return mCurrentImageAbortCallback->Abort(mStupidCallbackDataHack) ? 1 : 0;
    } catch (...) {
        // Kept for GetThumbnailImage to rethrow; the 1 returned next asks GDI+ to end the work
        // early.
        abortError = std::current_exception();
        return 1;
    }
}

std::shared_ptr<GdiPlusImage> GdiPlusImage::GetThumbnailImage(std::int32_t width, std::int32_t height,
                                                              ImageAborter* aborter,
                                                              const framework::Variant& data) {
    if (!IsGdiPlusSupported()) {
        Fail(GdiPlus::UnsupportedGdiplusVersion);
        return nullptr;
    }
    using AbortProc = int (*)(void*);
    void* thumbnail = nullptr;
    if (aborter) {
        mCurrentImageAbortCallback = aborter;
        mStupidCallbackDataHack = data;
        // Drops any exception left from an earlier run, which would otherwise be thrown for this
        // one.
        abortError = nullptr;
        // Clears the statics on every way out of this block, the rethrow included, so that no
        // pointer to the caller's aborter outlives the call.
        const auto clear = qScopeGuard([] {
            mStupidCallbackDataHack = {};
            mCurrentImageAbortCallback = nullptr;
        });
        const AbortProc proc = &PrivateImageAbort;
        Guarded("GdipGetImageThumbnail", std::uint32_t(width), std::uint32_t(height), &thumbnail, proc,
                static_cast<void*>(nullptr));
        // Thrown only now that the library's frames are gone. The exchange empties the slot first,
        // so the exception is delivered once.
        if (abortError)
            std::rethrow_exception(std::exchange(abortError, nullptr));
    } else {
        // The casts give the forwarded arguments real pointer types; a bare nullptr would be
        // deduced as nullptr_t.
        Guarded("GdipGetImageThumbnail", std::uint32_t(width), std::uint32_t(height), &thumbnail,
                static_cast<AbortProc>(nullptr), static_cast<void*>(nullptr));
    }
    if (mLastResult != GdiPlus::Ok)
        return nullptr;
    return std::make_shared<GdiPlusImage>(reinterpret_cast<GdiPlus::NativeHandle>(thumbnail), GdiPlus::Ok);
}

std::int32_t GdiPlusImage::GetFrameDimensionsCount() {
    return std::int32_t(Get<std::uint32_t>("GdipImageGetFrameDimensionsCount"));
}

std::int32_t GdiPlusImage::GetFrameCount(const GdiPlus::CLSID& dimension) {
    return std::int32_t(Get<std::uint32_t>("GdipImageGetFrameCount", &dimension));
}

GdiPlus::Status GdiPlusImage::GetFrameDimensionsList(std::vector<GdiPlus::CLSID>* dimensions,
                                                     std::int32_t count) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    std::vector<GdiPlus::CLSID> buffer(count > 0 ? std::size_t(count) : 0);
    if (Guarded("GdipImageGetFrameDimensionsList", static_cast<void*>(buffer.data()), std::uint32_t(count)) !=
        GdiPlus::Ok)
        return mLastResult;
    // A null array matters only when there is something to copy: with a count of 0 it passes and
    // the status is returned.
    if (!buffer.empty() && !dimensions)
        throw framework::NilObjectException(QStringLiteral("Nil array"));
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // The bound is tested element by element, so earlier elements are already rewritten when
        // it throws. With an array of 2 and a count of 3, indexes 0 and 1 are filled and index 2
        // throws.
        if (i >= dimensions->size())
            throw framework::OutOfBoundsException(QStringLiteral("Index %1 past the array").arg(i));
        (*dimensions)[i] = buffer[i];
    }
    return mLastResult;
}

GdiPlus::Status GdiPlusImage::SelectActiveFrame(const GdiPlus::CLSID& dimension, std::int32_t index) {
    return Guarded("GdipImageSelectActiveFrame", &dimension, std::uint32_t(index));
}

std::int32_t GdiPlusImage::GetPropertyCount() {
    return std::int32_t(Get<std::uint32_t>("GdipGetPropertyCount"));
}

GdiPlus::Status GdiPlusImage::GetPropertyIdList(std::int32_t count, std::vector<std::uint32_t>& ids) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // A separate buffer keeps ids unchanged if the call fails; on success it replaces the whole
    // vector, whatever its former length.
    std::vector<std::uint32_t> buffer(count > 0 ? std::size_t(count) : 0);
    if (Guarded("GdipGetPropertyIdList", std::uint32_t(count), static_cast<void*>(buffer.data())) ==
        GdiPlus::Ok)
        ids = std::move(buffer);
    return mLastResult;
}

std::int32_t GdiPlusImage::GetPropertyItemSize(std::uint32_t id) {
    return std::int32_t(Get<std::uint32_t>("GdipGetPropertyItemSize", id));
}

GdiPlus::Status GdiPlusImage::GetPropertyItem(std::uint32_t id, std::int32_t size,
                                              std::vector<std::uint8_t>& buffer,
                                              GdiPlus::PropertyItem& item) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // The record and its value bytes: never less room than one record.
    buffer.assign(std::max<std::size_t>(std::size_t(std::max(size, 0)), sizeof(item)), 0);
    // GDI+ is told the real length of the buffer, not the size argument. With a record of 24
    // bytes, a size of 10 gives a buffer of 24. The buffer is refilled even if the call then
    // fails, while item is written only on success.
    if (Guarded("GdipGetPropertyItem", id, std::uint32_t(buffer.size()), static_cast<void*>(buffer.data())) ==
        GdiPlus::Ok)
        std::memcpy(&item, buffer.data(), sizeof(item));
    return mLastResult;
}

// Supplies the two numbers that GetAllPropertyItems expects, so it is called first.
GdiPlus::Status GdiPlusImage::GetPropertySize(std::int32_t& totalSize, std::int32_t& count) {
    return Guarded("GdipGetPropertySize", &totalSize, &count);
}

GdiPlus::Status GdiPlusImage::GetAllPropertyItems(std::int32_t totalSize, std::int32_t count,
                                                  std::vector<std::uint8_t>& buffer,
                                                  std::vector<GdiPlus::PropertyItem>& items) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    const std::size_t records = std::size_t(std::max(count, 0));
    // Room for at least count whole records keeps the loop below inside the buffer. With records
    // of 24 bytes, a totalSize of 30 and a count of 2 give 48 bytes.
    buffer.assign(
        std::max<std::size_t>(std::size_t(std::max(totalSize, 0)), records * sizeof(GdiPlus::PropertyItem)),
        0);
    if (Guarded("GdipGetAllPropertyItems", std::uint32_t(buffer.size()), std::uint32_t(records),
                static_cast<void*>(buffer.data())) != GdiPlus::Ok)
        return mLastResult;
    items.clear();
    for (std::size_t i = 0; i < records; ++i) {
        GdiPlus::PropertyItem item;
        // Copied bytewise because the buffer is a plain byte array. The copy still points at value
        // bytes in buffer, so resizing that vector invalidates the items.
        std::memcpy(&item, buffer.data() + i * sizeof(item), sizeof(item));
        items.push_back(item);
    }
    return mLastResult;
}

GdiPlus::Status GdiPlusImage::RemovePropertyItem(std::uint32_t id) {
    return Guarded("GdipRemovePropertyItem", id);
}

// GDI+ follows the value address in the record, so those bytes must stay alive during the call.
GdiPlus::Status GdiPlusImage::SetPropertyItem(const GdiPlus::PropertyItem& item) {
    return Guarded("GdipSetPropertyItem", &item);
}
