/*
 * Keeps the text in a block that may be larger than needed: _lastIndex marks the last held byte,
 * and what lies beyond it is spare room. Labelled text goes through Prepared to reach the buffer's
 * encoding, and from there on the work is done on bytes. Appending and inserting grow the block
 * through Resize before moving bytes, while Remove closes the gap first and then lets Resize
 * shrink the block. Replace and ReplaceAll are built from Find, Remove and Insert.
 */
#include "pdf/StringBuffer.h"

#include "framework/Exceptions.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {
// Above zero because Resize grows by doubling, and zero doubled would never reach the needed size.
constexpr qsizetype kMinimumCapacity = 16;
}

StringBuffer::StringBuffer() : _buffer(kMinimumCapacity, '\0') {}

StringBuffer::StringBuffer(const EncodedString& text)
    : _buffer(std::max(kMinimumCapacity, text.bytes.size()), '\0'), _encodingCode(text.encoding) {
    std::memcpy(_buffer.data(), text.bytes.constData(), size_t(text.bytes.size()));
    _lastIndex = text.bytes.size() - 1;
}

StringBuffer::StringBuffer(const StringBuffer* other) {
    if (!other)
        throw framework::NilObjectException();
    _buffer = QByteArray(std::max(kMinimumCapacity, other->BufferSize()), '\0');
    std::memcpy(_buffer.data(), other->Data(), size_t(other->ByteLength()));
    _lastIndex = other->_lastIndex;
    _encodingCode = other->_encodingCode;
}

// Conversion needs a label on both sides; if either has none, or the labels agree, the bytes pass
// unchanged. Callers measure the result, since converting can change the byte count.
StringBuffer::EncodedString StringBuffer::Prepared(const EncodedString& text) const {
    if (text.HasEncoding() && _encodingCode != framework::TextEncoding::kNone &&
        text.encoding != _encodingCode)
        return text.ConvertedTo(_encodingCode);
    return text;
}

void StringBuffer::SetBufferSize(qsizetype size) {
    _buffer.resize(std::max({size, kMinimumCapacity, ByteLength()}));
}

// Doubles until the need fits, then quarters while the block is more than four times the need:
// from 16, a need of 40 gives 64; from 256, a need of 20 gives 64. SetBufferSize applies the lower
// limits, so a need of 0 ends at 16.
void StringBuffer::Resize(qsizetype needed) {
    qsizetype capacity = BufferSize();
    while (capacity < needed)
        capacity *= 2;
    while (4 * needed < capacity)
        capacity /= 4;
    if (capacity != BufferSize())
        SetBufferSize(capacity);
}

// The bytes must already suit the label, and must not lie in this buffer if growth is still due,
// since Resize can move the block.
void StringBuffer::AppendBytes(const char* data, qsizetype count) {
    if (BufferSize() < ByteLength() + count)
        Resize(ByteLength() + count);
    std::memmove(_buffer.data() + ByteLength(), data, size_t(count));
    _lastIndex += count;
}

void StringBuffer::Append(const EncodedString& text) {
    const EncodedString prepared = Prepared(text);
    AppendBytes(prepared.bytes.constData(), prepared.bytes.size());
}

void StringBuffer::Append(const StringBuffer* other) {
    if (!other)
        throw framework::NilObjectException();
    const bool copyBytes = other->_encodingCode == _encodingCode ||
                           other->_encodingCode == framework::TextEncoding::kNone ||
                           _encodingCode == framework::TextEncoding::kNone;
    if (!copyBytes) {
        Append(other->ToString());
        return;
    }
    const qsizetype count = other->ByteLength();
    if (BufferSize() < ByteLength() + count)
        Resize(ByteLength() + count);
    // Read the other's storage after growing: a buffer appended to itself has just moved.
    AppendBytes(other->Data(), count);
}

void StringBuffer::InsertBytes(qsizetype position, const QByteArray& bytes) {
    const qsizetype count = bytes.size();
    if (BufferSize() < ByteLength() + count)
        Resize(ByteLength() + count);
    char* data = _buffer.data();
    // The tail, with the byte at position, moves up before the new bytes take its old place:
    // inserting "cd" at 3 into "abef" moves two bytes from offset 2 to offset 4.
    std::memmove(data + position - 1 + count, data + position - 1, size_t(ByteLength() - position + 1));
    std::memmove(data + position - 1, bytes.constData(), size_t(count));
    _lastIndex += count;
}

void StringBuffer::Insert(qsizetype position, const EncodedString& text) {
    // The place just behind the last byte is legal, so it is handled before the range check.
    // Replace relies on this when the match stood at the very end.
    if (position == ByteLength() + 1) {
        Append(text);
        return;
    }
    if (position < 1 || position > ByteLength())
        throw framework::OutOfBoundsException();
    InsertBytes(position, Prepared(text).bytes);
}

