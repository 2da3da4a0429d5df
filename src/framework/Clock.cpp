#include "framework/Clock.h"

#include <ctime>

namespace framework {

namespace {
double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}
} // namespace

std::int32_t Ticks() {
    // Wraps like the original counter once it outgrows 32 bits.
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::uint64_t>(MonotonicSeconds() * 60)));
}

double Microseconds() {
    return MonotonicSeconds() * 1e6;
}

} // namespace framework
