/*
 * Checks the value types without starting GDI+: the byte layout of the records, colour packing,
 * and point and rectangle arithmetic. Points and rectangles keep their numbers in a native record
 * that Operator_Convert exposes, so several tests write to that record and read the change through
 * the object, or the reverse. Expected bytes are little-endian unless a test asks for the other
 * order.
 */
#include "gdiplus/GdiPlus.h"
#include "gdiplus/GdiPlusColor.h"
#include "gdiplus/GdiPlusRect.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(GdiPlusRecordsTest, BytesRoundTripAndSwapOnlyTheNumbers) {
    GdiPlus::CLSID id;
    id.Data1 = 0x01020304;
    id.Data2 = 0x0506;
    id.Data3 = 0x0708;
    for (int i = 0; i < 8; ++i)
        id.Data4[i] = std::uint8_t(0x10 + i);
    // True asks for little-endian and false for big-endian. The length is 4 + 2 + 2 + 8 = 16
    // bytes.
    const QByteArray little = id.StringValue(true);
    ASSERT_EQ(little.size(), 16);
    EXPECT_EQ(little.left(8), QByteArray("\x04\x03\x02\x01\x06\x05\x08\x07", 8));
    const QByteArray big = id.StringValue(false);
    EXPECT_EQ(big.left(8), QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
    EXPECT_EQ(big.mid(8), little.mid(8)) << "Data4 is a byte sequence";

    GdiPlus::CLSID back;
    back.SetStringValue(false, big);
    EXPECT_EQ(back.StringValue(true), little);
    // EndianSwap changes the object in place and returns it, so two swaps in a row must restore
    // it.
    back.EndianSwap().EndianSwap();
    EXPECT_EQ(back.StringValue(true), little);

    GdiPlus::PropertyItem item;
    item.id = 0x0110;
    item.type = 2;
    EXPECT_EQ(item.StringValue(true).size(), int(sizeof(GdiPlus::PropertyItem)));
    // The id, length and type fill 4 + 4 + 2 = 10 bytes, and the value pointer starts at 16 where
    // pointers have 8 bytes. The 6 bytes between must not carry leftover memory.
    EXPECT_EQ(item.StringValue(true).mid(10, 6), QByteArray(6, '\0')) << "padding is zero";
    GdiPlus::EncoderParameter parameter;
    parameter.Guid = id;
    parameter.NumberOfValues = 1;
    GdiPlus::EncoderParameter swapped = parameter;
    swapped.EndianSwap();
    EXPECT_EQ(std::memcmp(swapped.Guid.Data4, id.Data4, 8), 0);
    // The swap turns 1 into 0x01000000 and reaches into the nested identifier, whose Data4 has to
    // keep its order.
    EXPECT_EQ(swapped.NumberOfValues, 0x01000000u);
}

TEST(GdiPlusColorTest, PacksAlphaRedGreenBlue) {
    EXPECT_EQ(GdiPlusColor().GetValue(), 0u);
    // Without an alpha argument the colour is opaque; 16, 32 and 48 are 0x10, 0x20 and 0x30.
    EXPECT_EQ(GdiPlusColor(16, 32, 48).GetValue(), 0xFF102030u);
    EXPECT_EQ(GdiPlusColor::MakeARGB(128, 255, 0, 64), 0x80FF0040u);
    const GdiPlusColor color(0x11223344u);
    EXPECT_EQ(color.GetA(), 0x11);
    EXPECT_EQ(color.GetR(), 0x22);
    EXPECT_EQ(color.GetG(), 0x33);
    EXPECT_EQ(color.GetB(), 0x44);
    GdiPlusColor fromFramework(framework::Color::RGB(1, 2, 3, 0));
    EXPECT_EQ(fromFramework.GetValue(), 0xFF010203u) << "always opaque";
    EXPECT_EQ(GdiPlusColor(0x00445566u).GetToColor(), framework::Color::RGB(0x44, 0x55, 0x66));
    // The cast gives the null a type, so that the constructor taking a pointer is chosen.
    EXPECT_THROW(GdiPlusColor(static_cast<const GdiPlusColor*>(nullptr)), framework::NilObjectException);
}

TEST(GdiPlusPointTest, StoresItsNativeRecordAndWrapsInt32Arithmetic) {
    const GdiPlusPoint point(3, -4);
    // Two 32-bit numbers, X and then Y; -4 is 0xFFFFFFFC, stored low byte first.
    EXPECT_EQ(point.Operator_Convert()->StringValue(0, 8), QByteArray("\x03\x00\x00\x00\xFC\xFF\xFF\xFF", 8));
    const GdiPlusPointF pointF(1.5f, -2);
    // 1.5 is 0x3FC00000 and -2 is 0xC0000000 as 32-bit floats.
    EXPECT_EQ(pointF.Operator_Convert()->StringValue(0, 8),
              QByteArray("\x00\x00\xC0\x3F\x00\x00\x00\xC0", 8));
    // The sum passes the largest 32-bit value and must wrap to the smallest one.
    const GdiPlusPoint sum = GdiPlusPoint(2147483647, 0) + GdiPlusPoint(1, 0);
    EXPECT_EQ(sum.X(), std::numeric_limits<std::int32_t>::min());
    // Equality goes by number and not by bytes: 0 and -0 differ in their sign bit yet are equal,
    // while a NaN with identical bytes is not equal to itself.
    EXPECT_TRUE(GdiPlusPointF(0, 1).Equals(GdiPlusPointF(-0.0f, 1)));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(GdiPlusPointF(nan, 0).Equals(GdiPlusPointF(nan, 0)));
    GdiPlusPoint live;
    live.Operator_Convert()->SetInt32Value(0, 5);
    EXPECT_EQ(live.X(), 5);
    const GdiPlusPoint copy = live;
    live.SetX(9);
    EXPECT_EQ(copy.X(), 5) << "a copy has a record of its own";
}

