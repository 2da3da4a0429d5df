#pragma once

#include <QString>

namespace framework {

// The system log: one call writes one line to stderr and to syslog.
void DebugLog(const QString& line);

} // namespace framework
