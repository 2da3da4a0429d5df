#pragma once

#include <QString>

namespace framework {

// The system's reason for a failed file operation (an errno value), as the user reads it:
// "ディスクの空き容量が足りません。" for ENOSPC. An error without a text of its own is named by its
// number.
QString SystemReasonForUser(int error);

// The system's own text for the log ("No space left on device").
QString SystemReasonForLog(int error);

} // namespace framework
