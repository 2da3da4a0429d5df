/*
 * Reads lines or the whole rest from bytes in memory, each call starting at the position the last
 * one left.
 */
#include "framework/TextInputStream.h"

namespace framework {

QString TextInputStream::ReadAll() {
    return QString::fromUtf8(ReadAllBytes());
}

QByteArray TextInputStream::ReadAllBytes() {
    QByteArray rest = _bytes.mid(_position);
    _position = _bytes.size();
    return rest;
}

QString TextInputStream::ReadLine() {
    qsizetype end = _position;
    while (end < _bytes.size() && _bytes[end] != '\r' && _bytes[end] != '\n')
        ++end;
    const QString line = QString::fromUtf8(_bytes.mid(_position, end - _position));
    // CR LF counts as one end: in "a\r\nb" end moves from 1 to 2, and the next line starts at 3.
    if (end < _bytes.size() && _bytes[end] == '\r' && end + 1 < _bytes.size() && _bytes[end + 1] == '\n')
        ++end;
    _position = end < _bytes.size() ? end + 1 : end;
    return line;
}

} // namespace framework
