/*
 * Checks the file helpers against real files and folders: turning paths and URLs into folder
 * items, finding special folders, reading and writing whole texts, and splitting file names. In
 * the lookups, a path that cannot be resolved gives a null item, while reading or writing reports
 * failure with an exception. Tests that create files do so in a QTemporaryDir of their own, which
 * is deleted with its contents at the end of the test. The resource tests need System.ini below
 * the application's folder.
 */
#include "foundation/files/HwFile.h"
#include "TestSupport.h"
#include "foundation/files/HwFolderItem2.h"
#include "framework/Exceptions.h"
#include "framework/SystemFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using framework::FolderItem;
using framework::FolderItemPtr;

namespace {

QString ApplicationPath() {
    return framework::SpecialFolder::ApplicationFolder()->NativePath();
}

QString UrlOf(const QString& path) {
    return FolderItem::FromNativePath(path)->URLPath();
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives a marker text, so that it is not mistaken for an empty
    // file in a comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

TEST(HwGetFolderItem, ResolvesResourcePathsBelowTheApplicationFolder) {
    const FolderItemPtr ini = HwFile::HwGetFolderItem(QStringLiteral("Resources/System/System.ini"));
    ASSERT_TRUE(ini);
    EXPECT_TRUE(ini->Exists());
    EXPECT_EQ(ini->NativePath(), ApplicationPath() + QStringLiteral("/Resources/System/System.ini"));

    const FolderItemPtr folder = HwFile::HwGetFolderItem(QStringLiteral("Resources/System/"));
    ASSERT_TRUE(folder);
    EXPECT_TRUE(folder->Directory());
    // An empty path names the application's folder itself.
    EXPECT_EQ(HwFile::HwGetFolderItem(QString())->NativePath(), ApplicationPath());
    // A leading "/" is still relative to the application's folder.
    EXPECT_EQ(HwFile::HwGetFolderItem(QStringLiteral("/Resources"))->NativePath(),
              ApplicationPath() + QStringLiteral("/Resources"));
    // Nothing is made of a path whose folder is missing.
    EXPECT_FALSE(HwFile::HwGetFolderItem(QStringLiteral("NoSuchFolder/x.png")));
}

TEST(HwGetFolderItem, PlainAndEncodedComponentsNameTheSameItem) {
    QTemporaryDir dir;
    // The folder has to exist for the lookup to give an item; the picture inside it is never
    // created and need not be.
    QDir(dir.path()).mkdir(QStringLiteral("a b"));
    // The tails are appended without a separator, so this URL has to end with a slash, as that of
    // an existing folder does.
    const QString base = UrlOf(dir.path());
    const QString expected = dir.path() + QStringLiteral("/a b/画像 1.png");
    // The same path plain, fully encoded and mixed; %E7%94%BB%E5%83%8F is 画像 in UTF-8.
    for (const QString& tail :
         {QStringLiteral("a b/画像 1.png"), QStringLiteral("a%20b/%E7%94%BB%E5%83%8F%201.png"),
          QStringLiteral("a%20b/画像 1.png")}) {
        const FolderItemPtr item = HwFile::HwGetFolderItem(base + tail);
        ASSERT_TRUE(item) << tail.toStdString();
        EXPECT_EQ(item->NativePath(), expected) << tail.toStdString();
    }
    // "file://" in any case is a URL in itself; "%SystemVolume%" names the root on Linux.
    EXPECT_EQ(HwFile::HwGetFolderItem(QStringLiteral("FILE://") + dir.path())->NativePath(), dir.path());
    EXPECT_EQ(HwFile::HwGetFolderItem(QStringLiteral("file://%systemvolume%") + dir.path())->NativePath(),
              dir.path());
    // "." and ".." reach the lookup, which resolves them.
    EXPECT_EQ(HwFile::HwGetFolderItem(base + QStringLiteral("a b/../a b/./x"))->NativePath(),
              dir.path() + QStringLiteral("/a b/x"));
}

TEST(HwGetFolderItem, AddressesOfOtherSchemesAreNoFiles) {
    // Two of these have no slashes after the scheme, and they too must not be taken for relative
    // file names.
    for (const char* address : {"http://example.com/", "https://example.com/a b",
                                "mailto:someone@example.com", "ftp:host", "news:comp.lang"})
        EXPECT_FALSE(HwFile::HwGetFolderItem(QString::fromUtf8(address))) << address;
}

TEST(HwGetFolderItem2, ReadsSpecialFolderPaths) {
    const FolderItemPtr temporary = framework::SpecialFolder::Temporary();
    // Created inside the system's temporary folder so that it can be reached through @Temporary.
    // Qt replaces the XXXXXX with random characters, so the folder's name is read back from its
    // path.
    QTemporaryDir dir(temporary->NativePath() + QStringLiteral("/hw-XXXXXX"));
    const QString sub = QDir(dir.path()).dirName();

    EXPECT_EQ(HwFolderItem2::HwGetFolderItem2(QStringLiteral("@Temporary"))->NativePath(),
              temporary->NativePath());
    EXPECT_EQ(HwFolderItem2::HwGetFolderItem2(QStringLiteral("@temporary/") + sub + QStringLiteral("/a%20b"))
                  ->NativePath(),
              dir.path() + QStringLiteral("/a b"));
    // A bare @, an unknown name and special folders that are not available here give null, also
    // with a path behind the name.
    for (const char* path : {"@", "@NoSuchFolder", "@ControlPanels", "@ShutdownItems", "@AppleMenu/x"})
        EXPECT_FALSE(HwFolderItem2::HwGetFolderItem2(QString::fromUtf8(path))) << path;
    // A path without @ leads to the same item as HwGetFolderItem.
    EXPECT_EQ(HwFolderItem2::HwGetFolderItem2(QStringLiteral("Resources/System/System.ini"))->NativePath(),
              HwFile::HwGetFolderItem(QStringLiteral("Resources/System/System.ini"))->NativePath());
}

TEST(HwSpecialFolder, MapsNamesWithoutRegardToCase) {
    // Checked first because the next line uses the item without asking whether it is null.
    ASSERT_TRUE(HwFolderItem2::HwSpecialFolder(QStringLiteral("preferences")));
    EXPECT_EQ(HwFolderItem2::HwSpecialFolder(QStringLiteral("Preferences"))->NativePath(),
              framework::SpecialFolder::PreferencesPath());
    EXPECT_EQ(HwFolderItem2::HwSpecialFolder(QStringLiteral("DESKTOP"))->NativePath(),
              framework::SpecialFolder::Desktop()->NativePath());
    EXPECT_EQ(HwFolderItem2::HwSpecialFolder(QStringLiteral("UserHome"))->NativePath(), QDir::homePath());
    EXPECT_FALSE(HwFolderItem2::HwSpecialFolder(QStringLiteral("Trashcan")));
}

TEST(HwURLPath, EndsWithASlashForFoldersOnly) {
    QTemporaryDir dir;
    // The temporary QFile is closed at the end of the statement and leaves an empty file behind,
    // which is enough for its URL.
    QFile(dir.filePath(QStringLiteral("f.txt"))).open(QIODevice::WriteOnly);
    EXPECT_TRUE(HwFolderItem2::HwURLPath(FolderItem::FromNativePath(dir.path())).endsWith(QLatin1Char('/')));
    const QString file =
        HwFolderItem2::HwURLPath(FolderItem::FromNativePath(dir.filePath(QStringLiteral("f.txt"))));
    EXPECT_TRUE(file.startsWith(QStringLiteral("file:///")));
    EXPECT_TRUE(file.endsWith(QStringLiteral("/f.txt")));
    EXPECT_THROW(HwFolderItem2::HwURLPath(nullptr), framework::NilObjectException);
}

TEST(HwOpenAsText, ReadsWholeFilesAndNothingForMissingOnes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("一行\r二行\n").toUtf8());
    file.close();
    // The lone \r and the \n both come back as they were: line endings are not converted.
    EXPECT_EQ(HwFile::HwOpenAsText(FolderItem::FromNativePath(path)), QStringLiteral("一行\r二行\n"));
    // No item and an item without a file both read as empty text. A folder, checked last, exists
    // but cannot be read as a file, and that throws.
    EXPECT_EQ(HwFile::HwOpenAsText(nullptr), QString());
    EXPECT_EQ(HwFile::HwOpenAsText(FolderItem::FromNativePath(dir.filePath(QStringLiteral("none")))),
              QString());
    EXPECT_THROW(HwFile::HwOpenAsText(FolderItem::FromNativePath(dir.path())), framework::IOException);
}

TEST(HwSaveAsText, ReplacesTheWholeFile) {
    QTemporaryDir dir;
    const FolderItemPtr file = FolderItem::FromNativePath(dir.filePath(QStringLiteral("doc.quor")));
    HwFile::HwSaveAsText(file, QStringLiteral("a much longer first version"), QStringLiteral("TEXT"),
                         QStringLiteral("qlAp"));
    // The second text is shorter, so an overwrite that did not cut the file would leave the end of
    // the first one behind it.
    HwFile::HwSaveAsText(file, QStringLiteral("短い"), QString(), QString());
    EXPECT_EQ(ReadBytes(file->NativePath()), QStringLiteral("短い").toUtf8());
    // The second save passed an empty type and creator, and the ones from the first save are still
    // there.
    EXPECT_EQ(file->MacType(), QStringLiteral("TEXT"));
    EXPECT_EQ(file->MacCreator(), QStringLiteral("qlAp"));
    // Saving to a null item does nothing; an exception here would fail the test.
    HwFile::HwSaveAsText(nullptr, QStringLiteral("x"), QString(), QString());
}

TEST(HwSaveAsText, AFailedWriteLeavesThePreviousFileByteForByte) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prefs.dat"));
    const QByteArray previous = "<Preferences a=\"1\"/>\r\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(previous);
    file.close();
    {
        // The disk is full: not one byte of the new text fits.
        const testsupport::FileSizeLimit full(0);
        // The size limit lasts only as long as this block, so the checks after it run under normal
        // conditions.
        EXPECT_THROW(HwFile::HwSaveAsText(FolderItem::FromNativePath(path), QStringLiteral("new"), QString(),
                                          QString()),
                     framework::IOException);
    }
    EXPECT_EQ(ReadBytes(path), previous);
    EXPECT_EQ(QDir(dir.path()).count(), 3u); // ".", ".." and the file: nothing left behind

