#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <vector>

// The GDI+ module: the start-up token, shutdown, the published status and enumeration
// numbers, and the native records in the platform's own layout (64-bit addresses on x86_64).
namespace GdiPlus {

// A native object handle or address: as wide as a pointer.
using NativeHandle = std::intptr_t;

// The published status numbers; the wrapper itself sets only Ok, InvalidParameter and
// UnsupportedGdiplusVersion (GDI+ not available).
using Status = std::int32_t;
constexpr Status Ok = 0;
constexpr Status InvalidParameter = 2;
constexpr Status UnsupportedGdiplusVersion = 17;

// The published enumerations, each a 32-bit number passed to GDI+ unchanged.
using BrushType = std::int32_t;
using ColorAdjustType = std::int32_t;
using ColorChannelFlags = std::int32_t;
using ColorMatrixFlags = std::int32_t;
using CombineMode = std::int32_t;
using CompositingMode = std::int32_t;
using CompositingQuality = std::int32_t;
using CoordinateSpace = std::int32_t;
using DashCap = std::int32_t;
using DashStyle = std::int32_t;
using EmfPlusRecordType = std::int32_t;
using FillMode = std::int32_t;
using FlushIntention = std::int32_t;
using FontStyle = std::int32_t;
using HatchStyle = std::int32_t;
using HotkeyPrefix = std::int32_t;
using ImageFlags = std::int32_t;
using ImageLockMode = std::int32_t;
using ImageType = std::int32_t;
using InterpolationMode = std::int32_t;
using LineCap = std::int32_t;
using LineJoin = std::int32_t;
using LinearGradientMode = std::int32_t;
using MatrixOrder = std::int32_t;
using MetaFileType = std::int32_t;
using PathPointType = std::int32_t;
using PenAlignment = std::int32_t;
using PenType = std::int32_t;
using PixelFormat = std::int32_t;
using PixelOffsetMode = std::int32_t;
using RotateFlipType = std::int32_t;
using SmoothingMode = std::int32_t;
using StringAlignment = std::int32_t;
using StringDigitSubstitute = std::int32_t;
using StringFormatFlags = std::int32_t;
using StringTrimming = std::int32_t;
using TextRenderingHint = std::int32_t;
using Unit = std::int32_t;
using WarpMode = std::int32_t;
using WrapMode = std::int32_t;

// The token of a start-up a client performed; 0 when none is recorded.
inline std::uintptr_t Token = 0;
// Ends GDI+ for the recorded token; nothing when there is none or the library lacks the entry.
void Shutdown();
// Whether GDI+ was ended for the recorded token: objects then release nothing, since the
// library aborts when it is called after its shutdown.
bool IsShutDown();

// Native records, each in the layout libgdiplus reads and writes on this platform. StringValue
// copies the record's bytes out (littleEndian False: with every numeric field byte-reversed) or
// in; EndianSwap reverses the numeric fields in place.
#pragma pack(push, 8)

struct CLSID {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::uint8_t Data4[8] = {};

    QByteArray StringValue(bool littleEndian) const;
    void SetStringValue(bool littleEndian, const QByteArray& bytes);
    CLSID& EndianSwap();
};

struct ColorMap {
    std::uint32_t oldColor = 0;
    std::uint32_t newColor = 0;

    QByteArray StringValue(bool littleEndian) const;
    void SetStringValue(bool littleEndian, const QByteArray& bytes);
    ColorMap& EndianSwap();
};

// A locked area of a bitmap. After the six published fields libgdiplus keeps the state of the
// lock in the caller's record (palette, property count and items, resolution, image flags, frame
// and lock positions, transparent index): LockBits writes all of it and UnlockBits reads it back,
// so the record goes back to UnlockBits as LockBits left it.
struct BitmapData {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    std::int32_t Stride = 0;
    std::int32_t PixelFormat = 0; // a GdiPlus::PixelFormat value
    void* Scan0 = nullptr;
    std::uintptr_t Reserved = 0;
    std::uint8_t LockState[56] = {};

    QByteArray StringValue(bool littleEndian) const;
    void SetStringValue(bool littleEndian, const QByteArray& bytes);
    BitmapData& EndianSwap();
};

struct EncoderParameter {
    CLSID Guid;
    std::uint32_t NumberOfValues = 0;
    std::uint32_t Type = 0;
    void* Value = nullptr;

    QByteArray StringValue(bool littleEndian) const;
    void SetStringValue(bool littleEndian, const QByteArray& bytes);
    EncoderParameter& EndianSwap();
};

struct PropertyItem {
    std::uint32_t id = 0;
    std::uint32_t length = 0;
    std::uint16_t type = 0;
    std::uint16_t padding = 0;
    std::uint32_t padding2 = 0;
    void* value = nullptr;

    QByteArray StringValue(bool littleEndian) const;
    void SetStringValue(bool littleEndian, const QByteArray& bytes);
    PropertyItem& EndianSwap();
};

#pragma pack(pop)

// A palette: its flags and Count colours. GDI+ takes it as one block of 8 + 4 × Count bytes (the
// flags, the count, then the colours), which StringValue gives and takes; Entries holds the
// colours, the missing ones read as 0 and those past Count are not handed over.
struct ColorPalette {
    std::uint32_t Flags = 0;
    std::uint32_t Count = 0;
    std::vector<std::uint32_t> Entries;

    static constexpr std::size_t kHead = 8;
    QByteArray StringValue(bool littleEndian) const;
    // Takes the flags and the count, then as many colours as the bytes hold, Count at most.
    void SetStringValue(bool littleEndian, const QByteArray& bytes);
    ColorPalette& EndianSwap();
};

static_assert(sizeof(CLSID) == 16);
static_assert(sizeof(ColorMap) == 8);
static_assert(sizeof(BitmapData) == 88 && offsetof(BitmapData, LockState) == 16 + 2 * sizeof(void*));
static_assert(sizeof(EncoderParameter) == 24 + sizeof(void*));
static_assert(offsetof(PropertyItem, value) == 2 * sizeof(void*) &&
              sizeof(PropertyItem) == 3 * sizeof(void*));

} // namespace GdiPlus
