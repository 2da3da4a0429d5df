#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>

// How much more memory this process can take before the system refuses it or ends it: the least
// of the memory the system still has available, the room left under the limits of the process's
// control groups and the room left under its address-space and data limits.
namespace HwAvailableMemory {

// In bytes; nullopt when the system tells none of them.
std::optional<std::int64_t> Bytes();

// The steps, on the texts the system gives (for tests):
// "MemAvailable" of /proc/meminfo.
std::optional<std::int64_t> FromMeminfo(const QByteArray& meminfo);
// A control group's limit less its use, both as its files hold them ("max": no limit).
std::optional<std::int64_t> FromGroupLimit(const QByteArray& limit, const QByteArray& usage);
// A field of /proc/self/status ("VmSize", "VmData") in bytes.
std::optional<std::int64_t> FromStatus(const QByteArray& status, const QByteArray& field);

} // namespace HwAvailableMemory
