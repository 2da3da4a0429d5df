#pragma once

#include "framework/Exceptions.h"
#include "framework/MemoryBlock.h"

#include <cstring>
#include <memory>

// The base of the wrapper's value objects: the native record lives in a byte block of its own,
// handed to GDI+ by address so that an entry can fill it in place. Coordinate is the C type of
// the record's numbers (int or float).
template <typename Coordinate, std::size_t kFields> class GdiPlusValue {
public:
    using CoordinateType = Coordinate;
    static constexpr std::size_t kSize = kFields * 4;

    GdiPlusValue() = default;
    // A copy is a value of its own, with a block of its own.
    GdiPlusValue(const GdiPlusValue& other) { std::memcpy(Address(), other.Address(), kSize); }
    GdiPlusValue& operator=(const GdiPlusValue& other) {
        std::memcpy(Address(), other.Address(), kSize);
        return *this;
    }

    // The live record, not a copy.
    const framework::MemoryBlockPtr& operator()() const { return mBacking; }
    framework::MemoryBlockPtr Operator_Convert() const { return mBacking; }
    void* Address() const { return mBacking->Data(); }

protected:
    Coordinate Field(std::size_t index) const { return mBacking->Get<Coordinate>(index * 4); }
    void SetField(std::size_t index, Coordinate value) { mBacking->Set(index * 4, value); }

    framework::MemoryBlockPtr mBacking = std::make_shared<framework::MemoryBlock>(kSize);
};

template <typename T> const T& Required(const T* value, const char* what) {
    if (!value)
        throw framework::NilObjectException(QStringLiteral("Nil %1").arg(QLatin1String(what)));
    return *value;
}
