/*
 * Converts between bytes and Base64 text, leaving the coding itself to Qt and handling only line
 * breaks and stray characters here.
 */
#include "framework/Base64.h"

namespace framework {

QByteArray EncodeBase64(const QByteArray& data, int lineLength) {
    const QByteArray plain = data.toBase64();
    if (lineLength <= 0 || plain.size() <= lineLength)
        return plain;
    QByteArray out;
    // Slightly generous, so that appending need not reallocate: 100 characters in lines of 76
    // reserve 104 and use 102.
    out.reserve(plain.size() + plain.size() / lineLength * 2 + 2);
    for (qsizetype at = 0; at < plain.size(); at += lineLength) {
        // Breaks go between lines only, never after the last.
        if (at > 0)
            out += "\r\n";
        out += plain.mid(at, lineLength);
    }
    return out;
}

QByteArray DecodeBase64(const QByteArray& text) {
    QByteArray clean;
    clean.reserve(text.size());
    for (const char c : text) {
        const bool inAlphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '+' || c == '/' || c == '=';
        if (inAlphabet)
            clean += c;
    }
    return QByteArray::fromBase64(clean);
}

} // namespace framework
