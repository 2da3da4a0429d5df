/*
 * Draws and measures text, from laid-out strings to driver strings with one position per glyph.
 * The many overloads reduce their arguments to a layout rectangle and meet in one DrawString and
 * one MeasureString, which make the native call. Lengths are first capped to the data supplied,
 * and arrays of objects are copied into flat blocks that live until the call returns. Bad
 * arguments and lacking support come back as a Status, while the array checks for character ranges
 * throw.
 */
#include "gdiplus/GdiPlusGraphics.h"

#include "gdiplus/GdiPlusMatrix.h"
#include "gdiplus/GdiPlusPointArrays.h"
#include "gdiplus/GdiPlusRegion.h"

#include <algorithm>

namespace {

// The text as UTF-16 code units ended by a zero unit, for the length of one call.
const char16_t* Wide(const QString& text) {
    // QString gives unsigned short units of the same width as char16_t, so the cast changes only
    // the type. The memory stays the string's, so the pointer must not outlive it or a change to
    // it.
    return reinterpret_cast<const char16_t*>(text.utf16());
}

// A length beyond the text would have GDI+ read past it: it is cut to the text's units.
// -1 (up to the zero unit) passes unchanged.
std::int32_t Units(const QString& text, std::int32_t length) {
    // With 4 units in the text, a length of 10 becomes 4, 3 stays 3 and -1 stays -1. Comparing in
    // 64 bits avoids narrowing the text size first, and the result never exceeds length. Units are
    // counted, not characters: a surrogate pair counts as two.
    return std::min<std::int64_t>(length, text.size());
}

// The block's size is in bytes and each element takes two, so it is halved before the comparison.
// A block of 7 bytes holds 3 whole elements, and a length of 5 is cut to 3.
std::int32_t Units(const framework::MemoryBlock& glyphs, std::int32_t length) {
    return std::min<std::int64_t>(length, std::int64_t(glyphs.Size() / 2));
}

} // namespace

GdiPlus::Status GdiPlusGraphics::DrawString(const QString& text, std::int32_t length, const GdiPlusFont* font,
                                            const GdiPlusPointF* origin, const GdiPlusBrush* brush) {
    // The type of origin picks the point overload; nullptr stands for having no string format.
    return DrawString(text, length, font, origin, nullptr, brush);
}

GdiPlus::Status GdiPlusGraphics::DrawString(const QString& text, std::int32_t length, const GdiPlusFont* font,
                                            const GdiPlusRectF* layout, const GdiPlusStringFormat* format,
                                            const GdiPlusBrush* brush) {
    if (!layout)
        return Fail(GdiPlus::InvalidParameter);
    // Only the layout is tested in this method, because its address is taken here; font, format
    // and brush are left to HandleOf.
    return Guarded("GdipDrawString", Wide(text), Units(text, length), HandleOf(font), layout->Address(),
                   HandleOf(format), HandleOf(brush));
}

