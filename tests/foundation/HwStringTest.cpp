/*
 * Checks the small text helpers of HwString: finding a part, telling control characters and
 * repeating a string.
 */
#include "foundation/strings/HwString.h"

#include <gtest/gtest.h>

// An empty part is found in every text, even in an empty one. Case is ignored, so "File.PNG"
// contains ".png".
TEST(HwString, Contains) {
    struct Row {
        const char16_t* text;
        const char16_t* part;
        bool contains;
    } rows[] = {{u"", u"", true},        {u"abc", u"", true},
                {u"", u"a", false},      {u"File.PNG", u".png", true},
                {u"abc", u"abd", false}, {u"日本語", u"本", true}};
    for (const Row& row : rows)
        EXPECT_EQ(HwString::HwContains(QString::fromUtf16(row.text), QString::fromUtf16(row.part)),
                  row.contains)
            << QString::fromUtf16(row.text).toStdString() << " / "
            << QString::fromUtf16(row.part).toStdString();
}

// Codes below 32 count as control characters, while 127 does not. Passing true exempts 8, 9, 13,
// 28 and 31, but 0, 1, 3 and 27 still count.
TEST(HwString, IsControl) {
    struct Row {
        char16_t code;
        bool plain, exempt;
    } rows[] = {{9, true, false},  {8, true, false},    {13, true, false},   {28, true, false},
                {31, true, false}, {27, true, true},    {1, true, true},     {3, true, true},
                {0, true, true},   {'a', false, false}, {' ', false, false}, {127, false, false}};
    for (const Row& row : rows) {
        const QString key(QChar(row.code));
        EXPECT_EQ(HwString::HwIsControl(key, false), row.plain) << int(row.code);
        EXPECT_EQ(HwString::HwIsControl(key, true), row.exempt) << int(row.code);
    }
    // The literal is split because a hex escape takes in every hex digit that follows. Written in
    // one piece, "abc" would become part of the escape.
    EXPECT_TRUE(HwString::HwIsControl(QStringLiteral("\x1b"
                                                     "abc"),
                                      true)); // the first character counts
    EXPECT_FALSE(HwString::HwIsControl(QString(), false));
}

TEST(HwString, RepeatString) {
    EXPECT_EQ(HwString::HwGetRepeatString(QStringLiteral("../"), 0), QString());
    // A negative count is treated like zero and gives an empty string.
    EXPECT_EQ(HwString::HwGetRepeatString(QStringLiteral("../"), -2), QString());
    EXPECT_EQ(HwString::HwGetRepeatString(QStringLiteral("ab"), 3), QStringLiteral("ababab"));
}
