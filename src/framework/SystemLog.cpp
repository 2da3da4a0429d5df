#include "framework/SystemLog.h"

#include <cstdio>
#include <syslog.h>

namespace framework {

void DebugLog(const QString& line) {
    // A line holding line breaks still makes one log record.
    const QByteArray bytes = line.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
    std::fflush(stderr);
    syslog(LOG_USER | LOG_DEBUG, "%s", bytes.constData());
}

} // namespace framework
