#include "framework/URLEncoding.h"

#include "framework/NativeNames.h"

#include <QByteArray>

namespace framework {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

char ByteAt(const QByteArray& bytes, qsizetype index) {
    return index < bytes.size() ? bytes[index] : '\0';
}

} // namespace

QString EncodeURLComponent(const QString& component) {
    return QString::fromLatin1(component.toUtf8().toPercentEncoding());
}

QString DecodeURLComponent(const QString& text) {
    return TextFromUTF8(DecodeURLBytes(text));
}

QByteArray DecodeURLBytes(const QString& text) {
    // Qt's own decoder swallows a "%" that starts no escape; this one keeps it. A path's
    // characters that stand for bytes that are not UTF-8 are those bytes.
    const QByteArray bytes = NativeFromPath(text);
    QByteArray decoded;
    decoded.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int high = bytes[i] == '%' ? HexValue(ByteAt(bytes, i + 1)) : -1;
        const int low = high >= 0 ? HexValue(ByteAt(bytes, i + 2)) : -1;
        if (low >= 0) {
            decoded += char(high * 16 + low);
            i += 2;
        } else {
            decoded += bytes[i];
        }
    }
    return decoded;
}

} // namespace framework
