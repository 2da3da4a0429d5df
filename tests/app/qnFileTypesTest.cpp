// The program's own file types and how the registry finds them.
#include "canvas/qnFileTypes.h"

#include "foundation/files/HwFileType.h"
#include "foundation/files/HwFileTypes.h"
#include "framework/FolderItem.h"

#include <gtest/gtest.h>

TEST(qnFileTypes, TheThreeTypesAndTheirRegistration) {
    qnFileTypes::Initialize();
    const framework::FileTypePtr document = qnFileTypes::qlDocument();
    ASSERT_TRUE(document);
    // Repeated calls must hand out one shared object, so the types can be compared by pointer.
    EXPECT_EQ(qnFileTypes::qlDocument(), document);
    EXPECT_EQ(document->Name, QStringLiteral("Quorlane/Document"));
    EXPECT_EQ(document->Extensions, QStringLiteral(".quor"));
    EXPECT_EQ(document->MacType, QStringLiteral("qrln"));
    EXPECT_EQ(document->MacCreator, QStringLiteral("qlAp"));
    EXPECT_EQ(qnFileTypes::qlOpml()->Extensions, QStringLiteral(".opml"));
    EXPECT_EQ(qnFileTypes::qlOpml()->MacType, QStringLiteral("TEXT"));
    // The combined type joins both extensions with a semicolon, and its Mac type and creator stay
    // empty.
    EXPECT_EQ(qnFileTypes::qlDocAll()->Extensions, QStringLiteral(".quor;.opml"));
    EXPECT_TRUE(qnFileTypes::qlDocAll()->MacType.isEmpty());
    EXPECT_TRUE(qnFileTypes::qlDocAll()->MacCreator.isEmpty());

    // The registry is shared by the whole process, so it is emptied first and the program's types
    // are registered after the general ones are set up.
    HwFileType::ResetRegistry();
    HwFileTypes::Initialize();
    HwFileType::Init();
    qnFileTypes::Register();
    const auto typeOf = [](const char* name) {
        return HwFileType::HwGetFileType(
            framework::FolderItem::FromNativePath(QStringLiteral("/tmp/") + name));
    };
    // Only the name is given, so the type has to follow from the extension.
    EXPECT_EQ(typeOf("map.opml"), QStringLiteral("Quorlane/Opml"));
    EXPECT_EQ(typeOf("map.quor"), QStringLiteral("Quorlane/Document"));
    // The order inside the filter string is checked too, Opml before Document.
    EXPECT_EQ(HwFileType::HwGetFileTypeFilter(QStringLiteral("quorlane")),
              QStringLiteral("Quorlane/Opml;Quorlane/Document"));
    // Leaves no registered types behind for the tests that run next.
    HwFileType::ResetRegistry();
}
