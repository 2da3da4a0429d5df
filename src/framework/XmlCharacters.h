#pragma once

#include <QByteArray>
#include <QStringView>

namespace framework {

// Whether XML 1.0 allows the character in a document at all (its production Char): tab, line
// feed, carriage return and everything from U+0020 on, less the surrogates, U+FFFE and U+FFFF.
// Neither as itself nor as a character reference does XML 1.0 allow any other.
constexpr bool IsXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// What a text handed to the XML layer is.
enum class XmlTextKind {
    // A value (an attribute's, a text node's): written escaped, so only its characters count.
    Value,
    // XML text to parse: character references in text and attribute values count as the
    // characters they stand for; comments, CDATA sections and processing instructions are taken
    // as they stand.
    Markup,
};

// The text in UTF-8 without the characters XML 1.0 has no place for, lone surrogates included;
// for markup also without character references to them. So whatever the tree holds can be
// written as well-formed XML, and a reference such as "&#0;" no longer cuts a value short.
QByteArray XmlUtf8(QStringView text, XmlTextKind kind);

} // namespace framework
