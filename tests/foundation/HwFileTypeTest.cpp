/*
 * Checks a registry of file types that is searched from the newest entry to the oldest: by a
 * file's extension, by part of a type's name, and to build a filter string for open dialogs. The
 * registry is static state shared by all callers, so the fixture empties and refills it before
 * each test and empties it again afterwards. Tests that need the application's types append three
 * more to the thirteen of the library, and the order of appending decides which type answers.
 */
#include "foundation/files/HwFileType.h"
#include "foundation/files/HwFileTypes.h"
#include "framework/Exceptions.h"

#include <gtest/gtest.h>

using framework::FolderItem;

namespace {

// Nothing is created on disk, so the lookups have just the name and its extension to go by.
framework::FolderItemPtr FileNamed(const QString& name) {
    return FolderItem::FromNativePath(QStringLiteral("/tmp/") + name);
}

// Takes the extensions as one string of dotted endings split by semicolons, such as ".quor;.opml".
framework::FileTypePtr MakeType(const char* name, const char* extensions) {
    auto type = std::make_shared<framework::FileType>();
    type->Name = QString::fromLatin1(name);
    type->Extensions = QString::fromLatin1(extensions);
    return type;
}

// Each test starts from the registry as Init leaves it.
class HwFileTypeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears first, so that the exact lists and counts expected below do not depend on what
        // ran earlier.
        HwFileType::ResetRegistry();
        HwFileType::Init();
    }
    void TearDown() override { HwFileType::ResetRegistry(); }

    // The application's own types, appended as it does at start-up.
    static void AppendApplicationTypes() {
        HwFileType::AppendType(MakeType("Quorlane/Quorlane", ".quor"));
        HwFileType::AppendType(MakeType("Quorlane/Opml", ".opml"));
        // Appended last, so it is the newest. It covers .quor and .opml too, yet lookups by
        // extension and the filters are expected to pass over it, while a search by name finds it.
        HwFileType::AppendType(MakeType("Quorlane/All", ".quor;.opml"));
    }
};

} // namespace

TEST_F(HwFileTypeTest, InitRegistersTheLibraryTypesNewestFirst) {
    QStringList names;
    for (const auto& type : HwFileType::RegisteredTypes())
        names << type->Name;
    // The order is the reverse of registration, so Image/Gif went in first and Image/Pdf last.
    EXPECT_EQ(names, (QStringList{"Image/Pdf", "Windows/Icon", "Text/Opml", "Text/Xml", "Text/Plain",
                                  "Image/All", "Image/Photoshop", "Image/Tiff", "Image/Bmp", "Image/Png",
                                  "Image/Pict", "Image/Jpeg", "Image/Gif"}));
    // Mac type codes are four characters long, so the trailing blank belongs to the value.
    EXPECT_EQ(HwFileTypes::ImagePdf()->MacType, QStringLiteral("PDF "));
    EXPECT_EQ(HwFileTypes::TextOpml()->MacCreator, QStringLiteral("????"));
    EXPECT_TRUE(HwFileTypes::ImageAll()->MacType.isEmpty());
}

// Case does not matter, and part of a listed ending is enough: ".jp" is no JPEG ending of its own
// but is contained in ".jpg". A name without an extension, or with one nobody registered, gives an
// empty string; ".quor" is unknown here because the application's types are not appended.
TEST_F(HwFileTypeTest, TypesOfFilesByExtension) {
    struct Row {
        const char* name;
        const char* type;
    } rows[] = {{"a.jpg", "Image/Jpeg"},  {"a.JPG", "Image/Jpeg"},
                {"a.jfif", "Image/Jpeg"}, {"a.jpeg", "Image/Jpeg"},
                {"a.jp", "Image/Jpeg"},   {"a.tif", "Image/Tiff"},
                {"a.pdf", "Image/Pdf"},   {"a.ico", "Windows/Icon"},
                {"a.opml", "Text/Opml"},  {"a.txt", "Text/Plain"},
                {"a.gif", "Image/Gif"},   {"a.psd", "Image/Photoshop"},
                {"README", ""},           {"a.quor", ""}};
    for (const Row& row : rows)
        EXPECT_EQ(HwFileType::HwGetFileType(FileNamed(QString::fromUtf8(row.name))),
                  QString::fromUtf8(row.type))
            << row.name;
    EXPECT_THROW(HwFileType::HwGetFileType(nullptr), framework::NilObjectException);
}

