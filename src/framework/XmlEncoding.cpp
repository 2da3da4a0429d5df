#include "framework/XmlEncoding.h"

#include <QByteArrayView>
#include <QRegularExpression>
#include <QStringDecoder>
#include <optional>

namespace framework {

namespace {

using Encoding = QStringConverter::Encoding;

// The encoding the first bytes show for certain, and how many of them are a byte order mark.
struct Evident {
    Encoding encoding;
    qsizetype bomLength;
};

std::optional<Evident> EvidentEncoding(const QByteArray& bytes) {
    const auto starts = [&bytes](const char* prefix, qsizetype length) {
        return bytes.startsWith(QByteArrayView(prefix, length));
    };
    // The four-byte marks first: that of UTF-32LE begins with that of UTF-16LE.
    if (starts("\x00\x00\xFE\xFF", 4))
        return Evident{Encoding::Utf32BE, 4};
    if (starts("\xFF\xFE\x00\x00", 4))
        return Evident{Encoding::Utf32LE, 4};
    if (starts("\xFE\xFF", 2))
        return Evident{Encoding::Utf16BE, 2};
    if (starts("\xFF\xFE", 2))
        return Evident{Encoding::Utf16LE, 2};
    if (starts("\xEF\xBB\xBF", 3))
        return Evident{Encoding::Utf8, 3};
    // Without a mark, the zero bytes of the first character ("<" or a blank) show the width and
    // the byte order; UTF-8 and the single-byte encodings have no zero byte there.
    if (bytes.size() < 4)
        return std::nullopt;
    const bool zero[4] = {bytes[0] == 0, bytes[1] == 0, bytes[2] == 0, bytes[3] == 0};
    if (zero[0] && zero[1] && zero[2] && !zero[3])
        return Evident{Encoding::Utf32BE, 0};
    if (!zero[0] && zero[1] && zero[2] && zero[3])
        return Evident{Encoding::Utf32LE, 0};
    if (zero[0] && !zero[1])
        return Evident{Encoding::Utf16BE, 0};
    if (!zero[0] && zero[1])
        return Evident{Encoding::Utf16LE, 0};
    return std::nullopt;
}

// The encoding the XML declaration at the start of the text names; empty when it names none.
QString DeclaredEncoding(const QString& head) {
    static const QRegularExpression pattern(
        QStringLiteral("\\A[^<]*<\\?xml\\b[^>]*?\\bencoding\\s*=\\s*[\"']([^\"']*)[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(head).captured(1).trimmed();
}

// Whether the text begins with an XML declaration, as the name of its encoding was found in.
bool BeginsWithDeclaration(const QString& text) {
    const qsizetype first = text.indexOf(u'<');
    return first >= 0 && QStringView(text).sliced(first).startsWith(u"<?xml", Qt::CaseInsensitive);
}

bool IsWide(Encoding encoding) {
    return encoding != Encoding::Utf8 && encoding != Encoding::Latin1 && encoding != Encoding::System;
}

} // namespace

QString DecodeXmlBytes(const QByteArray& bytes) {
    if (const auto evident = EvidentEncoding(bytes)) {
        QStringDecoder decoder(evident->encoding);
        return decoder.decode(QByteArrayView(bytes).sliced(evident->bomLength));
    }

    const QString name = DeclaredEncoding(QString::fromLatin1(bytes.left(1024)));
    const std::optional<Encoding> known = QStringConverter::encodingForName(name.toLatin1().constData());
    if (name.isEmpty() || known == Encoding::Utf8 || (known && IsWide(*known)))
        return QString::fromUtf8(bytes);
    // "Locale" and "System" name no encoding of the file but the settings of whoever reads it.
    QStringDecoder decoder(name.toLatin1().constData());
    if (!decoder.isValid() || known == Encoding::System)
        throw XmlEncodingException(name);
    const QString text = decoder.decode(bytes);
    if (!decoder.hasError() && BeginsWithDeclaration(text))
        return text;
    QStringDecoder utf8(Encoding::Utf8);
    const QString asUtf8 = utf8.decode(bytes);
    return !utf8.hasError() || !BeginsWithDeclaration(text) ? asUtf8 : text;
}

} // namespace framework
