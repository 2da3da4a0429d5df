/*
 * Checks the regular expression helpers of HwString and HwString2, and the text that HwStr gives
 * for a value. The option letters are first read back from a RegEx, then seen through what they
 * change in a replacement. Search results are read by group number. Repeated replacement is
 * compared with fixed results and then with a simple loop that searches the whole text again after
 * each change, so both have to agree on every row.
 */
#include "foundation/strings/HwString2.h"
#include "foundation/HwDictionary.h"
#include "foundation/strings/HwString.h"
#include "framework/Exceptions.h"
#include "framework/Picture.h"

#include <gtest/gtest.h>

using framework::RegEx;
using framework::Variant;

namespace {
// Reads up to the terminating null, so a row text can hold control characters but not a null
// character.
QString S(const char16_t* text) {
    return QString::fromUtf16(text);
}
} // namespace

// The empty row shows the values a new RegEx starts with: Greedy, MatchEmpty and both line options
// on, the rest off. A letter moves its option away from that start, so "i" turns CaseSensitive on,
// while "g", "a", "b" and "e" turn theirs off. "IDGAR BEM" shows that capitals count and a space
// is skipped, and "xyz-" that unknown letters change nothing.
TEST(HwString2, OptionLetters) {
    struct Row {
        const char16_t* letters;
        bool caseSensitive, dotAll, greedy, matchEmpty, replaceAll, beginIsLine, endIsLine, oneLine;
    } rows[] = {
        {u"", false, false, true, true, false, true, true, false},
        {u"i", true, false, true, true, false, true, true, false},
        {u"d", false, true, true, true, false, true, true, false},
        {u"g", false, false, false, true, false, true, true, false},
        {u"a", false, false, true, false, false, true, true, false},
        {u"r", false, false, true, true, true, true, true, false},
        {u"b", false, false, true, true, false, false, true, false},
        {u"e", false, false, true, true, false, true, false, false},
        {u"m", false, false, true, true, false, true, true, true},
        {u"IDGAR BEM", true, true, false, false, true, false, false, true},
        {u"xyz-", false, false, true, true, false, true, true, false},
    };
    for (const Row& row : rows) {
        // Each row needs its own object, because options set by an earlier row would otherwise
        // stay in force.
        auto regex = std::make_shared<RegEx>();
        HwString2::HwApplyOptions(regex, S(row.letters));
        const framework::RegExOptions& o = regex->Options;
        const std::string label = S(row.letters).toStdString();
        EXPECT_EQ(o.CaseSensitive, row.caseSensitive) << label;
        EXPECT_EQ(o.DotMatchAll, row.dotAll) << label;
        EXPECT_EQ(o.Greedy, row.greedy) << label;
        EXPECT_EQ(o.MatchEmpty, row.matchEmpty) << label;
        EXPECT_EQ(o.ReplaceAllMatches, row.replaceAll) << label;
        EXPECT_EQ(o.StringBeginIsLineBegin, row.beginIsLine) << label;
        EXPECT_EQ(o.StringEndIsLineEnd, row.endIsLine) << label;
        EXPECT_EQ(o.TreatTargetAsOneLine, row.oneLine) << label;
    }
    // An absent letter keeps what the object had.
    auto regex = std::make_shared<RegEx>();
    // CaseSensitive starts as false, so it is set to true first. Only then can the test tell "left
    // alone" from "reset to the default" after applying "d".
    regex->Options.CaseSensitive = true;
    HwString2::HwApplyOptions(regex, QStringLiteral("d"));
    EXPECT_TRUE(regex->Options.CaseSensitive);
    EXPECT_THROW(HwString2::HwApplyOptions(nullptr, QStringLiteral("i")), framework::NilObjectException);
}

