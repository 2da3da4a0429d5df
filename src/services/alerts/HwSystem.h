#pragma once

#include "framework/Variant.h"

#include <QString>
#include <QStringConverter>
#include <functional>
#include <vector>

class QUrl;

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
// HwFile.HwGetFolderItem, or else as an absolute path or "file:" address, and a missing file
// does nothing. What can run code opens only after HwConfirmRunningCode agreed.
void HwShowURL(const QString& address);

// Whether opening the address or local file can run code, so that the user is asked first: a
// script address (javascript:, vbscript:, data:), an executable file, a desktop launcher (by
// name or by its first line), a Windows program or a Java archive. False for what opens
// without running anything: a web or mail address, a folder, a document.
bool HwRunsCode(const QUrl& target);
// Asks whether to open something that can run code, named by its path or address; the
// program shows a dialog, tests answer in its place.
std::function<bool(const QString& what)>& HwConfirmRunningCode();

// The encoding of file names taken back out of stored addresses: always UTF-8.
QStringConverter::Encoding HwGetOSEncoding();

} // namespace HwSystem
