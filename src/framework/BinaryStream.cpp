/*
 * Edits a byte buffer in memory and puts it on disk as a whole at Close. Reads and writes share
 * one position, kept between 0 and the buffer's length, and move it past the bytes they handled.
 */
#include "framework/BinaryStream.h"

#include "framework/AtomicWrite.h"
#include "framework/Exceptions.h"

#include <algorithm>

namespace framework {

void BinaryStream::RequireWritable() const {
    if (_access != Access::ReadWrite || _closed)
        throw IOException(QStringLiteral("The stream of %1 is not open for writing").arg(_path));
}

void BinaryStream::SetLength(qint64 length) {
    RequireWritable();
    if (length < 0)
        throw InvalidArgumentException(QStringLiteral("Negative stream length"));
    _bytes.resize(length, '\0');
    _position = std::min(_position, length);
}

void BinaryStream::SetPosition(qint64 position) {
    _position = std::clamp<qint64>(position, 0, _bytes.size());
}

QByteArray BinaryStream::Read(qint64 count) {
    // A negative count reads nothing, and near the end the part is shorter than asked, so the
    // position moves by what was really read.
    const QByteArray part = _bytes.mid(_position, std::max<qint64>(count, 0));
    _position += part.size();
    return part;
}

void BinaryStream::Write(const QByteArray& bytes) {
    RequireWritable();
    // With 10 bytes held, writing 4 at position 8 gives end 12: the buffer grows by 2 and old
    // bytes 8 and 9 are overwritten.
    const qint64 end = _position + bytes.size();
    if (end > _bytes.size())
        _bytes.resize(end, '\0');
    std::copy(bytes.begin(), bytes.end(), _bytes.begin() + _position);
    _position = end;
}

void BinaryStream::Close() {
    if (_closed)
        return;
    _closed = true;
    if (_access == Access::ReadWrite)
        WriteFileAtomically(_path, _bytes);
}

} // namespace framework
