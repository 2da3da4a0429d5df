#pragma once

#include "framework/MemoryBlock.h"

#include <cstdint>

// One range of characters of a string: its first position and its length. Each conversion
// builds a new native record, a snapshot of the fields.
struct GdiPlusCharacterRange {
    std::int32_t First = 0;
    std::int32_t Length = 0;

    GdiPlusCharacterRange(std::int32_t first, std::int32_t length) : First(first), Length(length) {}
    framework::MemoryBlock Operator_Convert() const {
        framework::MemoryBlock block(8);
        block.SetInt32Value(0, First);
        block.SetInt32Value(4, Length);
        return block;
    }
};
