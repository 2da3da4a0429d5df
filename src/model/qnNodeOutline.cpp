// The plain-text outline: indented lines written from a subtree and read back as tessels.
#include "model/qnNode.h"

#include "foundation/HwDictionary.h"
#include "foundation/HwDictionaryPlus.h"
#include "foundation/keyarray/HwArrayObject.h"
#include "foundation/strings/HwString.h"
#include "foundation/strings/HwString2.h"
#include "framework/Exceptions.h"
#include "framework/RegEx.h"
#include "framework/RegExMatch.h"
#include "framework/Thread.h"
#include "model/qnMapHost.h"
#include "model/qnReadLayout.h"

#include <QScopeGuard>

namespace {

const QString kEol = QStringLiteral("\n");

// The reader's pattern compiled once for the whole text, not once per line.
std::shared_ptr<const framework::RegEx> OutlinePattern(const QString& pattern) {
    static std::shared_ptr<framework::RegEx> regex;
    if (!regex || regex->SearchPattern != pattern) {
        regex = std::make_shared<framework::RegEx>();
        regex->SearchPattern = pattern;
        HwString2::HwApplyOptions(regex, QStringLiteral("d"));
    }
    return regex;
}

qnNode::OutlineSearchCount searchCount;

// The next entry at or after read, counted.
framework::RegExMatchPtr SearchEntry(const framework::RegEx& regex, const QString& source, int read) {
    framework::RegExMatchPtr m = regex.Search(source, read);
    if (m) {
        ++searchCount.entries;
        searchCount.characters += m->SubExpressionLength(0);
    }
    return m;
}

// The length of the entry's level marker, read without copying it.
std::int32_t MarkerLength(const framework::RegExMatch& m) {
    return m.SubExpressionCount() > 1 ? m.SubExpressionLength(1) : 0;
}

bool IsRegExSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

} // namespace

// What removing the first match of "^\s" until none is left gives to a text without CR (each
// line's leading blanks and the empty lines go), in one pass: repeated on a note of some
// megabytes, every removal moved the rest of the note.
QString qnNode::StripLineStartBlanks(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // A line starts at the start and after LF (the reader has made every CR an LF); what
        // is kept before c is final, so c is at a line start of the text as it then stands.
        const bool atLineStart = result.isEmpty() || result.back() == u'\n';
        if (!(atLineStart && IsRegExSpace(c)))
            result += c;
    }
    return result;
}

namespace {

bool Flag(const HwDictionary& options, const QString& key) {
    return options.Value(key).BooleanValue();
}

} // namespace

namespace {

// Appends t's entry, indented by indent, and the entries below it to out, as ToString writes
// them: each entry is copied once, where the text of a subtree was copied again at every level
// above it.
void AppendEntries(qnNode& t, const HwDictionary& options, const QString& indent, QString& out) {
    QString body = t.text;
    body.remove(QChar(13));
    body.remove(QChar(10));
    QString noteText = t.note;
    QString pre;
    QString post;
    const bool hasElements = Flag(options, QStringLiteral("hasElements"));
    if (hasElements)
        t.Elements->ToString(pre, body, post, noteText);
    if (hasElements && options.KeyPos(QStringLiteral("prefix")) >= 0)
        pre = options.Value(QStringLiteral("prefix")).StringValue() + QStringLiteral(" ") + pre;

    QString noteLines;
    if (!noteText.isEmpty()) {
        const QString noteIndent =
            Flag(options, QStringLiteral("isIndentNote")) ? indent + QStringLiteral(" ") : QString();
        for (const QString& line : noteText.split(QChar(13)))
            noteLines += kEol + noteIndent + line;
    }
    const QString entry =
        (pre.trimmed() + QStringLiteral(" ") + body.trimmed() + QStringLiteral(" ") + post.trimmed())
            .trimmed();
    out += indent;
    out += entry;
    out += noteLines;
    out += kEol;
    const QString below = indent + options.Value(QStringLiteral("indentChr")).StringValue();
    for (const auto& child : t.Children()) {
        out += kEol;
        AppendEntries(*child, options, below, out);
        framework::LoopYield();
    }
}

} // namespace

QString qnNode::ToString(const std::shared_ptr<HwDictionary>& givenOptions, std::int32_t depth) {
    std::shared_ptr<HwDictionary> options = givenOptions;
    if (!options) {
        options = HwDictionaryPlus::HwDic(
            QStringLiteral("prefix"), QStringLiteral("-"), QStringLiteral("indentChr"), QStringLiteral("\t"),
            QStringLiteral("isIndentRoot"), false, QStringLiteral("isIndentNote"), true,
            QStringLiteral("hasElements"), true);
    }
    const QString unit = options->Value(QStringLiteral("indentChr")).StringValue();
    QString indent = Flag(*options, QStringLiteral("isIndentRoot")) ? unit : QString();
    QString s;
    if (IsRoot()) {
        for (const auto& child : _ndChildren) {
            s += kEol;
            AppendEntries(*child, *options, indent, s);
        }
        if (s.startsWith(kEol))
            s.remove(0, kEol.size());
        return s;
    }
    for (std::int32_t i = 0; i < depth; ++i)
        indent += unit;
    AppendEntries(*this, *options, indent, s);
    return s;
}

