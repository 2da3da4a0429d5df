/*
 * Checks five element kinds as bare objects, with no tessel or canvas behind them. The number,
 * label and status tests run through tables of rows, set a value and compare what the conversion
 * returns. Outline text goes through ToString, which edits four strings passed by reference, so
 * the tests read those strings back after the call.
 */
#include "elements/qnElemCheck.h"
#include "elements/qnElemImage.h"
#include "elements/qnElemLabel.h"
#include "elements/qnElemNumber.h"
#include "elements/qnElemStatus.h"
#include "foundation/strings/HwColor.h"

#include <gtest/gtest.h>

TEST(qnElemNumber, NumberTextsOfEveryStyle) {
    struct Row {
        const char* style;
        int position;
        QString text;
    };
    // The letter styles stop at 26 and the upper-case Roman style at 20; the next position gives
    // an empty text and does not wrap round.
    const Row rows[] = {
        {"a", 3, "3"}, {"a", 1, "1"},  {"b", 3, "C"},    {"b", 26, "Z"},      {"b", 27, ""},
        {"B", 1, "A"}, {"c", 4, "d"},  {"c", 27, ""},    {"d", 3, "III"},     {"d", 20, "XX"},
        {"d", 21, ""}, {"e", 4, "iv"}, {"e", 19, "xix"}, {"f", 12, "第12章"}, {"f", 1, "第1章"},
        {"g", 1, ""},  {"", 1, ""},
    };
    qnElemNumber number;
    for (const Row& row : rows) {
        number.value = QString::fromLatin1(row.style);
        EXPECT_EQ(number._GetNumberStr(row.position), row.text) << row.style << " " << row.position;
    }
}

TEST(qnElemLabel, TextIsBlackOnlyOnLightLabels) {
    struct Row {
        const char* value;
        bool blackText;
    };
    // Two full channels do not make a colour light: 255,255,0 still gets white text. Greys switch
    // between 127 and 128, and FF8080 passes with its lowest channel at 0x80 = 128.
    const Row rows[] = {
        {"255,0,0", false},    {"0,0,255", false},     {"255,255,0", false},  {"0,255,255", false},
        {"255,255,255", true}, {"127,127,127", false}, {"128,128,128", true}, {"FF8080", true},
        {"0,0,0", false},      {"nonsense", false},
    };
    const auto black = framework::Color::RGB(0, 0, 0);
    for (const Row& row : rows) {
        const auto colour = HwColor::HwColor(QString::fromLatin1(row.value));
        EXPECT_EQ(qnElemLabel::TextColorOn(colour) == black, row.blackText) << row.value;
    }
}

TEST(qnElemCheck, OutlinePrefixMarksTheState) {
    qnElemCheck check;
    QString prefix = QStringLiteral("  x "), title, suffix, note;
    check.ToString(prefix, title, suffix, note);
    EXPECT_EQ(prefix, QStringLiteral("  x ")); // no check box, no mark

    check.value = QStringLiteral("1");
    check.ToString(prefix, title, suffix, note);
    EXPECT_EQ(prefix, QStringLiteral("[   ] x"));

    // Without this the mark from the previous call would still stand in the prefix as ordinary
    // text.
    prefix.clear();
    check.value = QStringLiteral("7"); // any other value counts as checked
    check.ToString(prefix, title, suffix, note);
    EXPECT_EQ(prefix, QStringLiteral("[ v ] "));
}

TEST(qnElemStatus, ValuesOutsideTheFiveCountAsAbsent) {
    struct Row {
        const char* value;
        int index;
        QString suffix;
    };
    // Index 0 stands for no icon, so the outline suffix stays empty for it.
    const Row rows[] = {
        {"1", 1, " (◯)"},  {"2", 2, " (╳)"}, {"3", 3, " (△)"}, {"4", 4, " (？)"},
        {"5", 5, " (！)"}, {"", 0, ""},      {"0", 0, ""},     {"6", 0, ""},
        {"7", 0, ""},      {"abc", 0, ""},   {"-1", 0, ""},
    };
    for (const Row& row : rows) {
        qnElemStatus status;
        status.value = QString::fromLatin1(row.value);
        EXPECT_EQ(qnElemStatus::StatusIndex(status.value), row.index) << row.value;
        QString prefix, title, suffix, note;
        status.ToString(prefix, title, suffix, note);
        EXPECT_EQ(suffix, row.suffix) << row.value;
    }
}

TEST(qnElemImage, SizeTypeIsAPropertyOfItsOwn) {
    qnElemImage image;
    EXPECT_EQ(image.GetaProp(QStringLiteral("sizeType")), QStringLiteral("100"));
    // Property names match without regard to case: the value written as "SizeType" lands in
    // sizeType.
    image.SetaProp(QStringLiteral("SizeType"), QStringLiteral("0"));
    EXPECT_EQ(image.sizeType, QStringLiteral("0"));
    image.SetaProp(QStringLiteral("Value"), QStringLiteral("file:///tmp/a.png"));
    // An empty property name reads the element's main value, the one set above as "Value".
    EXPECT_EQ(image.GetaProp(QString()), QStringLiteral("file:///tmp/a.png"));
    EXPECT_EQ(image.GetaProp(QStringLiteral("backup")), QString());
    EXPECT_TRUE(qnElemImage::IsFileValue(QStringLiteral("xFILE://y")));
    EXPECT_FALSE(qnElemImage::IsFileValue(QStringLiteral("/9j/4AAQ")));
}