GdiPlus::Status GdiPlusGraphics::DrawString(const QString& text, std::int32_t length, const GdiPlusFont* font,
                                            const GdiPlusPointF* origin, const GdiPlusStringFormat* format,
                                            const GdiPlusBrush* brush) {
    if (!origin)
        return Fail(GdiPlus::InvalidParameter);
    // Zero width and height tell GDI+ to place the text at the point without a box to wrap or clip
    // it. The rectangle is a local, which suffices because the call below is finished before it
    // goes away.
    const GdiPlusRectF layout(origin->X(), origin->Y(), 0, 0);
    return DrawString(text, length, font, &layout, format, brush);
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int32_t length,
                                               const GdiPlusFont* font, const GdiPlusRectF* layout,
                                               const GdiPlusStringFormat* format, GdiPlusRectF* box,
                                               std::int32_t* codepointsFitted, std::int32_t* linesFilled) {
    // Support is tested before the arguments here, whereas the overloads that build their own
    // layout test for null first. Without GDI+, a null box thus gives a different status depending
    // on the overload.
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    if (!layout || !box)
        return Fail(GdiPlus::InvalidParameter);
    // Stand in for counters the caller left out, so that the native call has a place to write both
    // numbers; the values are then dropped.
    std::int32_t fitted = 0, lines = 0;
    // GDI+ writes the measured rectangle straight into the caller's box, while layout is input
    // only.
    return Guarded("GdipMeasureString", Wide(text), Units(text, length), HandleOf(font), layout->Address(),
                   HandleOf(format), box->Address(), codepointsFitted ? codepointsFitted : &fitted,
                   linesFilled ? linesFilled : &lines);
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int32_t length,
                                               const GdiPlusFont* font, const GdiPlusRectF* layout,
                                               const GdiPlusStringFormat* format, GdiPlusRectF* box,
                                               std::int32_t* codepointsFitted) {
    // Layout and box are both rectangles, which selects the overload above and not the one over
    // sizes, though both take eight arguments.
    return MeasureString(text, length, font, layout, format, box, codepointsFitted, nullptr);
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int32_t length,
                                               const GdiPlusFont* font, const GdiPlusRectF* layout,
                                               const GdiPlusStringFormat* format, GdiPlusRectF* box) {
    return MeasureString(text, length, font, layout, format, box, nullptr, nullptr);
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int32_t length,
                                               const GdiPlusFont* font, const GdiPlusSizeF* layoutSize,
                                               const GdiPlusStringFormat* format, GdiPlusSizeF* size,
                                               std::int32_t* codepointsFitted, std::int32_t* linesFilled) {
    // Both pointers are used in this method, one before and one after the inner call, so neither
    // test can be left to the rectangle overload.
    if (!size || !layoutSize)
        return Fail(GdiPlus::InvalidParameter);
    // A bare size is laid out from the origin (0,0); only the extent of the result is kept, so its
    // position does not matter.
    const GdiPlusRectF layout(0, 0, layoutSize->Width(), layoutSize->Height());
    GdiPlusRectF box;
    // The caller's size is written only after success and keeps its old values otherwise. The
    // counters are handed through directly and are not held back in this way.
    if (MeasureString(text, length, font, &layout, format, &box, codepointsFitted, linesFilled) ==
        GdiPlus::Ok) {
        size->SetWidth(box.Width());
        size->SetHeight(box.Height());
    }
    // Relies on the rectangle overload having left its status in mLastResult whichever way it
    // ended.
    return mLastResult;
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int32_t length,
                                               const GdiPlusFont* font, const GdiPlusSizeF* layoutSize,
                                               const GdiPlusStringFormat* format, GdiPlusSizeF* size,
                                               std::int32_t* codepointsFitted) {
    return MeasureString(text, length, font, layoutSize, format, size, codepointsFitted, nullptr);
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int32_t length,
                                               const GdiPlusFont* font, const GdiPlusSizeF* layoutSize,
                                               const GdiPlusStringFormat* format, GdiPlusSizeF* size) {
    return MeasureString(text, length, font, layoutSize, format, size, nullptr, nullptr);
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int32_t length,
                                               const GdiPlusFont* font, const GdiPlusPointF* origin,
                                               const GdiPlusSizeF* layoutSize,
                                               const GdiPlusStringFormat* format, GdiPlusRectF* box,
                                               std::int32_t* codepointsFitted, std::int32_t* linesFilled) {
    if (!box || !layoutSize || !origin)
        return Fail(GdiPlus::InvalidParameter);
    // Joins point and size into the rectangle GDI+ expects: origin (5,7) and size 100 by 20 become
    // 5, 7, 100, 20. The result goes directly into the caller's box, position included.
    const GdiPlusRectF layout(origin->X(), origin->Y(), layoutSize->Width(), layoutSize->Height());
    return MeasureString(text, length, font, &layout, format, box, codepointsFitted, linesFilled);
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int32_t length,
                                               const GdiPlusFont* font, const GdiPlusPointF* origin,
                                               const GdiPlusSizeF* layoutSize,
                                               const GdiPlusStringFormat* format, GdiPlusRectF* box,
                                               std::int32_t* codepointsFitted) {
    return MeasureString(text, length, font, origin, layoutSize, format, box, codepointsFitted, nullptr);
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int32_t length,
                                               const GdiPlusFont* font, const GdiPlusPointF* origin,
                                               const GdiPlusSizeF* layoutSize,
                                               const GdiPlusStringFormat* format, GdiPlusRectF* box) {
    return MeasureString(text, length, font, origin, layoutSize, format, box, nullptr, nullptr);
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int32_t length,
                                               const GdiPlusFont* font, const GdiPlusPointF* origin,
                                               const GdiPlusStringFormat* format, GdiPlusRectF* box) {
    if (!box || !origin)
        return Fail(GdiPlus::InvalidParameter);
    // With no layout size given, the extents are zero, as when drawing at a point, so the text is
    // measured unwrapped.
    const GdiPlusRectF layout(origin->X(), origin->Y(), 0, 0);
    return MeasureString(text, length, font, &layout, format, box, nullptr, nullptr);
}

