#pragma once

#include "framework/Exceptions.h"
#include "framework/MemoryBlock.h"

#include <memory>
#include <vector>

// Packing of the caller's value objects into one native array, and reading them back.
namespace GdiPlusPointArrays {

// The first count elements' records, one after the other. NilObjectException for a null array
// or element, OutOfBoundsException for a count past the array; a negative count packs nothing.
template <typename Value>
framework::MemoryBlock Pack(const std::vector<std::shared_ptr<Value>>* values, std::int32_t count) {
    const std::size_t n = count > 0 ? std::size_t(count) : 0;
    framework::MemoryBlock block(n * Value::kSize);
    if (n > 0 && !values)
        throw framework::NilObjectException(QStringLiteral("Nil array"));
    for (std::size_t i = 0; i < n; ++i) {
        if (i >= values->size())
            throw framework::OutOfBoundsException(QStringLiteral("Index %1 past the array").arg(i));
        const auto& value = (*values)[i];
        if (!value)
            throw framework::NilObjectException(QStringLiteral("Nil array element"));
        std::memcpy(block.Data() + i * Value::kSize, value->Address(), Value::kSize);
    }
    return block;
}

// Replaces the array's elements by count new values read from the block.
template <typename Value>
void Unpack(std::vector<std::shared_ptr<Value>>& values, const framework::MemoryBlock& block,
            std::int32_t count) {
    values.clear();
    const std::size_t n = std::min(count > 0 ? std::size_t(count) : 0, block.Size() / Value::kSize);
    for (std::size_t i = 0; i < n; ++i) {
        auto value = std::make_shared<Value>();
        std::memcpy(value->Address(), block.Data() + i * Value::kSize, Value::kSize);
        values.push_back(std::move(value));
    }
}

} // namespace GdiPlusPointArrays