qnNode::OutlineSearchCount qnNode::OutlineSearches() {
    return searchCount;
}

void qnNode::TextAdd(QString& source, const QString& pattern, const std::shared_ptr<HwArrayObject>& collect,
                     std::int32_t level, const std::function<void(const qnNodePtr&)>& entryRead) {
    source.replace(QChar(13), QChar(10));
    // The entries read are passed over rather than cut out one by one, which moved the rest of
    // the text each time; the text up to the last entry read leaves the source at the end. A
    // read that fails leaves the source whole: cutting it then may need memory where the failure
    // was that there was none, and a failure while one is on its way ends the program.
    int read = 0;
    TextAddAtDepth(source, read, pattern, collect, level, 0, entryRead);
    source.remove(0, read);
}

framework::RegExMatchPtr qnNode::TextAddAtDepth(QString& source, int& read, const QString& pattern,
                                                const std::shared_ptr<HwArrayObject>& collect,
                                                std::int32_t level, int depth,
                                                const std::function<void(const qnNodePtr&)>& entryRead,
                                                HwRect* extent) {
    if (depth >= kMaxReadDepth)
        throw framework::RuntimeException(
            QStringLiteral("The outline is nested more than %1 levels deep.").arg(kMaxReadDepth));
    // Entries read under a tessel that had no children are its whole list: they are placed one
    // by one and set apart once all of them are read, as an outline read without places is. So
    // are those read under a top tessel, set apart together with the children it had, after
    // them. Under the stage or beside the children of a branch, each entry is pushed clear as it
    // comes.
    const bool layOut = !IsRoot() && (depth > 0 || _ndChildren.empty() || branchMode == 1) && _host;
    std::vector<qnReadChild> laidOut;
    // Around a top tessel the entries follow one another clockwise, as they stand in the text.
    const bool inTurn = layOut && depth == 0;
    PlaceNewChildrenInTurn(inTurn);
    const auto placedAsBefore = qScopeGuard([&] { PlaceNewChildrenInTurn(false); });
    const std::shared_ptr<const framework::RegEx> regex = OutlinePattern(pattern);
    // Searched from where the unread text starts, always the start of a line or the end. An
    // entry that ends a level is handed up as found, as nothing was read since: each enclosing
    // level searching it again made a long entry after many levels cost their number times.
    framework::RegExMatchPtr m = SearchEntry(*regex, source, read);
    while (m) {
        const std::int32_t markerLength = MarkerLength(*m);
        if (level == -2)
            level = markerLength - 1;
        if (level >= markerLength)
            break;
        // Read up to the end of the entry: the text before it starts no entry now and cannot
        // start one later, as what follows it only shrinks.
        read = m->SubExpressionStart(0) + m->SubExpressionLength(0);

        const qnNodePtr t = qnNode::New();
        t->text = HwString2::HwSubStr(m, 2).trimmed();
        t->note = StripLineStartBlanks(HwString2::HwSubStr(m, 3).trimmed()).replace(QChar(10), QChar(13));
        if (collect)
            collect->objs.push_back(t);
        _NodeAdd(t, nullptr, NewPlace::kLaidOutLater);
        if (layOut) {
            HwRect below;
            m = t->TextAddAtDepth(source, read, pattern, nullptr, level + 1, depth + 1, {}, &below);
            laidOut.push_back({t.get(), below});
        } else {
            // Added as NodeAdd adds it, but brought up to date by itself: a whole update of this
            // tessel after every entry would visit the entries read before it again.
            UpdateAddedChild(*t);
            Arrange(false, false);
            m = t->TextAddAtDepth(source, read, pattern, nullptr, level + 1, depth + 1);
            if (entryRead)
                entryRead(t);
        }
        framework::LoopYield();
    }
    if (!layOut)
        return m;
    const HwRect laid = depth == 0
                            ? qnLayOutAddedChildren(*this, laidOut, _host->HostSpaceX(), _host->HostSpaceY())
                            : qnLayOutReadChildren(*this, laidOut, _host->HostSpaceX(), _host->HostSpaceY());
    if (extent)
        *extent = laid;
    if (depth > 0)
        return m;
    UpdateWritten();
    if (entryRead) {
        for (const qnReadChild& c : laidOut)
            entryRead(c.tessel->SharedNode());
    }
    return m;
}
