/*
 * Tables of cases for cutting the extension off a name and for turning file URLs into relative
 * references and back. Making a reference drops the leading folders shared with the base and adds
 * "../" for each base folder left over. Joining appends the reference to the base and then cancels
 * each folder name followed by "../", so the two undo each other.
 */
#include "foundation/files/HwQlLib0805Paths.h"

#include <gtest/gtest.h>

using namespace HwQlLib0805;

namespace {
struct Row {
    const char16_t* in;
    const char16_t* out;
};
QString Text(const char16_t* text) {
    // Without a length, fromUtf16 reads up to the terminating zero, so a case cannot contain one.
    return QString::fromUtf16(text);
}
// The closing "/" marks Docs as a folder. Against this base, Other/pic.png shares Users and me and
// leaves Docs over, which makes one "../".
const QString kBase = QStringLiteral("file:///Users/me/Docs/");
} // namespace

TEST(HwQlLib0805, NameBodyDropsTheLastExtensionOnly) {
    const Row rows[] = {
        {u"archive.tar.gz", u"archive.tar"},
        {u"Untitled.quor", u"Untitled"},
        {u"README", u"README"},
        {u".hidden", u""},
        {u"name.", u"name"},
        {u"", u""},
        {u"my.folder/file", u"my"}, // not read as a path
    };
    for (const Row& row : rows)
        EXPECT_EQ(HwGetNameBody(Text(row.in)), Text(row.out)) << Text(row.in).toStdString();
}

TEST(HwQlLib0805, RelativeReferencesAgainstABaseFolder) {
    const Row rows[] = {
        {u"file:///Users/me/Docs/pic.png", u"pic.png"},
        {u"file:///Users/me/Docs/sub/pic%20a.png", u"sub/pic%20a.png"},
        {u"file:///Users/me/Other/pic.png", u"../Other/pic.png"},
        {u"file:///Users/pic.png", u"../../pic.png"},
        {u"file:///Users/me/", u"../"},
        {u"file:///Users/me/Docs/", u""},
        {u"file:///users/ME/Docs/pic.png", u"pic.png"}, // folders compare without regard to case
        // Another scheme shares nothing: "../" for every base segment but the first.
        {u"http://example.com/x", u"../../../../../../http://example.com/x"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(HwURLGetRelative(Text(row.in), kBase), Text(row.out)) << Text(row.in).toStdString();
}

TEST(HwQlLib0805, JoinRelativeUndoesGetRelative) {
    const struct {
        const char16_t* item;
        const char16_t* base;
    } rows[] = {
        {u"file:///Users/me/Docs/pic.png", u"file:///Users/me/Docs/"},
        {u"file:///Users/me/Docs/sub/pic.png", u"file:///Users/me/Docs/"},
        {u"file:///Users/me/Other/pic.png", u"file:///Users/me/Docs/"},
        {u"file:///Users/pic.png", u"file:///Users/me/Docs/"},
        {u"file:///Users/me/Docs/", u"file:///Users/me/Docs/"},
        {u"file:///Users/me/", u"file:///Users/me/Docs/"},
        // Folder names with dots are cancelled whole, never in part.
        {u"file:///Users/me/other/x.txt", u"file:///Users/me/my.docs/"},
        {u"file:///a/x", u"file:///a/v1.0/b.c/"},
        {u"file:///a/x", u"file:///a/.config/"},
    };
    for (const auto& row : rows) {
        const QString item = Text(row.item);
        const QString base = Text(row.base);
        const QString relative = HwURLGetRelative(item, base);
        EXPECT_EQ(HwURLJoinRelative(relative, base), item) << relative.toStdString();
    }
}

TEST(HwQlLib0805, JoinRelativeKeepsWhatItCannotCancel) {
    const struct {
        const char16_t* relative;
        const char16_t* base;
        const char16_t* out;
    } rows[] = {
        {u"", u"file:///a/", u"file:///a/"},
        {u"../../../x", u"file:///a/", u"file:///../../x"}, // surplus "../" stays
        {u"./../x", u"file:///a/", u"file:///a/./../x"},    // dot segments are never removed
        {u"../x", u"file:///a/b/", u"file:///a/x"},
        {u"b/../c/../d", u"file:///a/", u"file:///a/d"},
        {u"..", u"file:///a/", u"file:///a/.."}, // "../" needs its closing "/"
    };
    for (const auto& row : rows)
        EXPECT_EQ(HwURLJoinRelative(Text(row.relative), Text(row.base)), Text(row.out))
            << Text(row.relative).toStdString();
}
