#include "framework/RegEx.h"

#include "framework/Exceptions.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace framework {

namespace {

struct CodeDeleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
struct CompileContextDeleter {
    void operator()(pcre2_compile_context* context) const { pcre2_compile_context_free(context); }
};
struct MatchContextDeleter {
    void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
};
using MatchData = std::unique_ptr<pcre2_match_data, MatchDataDeleter>;

PCRE2_SPTR16 Units(const QString& text) {
    return reinterpret_cast<PCRE2_SPTR16>(text.utf16());
}

uint32_t CompileFlags(const RegExOptions& options) {
    // Invalid UTF-16 (a lone surrogate) in a target is tolerated rather than refused.
    uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
    if (!options.CaseSensitive)
        flags |= PCRE2_CASELESS;
    if (options.DotMatchAll)
        flags |= PCRE2_DOTALL;
    if (!options.Greedy)
        flags |= PCRE2_UNGREEDY;
    if (!options.TreatTargetAsOneLine)
        flags |= PCRE2_MULTILINE;
    return flags;
}

uint32_t MatchFlags(const RegExOptions& options) {
    uint32_t flags = 0;
    if (!options.MatchEmpty)
        flags |= PCRE2_NOTEMPTY;
    if (!options.StringBeginIsLineBegin)
        flags |= PCRE2_NOTBOL;
    if (!options.StringEndIsLineEnd)
        flags |= PCRE2_NOTEOL;
    return flags;
}

QString ErrorText(int code) {
    PCRE2_UCHAR16 buffer[256];
    const int length = pcre2_get_error_message(code, buffer, sizeof buffer / sizeof buffer[0]);
    return length < 0 ? QStringLiteral("error %1").arg(code)
                      : QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer), length);
}

// PCRE2 gives up on a match after a fixed number of steps, ten million by default, which a lazy
// repeat reaches by itself on a line of ten million characters: a step a character. The bound
// grows with the text searched instead, so that a match whose work is linear in the text always
// finishes, and one that backtracks beyond that still stops, in time in proportion to the text.
// The patterns of the outline reader take one step a character compiled, four interpreted.
uint32_t MatchLimit(qsizetype searched) {
    constexpr uint64_t kFixedSteps = 10'000'000;
    constexpr uint64_t kStepsPerCharacter = 16;
    const uint64_t steps = kFixedSteps + kStepsPerCharacter * uint64_t(std::max<qsizetype>(searched, 0));
    return uint32_t(std::min<uint64_t>(steps, std::numeric_limits<uint32_t>::max()));
}

} // namespace

class RegEx::Compiled {
public:
    Compiled(const QString& pattern, uint32_t flags) : _pattern(pattern), _flags(flags) {
        std::unique_ptr<pcre2_compile_context, CompileContextDeleter> context(
            pcre2_compile_context_create(nullptr));
        pcre2_set_newline(context.get(), PCRE2_NEWLINE_ANYCRLF);
        int error = 0;
        PCRE2_SIZE offset = 0;
        _code.reset(
            pcre2_compile(Units(pattern), PCRE2_SIZE(pattern.size()), flags, &error, &offset, context.get()));
        if (!_code)
            throw RegExSearchPatternException(QStringLiteral("Invalid search pattern at character %1: %2")
                                                  .arg(offset)
                                                  .arg(ErrorText(error)));
        // Machine code where the platform offers it; without, the interpreter gives the same results.
        pcre2_jit_compile(_code.get(), PCRE2_JIT_COMPLETE | PCRE2_JIT_PARTIAL_HARD);
    }

    bool IsFor(const QString& pattern, uint32_t flags) const {
        return _flags == flags && _pattern == pattern;
    }

    MatchData NewMatchData() const {
        return MatchData(pcre2_match_data_create_from_pattern(_code.get(), nullptr));
    }

