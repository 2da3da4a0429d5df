#include "foundation/files/HwXmlFileReader.h"

#include "framework/Exceptions.h"
#include "framework/Text.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace HwXML {

namespace {

// The declaration at the start of the text, with whatever precedes its "<" (a byte-order
// mark, say), when it names a version and an encoding.
const QRegularExpression& DeclarationPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("\\A[^<]*<\\?xml\\b[^>]*?version[^>]*?encoding\\s*=\\s*[\"']([^\"']*)[\"'][^>]*?\\?>"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The bytes decoded from the encoding the declaration names; UTF-8 when it names none, names
// UTF-8 or names one that cannot be decoded here.
QString Decode(const QByteArray& bytes) {
    const QString head = QString::fromLatin1(bytes.left(512));
    const QRegularExpressionMatch match = DeclarationPattern().match(head);
    const QString encoding = match.hasMatch() ? match.captured(1).trimmed() : QString();
    if (!encoding.isEmpty() && !framework::TextEquals(encoding, u"UTF-8")) {
        const QByteArray name = encoding.toLatin1();
        QStringDecoder decoder(name.constData());
        if (decoder.isValid()) {
            QString text = decoder(bytes);
            if (!decoder.hasError())
                return text;
        }
    }
    return QString::fromUtf8(bytes);
}

bool IsControl(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

} // namespace

void HwLoadXmlAsUTF8(const framework::XmlDocumentPtr& document, const framework::FolderItemPtr& file) {
    framework::CheckNotNil(file, "FolderItem");
    framework::CheckNotNil(document, "XmlDocument");

    QString text = Decode(file->Exists() ? file->ReadAllBytes() : QByteArray());
    text.replace(DeclarationPattern(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    text.replace(QStringLiteral("&#13;&#10;"), QStringLiteral("&#13;"));
    text.replace(QStringLiteral("&#10;"), QStringLiteral("&#13;"));
    text.removeIf(IsControl);
    document->LoadXml(text);
}

} // namespace HwXML
