#pragma once

#include <QByteArray>
#include <algorithm>
#include <cstring>

// The byte images of the platform's plain records: as they lie in memory (little-endian), or
// with every numeric field reversed through the record's EndianSwap.
namespace GdiPlusRecordBytes {

template <typename T> void Swap(T& value) {
    auto* bytes = reinterpret_cast<unsigned char*>(&value);
    std::reverse(bytes, bytes + sizeof(T));
}

template <typename Record> QByteArray Read(const Record& record, bool littleEndian) {
    Record copy = record;
    if (!littleEndian)
        copy.EndianSwap();
    return QByteArray(reinterpret_cast<const char*>(&copy), int(sizeof(Record)));
}

// A shorter string leaves the rest of the record as it was; a longer one gives its first bytes.
template <typename Record> void Write(Record& record, bool littleEndian, const QByteArray& bytes) {
    std::memcpy(&record, bytes.constData(), std::min(sizeof(Record), std::size_t(bytes.size())));
    if (!littleEndian)
        record.EndianSwap();
}

} // namespace GdiPlusRecordBytes
