/*
 * Exercises a byte buffer that carries an encoding label: how its capacity follows its length, how
 * positions counted from 1 work in insertion, removal and search, and how a change of label
 * affects the bytes. The helpers build unlabelled text and read the bytes back, so capacity and
 * label are checked only where a case names them. Each test builds its own buffers, and no state
 * passes between tests.
 */
#include "pdf/StringBuffer.h"

#include "framework/Exceptions.h"

#include <gtest/gtest.h>

using framework::EncodedString;
namespace TextEncoding = framework::TextEncoding;

namespace {

QByteArray Bytes(const StringBuffer& buffer) {
    return buffer.ToString().bytes;
}

EncodedString Ascii(const char* text) {
    return EncodedString::Bytes(text);
}

} // namespace

TEST(StringBufferTest, StartsWithSixteenBytesOfUtf8AndGrowsByDoubling) {
    StringBuffer buffer;
    EXPECT_EQ(buffer.BufferSize(), 16);
    EXPECT_EQ(buffer.ByteLength(), 0);
    EXPECT_EQ(buffer.Encoding(), TextEncoding::kUTF8);

    buffer.Append(QByteArray(16, 'x'));
    EXPECT_EQ(buffer.BufferSize(), 16) << "exactly full does not grow";
    buffer.Append("y");
    EXPECT_EQ(buffer.BufferSize(), 32);

    StringBuffer hundred;
    // One append may need several doublings: 16, 32, 64, then 128, the first that holds 100 bytes.
    hundred.Append(QByteArray(100, 'a'));
    EXPECT_EQ(hundred.BufferSize(), 128);
}

TEST(StringBufferTest, RemovingShrinksByQuartersAndClipsAtTheEnd) {
    StringBuffer buffer;
    buffer.Append(QByteArray(500, 'a'));
    ASSERT_EQ(buffer.BufferSize(), 512);
    // 100 bytes remain, which fit in a quarter of 512, so the capacity drops to 128; a quarter of
    // that would be too small.
    buffer.Remove(101, 400);
    EXPECT_EQ(buffer.ByteLength(), 100);
    EXPECT_EQ(buffer.BufferSize(), 128);

    StringBuffer abc(Ascii("abcdef"));
    abc.Remove(6, 5);
    EXPECT_EQ(Bytes(abc), "abcde") << "a count past the end removes only to the end";
    abc.Remove(0, 2);
    abc.Remove(6, 1);
    EXPECT_EQ(Bytes(abc), "abcde") << "positions outside change nothing";
    // Emptying the buffer still leaves the sixteen bytes a new one starts with.
    abc.Remove(1, 5);
    EXPECT_EQ(abc.BufferSize(), 16);
}

TEST(StringBufferTest, InsertsAtPositionsAndRefusesOutsideThem) {
    StringBuffer empty;
    empty.Insert(1, Ascii("ab"));
    EXPECT_EQ(Bytes(empty), "ab") << "position 1 of an empty buffer appends";
    EXPECT_THROW(empty.Insert(0, Ascii("x")), framework::OutOfBoundsException);
    EXPECT_THROW(empty.Insert(4, Ascii("x")), framework::OutOfBoundsException);
    empty.Insert(2, Ascii("XY"));
    EXPECT_EQ(Bytes(empty), "aXYb");

    StringBuffer self(Ascii("abc"));
    // The source is the buffer being changed: "a", then the whole former "abc", then "bc".
    self.Insert(2, &self);
    EXPECT_EQ(Bytes(self), "aabcbc") << "a buffer inserted into itself inserts its former content";
    self.Append(&self);
    EXPECT_EQ(Bytes(self), "aabcbcaabcbc");
    EXPECT_THROW(self.Append(static_cast<const StringBuffer*>(nullptr)), framework::NilObjectException);
}

TEST(StringBufferTest, FindsWithTheSkipTable) {
    StringBuffer aaa(Ascii("aaa"));
    EXPECT_EQ(aaa.Find(Ascii("aa"), 1), 1);
    EXPECT_EQ(aaa.Find(Ascii("aa"), 2), 2);
    // From position 3 only one byte is left, too few for "aa"; 0 means not found, since positions
    // begin at 1.
    EXPECT_EQ(aaa.Find(Ascii("aa"), 3), 0);
    EXPECT_EQ(aaa.Find(Ascii("")), 0);

    StringBuffer text(Ascii("here is a needle in a haystack of needles"));
    EXPECT_EQ(text.Find(Ascii("needle")), 11);
    EXPECT_EQ(text.Find(Ascii("needle"), 12), 35);
    EXPECT_EQ(text.Find(Ascii("k")), 30);
    EXPECT_EQ(text.Find(Ascii("pin")), 0);
}

TEST(StringBufferTest, ReplacesResumingAfterEachReplacement) {
    StringBuffer aaa(Ascii("aaa"));
    // The new text contains the text sought, so searching inside it again would never end.
    aaa.ReplaceAll(Ascii("a"), Ascii("aa"));
    EXPECT_EQ(Bytes(aaa), "aaaaaa");

    StringBuffer aabb(Ascii("aabb"));
    aabb.ReplaceAll(Ascii("ab"), Ascii(""));
    EXPECT_EQ(Bytes(aabb), "ab") << "a match made by a removal is not found again";

    StringBuffer one(Ascii("x-y-z"));
    // The dash at position 2 lies before the start and stays; the one at 4 is replaced.
    one.Replace(Ascii("-"), Ascii("+"), 3);
    EXPECT_EQ(Bytes(one), "x-y+z");
}

TEST(StringBufferTest, ComparesLabelsAndBytesAndConvertsBetweenEncodings) {
    StringBuffer utf8(EncodedString::Utf8(QStringLiteral("abc")));
    StringBuffer none(Ascii("abc"));
    EXPECT_FALSE(utf8.Equals(&none)) << "same bytes, other label";
    StringBuffer noneToo(Ascii("abc"));
    noneToo.SetBufferSize(200);
    EXPECT_TRUE(none.Equals(&noneToo)) << "capacities play no part";

    StringBuffer text;
    text.Append(EncodedString{QByteArray("\xE9t\xE9"), TextEncoding::kLatin1});
    EXPECT_EQ(Bytes(text), QByteArray("\xC3\xA9t\xC3\xA9")) << "Latin-1 text is converted to the UTF-8 label";
    text.Append(none.ToString());
    EXPECT_EQ(text.Encoding(), TextEncoding::kUTF8) << "unlabelled bytes keep the label";

    // Changing the label converts the content: eight UTF-8 bytes become six, as each accented
    // letter shrinks from two bytes to one.
    text.SetEncoding(TextEncoding::kLatin1);
    // The literal is split because a, b and c are hex digits and would otherwise be read as part
    // of the escape.
    EXPECT_EQ(Bytes(text), QByteArray("\xE9t\xE9"
                                      "abc"));
    // Taking the label away leaves the bytes as they were.
    text.SetEncoding(TextEncoding::kNone);
    EXPECT_EQ(text.ToString().encoding, TextEncoding::kNone);
    EXPECT_EQ(Bytes(text), QByteArray("\xE9t\xE9"
                                      "abc"));
}