// Without letters only the first match is replaced and case is ignored, so "Abc abc" becomes "-
// abc". With "i" the capital no longer matches and the second word is taken, and with "r" both
// are. "z*" matches the empty place before "xy" and gives "-xy", unless "a" refuses empty matches.
// "^y" matches behind char 13 until "m" makes the text one line.
TEST(HwString2, LettersChangeWhatMatches) {
    struct Row {
        const char16_t *text, *pattern, *letters, *result;
    } rows[] = {
        {u"Abc abc", u"abc", u"", u"- abc"}, {u"Abc abc", u"abc", u"i", u"Abc -"},
        {u"Abc abc", u"abc", u"r", u"- -"},  {u"a\rb", u"a.b", u"", u"a\rb"},
        {u"a\rb", u"a.b", u"d", u"-"},       {u"<a><b>", u"<.+>", u"", u"-"},
        {u"<a><b>", u"<.+>", u"g", u"-<b>"}, {u"xy", u"z*", u"", u"-xy"},
        {u"xy", u"z*", u"a", u"xy"},         {u"ab", u"^a", u"b", u"ab"},
        {u"ab", u"b$", u"e", u"ab"},         {u"x\ry", u"^y", u"", u"x\r-"},
        {u"x\ry", u"^y", u"m", u"x\ry"},     {u"none", u"q", u"r", u"none"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(HwString2::HwRegReplace2(S(row.text), S(row.pattern), QStringLiteral("-"), S(row.letters)),
                  S(row.result))
            << S(row.pattern).toStdString() << " with " << S(row.letters).toStdString();
}

// Group 0 is the whole match and the groups in brackets start at 1. The dot stops at char 13, so
// group 2 is "title" and does not run on into "note".
TEST(HwString2, SearchAndSubStr) {
    auto match =
        HwString2::HwRegSearch(QStringLiteral("* title\rnote"), QStringLiteral("^(\\*+) (.*)"), QString());
    ASSERT_TRUE(match);
    EXPECT_EQ(HwString2::HwSubStr(match, 0), QStringLiteral("* title"));
    EXPECT_EQ(HwString2::HwSubStr(match, 1), QStringLiteral("*"));
    EXPECT_EQ(HwString2::HwSubStr(match, 2), QStringLiteral("title"));
    // An index equal to the count lies just past the last group and gives an empty string, not an
    // exception.
    EXPECT_EQ(HwString2::HwSubStr(match, match->SubExpressionCount()), QString());
    // Finding nothing is a normal result and gives null, whereas a null match or a pattern that
    // can't be compiled throws.
    EXPECT_EQ(HwString2::HwRegSearch(QStringLiteral("abc"), QStringLiteral("\\d"), QString()), nullptr);
    EXPECT_THROW(HwString2::HwSubStr(nullptr, 1), framework::NilObjectException);
    EXPECT_THROW(HwString2::HwRegSearch(QStringLiteral("abc"), QStringLiteral("(("), QString()),
                 framework::RegExSearchPatternException);
}

// Here a replacement may create the next match. In the first case, removing one blank at a line
// start puts the following blank at the line start, until "a\rb" is left.
TEST(HwString2, RepeatedReplacement) {
    EXPECT_EQ(HwString::HwRegReplaceAll(QStringLiteral("  \t a\r  b"), QStringLiteral("^\\s"), QString()),
              QStringLiteral("a\rb"));
    EXPECT_EQ(HwString2::HwRegReplaceAll2(QStringLiteral("a\x01\tb\r\nc\x7f"), QStringLiteral("[[:cntrl:]]"),
                                          QString(), QString()),
              QStringLiteral("abc"));
    // The first pass turns "aaaa" into "aa", which matches again and becomes "a". A single pass
    // with "r" would stop at "aa".
    EXPECT_EQ(HwString2::HwRegReplaceAll2(QStringLiteral("aaaa"), QStringLiteral("aa"), QStringLiteral("a"),
                                          QStringLiteral("r")),
              QStringLiteral("a"));
    // Patterns that would match for ever end when a pass changes nothing.
    EXPECT_EQ(HwString::HwRegReplaceAll(QStringLiteral("abc"), QStringLiteral("x*"), QString()),
              QStringLiteral("abc"));
    // Case is ignored, so the new "B" matches "b" again. The next pass puts "B" in place of "B",
    // and that unchanged text ends the loop.
    EXPECT_EQ(HwString::HwRegReplaceAll(QStringLiteral("abc"), QStringLiteral("b"), QStringLiteral("B")),
              QStringLiteral("aBc"));
    EXPECT_EQ(HwString::HwRegReplaceAll(QStringLiteral("abc"), QStringLiteral("\\w+"), QStringLiteral("$0")),
              QStringLiteral("abc"));
}

namespace {
// The repeated replacement as plainly stated: search the whole text, replace, until nothing
// matches or nothing changes.
QString NaiveReplaceAll(const QString& text, const QString& pattern, const QString& replacement) {
    // The options stay at their defaults, so each pass replaces one match, the first. The loop
    // ends only when the text stops matching or stops changing, so a row whose replacement keeps
    // growing, such as "a" to "aa", must not be added.
    RegEx regex;
    regex.SearchPattern = pattern;
    regex.ReplacementPattern = replacement;
    QString current = text;
    while (regex.Search(current)) {
        const QString next = regex.Replace(current);
        // Needed for a match that is replaced by itself, and for an empty match with an empty
        // replacement. Search would go on finding these.
        if (next == current)
            break;
        current = next;
    }
    return current;
}
} // namespace

// In "aXb aXXb" the removal of the first X joins "ab", a match that begins before the place of the
// change. Searching on from that place would miss it. Step by step the text becomes "ab aXXb", "
// aXXb", " aXb", " ab" and finally a single space.
TEST(HwString2, RepeatedReplacementSkipsNoMatchThatSearchingTheWholeTextFinds) {
    // Removals that make earlier matches appear, look-arounds, anchors and word boundaries at
    // the place of the change, and a \G pattern that depends on where a search starts.
    struct Row {
        const char16_t *text, *pattern, *replacement;
    } rows[] = {
        {u"aXb aXXb", u"ab|X", u""},
        {u"xaXbaXb", u"a(?=b)|X", u""},
        {u"aaX bX", u"a$|X", u""},
        {u"one X two", u"\\bXt|X ", u""},
        {u"cXcXXc", u"(?<=c)c|X", u"-"},
        {u" \t a\r  b\n c", u"^\\s", u""},
        {u"a\u0001b\tc\rd", u"[[:cntrl:]]", u""},
        {u"XXaXX", u"\\GX", u""},
        {u"abab", u"ba|b", u"c"},
        {u"xaaXa", u"(?!a)a|X", u""},
        {u"aXbXc", u"X(b)?", u"\\1"},
    };
    for (const Row& row : rows) {
        const QString text = S(row.text), pattern = S(row.pattern), replacement = S(row.replacement);
        EXPECT_EQ(HwString2::HwRegReplaceAll2(text, pattern, replacement, QString()),
                  NaiveReplaceAll(text, pattern, replacement))
            << pattern.toStdString() << " on " << text.toStdString();
    }
    // A document-sized text with thousands of control characters is cleaned quickly.
    const QString line = QStringLiteral("\t\t<outline text=\"tessel\" note=\"a&#13;b\">\n");
    // Each line holds two tabs and a line feed, so 3,000 lines need 9,000 removals. Scanning the
    // whole text for each one would make the cost grow with the square of the length.
    const QString big = line.repeated(3000);
    // The "&#13;" in the line is five plain characters, not a control character, so it has to
    // survive.
    EXPECT_EQ(HwString2::HwRegReplaceAll2(big, QStringLiteral("[[:cntrl:]]"), QString(), QString()),
              QString(big).remove(QLatin1Char('\t')).remove(QLatin1Char('\n')));
}

namespace {
// Adds nothing to Object, so HwStr has no special form for it and falls back to "[Object]",
// without the name of the class.
class Plain : public framework::Object {};
} // namespace

// Dictionaries are written with their contents, and one held as a value is written the same way
// inside the outer braces. Other objects give only a name in square brackets. An empty Variant
// gives "Nil", and booleans give "1" and "0", not words.
TEST(HwString2, Str) {
    auto outer = std::make_shared<HwDictionary>();
    auto inner = std::make_shared<HwDictionary>();
    inner->Value(QStringLiteral("c"), QStringLiteral("y"));
    outer->Value(QStringLiteral("b"), inner);
    EXPECT_EQ(HwString2::HwStr(outer), QStringLiteral("{ b: { c: y } }"));
    EXPECT_EQ(HwString2::HwStr(Variant()), QStringLiteral("Nil"));
    EXPECT_EQ(HwString2::HwStr(std::make_shared<Plain>()), QStringLiteral("[Object]"));
    EXPECT_EQ(HwString2::HwStr(std::make_shared<framework::Picture>(2, 2, 32)), QStringLiteral("[Picture]"));
    EXPECT_EQ(HwString2::HwStr(true), QStringLiteral("1"));
    EXPECT_EQ(HwString2::HwStr(false), QStringLiteral("0"));
    EXPECT_EQ(HwString2::HwStr(QStringLiteral("text")), QStringLiteral("text"));
    EXPECT_EQ(HwString2::HwStr(12), QStringLiteral("12"));
    EXPECT_EQ(HwString2::HwStr(2.5), QStringLiteral("2.5"));
}
