#pragma once

#include <QByteArray>
#include <QString>

namespace framework {

// The text encodings the program converts between, by the numeric codes that label bytes.
namespace TextEncoding {
constexpr int kNone = -1;
constexpr int kUTF8 = 0x08000100;
constexpr int kUTF16BE = 0x10000100;
constexpr int kLatin1 = 0x0201;
constexpr int kShiftJIS = 0x0A01;
constexpr int kEUCJP = 0x0920;

// Whether the code names an encoding this platform converts.
bool IsKnown(int code);
// The text the bytes hold in that encoding; bytes without an encoding are read as UTF-8.
QString Decode(const QByteArray& bytes, int code);
// The bytes of the text in that encoding; without an encoding, UTF-8.
QByteArray Encode(const QString& text, int code);
} // namespace TextEncoding

// Bytes with the label of the encoding they are in, or kNone for bytes that are no text.
struct EncodedString {
    QByteArray bytes;
    int encoding = TextEncoding::kNone;

    static EncodedString Bytes(QByteArray b) { return {std::move(b), TextEncoding::kNone}; }
    static EncodedString Utf8(const QString& text) { return {text.toUtf8(), TextEncoding::kUTF8}; }
    bool HasEncoding() const { return encoding != TextEncoding::kNone; }
    // The same text in another encoding; unchanged bytes when either side has none or both
    // are the same.
    EncodedString ConvertedTo(int code) const;
};

} // namespace framework
