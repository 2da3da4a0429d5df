/*
 * Ends GDI+ for the recorded token and converts the native records to and from raw bytes in either
 * byte order. Shutdown leaves the token it ended in shutDownToken, which IsShutDown compares with
 * the current Token. The fixed-size records share one pair of conversions made by a macro, while
 * ColorPalette has its own because its colours live in a vector outside the record.
 */
#include "gdiplus/GdiPlus.h"

#include "gdiplus/GdiPlusBinder.h"
#include "gdiplus/GdiPlusRecordBytes.h"

#include <algorithm>
#include <cstring>

namespace GdiPlus {

namespace {
std::uintptr_t shutDownToken = 0;
}

void Shutdown() {
    if (Token == 0 || !GdiPlusBinder::Exports("gdiplus", "GdiplusShutdown"))
        return;
    using Function = void (*)(std::uintptr_t);
    reinterpret_cast<Function>(GdiPlusBinder::Resolve("gdiplus", "GdiplusShutdown"))(Token);
    // Keeping the token rather than a flag lets IsShutDown turn false again once a different token
    // is recorded.
    shutDownToken = Token;
}

bool IsShutDown() {
    return Token != 0 && shutDownToken == Token;
}

namespace {
using GdiPlusRecordBytes::Read;
using GdiPlusRecordBytes::Swap;
using GdiPlusRecordBytes::Write;
} // namespace

#define GDIPLUS_RECORD_BYTES(Record)                                                                         \
    QByteArray Record::StringValue(bool littleEndian) const {                                                \
        return Read(*this, littleEndian);                                                                    \
    }                                                                                                        \
    void Record::SetStringValue(bool littleEndian, const QByteArray& bytes) {                                \
        Write(*this, littleEndian, bytes);                                                                   \
    }

GDIPLUS_RECORD_BYTES(CLSID)
GDIPLUS_RECORD_BYTES(ColorMap)
GDIPLUS_RECORD_BYTES(BitmapData)
GDIPLUS_RECORD_BYTES(EncoderParameter)
GDIPLUS_RECORD_BYTES(PropertyItem)

CLSID& CLSID::EndianSwap() {
    // Data4 stays as it is: single bytes have no order to reverse.
    Swap(Data1);
    Swap(Data2);
    Swap(Data3);
    return *this;
}

QByteArray ColorPalette::StringValue(bool littleEndian) const {
    ColorPalette copy = *this;
    // Exactly Count colours go out: with Count 3 and two Entries, the result is 8 + 12 = 20 bytes,
    // the last four zero.
    copy.Entries.resize(Count, 0);
    if (!littleEndian)
        copy.EndianSwap();
    // Sizes come from this record's Count, since the copy's may be byte-reversed by now.
    QByteArray bytes(qsizetype(kHead + 4 * std::size_t(Count)), '\0');
    std::memcpy(bytes.data(), &copy.Flags, 4);
    std::memcpy(bytes.data() + 4, &copy.Count, 4);
    if (Count > 0)
        std::memcpy(bytes.data() + kHead, copy.Entries.data(), 4 * std::size_t(Count));
    return bytes;
}

void ColorPalette::SetStringValue(bool littleEndian, const QByteArray& bytes) {
    // Bytes too short for the head leave the palette unchanged.
    if (std::size_t(bytes.size()) < kHead)
        return;
    std::memcpy(&Flags, bytes.constData(), 4);
    std::memcpy(&Count, bytes.constData() + 4, 4);
    if (!littleEndian) {
        // Count must be in native order before it limits Entries below.
        Swap(Flags);
        Swap(Count);
    }
    // For 18 bytes and Count 5, (18 - 8) / 4 gives two entries; the odd two bytes are ignored and
    // Count stays 5.
    Entries.assign(std::min<std::size_t>(Count, (std::size_t(bytes.size()) - kHead) / 4), 0);
    if (!Entries.empty())
        std::memcpy(Entries.data(), bytes.constData() + kHead, 4 * Entries.size());
    if (!littleEndian)
        for (std::uint32_t& entry : Entries)
            Swap(entry);
}

ColorPalette& ColorPalette::EndianSwap() {
    Swap(Flags);
    Swap(Count);
    // Walks Entries, because Count has just been reversed and no longer serves as a bound.
    for (std::uint32_t& entry : Entries)
        Swap(entry);
    return *this;
}

ColorMap& ColorMap::EndianSwap() {
    Swap(oldColor);
    Swap(newColor);
    return *this;
}

BitmapData& BitmapData::EndianSwap() {
    Swap(Width);
    Swap(Height);
    Swap(Stride);
    Swap(PixelFormat);
    // Reverses the address itself, not the pixels it points to; LockState is not touched.
    Swap(Scan0);
    Swap(Reserved);
    return *this;
}

EncoderParameter& EncoderParameter::EndianSwap() {
    Guid.EndianSwap();
    Swap(NumberOfValues);
    Swap(Type);
    Swap(Value);
    return *this;
}

PropertyItem& PropertyItem::EndianSwap() {
    Swap(id);
    Swap(length);
    Swap(type);
    Swap(value);
    return *this;
}

} // namespace GdiPlus
