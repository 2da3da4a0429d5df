/*
 * Answers questions about one finished match from its stored target text and spans. Every span
 * lookup goes through SpanAt, which holds the range check, and Replace builds its text from the
 * sub-expression strings.
 */
#include "framework/RegExMatch.h"

#include "framework/Exceptions.h"

namespace framework {

RegExMatch::RegExMatch(QString target, std::vector<Span> spans)
    : _target(std::move(target)), _spans(std::move(spans)) {}

const RegExMatch::Span& RegExMatch::SpanAt(int index) const {
    // Checked while index is still signed: -1 cast to size_t would become a huge number.
    if (index < 0 || index >= SubExpressionCount())
        throw OutOfBoundsException(QStringLiteral("No sub-expression %1").arg(index));
    return _spans[std::size_t(index)];
}

QString RegExMatch::SubExpressionString(int index) const {
    const Span& span = SpanAt(index);
    return span.Start < 0 ? QString() : _target.mid(span.Start, span.Length);
}

int RegExMatch::SubExpressionStart(int index) const {
    return SpanAt(index).Start;
}

int RegExMatch::SubExpressionLength(int index) const {
    return SpanAt(index).Length;
}

QString RegExMatch::Replace(const QString& replacementPattern) const {
    QString out;
    const QString& pattern = replacementPattern;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        const bool escapes = (c == QLatin1Char('\\') || c == QLatin1Char('$')) && i + 1 < pattern.size();
        // Exactly one digit is read, so "$12" gives sub-expression 1 followed by "2". A number
        // past the last group adds nothing.
        if (escapes && pattern[i + 1].unicode() >= '0' && pattern[i + 1].unicode() <= '9') {
            const int group = pattern[++i].unicode() - '0';
            if (group < SubExpressionCount())
                out += SubExpressionString(group);
            continue;
        }
        // Skipping the second backslash keeps it from starting an escape: \\1 gives a backslash
        // and a plain 1.
        if (escapes && c == QLatin1Char('\\') && pattern[i + 1] == QLatin1Char('\\'))
            ++i;
        out += c;
    }
    return out;
}

} // namespace framework
