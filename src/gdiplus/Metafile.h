/*
 * Lays out metafile headers so that their bytes in memory match the file format, and converts them
 * to and from byte arrays of either byte order. StringValue and SetStringValue pass the whole
 * record to GdiPlusRecordBytes, while EndianSwap reverses the bytes of each field in place,
 * calling the nested records' own EndianSwap. The WMF records and the shared rectangles and sizes
 * are packed to 2 bytes; the enhanced header keeps natural alignment. A change to a field has to
 * be carried into EndianSwap and the size checks at the end.
 */
#pragma once

#include "gdiplus/GdiPlusRecordBytes.h"

#include <cstdint>

// The platform's metafile records, in their packed layouts.
namespace Metafile {

namespace detail {
using GdiPlusRecordBytes::Swap;
// The packed records' fields may lie off their alignment, where no reference may bind: they are
// swapped as copies.
template <typename T> T Swapped(T value) {
    // The parameter is a local copy and so is properly aligned; Swap can take it by reference even
    // when the field it came from can't be bound.
    Swap(value);
    return value;
}
// The record is taken const, so reading its bytes leaves its own fields in their present order.
template <typename Record> QByteArray Bytes(const Record& record, bool littleEndian) {
    return GdiPlusRecordBytes::Read(record, littleEndian);
}
template <typename Record> void SetBytes(Record& record, bool littleEndian, const QByteArray& bytes) {
    GdiPlusRecordBytes::Write(record, littleEndian, bytes);
}
} // namespace detail

#pragma pack(push, 2)

// Packed like the WMF records, so its fields are swapped as copies although it also sits inside
// the unpacked ENHMETAHEADER3.
struct RECTL {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    void EndianSwap() {
        left = detail::Swapped(left), top = detail::Swapped(top), right = detail::Swapped(right),
        bottom = detail::Swapped(bottom);
    }
};

struct SIZEL {
    std::int32_t cx = 0, cy = 0;
    void EndianSwap() { cx = detail::Swapped(cx), cy = detail::Swapped(cy); }
};

struct PWMFRect16 {
    std::int16_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    void EndianSwap() {
        Left = detail::Swapped(Left), Top = detail::Swapped(Top), Right = detail::Swapped(Right),
        Bottom = detail::Swapped(Bottom);
    }
};

// The fields add up to 22 bytes. Without the packing, the 4-byte alignment of Key would round the
// size up to 24, and a record read from a file would take in two bytes of what follows.
struct WmfPlaceableFileHeader {
    std::uint32_t Key = 0;
    std::int16_t Hmf = 0;
    PWMFRect16 BoundingBox;
    std::int16_t Inch = 0;
    std::uint32_t Reserved = 0;
    std::int16_t Checksum = 0;

    // Swapping twice restores the record, so the same method serves both directions. BoundingBox
    // has to swap its four numbers one by one, as reversing it as a block would also reverse their
    // order.
    void EndianSwap() {
        Key = detail::Swapped(Key), Hmf = detail::Swapped(Hmf), BoundingBox.EndianSwap(),
        Inch = detail::Swapped(Inch), Reserved = detail::Swapped(Reserved),
        Checksum = detail::Swapped(Checksum);
    }
    void SetStringValue(bool littleEndian, const QByteArray& bytes) {
        detail::SetBytes(*this, littleEndian, bytes);
    }
};

// Packing matters inside this record too: mtSize follows three 16-bit fields and lies at offset 6.
// Natural alignment would move it to 8 and shift everything after it.
struct METAHEADER {
    std::uint16_t mtType = 0;
    std::uint16_t mtHeaderSize = 0;
    std::uint16_t mtVersion = 0;
    std::uint32_t mtSize = 0;
    std::uint16_t mtNoObjects = 0;
    std::uint32_t mtMaxRecord = 0;
    std::uint16_t mtNoParameters = 0;

    void EndianSwap() {
        mtType = detail::Swapped(mtType), mtHeaderSize = detail::Swapped(mtHeaderSize),
        mtVersion = detail::Swapped(mtVersion), mtSize = detail::Swapped(mtSize),
        mtNoObjects = detail::Swapped(mtNoObjects), mtMaxRecord = detail::Swapped(mtMaxRecord),
        mtNoParameters = detail::Swapped(mtNoParameters);
    }
    QByteArray StringValue(bool littleEndian) const { return detail::Bytes(*this, littleEndian); }
    void SetStringValue(bool littleEndian, const QByteArray& bytes) {
        detail::SetBytes(*this, littleEndian, bytes);
    }
};

#pragma pack(pop)

// Stands after the pack(pop) and needs no packing: the two 16-bit fields, at offsets 56 and 58,
// together fill four bytes, so nDescription falls on 60 with no gap. Its own fields are therefore
// aligned and can be swapped by reference.
struct ENHMETAHEADER3 {
    std::uint32_t iType = 0;
    std::uint32_t nSize = 0;
    RECTL rclBounds;
    RECTL rclFrame;
    std::uint32_t dSignature = 0;
    std::uint32_t nVersion = 0;
    std::uint32_t nBytes = 0;
    std::uint32_t nRecords = 0;
    std::uint16_t nHandles = 0;
    std::uint16_t sReserved = 0;
    std::uint32_t nDescription = 0;
    std::uint32_t offDescription = 0;
    std::uint32_t nPalEntries = 0;
    SIZEL szlDevice;
    SIZEL szlMillimeters;

    void EndianSwap() {
        detail::Swap(iType), detail::Swap(nSize), rclBounds.EndianSwap(), rclFrame.EndianSwap();
        detail::Swap(dSignature), detail::Swap(nVersion), detail::Swap(nBytes), detail::Swap(nRecords);
        detail::Swap(nHandles), detail::Swap(sReserved), detail::Swap(nDescription),
            detail::Swap(offDescription);
        detail::Swap(nPalEntries), szlDevice.EndianSwap(), szlMillimeters.EndianSwap();
    }
    QByteArray StringValue(bool littleEndian) const { return detail::Bytes(*this, littleEndian); }
    void SetStringValue(bool littleEndian, const QByteArray& bytes) {
        detail::SetBytes(*this, littleEndian, bytes);
    }
};

// Stops the build if a field or a packing change alters a size, since the records are exchanged as
// raw bytes.
static_assert(sizeof(RECTL) == 16 && sizeof(SIZEL) == 8 && sizeof(PWMFRect16) == 8);
static_assert(sizeof(WmfPlaceableFileHeader) == 22 && sizeof(METAHEADER) == 18 &&
              sizeof(ENHMETAHEADER3) == 88);

} // namespace Metafile
