/*
 * Checks two helpers that work on the text of a URL: one takes the last name out of it and the
 * other takes off its scheme.
 */
#include "foundation/files/HwURL.h"

#include <gtest/gtest.h>

namespace {
struct Row {
    const char16_t* in;
    const char16_t* out;
};
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}
} // namespace

// The text behind the last "/" is taken and its escapes are decoded as UTF-8, so "%E6%97%A5"
// becomes one character, 日.
TEST(HwURL, NameFromURLIsTheLastNameDecoded) {
    const Row rows[] = {
        {u"My%20File.txt", u"My%20File.txt"}, // no "/": unchanged, not decoded
        {u"file:///Users/me/My%20File.txt", u"My File.txt"},
        {u"file:///a/%E6%97%A5%E6%9C%AC.png", u"日本.png"},
        {u"file:///Users/me/Pictures/", u"Pictures"},
        {u"Resources/StageThemes/Grid.pat.png", u"Grid.pat.png"},
        {u"file:///a//", u""}, // only one closing "/" is passed over
        {u"/", u""},
        {u"", u""},
        {u"file:///a/100%", u"100%"}, // a malformed escape stays as it is
    };
    for (const Row& row : rows)
        EXPECT_EQ(HwURL::HwGetNameFromURL(Text(row.in)), Text(row.out)) << Text(row.in).toStdString();
}

TEST(HwURL, RemoveURLProtocolDropsTheSchemeOnly) {
    const Row rows[] = {
        {u"http://example.com/a?b=c://d", u"example.com/a?b=c://d"},
        {u"file:///Users/me/a.txt", u"/Users/me/a.txt"},
        {u"mailto:someone@example.com", u"mailto:someone@example.com"},
        {u"://x", u"x"},
        {u"", u""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(HwURL::HwRemoveURLProtocol(Text(row.in)), Text(row.out)) << Text(row.in).toStdString();
}
