#pragma once

#include "framework/Variant.h"

#include <QString>
#include <vector>

// The developer trace: one line of values appended to the trace window, in every mode.
namespace HwTrace {

// The line HwTrace appends: the values joined by ", " (nil "Nil", objects "[Object]", doubles
// with four decimals and no leading zero) and the line ending.
QString HwTraceLine(const std::vector<framework::Variant>& values);

void HwTraceValues(const std::vector<framework::Variant>& values);
template <typename... Values> void HwTrace(Values&&... values) {
    HwTraceValues({framework::Variant(std::forward<Values>(values))...});
}

} // namespace HwTrace