void StringBuffer::Insert(qsizetype position, const StringBuffer* other) {
    if (!other)
        throw framework::NilObjectException();
    if (position == ByteLength() + 1) {
        Append(other);
        return;
    }
    if (position < 1 || position > ByteLength())
        throw framework::OutOfBoundsException();
    const bool copyBytes = other->_encodingCode == _encodingCode ||
                           other->_encodingCode == framework::TextEncoding::kNone ||
                           _encodingCode == framework::TextEncoding::kNone;
    if (copyBytes) {
        // A copy first, so that inserting a buffer into itself inserts its former content.
        InsertBytes(position, QByteArray(other->Data(), other->ByteLength()));
        return;
    }
    StringBuffer converted(other);
    converted.SetEncoding(_encodingCode);
    InsertBytes(position, QByteArray(converted.Data(), converted.ByteLength()));
}

void StringBuffer::Remove(qsizetype position, qsizetype count) {
    count = std::min(count, ByteLength() - position + 1);
    if (count <= 0 || position < 1 || position > ByteLength())
        return;
    const qsizetype end = position + count - 1;
    if (end < ByteLength()) {
        char* data = _buffer.data();
        std::memmove(data + position - 1, data + end, size_t(ByteLength() - end));
    }
    _lastIndex = std::max<qsizetype>(_lastIndex - count, -1);
    Resize(ByteLength());
}

qsizetype StringBuffer::FindOne(char byte, qsizetype start) const {
    for (qsizetype p = std::max<qsizetype>(start, 1); p <= ByteLength(); ++p) {
        if (_buffer[p - 1] == byte)
            return p;
    }
    return 0;
}

qsizetype StringBuffer::Find(const EncodedString& text, qsizetype start) const {
    if (text.bytes.size() == 1)
        return FindOne(text.bytes[0], start);
    if (text.bytes.isEmpty())
        return 0;
    const QByteArray pattern = Prepared(text).bytes;
    const qsizetype m = pattern.size();
    if (m == 0)
        return 0;
    if (m == 1)
        return FindOne(pattern[0], start);
    // Boyer-Moore-Horspool over bytes.
    std::array<qsizetype, 256> skip;
    // A byte absent from the pattern lets the window jump the full length. The loop below leaves
    // out the last pattern byte, so no shift is 0: for "term" the shifts are t 3, e 2, r 1 and m
    // 4.
    skip.fill(m);
    for (qsizetype i = 0; i <= m - 2; ++i)
        skip[uchar(pattern[i])] = m - 1 - i;
    const auto* data = reinterpret_cast<const uchar*>(_buffer.constData());
    const auto* p = reinterpret_cast<const uchar*>(pattern.constData());
    // v is the 0-based offset under the pattern's last byte: start 1 and length 4 give 3.
    qsizetype v = std::max<qsizetype>(start, 1) + m - 2;
    while (v < ByteLength()) {
        if (data[v] == p[m - 1]) {
            qsizetype n = m - 2;
            qsizetype w = v - 1;
            while (n >= 0 && data[w] == p[n]) {
                --n;
                --w;
            }
            // w stopped one byte before the match, so the 1-based position is w + 2.
            if (n < 0)
                return w + 2;
        }
        v += skip[data[v]];
    }
    return 0;
}

void StringBuffer::Replace(const EncodedString& find, const EncodedString& replacement, qsizetype start) {
    const EncodedString what = Prepared(find);
    const EncodedString with = Prepared(replacement);
    const qsizetype p = Find(what, start);
    if (p <= 0)
        return;
    Remove(p, what.bytes.size());
    if (!with.bytes.isEmpty())
        Insert(p, with);
}

void StringBuffer::ReplaceAll(const EncodedString& find, const EncodedString& replacement) {
    const EncodedString what = Prepared(find);
    const EncodedString with = Prepared(replacement);
    if (what.bytes.isEmpty())
        return;
    qsizetype p = 1;
    while ((p = Find(what, p)) >= 1) {
        Remove(p, what.bytes.size());
        if (!with.bytes.isEmpty())
            Insert(p, with);
        // Going on behind the replacement keeps inserted text from being searched again. Replacing
        // "a" by "aa" in "aba" continues at 3, finds the "a" now at 4 and ends with "aabaa".
        p += with.bytes.size();
    }
}

bool StringBuffer::Equals(const StringBuffer* other) const {
    if (!other)
        throw framework::NilObjectException();
    return _encodingCode == other->_encodingCode && _lastIndex == other->_lastIndex &&
           std::memcmp(Data(), other->Data(), size_t(ByteLength())) == 0;
}

StringBuffer::EncodedString StringBuffer::ToString() const {
    return {QByteArray(Data(), ByteLength()), _encodingCode};
}

void StringBuffer::SetEncoding(int code) {
    if (code == framework::TextEncoding::kNone) {
        _encodingCode = code;
        return;
    }
    if (code == _encodingCode)
        return;
    // Decoding needs the old label, so _encodingCode changes last. _lastIndex is reset before the
    // bytes go in because AppendBytes writes behind the held length.
    const QString text = framework::TextEncoding::Decode(QByteArray(Data(), ByteLength()), _encodingCode);
    const QByteArray bytes = framework::TextEncoding::Encode(text, code);
    _lastIndex = -1;
    _buffer = QByteArray(std::max(kMinimumCapacity, bytes.size()), '\0');
    AppendBytes(bytes.constData(), bytes.size());
    _encodingCode = code;
}
