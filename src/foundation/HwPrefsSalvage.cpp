/*
 * Cuts damaged XML text back to the start tag of its root element and closes it there.
 * HwReadableSettings skips the prolog, passes over the root name and then takes the attributes one
 * by one, moving its mark forward after each that IsOneAttribute accepts. The first attribute that
 * fails ends the scan.
 */
#include "foundation/HwPrefsSalvage.h"

#include "framework/Exceptions.h"
#include "framework/XmlDocument.h"

namespace {

bool IsSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Moves past white space, the XML declaration, processing instructions and comments before the
// root element; False when one of them is cut short.
bool SkipProlog(const QString& text, qsizetype& at) {
    for (;;) {
        while (at < text.size() && (IsSpace(text[at]) || text[at] == QChar(0xFEFF)))
            ++at;
        const QStringView rest = QStringView(text).mid(at);
        const char* end = rest.startsWith(u"<!--") ? "-->" : rest.startsWith(u"<?") ? "?>" : nullptr;
        if (!end)
            return true;
        const qsizetype close = text.indexOf(QLatin1String(end), at);
        if (close < 0)
            return false;
        at = close + qsizetype(qstrlen(end));
    }
}

// Whether the parser reads piece ("name='value'") as one attribute.
bool IsOneAttribute(const QString& piece) {
    try {
        // Wrapped in an element of its own, the piece is judged by the real parser, which also
        // checks what the scan passes over, such as the characters of the name and the entities in
        // the value.
        const framework::XmlDocumentPtr document =
            framework::XmlDocument::Create(QStringLiteral("<p ") + piece + QStringLiteral("/>"));
        const framework::XmlNodePtr element = document->FirstChild();
        return element && element->AttributeCount() == 1;
    } catch (const framework::XmlException&) {
        return false;
    }
}

} // namespace

QString HwReadableSettings(const QString& text) {
    qsizetype at = 0;
    if (!SkipProlog(text, at) || at >= text.size() || text[at] != u'<')
        return {};
    // The root element's name.
    ++at;
    while (at < text.size() && !IsSpace(text[at]) && text[at] != u'/' && text[at] != u'>')
        ++at;
    // Marks the end of the text worth keeping, while at runs ahead into text not yet checked. With
    // no good attribute it stays behind the root name, and the result is an empty element.
    qsizetype readable = at;
    for (;;) {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        if (at >= text.size() || text[at] == u'/' || text[at] == u'>')
            break;
        const qsizetype start = at;
        while (at < text.size() && text[at] != u'=' && !IsSpace(text[at]) && text[at] != u'>')
            ++at;
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        if (at >= text.size() || text[at] != u'=')
            break;
        ++at;
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        if (at >= text.size() || (text[at] != u'"' && text[at] != u'\''))
            break;
        // The value ends at the same kind of quote that opened it, so a double-quoted value may
        // hold single quotes or a closing angle bracket.
        const qsizetype close = text.indexOf(text[at], at + 1);
        if (close < 0)
            break;
        at = close + 1;
        if (!IsOneAttribute(text.mid(start, at - start)))
            break;
        readable = at;
    }
    // If the text breaks off inside b in a="1" b="2, the mark still stands after a="1", and only a
    // is kept.
    return text.left(readable) + QStringLiteral("/>");
}
