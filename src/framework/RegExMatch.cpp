#include "framework/RegExMatch.h"

#include "framework/Exceptions.h"

namespace framework {

RegExMatch::RegExMatch(QString target, std::vector<Span> spans)
    : _target(std::move(target)), _spans(std::move(spans)) {}

const RegExMatch::Span& RegExMatch::SpanAt(int index) const {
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

} // namespace framework