    // The target's place is taken by a folder.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("doc.quor")));
    EXPECT_THROW(HwFile::HwSaveAsText(FolderItem::FromNativePath(dir.filePath(QStringLiteral("doc.quor"))),
                                      QStringLiteral("new"), QString(), QString()),
                 framework::IOException);
    // The failed save must not have removed or replaced the folder.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("doc.quor"))).isDir());

    // The target's folder is missing.
    EXPECT_THROW(HwFile::HwSaveAsText(FolderItem::FromNativePath(dir.filePath(QStringLiteral("gone/p.dat"))),
                                      QStringLiteral("new"), QString(), QString()),
                 framework::IOException);
}

TEST(HwGetNameBodyAndExt, SplitAtTheLastDot) {
    // The dot belongs to the extension, so body and extension joined give the name again:
    // map.backup and .quor. A leading dot counts like any other, which leaves .hidden with an
    // empty body, and a name without a dot is all body.
    struct Row {
        const char* name;
        const char* body;
        const char* ext;
    } rows[] = {{"map.backup.quor", "map.backup", ".quor"},
                {"README", "README", ""},
                {"name.", "name", "."},
                {".hidden", "", ".hidden"},
                {"a.JPG", "a", ".JPG"}};
    QTemporaryDir dir;
    for (const Row& row : rows) {
        // These files are never created, since the split needs only the name.
        const FolderItemPtr file = FolderItem::FromNativePath(dir.filePath(QString::fromUtf8(row.name)));
        EXPECT_EQ(HwFile::HwGetNameBody(file), QString::fromUtf8(row.body)) << row.name;
        EXPECT_EQ(HwFile::HwGetNameExt(file), QString::fromUtf8(row.ext)) << row.name;
    }
    EXPECT_THROW(HwFile::HwGetNameExt(nullptr), framework::NilObjectException);
}