TEST(GdiPlusRectTest, EdgesContainmentOverlapIntersectionAndUnion) {
    using R = GdiPlusRect;
    EXPECT_TRUE(R().IsEmptyArea());
    EXPECT_EQ(R(10, 20, 30, 40).GetRight(), 40);
    EXPECT_EQ(R(10, 20, 30, 40).GetBottom(), 60);
    const R square(0, 0, 10, 10);
    EXPECT_TRUE(square.Contains(0, 0));
    EXPECT_TRUE(square.Contains(9, 9));
    // The right and bottom edges are outside: 0 + 10 = 10 is the first column no longer contained.
    EXPECT_FALSE(square.Contains(10, 5));
    EXPECT_FALSE(square.Contains(5, 10));
    const R corner(10, 10, 0, 0), shifted(5, 5, 10, 10), touching(10, 0, 5, 5), inner(2, 2, 1, 1),
        far(20, 20, 5, 5);
    EXPECT_TRUE(square.Contains(&square));
    // For rectangles the edges are compared instead, so an empty one at (10, 10) still counts as
    // contained: 10 + 0 does not go past 10.
    EXPECT_TRUE(square.Contains(&corner));
    EXPECT_FALSE(square.Contains(&shifted));
    EXPECT_FALSE(square.IntersectsWith(&touching));
    EXPECT_TRUE(square.IntersectsWith(&shifted));
    EXPECT_TRUE(shifted.IntersectsWith(&square));
    EXPECT_TRUE(square.IntersectsWith(&inner));

    // The result rectangle is written even when the answer is false, so each row gives one for
    // both operations. For square and far, the left edge is max(0, 20) = 20 and the right edge
    // min(10, 25) = 10, which leaves a width of -10. The union is false just for the row with two
    // empty rectangles.
    struct Row {
        R a, b;
        bool intersect;
        R intersection;
        bool unite;
        R unionRect;
    };
    const Row rows[] = {
        {square, shifted, true, R(5, 5, 5, 5), true, R(0, 0, 15, 15)},
        {square, far, false, R(20, 20, -10, -10), true, R(0, 0, 25, 25)},
        {square, touching, false, R(10, 0, 0, 5), true, R(0, 0, 15, 10)},
        {R(), shifted, false, R(5, 5, -5, -5), true, R(0, 0, 15, 15)},
        {R(), R(), false, R(), false, R()},
    };
    for (const Row& row : rows) {
        R c;
        EXPECT_EQ(R::Intersect(&c, &row.a, &row.b), row.intersect);
        EXPECT_TRUE(c.Equals(&row.intersection))
            << c.X() << "," << c.Y() << "," << c.Width() << "," << c.Height();
        EXPECT_EQ(R::Union(&c, &row.a, &row.b), row.unite);
        EXPECT_TRUE(c.Equals(&row.unionRect));
    }
    R a = square;
    // The output is also the first operand, so the operands have to be read before the result is
    // stored.
    R::Intersect(&a, &a, &shifted);
    EXPECT_TRUE(a.Equals(&rows[0].intersection)) << "the result may be an operand";

    R inflated(10, 10, 20, 20);
    // Each side moves, so the size grows by twice the amount: X is 10 - 2 = 8 and the width 20 + 2
    // * 2 = 24.
    inflated.Inflate(2, 3);
    EXPECT_TRUE(inflated.Equals(std::make_unique<R>(8, 7, 24, 26).get()));
    R shrunk(0, 0, 20, 20);
    // The width becomes 20 - 30 = -10, and a negative width counts as empty.
    shrunk.Inflate(-15, 0);
    EXPECT_TRUE(shrunk.IsEmptyArea());
    EXPECT_EQ(R(2147483647, 0, 1, 1).GetRight(), std::numeric_limits<std::int32_t>::min());
    EXPECT_THROW(square.GetBounds(nullptr), framework::NilObjectException);

    // This is the float epsilon, 2 to the power of -23. A width equal to it still counts as empty;
    // the next larger float does not.
    const float tiny = std::ldexp(1.0f, -23);
    EXPECT_TRUE(GdiPlusRectF(0, 0, tiny, 1).IsEmptyArea());
    EXPECT_FALSE(GdiPlusRectF(0, 0, std::nextafter(tiny, 1.0f), 1).IsEmptyArea());
    R block(1, 2, 3, 4);
    const R clone = block.Clone();
    // Offset 8 is the width, after X at 0 and Y at 4. The clone keeps 3 because it has its own
    // record.
    block.Operator_Convert()->SetInt32Value(8, 99);
    EXPECT_EQ(block.Width(), 99);
    EXPECT_EQ(clone.Width(), 3);
}
