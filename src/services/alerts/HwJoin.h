#pragma once

#include "framework/Variant.h"

#include <QString>
#include <vector>

// The text that alerts and the log make of their values.
namespace HwJoin {

// Each value's text followed by ", ", without the last ", ": nil gives "Nil", an object
// "[Object]", anything else the variant's own text.
QString HwJoinValues(const std::vector<framework::Variant>& values);

} // namespace HwJoin
