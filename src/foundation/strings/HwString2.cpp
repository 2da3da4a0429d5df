#include "foundation/strings/HwString2.h"

#include "foundation/HwDictionary.h"
#include "framework/Exceptions.h"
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
    QString current = text;
    while (regex->Search(current)) {
        QString next = regex->Replace(current);
        // A pass that changes nothing would repeat for ever (an empty match replaced by
        // nothing, or a replacement that is its own match).
        if (next == current)
            break;
        current = std::move(next);
    }
    return current;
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
    if (value.IsObject()) {
        // Pictures are told apart by class name, which the picture class reports.
        const bool isPicture = framework::TextEquals(value.ObjectValue()->ClassName(), u"Picture");
        return isPicture ? QStringLiteral("[Picture]") : QStringLiteral("[Object]");
    }
    if (value.GetType() == Variant::Type::Boolean)
        return QString::number(value.IntegerValue());
    if (value.IsNil())
        return QStringLiteral("Nil");
    return value.StringValue();
}

} // namespace HwString2
