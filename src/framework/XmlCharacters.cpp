#include "framework/XmlCharacters.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <optional>

namespace framework {

namespace {

// The text with some stretches left out, copied only once the first one is left out.
class Omissions {
public:
    explicit Omissions(QStringView text) : _text(text) {}

    void Omit(qsizetype at, qsizetype length) {
        if (!_any)
            _kept.reserve(_text.size());
        _any = true;
        _kept.append(_text.sliced(_from, at - _from));
        _from = at + length;
    }

    QByteArray Utf8() {
        if (!_any)
            return _text.toUtf8();
        _kept.append(_text.sliced(_from));
        return _kept.toUtf8();
    }

private:
    QStringView _text;
    QString _kept;
    qsizetype _from = 0;
    bool _any = false;
};

int DigitValue(char16_t c, bool hex) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (!hex)
        return -1;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

struct Reference {
    char32_t code;
    qsizetype length;
};

// The character reference ("&#N;" or "&#xH;") that starts at the "&" at text[at], or none when
// what follows is no such reference. Codes past the last character saturate there.
std::optional<Reference> ReferenceAt(QStringView text, qsizetype at) {
    qsizetype i = at + 1;
    if (i >= text.size() || text[i] != u'#')
        return std::nullopt;
    ++i;
    const bool hex = i < text.size() && text[i] == u'x';
    if (hex)
        ++i;
    const qsizetype digits = i;
    std::uint32_t code = 0;
    for (int digit; i < text.size() && (digit = DigitValue(text[i].unicode(), hex)) >= 0; ++i)
        code = std::min<std::uint32_t>(code * (hex ? 16 : 10) + std::uint32_t(digit), 0x110000);
    if (i == digits || i >= text.size() || text[i] != u';')
        return std::nullopt;
    return Reference{char32_t(code), i + 1 - at};
}

struct Section {
    qsizetype openerLength;
    QStringView closer;
};

// The comment, CDATA section or processing instruction that starts at the "<" text begins
// with, in which references are no references; none for any other markup.
std::optional<Section> SectionAt(QStringView text) {
    if (text.startsWith(u"<!--"))
        return Section{4, u"-->"};
    if (text.startsWith(u"<![CDATA["))
        return Section{9, u"]]>"};
    if (text.startsWith(u"<?"))
        return Section{2, u"?>"};
    return std::nullopt;
}

// Whether the character is allowed whatever follows it: most text is made of such characters
// only, and passes with this test alone.
bool IsPlainXmlChar(char16_t c) {
    return (c >= 0x20 && c < 0xD800) || c == 0x9 || c == 0xA || c == 0xD;
}

} // namespace

QByteArray XmlUtf8(QStringView text, XmlTextKind kind) {
    const bool markup = kind == XmlTextKind::Markup;
    qsizetype i = 0;
    if (!markup) {
        while (i < text.size() && IsPlainXmlChar(text[i].unicode()))
            ++i;
        if (i == text.size())
            return text.toUtf8();
    }
    Omissions omissions(text);
    QStringView closer; // of the section being passed through, while in one
    while (i < text.size()) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            i += 2; // every character past U+FFFF is allowed
            continue;
        }
        if (!IsXmlChar(c)) { // lone surrogates too
            omissions.Omit(i, 1);
            ++i;
            continue;
        }
        if (markup && !closer.isEmpty()) {
            if (text.sliced(i).startsWith(closer)) {
                i += closer.size();
                closer = {};
                continue;
            }
        } else if (markup && c == u'<') {
            if (const auto section = SectionAt(text.sliced(i))) {
                i += section->openerLength;
                closer = section->closer;
                continue;
            }
        } else if (markup && c == u'&') {
            if (const auto reference = ReferenceAt(text, i); reference && !IsXmlChar(reference->code)) {
                omissions.Omit(i, reference->length);
                i += reference->length;
                continue;
            }
        }
        ++i;
    }
    return omissions.Utf8();
}

} // namespace framework
