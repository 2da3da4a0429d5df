#pragma once

#include "framework/Variant.h"

namespace HwVariant {

// The value unchanged, as a variant (the caller passes a plain value to get a variant of it).
inline framework::Variant HwVal(const framework::Variant& value) {
    return value;
}

} // namespace HwVariant
