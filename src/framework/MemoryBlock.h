#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace framework {

// A block of bytes with little-endian number access at byte offsets and a stable address, to
// hand native records to C libraries. The storage is zeroed when made and never moves.
class MemoryBlock {
public:
    explicit MemoryBlock(std::size_t size) : _bytes(size, 0) {}

    std::size_t Size() const { return _bytes.size(); }
    std::uint8_t* Data() { return _bytes.data(); }
    const std::uint8_t* Data() const { return _bytes.data(); }

    template <typename T> T Get(std::size_t offset) const {
        T value;
        std::memcpy(&value, _bytes.data() + offset, sizeof(T));
        return value;
    }
    template <typename T> void Set(std::size_t offset, T value) {
        std::memcpy(_bytes.data() + offset, &value, sizeof(T));
    }
    std::int32_t Int32Value(std::size_t offset) const { return Get<std::int32_t>(offset); }
    void SetInt32Value(std::size_t offset, std::int32_t value) { Set(offset, value); }
    float SingleValue(std::size_t offset) const { return Get<float>(offset); }
    void SetSingleValue(std::size_t offset, float value) { Set(offset, value); }

    QByteArray StringValue(std::size_t offset, std::size_t length) const {
        return QByteArray(reinterpret_cast<const char*>(_bytes.data() + offset), qsizetype(length));
    }
    void SetStringValue(std::size_t offset, const QByteArray& bytes) {
        std::memcpy(_bytes.data() + offset, bytes.constData(),
                    std::min(std::size_t(bytes.size()), Size() - offset));
    }

private:
    std::vector<std::uint8_t> _bytes;
};

using MemoryBlockPtr = std::shared_ptr<MemoryBlock>;

} // namespace framework
