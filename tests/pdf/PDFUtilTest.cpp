/*
 * Checks the small building blocks of PDF code as exact text: numbers, encoded strings, matrices,
 * placement of content and the graphics state. The matrix and placement results are printed as
 * number tokens too, so a change in number formatting can show up in several tests at once.
 */
#include "pdf/PDFUtil.h"
#include "pdf/PDFGraphicsState.h"
#include "pdf/PDFMatrix.h"
#include "pdf/PDFVector.h"

#include "framework/Exceptions.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <numbers>

// Rounding comes first, then zeros after the point are cut, so 99.9996 becomes 100 and keeps its
// own zeros. A value rounded to zero loses its sign, more than ten decimals are held to ten,
// negative decimals count as 0, and large values get no exponent.
TEST(PDFUtilTest, FormatsNumbersAsPdfTokens) {
    struct Row {
        double value;
        int decimals;
        const char* expected;
    };
    const Row rows[] = {
        {7, 3, "7"},         {612.0, 3, "612"},
        {1.5, 3, "1.5"},     {2.00049, 3, "2"},
        {99.9996, 3, "100"}, {-1.23456, 2, "-1.23"},
        {-0.0001, 3, "0"},   {-0.0004, 3, "0"},
        {0, 3, "0"},         {3.14159265358979, 12, "3.1415926536"},
        {812.7, 0, "813"},   {812.7, -4, "813"},
        {-0.5, 1, "-0.5"},   {1e12, 3, "1000000000000"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PDFUtil::FStr(row.value, row.decimals), row.expected)
            << row.value << " with " << row.decimals;
}

TEST(PDFUtilTest, FormatsWithAPointWhateverTheLocale) {
    const QLocale before;
    // German writes a decimal comma. The default locale is shared by the whole process, so the old
    // one is put back for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(PDFUtil::FStr(1.25, 3), "1.25");
    QLocale::setDefault(before);
}

TEST(PDFUtilTest, EncodesTextAsEscapedUtf16) {
    EXPECT_EQ(PDFUtil::EncodeStringForPDF(QString()), QByteArray("\xFE\xFF"));
    EXPECT_EQ(PDFUtil::EncodeStringForPDF(QStringLiteral("A")), QByteArray("\xFE\xFF\x00\x41", 4));
    // Escaping works on the encoded bytes, not the characters: the backslash goes between the zero
    // byte and the parenthesis byte.
    EXPECT_EQ(PDFUtil::EncodeStringForPDF(QStringLiteral("a(b")),
              QByteArray("\xFE\xFF\x00\x61\x00\x5C\x28\x00\x62", 9));
    // The high byte of this character is 5C, the code of a backslash, so it has to be escaped
    // although the text holds no backslash.
    EXPECT_EQ(PDFUtil::EncodeStringForPDF(QString(QChar(0x5C71))), QByteArray("\xFE\xFF\x5C\x5C\x71"));
    EXPECT_EQ(PDFUtil::EncodeStringForPDF(QStringLiteral("\\)")),
              QByteArray("\xFE\xFF\x00\x5C\x5C\x00\x5C\x29", 8));
}

TEST(PDFMatrixTest, MultipliesRowVectorsAndWritesItsCode) {
    const PDFMatrix translate(1, 0, 0, 1, 10, 20);
    const PDFMatrix scale(2, 0, 0, 3, 0, 0);
    // The left matrix acts first: the shift (10, 20) is then scaled to (20, 60). In the other
    // order the shift stays as it is.
    EXPECT_EQ((translate * scale).PDFCode(false), "2 0 0 3 20 60 cm ");
    EXPECT_EQ((scale * translate).PDFCode(false), "2 0 0 3 10 20 cm ");
    EXPECT_EQ(PDFMatrix(2, 0, 0, 3, 10.25, -4).PDFCode(true), "2 0 0 3 10.25 -4 Tm ");
    EXPECT_EQ(PDFMatrix().PDFCode(false), "");
    const PDFVector moved = PDFVector(1, 1) * translate;
    EXPECT_EQ(moved.X, 11);
    EXPECT_EQ(moved.Y, 21);
}

TEST(PDFMatrixTest, PlacesContentByPositionRotationAndScale) {
    using V = PDFVector;
    const std::optional<V> none;
    // A picture of 421.5 x 300 points at the top-left corner of a page 300 points high.
    EXPECT_EQ(PDFUtil::GetTransformCode(V(0, 300), 300, 0, V(210.75, 150), V(1, 1), V(0, 0), V(421.5, 300)),
              "421.5 0 0 300 0 0 cm ");
    EXPECT_EQ(PDFUtil::GetTransformCode(V(0, 100), 100, 0, none, none, none, V(1, 1)), "")
        << "a unit square at the area's bottom-left corner is the identity";
    // The sine of a full turn is not exactly 0 in floating point, though it prints as 0.
    EXPECT_EQ(PDFUtil::GetTransformCode(V(0, 100), 100, 2 * std::numbers::pi, V(0, 100), none, none, none),
              "1 0 0 1 0 0 cm ")
        << "a full turn leaves a tiny entry, so it is no identity";
    // The position is measured from the top of the area: 100 - 10 = 90.
    EXPECT_EQ(PDFUtil::GetTransformCode(V(5, 10), 100, 1.0, none, V(3, 3), none, V(2, 2)), "2 0 0 2 5 90 cm ")
        << "a rotation or a scale without its point has no effect";
    // Without a position the content sits at the top left corner, and without a size it keeps a
    // unit scale.
    EXPECT_EQ(PDFUtil::GetTransformCode(none, 100, 0, none, none, none, none), "1 0 0 1 0 100 cm ");
    // Scaled by 2 about the content's own top-left corner (10, 20) of a 50 x 40 box.
    EXPECT_EQ(PDFUtil::GetTransformCode(V(10, 60), 200, 0, none, V(2, 2), V(10, 20), V(50, 40)),
              "100 0 0 80 10 100 cm ");
    // Turned a quarter about the page's bottom-left corner: the rotation comes without a shift.
    EXPECT_EQ(
        PDFUtil::GetTransformCode(V(0, 100), 100, std::numbers::pi / 2, V(0, 100), none, none, V(10, 10)),
        "0 10 -10 0 0 0 cm ");
}

// Each key remembers the last code passed for it, and a repeat gives an empty result. Push saves
// these codes and Pop restores them, in step with the q and Q operators.
TEST(PDFGraphicsStateTest, WritesAnOperatorOnlyWhenItChangesTheState) {
    PDFGraphicsState state;
    EXPECT_TRUE(state.CurrentState().empty());
    EXPECT_EQ(state.Process(" 1 w ", QStringLiteral("width")), "1 w ");
    EXPECT_EQ(state.Process(" 1 w ", QStringLiteral("WIDTH")), "") << "keys compare without regard to case";
    EXPECT_EQ(state.Process("1 w", QStringLiteral("width")), "1 w ")
        << "stored as passed, so trimmed is a change";
    EXPECT_EQ(state.Push(), "q");
    EXPECT_EQ(state.Process("1 W", QStringLiteral("width")), "") << "codes compare without regard to case";
    // The saved level still holds 1 w, which is why that code is no change after the pop.
    EXPECT_EQ(state.Process("2 w", QStringLiteral("width")), "2 w ");
    EXPECT_EQ(state.Pop(), "Q");
    EXPECT_EQ(state.Process("1 w", QStringLiteral("width")), "") << "the pop brings the saved value back";
    // This pop has no matching push. It passes without an exception, and the next push is what
    // throws.
    state.Pop();
    EXPECT_THROW(state.Push(), framework::OutOfBoundsException);
    EXPECT_THROW(state.Process("1 w", 1), framework::OutOfBoundsException);
}
