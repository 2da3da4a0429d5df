#include "framework/XmlStore.h"

#include "framework/Exceptions.h"
#include "framework/XmlCharacters.h"

#include <algorithm>
#include <string>

namespace framework {

namespace {

// Comments, processing instructions and text are kept; whitespace-only text only where it is
// an element's sole content, so that indentation between elements does not become nodes.
constexpr unsigned kParseFlags =
    pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata_single;

class StringWriter : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

bool IsNameStart(char32_t c) {
    return c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) ||
           (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameChar(char32_t c) {
    return IsNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// What the XML reader found wrong, as the user reads it.
QString StatusForUser(pugi::xml_parse_status status) {
    switch (status) {
    case pugi::status_bad_attribute:
        return QStringLiteral("属性の書き方が正しくありません");
    case pugi::status_bad_start_element:
        return QStringLiteral("開始タグが正しくありません");
    case pugi::status_bad_end_element:
        return QStringLiteral("終了タグが正しくありません");
    case pugi::status_end_element_mismatch:
        return QStringLiteral("開始タグと終了タグが対応していません");
    case pugi::status_bad_comment:
        return QStringLiteral("コメントが正しくありません");
    case pugi::status_bad_cdata:
        return QStringLiteral("CDATA セクションが正しくありません");
    case pugi::status_bad_doctype:
        return QStringLiteral("文書型宣言が正しくありません");
    case pugi::status_bad_pi:
        return QStringLiteral("処理命令が正しくありません");
    case pugi::status_bad_pcdata:
        return QStringLiteral("テキストが正しくありません");
    default:
        return QStringLiteral("読めないタグがあります");
    }
}

// Why the text is no XML, as the user reads it, with a piece of the text where the reader gave
// up; a text that ends before its document does is said to be cut short. Line ends were taken
// out before the text was read, so a line number would mean nothing.
QString ParseReasonForUser(const pugi::xml_parse_result& result, const QByteArray& utf8) {
    switch (result.status) {
    case pugi::status_no_document_element:
        return QStringLiteral("XML の要素がひとつもありません。");
    case pugi::status_out_of_memory:
        return QStringLiteral("メモリが足りません。");
    default:
        break;
    }
    const qsizetype offset = std::clamp<qsizetype>(result.offset, 0, utf8.size());
    if (utf8.mid(offset).trimmed().size() <= 1)
        return QStringLiteral("XML が途中で終わっています。ファイルが途中で切れている可能性があります。");
    // Whole characters only: the piece starts outside a UTF-8 sequence.
    qsizetype start = offset;
    while (start > 0 && (static_cast<unsigned char>(utf8[start]) & 0xC0) == 0x80)
        --start;
    const QString piece = QString::fromUtf8(utf8.mid(start, 96)).left(24).trimmed();
    return StatusForUser(result.status) + QStringLiteral("（「%1」の付近）。").arg(piece);
}

} // namespace

XmlStore::XmlStore() {
    holder = document.append_child(pugi::node_element);
}

pugi::xml_node XmlStore::SkipHolder(pugi::xml_node node) const {
    return IsHolder(node) ? node.next_sibling() : node;
}

pugi::xml_node XmlStore::SkipHolderBackwards(pugi::xml_node node) const {
    return IsHolder(node) ? node.previous_sibling() : node;
}

void ParseXmlInto(XmlStore& store, const QString& text) {
    // Characters XML does not allow are left out here, so that the tree never holds one.
    const QByteArray utf8 = XmlUtf8(text, XmlTextKind::Markup);
    const pugi::xml_parse_result result =
        store.document.load_buffer(utf8.constData(), size_t(utf8.size()), kParseFlags, pugi::encoding_utf8);
    if (!result)
        throw XmlException(QStringLiteral("XML parse error at character %1: %2")
                               .arg(result.offset)
                               .arg(QString::fromUtf8(result.description())),
                           UserReason{ParseReasonForUser(result, utf8)});
    store.holder = store.document.append_child(pugi::node_element);
}

QString SerializeXmlNode(const pugi::xml_node& node) {
    StringWriter writer;
    // Raw output: no indentation is added, so text content reads back exactly as written.
    // The tree holds only characters XML allows (see XmlUtf8); tabs and line breaks in
    // attribute values are written as character references.
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return QString::fromStdString(writer.text);
}

bool IsXmlName(QStringView text) {
    if (text.isEmpty())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        const bool first = i == 0;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(c)) {
            return false; // a lone one, which UTF-8 cannot write
        }
        if (!(first ? IsNameStart(c) : IsNameChar(c)))
            return false;
    }
    return true;
}

void CheckXmlName(const QString& name) {
    if (!IsXmlName(name))
        throw XmlException(QStringLiteral("\"%1\" is not a valid XML name").arg(name));
}

} // namespace framework
