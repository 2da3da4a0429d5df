/*
 * Compares number conversion, a value holder for mixed kinds and case-blind text helpers with
 * results written out as literals. The conversions come first because the later comparisons
 * between text and numbers lean on the same ideas: what counts as a number and how much of a text
 * is read. The tests share no state, so they can run in any order.
 */
#include "framework/Variant.h"
#include "framework/Numbers.h"
#include "framework/Text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using framework::Variant;

// Casting a double that is NaN or out of range to an integer is undefined in C++, so these inputs
// need an answer before the cast: 1e12 stops at INT32_MAX and NaN becomes 0. Fractions go toward
// zero, so -2.9 gives -2, not -3.
TEST(ToInt32, TruncatesSaturatesAndZeroesNaN) {
    struct Row {
        double in;
        std::int32_t out;
    } rows[] = {{2.9, 2},
                {-2.9, -2},
                {0.0, 0},
                {1e12, INT32_MAX},
                {-1e12, INT32_MIN},
                {std::numeric_limits<double>::quiet_NaN(), 0},
                {std::numeric_limits<double>::infinity(), INT32_MAX}};
    for (const Row& row : rows)
        EXPECT_EQ(framework::ToInt32(row.in), row.out) << row.in;
}

// Reading stops where the text no longer fits a number: "7e" has no exponent digits and stays 7.
// Prefixed digits follow their base, so &b101 is 4 + 1 = 5 and &o17 is 8 + 7 = 15.
TEST(Val, ReadsTheNumberAtTheStart) {
    struct Row {
        const char16_t* in;
        double out;
    } rows[] = {{u"12", 12},
                {u"  -3.5abc", -3.5},
                {u"1e3", 1000},
                {u"abc", 0},
                {u"&hFF", 255},
                {u"&b101", 5},
                {u"", 0},
                {u"+.5", 0.5},
                {u"7e", 7},
                {u"&o17", 15},
                {u"1e999", std::numeric_limits<double>::infinity()},
                {u"-1e999", -std::numeric_limits<double>::infinity()},
                {u"1e-999", 0}};
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(framework::Val(QString::fromUtf16(row.in)), row.out);
    // This test is stricter than Val: blanks around the number are fine, but "12px" fails as a
    // whole although its start reads as 12.
    EXPECT_TRUE(framework::IsNumberText(u" 12.5 "));
    EXPECT_FALSE(framework::IsNumberText(u"12px"));
}

TEST(Variant, NilReadsAsEmptyZeroAndFalse) {
    Variant nil;
    EXPECT_TRUE(nil.IsNil());
    EXPECT_EQ(nil.StringValue(), QString());
    EXPECT_EQ(nil.IntegerValue(), 0);
    EXPECT_FALSE(nil.BooleanValue());
    EXPECT_EQ(nil.ObjectValue(), nullptr);
}

// The comparison of doubles is exact, so the text of 0.1 must carry enough digits to give the same
// bits back.
TEST(Variant, TextFormsReadBackAsWhatTheyWere) {
    const Variant values[] = {Variant(true), Variant(false), Variant(12), Variant(-7),
                              Variant(0.1),  Variant(1e300), Variant(2.5)};
    for (const Variant& v : values) {
        const Variant back(v.StringValue());
        EXPECT_EQ(back.DoubleValue(), v.DoubleValue()) << v.StringValue().toStdString();
        EXPECT_EQ(back.BooleanValue(), v.BooleanValue()) << v.StringValue().toStdString();
    }
    EXPECT_EQ(Variant(true).StringValue(), u"True");
    EXPECT_EQ(Variant(12).StringValue(), u"12");
    EXPECT_EQ(Variant(2.9).IntegerValue(), 2);
    const auto colour = framework::Color::RGB(10, 20, 30);
    EXPECT_EQ(Variant(Variant(colour).StringValue()).ColorValue(), colour);
}

TEST(Variant, ComparesObjectsByIdentityNumbersByValueTextWithoutCase) {
    auto a = std::make_shared<framework::Object>();
    auto b = std::make_shared<framework::Object>();
    EXPECT_TRUE(Variant(a) == Variant(a));
    EXPECT_FALSE(Variant(a) == Variant(b));
    EXPECT_FALSE(Variant(a) == Variant());
    EXPECT_TRUE(Variant(2) == Variant(2.0));
    EXPECT_TRUE(Variant(QStringLiteral("Map")) == Variant(QStringLiteral("mAP")));
    EXPECT_TRUE(Variant(QStringLiteral("12")) == Variant(12));
    // Text equals a number when all of it is that number; a matching start, as in "12a", is not
    // enough.
    EXPECT_FALSE(Variant(QStringLiteral("12a")) == Variant(12));
    EXPECT_TRUE(Variant() == Variant());
}

TEST(Text, ComparesWithoutRegardToCase) {
    EXPECT_TRUE(framework::TextEquals(u"File_Open", u"file_open"));
    EXPECT_EQ(framework::TextIndexOf(u"Hello World", u"WORLD"), 6);
    EXPECT_TRUE(framework::TextEndsWith(u"map.QUOR", u".quor"));
    EXPECT_EQ(framework::TextArrayIndexOf({QStringLiteral("a"), QStringLiteral("B")}, u"b"), 1);
    // By plain character codes 'B' (66) would come before 'a' (97) and put Banana first.
    EXPECT_LT(framework::TextCompare(u"apple", u"Banana"), 0);
}
