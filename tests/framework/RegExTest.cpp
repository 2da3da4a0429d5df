/*
 * Checks pattern search and replacement through small texts whose expected results can be worked
 * out by hand. Make builds a RegEx from a pattern and a replacement; a test then changes Options
 * where it needs to and calls Search, which gives a match object or null, or Replace, which gives
 * the new text.
 */
#include "framework/RegEx.h"
#include "framework/Exceptions.h"

#include <gtest/gtest.h>

using framework::RegEx;

namespace {

RegEx Make(const QString& pattern, const QString& replacement = {}) {
    RegEx regex;
    regex.SearchPattern = pattern;
    regex.ReplacementPattern = replacement;
    return regex;
}

} // namespace

TEST(RegEx, SearchesFromAPositionAndReportsSubExpressions) {
    RegEx regex = Make(QStringLiteral("(\\d+)(x)?-(\\w+)"));
    auto match = regex.Search(QStringLiteral("ab 12-cd 34-ef"), 6);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->SubExpressionCount(), 4);
    EXPECT_EQ(match->SubExpressionString(0), QStringLiteral("34-ef"));
    EXPECT_EQ(match->SubExpressionString(1), QStringLiteral("34"));
    EXPECT_EQ(match->SubExpressionString(2), QString()); // took no part
    EXPECT_EQ(match->SubExpressionStart(2), -1);
    // Offsets count from the start of the text, not from the search position 6: "ef" is at 12.
    EXPECT_EQ(match->SubExpressionStart(3), 12);
    EXPECT_THROW(match->SubExpressionString(4), framework::OutOfBoundsException);
    EXPECT_EQ(regex.Search(QStringLiteral("no digits")), nullptr);
    // A start past the end of the text is no match, not an error.
    EXPECT_EQ(regex.Search(QStringLiteral("1-a"), 99), nullptr);
}

TEST(RegEx, DefaultsAreCaselessMultilineAndGreedy) {
    // Lines end at CR as well as LF.
    const QString text = QStringLiteral("One\rtwo\nTHREE");
    EXPECT_EQ(Make(QStringLiteral("^t\\w+$")).Search(text)->SubExpressionString(0), QStringLiteral("two"));
    EXPECT_EQ(Make(QStringLiteral("three")).Search(text)->SubExpressionString(0), QStringLiteral("THREE"));
    EXPECT_EQ(Make(QStringLiteral("o.*")).Search(text)->SubExpressionString(0), QStringLiteral("One"));
    EXPECT_EQ(Make(QStringLiteral("日本")).Search(QStringLiteral("こんにちは日本語"))->SubExpressionStart(0),
              5);
    // Characters beyond the basic plane are one character to the pattern.
    EXPECT_EQ(
        Make(QStringLiteral("^.$")).Search(QString::fromUcs4(U"\U0001F600"))->SubExpressionString(0).size(),
        2);
}

TEST(RegEx, ReplacesFirstOrEveryMatchWithSubExpressions) {
    RegEx regex = Make(QStringLiteral("(\\w)(\\d)"), QStringLiteral("\\2$1\\\\"));
    EXPECT_EQ(regex.Replace(QStringLiteral("a1 b2")), QStringLiteral("1a\\ b2"));
    regex.Options.ReplaceAllMatches = true;
    EXPECT_EQ(regex.Replace(QStringLiteral("a1 b2")), QStringLiteral("1a\\ 2b\\"));
    // The search starts at 2, yet the text before it is kept in the result.
    EXPECT_EQ(regex.Replace(QStringLiteral("a1 b2"), 2), QStringLiteral("a1 2b\\"));
    EXPECT_EQ(regex.Replace(QStringLiteral("none")), QStringLiteral("none"));

    RegEx empty = Make(QStringLiteral("x*"), QStringLiteral("-"));
    empty.Options.ReplaceAllMatches = true;
    // Empty matches count: before a, before b, the x itself, the empty place after it, and the end
    // give five dashes.
    EXPECT_EQ(empty.Replace(QStringLiteral("abxc")), QStringLiteral("-a-b--c-"));
    empty.Options.MatchEmpty = false;
    EXPECT_EQ(empty.Replace(QStringLiteral("abxc")), QStringLiteral("ab-c"));
}

TEST(RegEx, MatchTimeLineOptions) {
    RegEx start = Make(QStringLiteral("^a"));
    // With this off, ^ fails at offset 0 but still holds after a line break, as in "b\ra".
    start.Options.StringBeginIsLineBegin = false;
    EXPECT_EQ(start.Search(QStringLiteral("ab")), nullptr);
    EXPECT_TRUE(start.Search(QStringLiteral("b\ra")));
    // Now the break starts no line either, so ^ has no place left to match.
    start.Options.TreatTargetAsOneLine = true;
    EXPECT_EQ(start.Search(QStringLiteral("b\ra")), nullptr);

    RegEx end = Make(QStringLiteral("a$"));
    end.Options.StringEndIsLineEnd = false;
    EXPECT_EQ(end.Search(QStringLiteral("ba")), nullptr);
    EXPECT_TRUE(end.Search(QStringLiteral("a\nb")));
}

TEST(RegEx, MatchWorkIsBoundedInProportionToTheText) {
    // A lazy repeat takes a step a character: past ten million characters it still matches.
    const QString line = QString(10'000'001, QLatin1Char('a')) + QStringLiteral("\nb");
    RegEx lazy = Make(QStringLiteral("^(.+?)$"));
    const auto match = lazy.Search(line);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->SubExpressionLength(1), 10'000'001);
    // Backtracking that grows with the power of a short text is still stopped.
    const QString nested = QString(40, QLatin1Char('a')) + QStringLiteral("!");
    // The run of 40 letters can be split among the repeats in about 2^39 ways, and each fails at
    // the "!". The search must throw here, as null would claim that no match exists.
    EXPECT_THROW(Make(QStringLiteral("^(\\w+\\s?)*$")).Search(nested), framework::RegExException);
}

TEST(RegEx, InvalidPatternRaises) {
    EXPECT_THROW(Make(QStringLiteral("(unclosed")).Search(QStringLiteral("x")),
                 framework::RegExSearchPatternException);
    EXPECT_THROW(Make(QStringLiteral("[")).Replace(QStringLiteral("x")), framework::RegExException);
}
