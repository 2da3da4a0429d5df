#pragma once

#include <QString>

// Names taken from URLs for display. Pure text: nothing here touches a file.
namespace HwURL {

// The last "/"-separated name (the one before it when the text ends with a single "/"),
// percent-decoded and read as UTF-8. A text without "/" comes back unchanged, undecoded.
QString HwGetNameFromURL(const QString& url);

// Everything after the first "://", or the text unchanged when it holds none.
QString HwRemoveURLProtocol(const QString& url);

} // namespace HwURL
