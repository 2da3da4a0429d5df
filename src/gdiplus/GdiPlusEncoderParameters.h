#pragma once

#include "framework/MemoryBlock.h"
#include "gdiplus/GdiPlus.h"

#include <algorithm>
#include <cstdint>
#include <memory>

// The platform's encoder-parameter list: a count, then that many parameter records, in the
// platform's own layout (the records start at the address width and are as wide as a record).
class GdiPlusEncoderParameters {
public:
    static constexpr std::size_t kHead = sizeof(void*);
    static constexpr std::size_t kRecord = sizeof(GdiPlus::EncoderParameter);

    // A negative count holds none.
    explicit GdiPlusEncoderParameters(std::int32_t count) { SetCount(std::uint32_t(std::max(count, 0))); }

    // Indexes outside the list read nothing and write nothing.
    void GetParameter(std::int32_t index, GdiPlus::EncoderParameter& parameter) const {
        if (Valid(index))
            parameter.SetStringValue(true, mBacking->StringValue(Offset(index), kRecord));
    }
    void SetParameter(std::int32_t index, const GdiPlus::EncoderParameter& parameter) {
        if (Valid(index))
            mBacking->SetStringValue(Offset(index), parameter.StringValue(true));
    }
    const framework::MemoryBlockPtr& Operator_Convert() const { return mBacking; }
    void* Address() const { return mBacking->Data(); }
    std::uint32_t Count() const { return mBacking->Get<std::uint32_t>(0); }

protected:
    void SetCount(std::uint32_t count) {
        mBacking = std::make_shared<framework::MemoryBlock>(kHead + kRecord * count);
        mBacking->Set<std::uint32_t>(0, count);
    }

private:
    bool Valid(std::int32_t index) const {
        return index >= 0 && std::uint32_t(index) < Count() && Offset(index) + kRecord <= mBacking->Size();
    }
    static std::size_t Offset(std::int32_t index) { return kHead + kRecord * std::size_t(index); }

    framework::MemoryBlockPtr mBacking;
};
