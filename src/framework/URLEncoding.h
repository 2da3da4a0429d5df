#pragma once

#include <QByteArray>
#include <QString>

namespace framework {

// Percent-encodes one URL component from its UTF-8 bytes. Letters, digits and "-._~" stay
// plain, everything else (the blank, "/", ":", "%" ...) becomes "%" and two upper-case hex
// digits. Encoding the decoded form of an encoded component gives it back unchanged.
QString EncodeURLComponent(const QString& component);

// Decodes every "%" escape of a text into its byte and reads the bytes as UTF-8. A "%" that
// is not followed by two hex digits stays as it is.
QString DecodeURLComponent(const QString& text);
// The same bytes, before they are read as UTF-8; the text's own characters that stand for
// bytes that are not UTF-8 (framework/NativeNames.h) are those bytes.
QByteArray DecodeURLBytes(const QString& text);

} // namespace framework