GdiPlus::Status
GdiPlusGraphics::MeasureCharacterRanges(const QString& text, std::int32_t length, const GdiPlusFont* font,
                                        const GdiPlusRectF* layout, const GdiPlusStringFormat* format,
                                        std::int32_t regionCount,
                                        const std::vector<std::shared_ptr<GdiPlusRegion>>* regions) {
    // A negative count has to be refused before it is converted to std::size_t below, where it
    // would turn into an enormous vector size.
    if (!layout || regionCount < 0)
        return Fail(GdiPlus::InvalidParameter);
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // Holds borrowed handles only; the regions stay owned by the caller's shared pointers, which
    // must last until the native call returns.
    std::vector<void*> handles(std::size_t(regionCount), nullptr);
    // A null array is accepted when the count is 0, since the loop then never looks at it.
    if (regionCount > 0 && !regions)
        throw framework::NilObjectException(QStringLiteral("Nil array"));
    for (std::size_t i = 0; i < handles.size(); ++i) {
        // With a count of 3 and 2 regions, index 2 throws before the native call, so no region has
        // been altered. Surplus regions beyond the count are ignored.
        if (i >= regions->size())
            throw framework::OutOfBoundsException(QStringLiteral("Index %1 past the array").arg(i));
        // Each region must already exist, because GDI+ stores its result in the region behind the
        // handle and creates none.
        handles[i] = Native(Required((*regions)[i].get(), "region").Handle());
    }
    // The count and the handle array agree by construction, as the vector was sized from
    // regionCount.
    return Guarded("GdipMeasureCharacterRanges", Wide(text), Units(text, length), HandleOf(font),
                   layout->Address(), HandleOf(format), regionCount, handles.data());
}

GdiPlus::Status GdiPlusGraphics::DrawDriverString(const framework::MemoryBlock* text, std::int32_t length,
                                                  const GdiPlusFont* font, const GdiPlusBrush* brush,
                                                  const PointsF* positions, std::int32_t flags,
                                                  const GdiPlusMatrix* matrix) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // Copies the scattered point objects into one contiguous block. It is kept in a named local
    // because its address is passed on below and must stay valid throughout the call.
    const framework::MemoryBlock block =
        GdiPlusPointArrays::Pack(&Required(positions, "positions"), std::int32_t(positions->size()));
    // Called for its effect alone, before text is examined, so a problem in finding the entry
    // comes ahead of one with the text.
    GdiPlusBinder::Resolve("GdiPlus", "GdipDrawDriverString");
    // Must precede the dereference of text in the call below, which relies on Required having
    // dealt with a null.
    const void* glyphs = Required(text, "text").Data();
    // GDI+ reads one position per glyph. Depending on flags, the two-byte elements are characters
    // to be looked up or glyph indices, and the block is passed on the same way for both.
    return Guarded("GdipDrawDriverString", glyphs, Units(*text, length), HandleOf(font), HandleOf(brush),
                   static_cast<const void*>(block.Data()), flags, HandleOf(matrix));
}

GdiPlus::Status GdiPlusGraphics::MeasureDriverString(const framework::MemoryBlock* text, std::int32_t length,
                                                     const GdiPlusFont* font, const PointsF* positions,
                                                     std::int32_t flags, const GdiPlusMatrix* matrix,
                                                     GdiPlusRectF* box) {
    // The box is tested before support, so a null one gives InvalidParameter even without GDI+.
    if (!box)
        return Fail(GdiPlus::InvalidParameter);
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // Positions are input when measuring too, since the bounds depend on where each glyph is
    // placed.
    const framework::MemoryBlock block =
        GdiPlusPointArrays::Pack(&Required(positions, "positions"), std::int32_t(positions->size()));
    GdiPlusBinder::Resolve("GdiPlus", "GdipMeasureDriverString");
    const void* glyphs = Required(text, "text").Data();
    // Like the drawing call, but without a brush and with the box as the last argument, into which
    // GDI+ writes the bounds.
    return Guarded("GdipMeasureDriverString", glyphs, Units(*text, length), HandleOf(font),
                   static_cast<const void*>(block.Data()), flags, HandleOf(matrix), box->Address());
}
