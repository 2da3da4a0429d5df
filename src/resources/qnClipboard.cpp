/*
 * Translates between the clipboard's formats and the program's type names. GetType and GetData
 * test the formats in the same order, the program's own MIME types first, so that the value fits
 * the name as long as the clipboard does not change between the two calls. SetData writes the
 * formats they look for, and for tessels adds the plain outline that OutlineOfNodeXml builds by
 * walking the XML recursively.
 */
#include "resources/qnClipboard.h"

#include "framework/Clipboard.h"
#include "framework/Exceptions.h"
#include "framework/Picture.h"
#include "framework/Text.h"
#include "framework/XmlDocument.h"
#include "framework/XmlNode.h"

#include <QFileInfo>
#include <QUrl>

namespace qnClipboard {

namespace {

const QString kOutline = QStringLiteral("outline");

// A one-line text names an address when it holds "://", else a file when it is the absolute
// path of something that exists; anything else is text.
QString TypeOfText(const QString& text) {
    // Tested first, so a text of several lines stays "Text" even if it holds "://".
    if (text.contains(QChar(13)) || text.contains(QChar(10)))
        return QStringLiteral("Text");
    if (text.contains(QStringLiteral("://")))
        return QStringLiteral("URL");
    const QFileInfo info(text);
    if (!text.isEmpty() && info.isAbsolute() && info.exists())
        return QStringLiteral("File");
    return QStringLiteral("Text");
}

// A clipboard holding addresses but no text (a file manager's copy) counts as its first
// address: a file's path, or the address itself.
QString TextOfUrls(const framework::Clipboard& clip) {
    const QUrl url(clip.Url());
    return url.isLocalFile() ? url.toLocalFile() : clip.Url();
}

bool HasText(const framework::Clipboard& clip) {
    return clip.TextAvailable() || clip.UrlAvailable();
}

QString TextOf(const framework::Clipboard& clip) {
    return clip.TextAvailable() ? clip.Text() : TextOfUrls(clip);
}

// Works depth first: a tessel's title, its note, then its children one tab deeper. Other elements
// are skipped together with what they contain. At the top level a title "A" with the note "x",
// line break, "y" gives the lines "A", " x" and " y"; the space sets note lines apart from titles.
void AppendOutline(const framework::XmlNodePtr& element, const QString& indent, QString& out) {
    for (auto child = element->FirstChild(); child; child = child->NextSibling()) {
        if (child->Type() != framework::XmlNodeType::Element ||
            !framework::TextEquals(child->Name(), kOutline))
            continue;
        QString title = child->GetAttribute(QStringLiteral("text"));
        title.remove(QChar(13));
        title.remove(QChar(10));
        out += indent + title + QChar(10);
        const QString note = child->GetAttribute(QStringLiteral("note"));
        if (!note.isEmpty()) {
            QString lines = note;
            // The pair must go first; otherwise its CR would turn into a second line break and add
            // a blank line.
            lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar(13), QChar(10));
            for (const QString& line : lines.split(QChar(10)))
                out += indent + QChar(' ') + line + QChar(10);
        }
        AppendOutline(child, indent + QChar(9), out);
    }
}

} // namespace

QString OutlineOfNodeXml(const QString& xml) {
    framework::XmlDocumentPtr document;
    try {
        document = framework::XmlDocument::Create(xml);
    } catch (const framework::XmlException&) {
        return {};
    }
    QString out;
    for (auto top = document->FirstChild(); top; top = top->NextSibling()) {
        // The root element itself gives no line; its "outline" children start without a tab.
        if (top->Type() == framework::XmlNodeType::Element)
            AppendOutline(top, QString(), out);
    }
    return out;
}

QString GetType() {
    const framework::Clipboard clip;
    // Copied tessels also carry their outline as text, so testing for text earlier would report
    // them as "Text".
    if (clip.RawDataAvailable(kNodeMimeType))
        return QStringLiteral("Node");
    if (clip.RawDataAvailable(kStyleMimeType))
        return QStringLiteral("Style");
    if (clip.PictureAvailable())
        return QStringLiteral("Image");
    if (HasText(clip))
        return TypeOfText(TextOf(clip));
    return {};
}

framework::Variant GetData() {
    const framework::Clipboard clip;
    if (clip.RawDataAvailable(kNodeMimeType))
        return QString::fromUtf8(clip.RawData(kNodeMimeType));
    if (clip.RawDataAvailable(kStyleMimeType))
        return QString::fromUtf8(clip.RawData(kStyleMimeType));
    if (clip.PictureAvailable())
        return clip.Picture();
    if (HasText(clip))
        return TextOf(clip);
    return {};
}

void SetData(const QString& type, const framework::Variant& value) {
    using framework::TextEquals;
    framework::Clipboard clip;
    const QString text = value.StringValue();
    if (TextEquals(type, u"Node")) {
        clip.AddRawData(text.toUtf8(), kNodeMimeType);
        clip.SetText(OutlineOfNodeXml(text));
    } else if (TextEquals(type, u"Style")) {
        clip.AddRawData(text.toUtf8(), kStyleMimeType);
    } else if (TextEquals(type, u"Image")) {
        clip.SetPicture(value.ObjectAs<framework::Picture>());
    } else if (TextEquals(type, u"Text")) {
        clip.SetText(text);
    } else if (TextEquals(type, u"Url")) {
        // No type name is stored with texts: GetType derives it again from the content, so a value
        // set as "Url" without "://" is not reported as "URL".
        clip.SetText(text);
        clip.SetUrl(text);
    } else if (TextEquals(type, u"File")) {
        clip.SetText(text);
        clip.SetUrl(QUrl::fromLocalFile(text).toString(QUrl::FullyEncoded));
    }
    clip.Close();
}

} // namespace qnClipboard
