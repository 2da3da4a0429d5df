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
GDIPLUS_RECORD_BYTES(ColorPalette)
GDIPLUS_RECORD_BYTES(ColorMap)
GDIPLUS_RECORD_BYTES(BitmapData)
GDIPLUS_RECORD_BYTES(EncoderParameter)
GDIPLUS_RECORD_BYTES(PropertyItem)

CLSID& CLSID::EndianSwap() {
    Swap(Data1);
    Swap(Data2);
    Swap(Data3);
    return *this;
}

ColorPalette& ColorPalette::EndianSwap() {
    Swap(Flags);
    Swap(Count);
    Swap(Entries);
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
