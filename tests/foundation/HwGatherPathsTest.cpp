/*
 * Checks how the files of a folder are gathered into a list of paths relative to that folder,
 * filtered by extension or by type name and optionally walking into subfolders. Each test builds
 * its own tree in a temporary directory.
 */
#include "foundation/files/HwFileType.h"
#include "foundation/files/HwFolderItem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A small folder tree:  shapes/ a.box  b.png  NOEXT  .hidden.box  SHAPES  sub/ c.box  sub/ d.txt
class HwGatherPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The "image/" filter depends on registered types, so the registry must be filled before
        // gathering.
        HwFileType::ResetRegistry();
        HwFileType::Init();
        root = QDir(dir.path()).filePath(QStringLiteral("shapes"));
        // Creates both levels first, because opening a file for writing does not create its
        // folder.
        QDir().mkpath(root + QStringLiteral("/sub"));
        for (const char* name :
             {"a.box", "b.png", "NOEXT", ".hidden.box", "SHAPES", "sub/c.box", "sub/d.txt"})
            QFile(root + QLatin1Char('/') + QString::fromUtf8(name)).open(QIODevice::WriteOnly);
    }
    void TearDown() override { HwFileType::ResetRegistry(); }

    // Starts from an empty list, so the result holds just what this one call added.
    QStringList Gather(bool recursive, const QString& filter, const QString& prefix = {}) {
        QStringList paths;
        HwFolderItem::HwGatherPaths(framework::FolderItem::FromNativePath(root), paths, recursive, filter,
                                    prefix);
        return paths;
    }

    QTemporaryDir dir;
    QString root;
};

} // namespace

TEST_F(HwGatherPathsTest, FiltersByExtensionOrTypeAndWalksSubfolders) {
    // NOEXT passes every filter used here. The hidden file is left out, and so is SHAPES, whose
    // name equals the folder's but for case.
    EXPECT_EQ(Gather(true, QStringLiteral(".box")), (QStringList{"a.box", "NOEXT", "sub/c.box"}));
    EXPECT_EQ(Gather(false, QStringLiteral(".box")), (QStringList{"a.box", "NOEXT"}));
    // The prefix is put in front of each path as it stands, so it must bring its own closing
    // slash.
    EXPECT_EQ(Gather(true, QStringLiteral("image/"), QStringLiteral("Resources/Shapes/")),
              (QStringList{"Resources/Shapes/b.png", "Resources/Shapes/NOEXT"}));
    // An empty filter lets all extensions through, yet .hidden.box and SHAPES are still missing.
    EXPECT_EQ(Gather(true, QString()), (QStringList{"a.box", "b.png", "NOEXT", "sub/c.box", "sub/d.txt"}));
}

TEST_F(HwGatherPathsTest, AppendsToTheListAndAddsNothingForAnEmptyFolder) {
    QStringList paths{QStringLiteral("kept")};
    const QString empty = QDir(dir.path()).filePath(QStringLiteral("empty"));
    QDir().mkdir(empty);
    HwFolderItem::HwGatherPaths(framework::FolderItem::FromNativePath(empty), paths, true, QString(),
                                QString());
    HwFolderItem::HwGatherPaths(framework::FolderItem::FromNativePath(root), paths, false,
                                QStringLiteral(".png"), QString());
    EXPECT_EQ(paths, (QStringList{"kept", "b.png", "NOEXT"}));
}
