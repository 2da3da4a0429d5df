#pragma once

#include <cstdint>

namespace framework {

// The tick counter: sixtieths of a second since the system started, as a 32-bit integer.
std::int32_t Ticks();
// Microseconds since the system started.
double Microseconds();

} // namespace framework
