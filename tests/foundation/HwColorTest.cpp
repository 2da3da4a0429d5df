/*
 * Checks the conversion between Color and text both ways: HwToString writes red, green and blue in
 * decimal, and HwColor reads that form or six hexadecimal digits and otherwise returns a fallback.
 * The round trip ties the two together, and the table shows which texts are refused, clamped or
 * read leniently.
 */
#include "foundation/strings/HwColor.h"

#include <gtest/gtest.h>

using framework::Color;

TEST(HwColor, WritesDecimalComponents) {
    EXPECT_EQ(HwColor::HwToString(Color::RGB(255, 0, 0)), QStringLiteral("255,0,0"));
    EXPECT_EQ(HwColor::HwToString(Color::RGB(0, 0, 0)), QStringLiteral("0,0,0"));
    // The fourth component, 40, does not appear in the text.
    EXPECT_EQ(HwColor::HwToString(Color::RGB(12, 128, 7, 40)), QStringLiteral("12,128,7"));
}

TEST(HwColor, ReadsBackEveryColourItWrites) {
    // Texts such as "12,0,0" are six characters long: the three-field form must win.
    for (int r : {0, 1, 12, 99, 100, 255})
        for (int g : {0, 9, 10, 200, 255})
            for (int b : {0, 5, 55, 255}) {
                const Color c = Color::RGB(r, g, b);
                EXPECT_EQ(HwColor::HwColor(HwColor::HwToString(c)), c) << r << "," << g << "," << b;
            }
}

TEST(HwColor, ReadsTextForms) {
    const Color fallback = Color::RGB(1, 2, 3);
    // Blanks around a field are ignored, and 10.9 is cut to 10, not rounded to 11. Hexadecimal
    // digits may be of either case.
    const struct {
        const char16_t* text;
        Color expected;
    } rows[] = {
        {u"0000FF", Color::RGB(0, 0, 255)},
        {u"ff8000", Color::RGB(255, 128, 0)},
        {u"12,0,0", Color::RGB(12, 0, 0)},
        {u" 10, 20 ,30", Color::RGB(10, 20, 30)},
        {u"10.9,20,30", Color::RGB(10, 20, 30)},
        {u"300,-5,7", Color::RGB(255, 0, 7)}, // clamped, not wrapped
        {u"a,b,c", Color::RGB(0, 0, 0)},      // fields that are no numbers read as 0
        {u"1,2,3,4", fallback},               // four fields
        {u"1,2", fallback},
        {u"", fallback},
        {u"-1", fallback},
        {u"lineColor", fallback},
        {u"12345", fallback},
        {u"1234567", fallback},
        {u"GG0000", fallback}, // six characters, not hexadecimal
        {u"-12345", fallback},
    };
    // No accepted row expects the fallback 1,2,3, so a refusal cannot pass for a successful
    // reading.
    for (const auto& row : rows)
        EXPECT_EQ(HwColor::HwColor(QString::fromUtf16(row.text), fallback), row.expected)
            << QString::fromUtf16(row.text).toStdString();
}

TEST(HwColor, DefaultIsBlackWhenNil) {
    EXPECT_EQ(HwColor::HwColor(QString()), Color::RGB(0, 0, 0));
    // A nil Variant as the fallback counts like none at all and gives black.
    EXPECT_EQ(HwColor::HwColor(QStringLiteral("nonsense"), framework::Variant()), Color::RGB(0, 0, 0));
    EXPECT_EQ(HwColor::HwColor(QStringLiteral("-1"), Color::RGB(255, 255, 255)), Color::RGB(255, 255, 255));
}
