#pragma once

#include <QByteArray>

namespace framework {

// Standard Base64 of the bytes, broken into lines of lineLength characters by a carriage return
// and line feed; a line length of 0 or less gives one line.
QByteArray EncodeBase64(const QByteArray& data, int lineLength);

// The bytes of a Base64 text; line breaks and other characters outside the alphabet are skipped.
QByteArray DecodeBase64(const QByteArray& text);

} // namespace framework
