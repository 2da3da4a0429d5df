/*
 * Converts bytes to text and back with Qt's converters, looked up by the name each numeric code
 * maps to. A code without a name, or one whose converter Qt lacks, falls back to UTF-8 in both
 * directions. A change of encoding passes through QString: decoded by the old code, then encoded
 * by the new.
 */
#include "framework/TextEncoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace framework {

namespace {

const char* QtName(int code) {
    switch (code) {
    case TextEncoding::kUTF8:
        return "UTF-8";
    case TextEncoding::kUTF16BE:
        return "UTF-16BE";
    case TextEncoding::kLatin1:
        return "ISO-8859-1";
    case TextEncoding::kShiftJIS:
        return "Shift_JIS";
    case TextEncoding::kEUCJP:
        return "EUC-JP";
    default:
        return nullptr;
    }
}

} // namespace

bool TextEncoding::IsKnown(int code) {
    const char* name = QtName(code);
    // A name alone is not enough: whether Qt converts the two Japanese encodings depends on how it
    // was built, so a decoder is made to find out.
    return name && QStringDecoder(name).isValid();
}

QString TextEncoding::Decode(const QByteArray& bytes, int code) {
    const char* name = QtName(code);
    if (!name)
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(name);
    if (!decoder.isValid())
        return QString::fromUtf8(bytes);
    return decoder.decode(bytes);
}

QByteArray TextEncoding::Encode(const QString& text, int code) {
    const char* name = QtName(code);
    if (!name)
        return text.toUtf8();
    QStringEncoder encoder(name);
    if (!encoder.isValid())
        return text.toUtf8();
    return encoder.encode(text);
}

EncodedString EncodedString::ConvertedTo(int code) const {
    if (!HasEncoding() || code == TextEncoding::kNone || code == encoding)
        return *this;
    return {TextEncoding::Encode(TextEncoding::Decode(bytes, encoding), code), code};
}

} // namespace framework
