#pragma once

#include "framework/Variant.h"

#include <QString>
#include <QStringConverter>
#include <vector>

// The process-wide result slot, the plain alert, the log line and the address opener.
namespace HwSystem {

// The answer of the last string-command dispatcher that had one to give. Never cleared.
extern framework::Variant HwResult;
// While True, HwLog writes nothing.
extern bool isIgnoreLog;

// Shows the joined values in a modal message box; "¥r" becomes a line end.
void HwAlertValues(const std::vector<framework::Variant>& values);
template <typename... Values> void HwAlert(Values&&... values) {
    HwAlertValues({framework::Variant(std::forward<Values>(values))...});
}

// The log line: the executable's name, "(", the tick count, "): " and the joined values.
QString HwLogLine(const std::vector<framework::Variant>& values);
// Writes the log line to the system log unless isIgnoreLog is set.
void HwLogValues(const std::vector<framework::Variant>& values);
template <typename... Values> void HwLog(Values&&... values) {
    HwLogValues({framework::Variant(std::forward<Values>(values))...});
}

// Opens an address in the system's handler, or a file or folder with its application. A text
// with a URL scheme other than "file:" is an address; anything else names a file through
// HwFile.HwGetFolderItem, and a missing file does nothing.
void HwShowURL(const QString& address);

// The encoding of file names taken back out of stored addresses: always UTF-8.
QStringConverter::Encoding HwGetOSEncoding();

} // namespace HwSystem
