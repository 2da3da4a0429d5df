#pragma once

#include "framework/TextEncoding.h"

#include <QByteArray>
#include <QString>

// A growable byte buffer in which long PDF texts are built part after part, labelled with the
// text encoding of its bytes (or none). Positions are 1-based byte positions; a search that
// finds nothing answers 0. Sizes are 64-bit, so a buffer may hold more than 2 GiB.
class StringBuffer {
public:
    using EncodedString = framework::EncodedString;

    // Capacity 16, no bytes, labelled UTF-8.
    StringBuffer();
    // Holds the string's bytes with its label.
    explicit StringBuffer(const EncodedString& text);
    // A copy of the other's bytes and label; NilObjectException for nil.
    explicit StringBuffer(const StringBuffer* other);

    // Appends bytes (unlabelled bytes are taken unchanged) or text (converted to the label).
    void Append(const EncodedString& text);
    void Append(const QByteArray& bytes) { Append(EncodedString::Bytes(bytes)); }
    void Append(const char* ascii) { Append(QByteArray(ascii)); }
    // Appends the other's content; NilObjectException for nil.
    void Append(const StringBuffer* other);

    // Puts the bytes before the byte at position; ByteLength() + 1 appends. OutOfBoundsException
    // for any other position outside 1 to ByteLength().
    void Insert(qsizetype position, const EncodedString& text);
    void Insert(qsizetype position, const StringBuffer* other);
    // Removes up to count bytes from position on; out-of-range requests change nothing.
    void Remove(qsizetype position, qsizetype count);

    qsizetype Find(const EncodedString& text, qsizetype start = 1) const;
    void Replace(const EncodedString& find, const EncodedString& replacement, qsizetype start = 1);
    void ReplaceAll(const EncodedString& find, const EncodedString& replacement);

    // Same label, same bytes; NilObjectException for nil.
    bool Equals(const StringBuffer* other) const;

    // The held bytes with the buffer's label.
    EncodedString ToString() const;
    const char* Data() const { return _buffer.constData(); }
    qsizetype ByteLength() const { return _lastIndex + 1; }

    // kNone when the buffer has no label.
    int Encoding() const { return _encodingCode; }
    // Re-encodes the held text; kNone drops the label and keeps the bytes.
    void SetEncoding(int code);

    qsizetype BufferSize() const { return _buffer.size(); }
    // Sets the capacity to at least 16; it never drops below the held length.
    void SetBufferSize(qsizetype size);

protected:
    void Resize(qsizetype needed);
    qsizetype FindOne(char byte, qsizetype start) const;

private:
    // The text rule: text with a label other than the buffer's is converted to it.
    EncodedString Prepared(const EncodedString& text) const;
    void AppendBytes(const char* data, qsizetype count);
    void InsertBytes(qsizetype position, const QByteArray& bytes);

    QByteArray _buffer;
    qsizetype _lastIndex = -1;
    int _encodingCode = framework::TextEncoding::kUTF8;
};
