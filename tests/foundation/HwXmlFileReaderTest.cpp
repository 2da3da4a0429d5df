/*
 * Checks how HwLoadXmlAsUTF8 reads an XML file into a document that already exists. The files come
 * from fixtures or are written to a temporary folder, and the result is read back by child index.
 * The tests cover the encoding, the cleaning of line breaks and control characters, and failures,
 * which must leave the old content in place. The last one feeds it mixed pieces of markup.
 */
#include "foundation/files/HwXmlFileReader.h"
#include "framework/Exceptions.h"

#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using framework::FolderItem;
using framework::FolderItemPtr;
using framework::XmlDocument;
using framework::XmlDocumentPtr;

namespace {

FolderItemPtr Fixture(const char* name) {
    return FolderItem::FromNativePath(
        testsupport::FixturePath(QStringLiteral("files/") + QString::fromUtf8(name)));
}

// Every call overwrites the same file in the folder, so a file has to be loaded before the next
// one is written. The QFile closes as the function returns, which puts the bytes on disk before
// the caller reads them.
FolderItemPtr WriteFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("doc.quor"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return FolderItem::FromNativePath(path);
}

// The element at a path of child indexes below the document.
framework::XmlNodePtr At(const XmlDocumentPtr& document, std::initializer_list<int> path) {
    // An empty path gives the document itself, and {0, 1} means the second child of the first
    // child.
    framework::XmlNodePtr node = document;
    for (int index : path)
        node = node->Child(index);
    return node;
}

} // namespace

TEST(HwLoadXmlAsUTF8, DecodesTheEncodingTheDeclarationNames) {
    const XmlDocumentPtr document = XmlDocument::Create();
    HwXML::HwLoadXmlAsUTF8(document, Fixture("shift_jis.xml"));
    EXPECT_EQ(At(document, {0, 0, 0, 0})->Value(), QStringLiteral("地図の題"));
    EXPECT_EQ(At(document, {0, 1, 0})->GetAttribute(QStringLiteral("text")),
              QStringLiteral("ノード\r二行目"));
    // The text is no longer in the encoding the file named, so the declaration has to say UTF-8
    // when the document is written out again.
    EXPECT_TRUE(document->ToString().contains(QStringLiteral("encoding=\"UTF-8\"")));
}

// With no line break behind the declaration, dropping the whole first line would lose the markup.
// The processing instruction and the outline must both still be there.
TEST(HwLoadXmlAsUTF8, KeepsMarkupBehindTheDeclarationOfAOneLineFile) {
    const XmlDocumentPtr document = XmlDocument::Create();
    HwXML::HwLoadXmlAsUTF8(document, Fixture("one-line.xml"));
    const framework::XmlNodePtr opml = At(document, {0});
    EXPECT_EQ(opml->Name(), QStringLiteral("opml"));
    EXPECT_EQ(opml->ChildCount(), 2);
    EXPECT_EQ(At(document, {0, 0, 0})->Type(), framework::XmlNodeType::ProcessingInstruction);
    EXPECT_EQ(At(document, {0, 1, 0})->GetAttribute(QStringLiteral("text")), QStringLiteral("a"));
}

// Raw control characters are removed, so the tab, line feed, \x01 and \x7f of the second row
// vanish and leave "tabhereline". Line breaks written as "&#13;&#10;" or "&#10;" become a single
// char 13. The third row shows the edge of this: "&#xA;" and "&#9;" are left to the parser and
// arrive as a line feed and a tab.
TEST(HwLoadXmlAsUTF8, CleansLineBreaksAndControlCharacters) {
    QTemporaryDir dir;
    struct Row {
        QByteArray file;
        QString text;
    } rows[] = {
        {"<?xml version=\"1.0\"?>\n<a t=\"x&#13;&#10;y&#10;z\"/>", QStringLiteral("x\ry\rz")},
        {"<?xml version='1.0' encoding='UTF-8'?>\r\n<a t=\"tab\there\nline\x01\x7f\"/>",
         QStringLiteral("tabhereline")},
        {"<a t=\"&#xA;&#9;\"/>", QStringLiteral("\n\t")},
        {"<a t=\"\xe6\x97\xa5\xe6\x9c\xac\"/>", QStringLiteral("日本")},
    };
    for (const Row& row : rows) {
        const XmlDocumentPtr document = XmlDocument::Create();
        HwXML::HwLoadXmlAsUTF8(document, WriteFile(dir, row.file));
        EXPECT_EQ(At(document, {0})->GetAttribute(QStringLiteral("t")), row.text) << row.file.constData();
    }
}

// The old content may be replaced only after the new file has parsed. Both a missing file and a
// broken one raise XmlException, while a null argument raises NilObjectException.
TEST(HwLoadXmlAsUTF8, AMissingOrBrokenFileFailsAndKeepsTheDocument) {
    QTemporaryDir dir;
    const XmlDocumentPtr document = XmlDocument::Create(QStringLiteral("<kept/>"));
    EXPECT_THROW(
        HwXML::HwLoadXmlAsUTF8(document, FolderItem::FromNativePath(dir.filePath(QStringLiteral("none")))),
        framework::XmlException);
    EXPECT_THROW(HwXML::HwLoadXmlAsUTF8(document, WriteFile(dir, "<a><b></a>")), framework::XmlException);
    EXPECT_EQ(At(document, {0})->Name(), QStringLiteral("kept"));
    EXPECT_THROW(HwXML::HwLoadXmlAsUTF8(document, nullptr), framework::NilObjectException);
    EXPECT_THROW(HwXML::HwLoadXmlAsUTF8(nullptr, WriteFile(dir, "<a/>")), framework::NilObjectException);
}

TEST(HwLoadXmlAsUTF8, ArbitraryBytesEitherParseOrRaiseXmlException) {
    QTemporaryDir dir;
    const QByteArray pieces[] = {"<?xml version=\"1.0\" encoding=\"",
                                 "Shift_JIS",
                                 "EUC-JP",
                                 "\"?>",
                                 "<a",
                                 " t=\"",
                                 "&#13;&#10;",
                                 "&#10;",
                                 "\"",
                                 "/>",
                                 ">",
                                 "</a>",
                                 "\r\n",
                                 "\x82\xa0",
                                 "\xef\xbb\xbf",
                                 "?>",
                                 "\x01"};
    // A fixed seed gives the same 150 files in every run, so a failure can be repeated. The
    // unsigned arithmetic wraps around by definition.
    std::uint32_t seed = 777;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int round = 0; round < 150; ++round) {
        QByteArray bytes;
        // Between 0 and 11 pieces are joined, so an empty file can occur too.
        const int count = int(next() % 12);
        for (int i = 0; i < count; ++i)
            bytes += pieces[(next() >> 8) % std::size(pieces)];
        const XmlDocumentPtr document = XmlDocument::Create();
        // Both outcomes are fine here. Any other exception leaves the loop and fails the test.
        try {
            HwXML::HwLoadXmlAsUTF8(document, WriteFile(dir, bytes));
        } catch (const framework::XmlException&) {
        }
    }
}