    // Whether the pattern matches the first length characters of target at or after start (a
    // partial match too, when flags ask for them); the spans land in data.
    bool Match(const QString& target, qsizetype start, uint32_t flags, pcre2_match_data* data,
               qsizetype length = -1) const {
        const PCRE2_SIZE size = PCRE2_SIZE(length < 0 ? target.size() : length);
        std::unique_ptr<pcre2_match_context, MatchContextDeleter> context(
            pcre2_match_context_create(nullptr));
        pcre2_set_match_limit(context.get(), MatchLimit(qsizetype(size) - start));
        const int rc =
            pcre2_match(_code.get(), Units(target), size, PCRE2_SIZE(start), flags, data, context.get());
        if (rc == PCRE2_ERROR_NOMATCH)
            return false;
        if (rc == PCRE2_ERROR_PARTIAL)
            return true;
        if (rc < 0)
            throw RegExException(QStringLiteral("Regular expression failed: %1").arg(ErrorText(rc)));
        return true;
    }

private:
    QString _pattern;
    uint32_t _flags;
    std::unique_ptr<pcre2_code, CodeDeleter> _code;
};

namespace {

std::vector<RegExMatch::Span> Spans(pcre2_match_data* data) {
    const uint32_t count = pcre2_get_ovector_count(data);
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
    std::vector<RegExMatch::Span> spans(count);
    for (uint32_t i = 0; i < count; ++i)
        if (ovector[2 * i] != PCRE2_UNSET)
            spans[i] = {int(ovector[2 * i]), int(ovector[2 * i + 1] - ovector[2 * i])};
    return spans;
}

qsizetype NextCharacter(const QString& text, qsizetype index) {
    if (index + 1 < text.size() && text[index].isHighSurrogate() && text[index + 1].isLowSurrogate())
        return index + 2;
    return index + 1;
}

} // namespace

RegEx::RegEx() = default;
RegEx::~RegEx() = default;

const RegEx::Compiled& RegEx::Compile() const {
    const uint32_t flags = CompileFlags(Options);
    if (!_compiled || !_compiled->IsFor(SearchPattern, flags))
        _compiled = std::make_shared<const Compiled>(SearchPattern, flags);
    return *_compiled;
}

RegExMatchPtr RegEx::Search(const QString& target, int startPosition) const {
    const Compiled& compiled = Compile();
    if (startPosition < 0 || startPosition > target.size())
        return nullptr;
    MatchData data = compiled.NewMatchData();
    if (!compiled.Match(target, startPosition, MatchFlags(Options), data.get()))
        return nullptr;
    return std::make_shared<RegExMatch>(target, Spans(data.get()));
}

bool RegEx::MayMatchBefore(const QString& target, int from, int end) const {
    const Compiled& compiled = Compile();
    if (from < 0 || from >= end || end > target.size())
        return from < end;
    MatchData data = compiled.NewMatchData();
    // The end of the stretch is not the end of the text: anything reaching it is a partial match.
    const uint32_t flags = (MatchFlags(Options) & ~uint32_t(PCRE2_NOTEOL)) | PCRE2_PARTIAL_HARD;
    return compiled.Match(target, from, flags, data.get(), end);
}

QString RegEx::Replace(const QString& target, int startPosition) const {
    const Compiled& compiled = Compile();
    if (startPosition < 0 || startPosition > target.size())
        return target;
    MatchData data = compiled.NewMatchData();
    const uint32_t flags = MatchFlags(Options);
    QString result;
    qsizetype copied = 0; // the target is copied up to here
    qsizetype position = startPosition;
    // After an empty match, first look for a non-empty one at the same place, as Perl does.
    uint32_t retry = 0;
    while (position <= target.size()) {
        if (!compiled.Match(target, position, flags | retry, data.get())) {
            if (!retry)
                break;
            retry = 0;
            position = NextCharacter(target, position);
            continue;
        }
        const RegExMatch match(target, Spans(data.get()));
        const int start = match.SubExpressionStart(0);
        const int length = int(match.SubExpressionString(0).size());
        result += QStringView(target).mid(copied, start - copied);
        result += match.Replace(ReplacementPattern);
        copied = start + length;
        if (!Options.ReplaceAllMatches)
            break;
        position = copied;
        retry = length == 0 ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
    }
    result += QStringView(target).mid(copied);
    return result;
}

} // namespace framework
