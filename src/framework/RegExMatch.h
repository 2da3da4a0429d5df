#pragma once

#include "framework/Object.h"

#include <QString>
#include <memory>
#include <vector>

namespace framework {

// One match of a RegEx in a target text: the whole match and each sub-expression.
class RegExMatch : public Object {
public:
    // Where a sub-expression lies in the target, in UTF-16 code units; Start is -1 when the
    // sub-expression took no part in the match.
    struct Span {
        int Start = -1;
        int Length = 0;
    };

    RegExMatch(QString target, std::vector<Span> spans);

    QString ClassName() const override { return QStringLiteral("RegExMatch"); }

    // The whole match counts as sub-expression 0, so this is the pattern's group count plus one.
    int SubExpressionCount() const { return int(_spans.size()); }
    // The text of sub-expression index (empty when it took no part in the match); raises
    // OutOfBoundsException for an index outside 0 to SubExpressionCount - 1.
    QString SubExpressionString(int index) const;
    // Where sub-expression index starts in the target, or -1; raises OutOfBoundsException as above.
    int SubExpressionStart(int index) const;
    int SubExpressionLength(int index) const;
    // The text that replacementPattern gives for this match: \0 to \9 and $0 to $9 stand for
    // the sub-expressions, \\ for a backslash; every other character stands for itself.
    QString Replace(const QString& replacementPattern) const;
    const QString& Target() const { return _target; }

private:
    const Span& SpanAt(int index) const;

    QString _target;
    std::vector<Span> _spans;
};

using RegExMatchPtr = std::shared_ptr<RegExMatch>;

} // namespace framework
