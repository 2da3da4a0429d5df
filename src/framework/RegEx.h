#pragma once

#include "framework/Object.h"
#include "framework/RegExMatch.h"
#include "framework/RegExOptions.h"

#include <QString>
#include <memory>

namespace framework {

// A regular expression (PCRE2 syntax) with its replacement and options. ReplacementPattern is
// expanded for each match as RegExMatch::Replace describes.
// An invalid SearchPattern raises RegExSearchPatternException when it is used.
class RegEx : public Object {
public:
    RegEx();
    ~RegEx() override;

    QString ClassName() const override { return QStringLiteral("RegEx"); }

    // The first match at or after startPosition (a UTF-16 index), or nil.
    RegExMatchPtr Search(const QString& target, int startPosition = 0) const;
    // target with the first match at or after startPosition replaced, or every match when
    // Options.ReplaceAllMatches is set; target unchanged when nothing matches.
    QString Replace(const QString& target, int startPosition = 0) const;
    // Whether a match could start at from or later but before end in a text that begins with
    // target's first end characters, whatever follows them. False means no change at end or
    // beyond can make a match start in that stretch.
    bool MayMatchBefore(const QString& target, int from, int end) const;

    QString SearchPattern;
    QString ReplacementPattern;
    RegExOptions Options;

private:
    class Compiled;
    const Compiled& Compile() const;

    // The last compiled pattern, reused while the pattern and the compile options stay the same.
    mutable std::shared_ptr<const Compiled> _compiled;
};

} // namespace framework
