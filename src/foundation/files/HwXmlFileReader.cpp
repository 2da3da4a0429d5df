#include "foundation/files/HwXmlFileReader.h"

#include "framework/Exceptions.h"
#include "framework/XmlEncoding.h"

#include <QRegularExpression>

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

bool IsControl(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

} // namespace

void HwLoadXmlAsUTF8(const framework::XmlDocumentPtr& document, const framework::FolderItemPtr& file) {
    framework::CheckNotNil(file, "FolderItem");
    framework::CheckNotNil(document, "XmlDocument");

    QString text = framework::DecodeXmlBytes(file->Exists() ? file->ReadAllBytes() : QByteArray());
    text.replace(DeclarationPattern(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    text.replace(QStringLiteral("&#13;&#10;"), QStringLiteral("&#13;"));
    text.replace(QStringLiteral("&#10;"), QStringLiteral("&#13;"));
    // A file of another kind (a picture, a program) has NUL characters, which no text has: said
    // so when it does not parse, rather than where the XML reader gave up.
    const bool binary = text.contains(QChar(0));
    text.removeIf(IsControl);
    try {
        document->LoadXml(text);
    } catch (const framework::XmlException& error) {
        if (!binary)
            throw;
        throw framework::XmlException(
            error.Message(), framework::UserReason{
                                 QStringLiteral("テキストのファイルではありません（バイナリデータです）。")});
    }
}

} // namespace HwXML
