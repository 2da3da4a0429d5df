#include "model/qnPastedText.h"

#include "foundation/strings/HwString2.h"

#include <QStringList>
#include <algorithm>

namespace qnPastedText {

namespace {

const QString kTabForm = QStringLiteral("^(\\t*)(?:-\\s|(?=\\S))(.+?)(?:\\n|\\Z)(.*?)(?=(^(\\t*)\\S|\\Z))");
const QString kDotForm = QStringLiteral("(\\.+)(.*?)(?:\\n|\\Z)(.*?)(?=(^\\.|\\Z))");

// The blanks of the reader's searches: those of ASCII, so that an ideographic space starts an
// entry.
bool IsSearchBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

} // namespace

const QString& PatternOf(const QString& text) {
    return HwString2::HwRegSearch(text, QStringLiteral("^\\."), QString()) ? kDotForm : kTabForm;
}

std::optional<QString> OutlineOf(const QString& text) {
    // Text of nothing but blanks pastes nothing, an ideographic space too, which the outline
    // form would take for an entry's first character; any other text makes at least one entry.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); }))
        return std::nullopt;
    // Searched as the reader searches, once every CR is an LF.
    const QString withLineFeeds = QString(text).replace(QChar(13), QChar(10));
    if (HwString2::HwRegSearch(withLineFeeds, PatternOf(text), QStringLiteral("d")))
        return text;
    // Lines that start with blanks, as an editor indents with spaces, start no entry: each
    // becomes one, written as the tab form writes an entry, so that a line beginning with "-"
    // or "." keeps it.
    QString outline;
    for (const QString& line : withLineFeeds.split(QChar(10))) {
        const QString entry = line.trimmed();
        if (!entry.isEmpty())
            outline += QStringLiteral("- ") + entry + QChar(10);
    }
    return outline;
}

std::int64_t EntryCount(const QString& outline) {
    // An entry of the dot form starts at a line's dots, and the first one wherever the first
    // dot stands; one of the tab form at a line whose first character after its tabs is no
    // blank.
    const bool dots = &PatternOf(outline) == &kDotForm;
    std::int64_t entries = dots && !outline.startsWith(QLatin1Char('.')) ? 1 : 0;
    bool lineStart = true;
    bool inTabs = false;
    for (const QChar c : outline) {
        if (c == u'\n' || c == u'\r') {
            lineStart = true;
            inTabs = false;
            continue;
        }
        if (lineStart) {
            lineStart = false;
            if (dots) {
                entries += c == u'.';
                continue;
            }
            inTabs = true;
        }
        if (inTabs && c != u'\t') {
            inTabs = false;
            entries += !IsSearchBlank(c);
        }
    }
    return entries;
}

} // namespace qnPastedText
