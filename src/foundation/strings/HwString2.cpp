#include "foundation/strings/HwString2.h"

#include "foundation/HwDictionary.h"
#include "framework/Exceptions.h"
#include "framework/Picture.h"
#include "framework/Text.h"

using framework::RegEx;
using framework::Variant;

namespace HwString2 {

namespace {

std::shared_ptr<RegEx> NewRegEx(const QString& pattern, const QString& replacement, const QString& options) {
    auto regex = std::make_shared<RegEx>();
    regex->SearchPattern = pattern;
    regex->ReplacementPattern = replacement;
    HwApplyOptions(regex, options);
    return regex;
}

// Passes of Replace until nothing matches or a pass changes nothing: such a pass would repeat
// for ever (an empty match replaced by nothing, or a replacement that is its own match).
QString ReplaceEveryMatchRepeatedly(const RegEx& regex, QString current) {
    while (regex.Search(current)) {
        QString next = regex.Replace(current);
        if (next == current)
            break;
        current = std::move(next);
    }
    return current;
}

// The same for the first match only, in place on the match just found: the result of Replace
// without searching and copying the whole text twice on every pass. Every pass replaces at or
// after the first match of the pass before, so a stretch at the start in which no match can
// begin, whatever follows it, stays so and is not searched again; that keeps a text with many
// matches from taking quadratic time. Patterns whose matches depend on where a search starts
// (\G, backtracking verbs) are searched whole every time.
QString ReplaceFirstMatchRepeatedly(const RegEx& regex, QString current) {
    const QString& pattern = regex.SearchPattern;
    const bool skipFrozen = !pattern.contains(QLatin1String("\\G")) && !pattern.contains(QLatin1String("(*"));
    int frozen = 0; // no match can begin before this position
    while (true) {
        int start = 0;
        int length = 0;
        QString replaced;
        {
            const framework::RegExMatchPtr match = regex.Search(current, frozen);
            if (!match)
                break;
            start = match->SubExpressionStart(0);
            length = match->SubExpressionLength(0);
            replaced = match->Replace(regex.ReplacementPattern);
            if (replaced == QStringView(current).mid(start, length))
                break;
        } // the match shares the text: let it go before the text changes
        current.replace(start, length, replaced);
        if (skipFrozen && !regex.MayMatchBefore(current, frozen, start))
            frozen = start;
    }
    return current;
}

} // namespace

void HwApplyOptions(const std::shared_ptr<RegEx>& regex, const QString& options) {
    framework::CheckNotNil(regex, "RegEx");
    framework::RegExOptions& o = regex->Options;
    const auto has = [&](char16_t letter) {
        return framework::TextContains(options, QStringView(&letter, 1));
    };
    if (has(u'i'))
        o.CaseSensitive = true;
    if (has(u'd'))
        o.DotMatchAll = true;
    if (has(u'g'))
        o.Greedy = false;
    if (has(u'a'))
        o.MatchEmpty = false;
    if (has(u'r'))
        o.ReplaceAllMatches = true;
    if (has(u'b'))
        o.StringBeginIsLineBegin = false;
    if (has(u'e'))
        o.StringEndIsLineEnd = false;
    if (has(u'm'))
        o.TreatTargetAsOneLine = true;
}

QString HwRegReplace2(const QString& text, const QString& pattern, const QString& replacement,
                      const QString& options) {
    return NewRegEx(pattern, replacement, options)->Replace(text);
}

QString HwRegReplaceAll2(const QString& text, const QString& pattern, const QString& replacement,
                         const QString& options) {
    const auto regex = NewRegEx(pattern, replacement, options);
    return regex->Options.ReplaceAllMatches ? ReplaceEveryMatchRepeatedly(*regex, text)
                                            : ReplaceFirstMatchRepeatedly(*regex, text);
}

framework::RegExMatchPtr HwRegSearch(const QString& text, const QString& pattern, const QString& options) {
    return NewRegEx(pattern, QString(), options)->Search(text);
}

QString HwSubStr(const framework::RegExMatchPtr& match, int index) {
    framework::CheckNotNil(match, "RegExMatch");
    if (index > match->SubExpressionCount() - 1)
        return {};
    return match->SubExpressionString(index);
}

QString HwStr(const Variant& value) {
    if (auto dictionary = value.ObjectAs<HwDictionary>())
        return dictionary->ToString();
    if (value.IsA<framework::Picture>())
        return QStringLiteral("[Picture]");
    if (value.IsObject())
        return QStringLiteral("[Object]");
    if (value.GetType() == Variant::Type::Boolean)
        return QString::number(value.IntegerValue());
    if (value.IsNil())
        return QStringLiteral("Nil");
    return value.StringValue();
}

} // namespace HwString2