// The text is looked for in the name of the file's type without regard to case, so "image/" finds
// "Image/Gif". An icon fails because its type is "Windows/Icon".
TEST_F(HwFileTypeTest, ContainsTellsPicturesFromTheRest) {
    for (const char* name : {"a.gif", "a.jpg", "a.pct", "a.tiff", "a.png", "a.bmp", "a.psd", "a.pdf"})
        EXPECT_TRUE(
            HwFileType::HwFileTypeContains(FileNamed(QString::fromUtf8(name)), QStringLiteral("image/")))
            << name;
    for (const char* name : {"a.txt", "a.xml", "a.opml", "a.ico", "README"})
        EXPECT_FALSE(
            HwFileType::HwFileTypeContains(FileNamed(QString::fromUtf8(name)), QStringLiteral("image/")))
            << name;
    // Empty text matches no file here, whereas HwFindFileType takes it as a match for the first
    // type it meets.
    EXPECT_FALSE(HwFileType::HwFileTypeContains(FileNamed(QStringLiteral("a.png")), QString()));
}

TEST_F(HwFileTypeTest, FindsTypesByPartOfTheirName) {
    // Comparing the pointers shows that the search returns the registered object itself, not a
    // copy with the same name.
    EXPECT_EQ(HwFileType::HwFindFileType(QStringLiteral("JPEG")), HwFileTypes::ImageJpeg());
    EXPECT_EQ(HwFileType::HwFindFileType(QStringLiteral("PNG")), HwFileTypes::ImagePng());
    EXPECT_EQ(HwFileType::HwFindFileType(QStringLiteral("TIFF")), HwFileTypes::ImageTiff());
    EXPECT_EQ(HwFileType::HwFindFileType(QStringLiteral("All")), HwFileTypes::ImageAll());
    // Empty text is part of every name, so the newest type, Image/Pdf, answers.
    EXPECT_EQ(HwFileType::HwFindFileType(QString()), HwFileTypes::ImagePdf());
    EXPECT_FALSE(HwFileType::HwFindFileType(QStringLiteral("Movie")));
}

// The filter joins the matching names with semicolons, newest first, and leaves out the "All"
// types: "image" gives eight names without Image/All, and "quorlane" gives two without
// Quorlane/All. No match gives an empty string.
TEST_F(HwFileTypeTest, FiltersForOpenDialogs) {
    AppendApplicationTypes();
    struct Row {
        const char* text;
        const char* filter;
    } rows[] = {
        {"image", "Image/Pdf;Image/Photoshop;Image/Tiff;Image/Bmp;Image/Png;Image/Pict;Image/Jpeg;Image/Gif"},
        {"Opml", "Quorlane/Opml;Text/Opml"},
        {"quorlane", "Quorlane/Opml;Quorlane/Quorlane"},
        {"Icon", "Windows/Icon"},
        {"Windows", "Windows/Icon"},
        {"Movie", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(HwFileType::HwGetFileTypeFilter(QString::fromUtf8(row.text)), QString::fromUtf8(row.filter))
            << row.text;
    // Listed types are known to the file dialogs.
    EXPECT_EQ(framework::FileType::DialogFilters(QStringLiteral("Image/Jpeg;Windows/Icon")),
              (QStringList{"Image/Jpeg (*.jpg *.jfif *.jpe *.jpeg)", "Windows/Icon (*.ico)"}));
}

TEST_F(HwFileTypeTest, TheNewestRegistrationWins) {
    AppendApplicationTypes();
    EXPECT_EQ(HwFileType::HwGetFileType(FileNamed(QStringLiteral("map.opml"))),
              QStringLiteral("Quorlane/Opml"));
    EXPECT_EQ(HwFileType::HwGetFileType(FileNamed(QStringLiteral("map.quor"))),
              QStringLiteral("Quorlane/Quorlane"));
    // Both Image/All and Quorlane/All match; the one appended later is returned.
    EXPECT_EQ(HwFileType::HwFindFileType(QStringLiteral("All"))->Name, QStringLiteral("Quorlane/All"));

    // Appending a type that is already registered adds a second entry at the newest end, which now
    // beats Quorlane/Opml. The count becomes 13 + 3 + 1 = 17.
    HwFileType::AppendType(HwFileTypes::TextOpml());
    EXPECT_EQ(HwFileType::HwGetFileType(FileNamed(QStringLiteral("map.opml"))), QStringLiteral("Text/Opml"));
    EXPECT_EQ(HwFileType::RegisteredTypes().size(), 17u);
}

// An empty registry is a valid state: lookups give an empty string or a null pointer and do not
// throw.
TEST_F(HwFileTypeTest, BeforeInitNothingIsFound) {
    HwFileType::ResetRegistry();
    EXPECT_EQ(HwFileType::HwGetFileType(FileNamed(QStringLiteral("a.png"))), QString());
    EXPECT_FALSE(HwFileType::HwFindFileType(QStringLiteral("Png")));
    EXPECT_EQ(HwFileType::HwGetFileTypeFilter(QStringLiteral("image")), QString());
}
