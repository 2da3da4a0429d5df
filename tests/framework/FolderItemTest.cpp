/*
 * Exercises the file layer on real files: items and their URLs, streams, atomic replacement,
 * special folders, names as raw bytes, and the save-info that finds an item again. Files are set
 * up and read back through Qt, or through plain system calls where a name is not clean UTF-8 or
 * the system's own answer is the reference. Writes are interrupted with a file-size limit, in this
 * process or in a forked child. The special folder tests read XDG_CONFIG_HOME and
 * QUORLANE_APP_DIR, which have to be set before the run.
 */
#include "framework/FolderItem.h"
#include "TestSupport.h"
#include "framework/AtomicWrite.h"
#include "framework/BinaryStream.h"
#include "framework/Exceptions.h"
#include "framework/FileRead.h"
#include "framework/GetFolderItem.h"
#include "framework/NativeNames.h"
#include "framework/SystemFolders.h"
#include "framework/TextInputStream.h"
#include "framework/TextOutputStream.h"
#include "framework/URLEncoding.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using framework::FolderItem;

namespace {

// A failed ASSERT leaves only this helper: the failure is recorded and the calling test goes on.
// The QFile destructor flushes and closes the file, so the bytes are in place on return.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The marker tells a file that cannot be opened from an empty one, which reads as an empty array.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList Entries(const QTemporaryDir& dir) {
    // Hidden and System are needed to see leftover temporary files, whose names begin with a dot,
    // and links that lead nowhere.
    QStringList names =
        QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System);
    // QDir's own order may differ from QStringList's, and expected lists are sorted by this same
    // call.
    names.sort();
    return names;
}

using testsupport::FileSizeLimit;

} // namespace

TEST(URLEncoding, EncodedComponentsSurviveDecodeAndEncode) {
    EXPECT_EQ(framework::EncodeURLComponent(QStringLiteral("a b/ç")), QStringLiteral("a%20b%2F%C3%A7"));
    EXPECT_EQ(framework::EncodeURLComponent(framework::DecodeURLComponent(QStringLiteral("a%20b%2F"))),
              QStringLiteral("a%20b%2F"));
    // The three bytes E3 81 82 decode to one character, while %zz is no valid escape and stays as
    // text.
    EXPECT_EQ(framework::DecodeURLComponent(QStringLiteral("%E3%81%82%zz")), QStringLiteral("あ%zz"));
    // A decoder that dropped the byte-order mark would name a different file.
    EXPECT_EQ(framework::DecodeURLComponent(QStringLiteral("%EF%BB%BFmap.quor")),
              QChar(0xFEFF) + QStringLiteral("map.quor"));
}

TEST(FolderItem, URLRoundTripAndFolderSlash) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("a b"));
    WriteBytes(dir.filePath(QStringLiteral("a b/文書.txt")), "x");

    const auto folder = FolderItem::FromNativePath(dir.filePath(QStringLiteral("a b")));
    EXPECT_TRUE(folder->URLPath().endsWith(QStringLiteral("/a%20b/")));
    const auto file = folder->Child(QStringLiteral("文書.txt"));
    EXPECT_TRUE(file->Exists());
    EXPECT_FALSE(file->URLPath().endsWith(QLatin1Char('/')));

    const auto back = FolderItem::FromURLPath(file->URLPath());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->NativePath(), file->NativePath());
    // The scheme is matched without regard to case, localhost counts as this machine, and
    // characters that were never escaped pass through as they are.
    EXPECT_EQ(FolderItem::FromURLPath(QStringLiteral("FILE://localhost") + file->NativePath())->NativePath(),
              file->NativePath());
}

TEST(FolderItem, URLLookupNeedsAReachableFolder) {
    QTemporaryDir dir;
    // The folder exists, so its URL ends in a slash and names can be appended directly.
    const QString base = FolderItem::FromNativePath(dir.path())->URLPath();
    // The last part may be missing, as for a file yet to be created, but the folder holding it
    // must exist.
    EXPECT_TRUE(FolderItem::FromURLPath(base + QStringLiteral("missing.txt")));
    EXPECT_FALSE(FolderItem::FromURLPath(base + QStringLiteral("no/such/file.txt")));
    EXPECT_FALSE(FolderItem::FromURLPath(QStringLiteral("http://example.com/a")));
    EXPECT_FALSE(FolderItem::FromURLPath(QStringLiteral("file://otherhost/tmp/a")));
    EXPECT_FALSE(FolderItem::FromURLPath(QStringLiteral("relative/path")));
}

TEST(FolderItem, ListsChildrenInNameOrderAndTellsHiddenOnes) {
    QTemporaryDir dir;
    for (const char* name : {"b.txt", "A.txt", ".hidden", "c"})
        WriteBytes(dir.filePath(QString::fromUtf8(name)), "");
    const auto folder = FolderItem::FromNativePath(dir.path());
    // The hidden file is counted too; callers that want to leave it out ask Visible().
    ASSERT_EQ(folder->Count(), 4);
    QStringList names;
    // Items are numbered from 1 to Count(), and 0 or Count() + 1 gives null, as checked below.
    for (int i = 1; i <= folder->Count(); ++i)
        names << folder->Item(i)->Name();
    EXPECT_EQ(names, (QStringList{".hidden", "A.txt", "b.txt", "c"}));
    EXPECT_FALSE(folder->Item(1)->Visible());
    EXPECT_TRUE(folder->Item(2)->Visible());
    EXPECT_FALSE(folder->Item(0));
    EXPECT_FALSE(folder->Item(5));
    EXPECT_EQ(folder->Item(2)->Parent()->NativePath(), folder->NativePath());
}

TEST(FolderItem, CreatesAndDeletesFolders) {
    QTemporaryDir dir;
    const auto sub = FolderItem::FromNativePath(dir.path())->Child(QStringLiteral("sub"));
    EXPECT_FALSE(sub->Exists());
    // The same item answers Exists() and Directory() differently after each change, so its state
    // is read from the disk and not kept from when it was made.
    sub->CreateAsFolder();
    EXPECT_TRUE(sub->Directory());
    sub->Delete();
    EXPECT_FALSE(sub->Exists());
    EXPECT_THROW(sub->Delete(), framework::IOException);
}

TEST(FolderItem, ReadingAFolderOrAMissingFileFails) {
    QTemporaryDir dir;
    const auto folder = FolderItem::FromNativePath(dir.path());
    // Linux lets a folder be opened for reading and fails only at the read, so the item has to
    // refuse it when the stream is asked for.
    EXPECT_THROW(folder->OpenAsTextFile(), framework::IOException);
    EXPECT_THROW(folder->Child(QStringLiteral("none"))->OpenAsTextFile(), framework::IOException);
}

TEST(TextStreams, WriteAppendAndReadLinesOfEveryEnding) {
    QTemporaryDir dir;
    const auto file = FolderItem::FromNativePath(dir.filePath(QStringLiteral("t.txt")));
    auto out = file->CreateTextFile();
    // With the append below the file holds a CR, an LF, a CRLF and a last line without an ending.
    // CRLF has to count as one break, or an empty line would appear between the third and fourth.
    out->Write(QStringLiteral("一\r二\n"));
    out->Close();
    auto more = file->AppendToTextFile();
    more->Write(QStringLiteral("三\r\n四"));
    more->Close();

    auto in = file->OpenAsTextFile();
    QStringList lines;
    while (!in->EndOfFile())
        lines << in->ReadLine();
    EXPECT_EQ(lines, (QStringList{"一", "二", "三", "四"}));
    // ReadAll leaves the line endings as they are in the file.
    EXPECT_EQ(file->OpenAsTextFile()->ReadAll(), QStringLiteral("一\r二\n三\r\n四"));
}

TEST(TextStreams, AStreamDroppedWithoutCloseChangesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.txt"));
    WriteBytes(path, "old");
    {
        // The block destroys the stream without Close(), so what was written is dropped and the
        // old file stays. Code that wants its output kept must call Close().
        auto out = FolderItem::FromNativePath(path)->CreateTextFile();
        out->Write(QStringLiteral("new"));
    }
    EXPECT_EQ(ReadBytes(path), QByteArray("old"));
}

TEST(BinaryStream, EditsInMemoryAndReplacesTheFileAtClose) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("b.bin"));
    WriteBytes(path, "abcdef");
    auto stream = FolderItem::FromNativePath(path)->OpenAsBinaryFile(true);
    EXPECT_EQ(stream->Length(), 6);
    // Three bytes from position 4 overwrite "ef" and add one, so the length grows from 6 to 7.
    stream->SetPosition(4);
    stream->Write("XYZ");
    stream->SetPosition(0);
    EXPECT_EQ(stream->Read(2), QByteArray("ab"));
    // The disk still holds the old bytes although the stream already reads its edited copy.
    EXPECT_EQ(ReadBytes(path), QByteArray("abcdef"));
    stream->Close();
    EXPECT_EQ(ReadBytes(path), QByteArray("abcdXYZ"));

    auto cut = FolderItem::FromNativePath(path)->OpenAsBinaryFile(true);
    // Shortening without any Write has to count as a change, or Close() would leave the old
    // content.
    cut->SetLength(0);
    cut->Close();
    EXPECT_EQ(ReadBytes(path), QByteArray());
    // A stream opened with false rejects the write at the call itself and does not wait for
    // Close().
    EXPECT_THROW(FolderItem::FromNativePath(path)->OpenAsBinaryFile(false)->Write("x"),
                 framework::IOException);
}

TEST(AtomicWrite, AFailedWriteLeavesThePreviousFileByteForByte) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.txt"));
    WriteBytes(path, "previous\r\ncontent");

    framework::WriteFileAtomically(path, "replaced");
    EXPECT_EQ(ReadBytes(path), QByteArray("replaced"));

    // The target's folder is missing: nothing may be created or changed.
    EXPECT_THROW(framework::WriteFileAtomically(dir.filePath(QStringLiteral("gone/doc.txt")), "x"),
                 framework::IOException);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("gone"))));

    // The target is a folder: the folder and what is in it stay.
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    WriteBytes(dir.filePath(QStringLiteral("folder/inner")), "inner");
    EXPECT_THROW(framework::WriteFileAtomically(dir.filePath(QStringLiteral("folder")), "x"),
                 framework::IOException);
    EXPECT_EQ(ReadBytes(dir.filePath(QStringLiteral("folder/inner"))), QByteArray("inner"));
    // Hidden names are listed, so a temporary file left by the failed write into the folder would
    // show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              (QStringList{"doc.txt", "folder"}));
    EXPECT_EQ(ReadBytes(path), QByteArray("replaced"));
}

TEST(SpecialFolder, PreferencesFolderComesWithItsFirstFile) {
    const auto preferences = framework::SpecialFolder::Preferences();
    ASSERT_TRUE(preferences);
    // The folder is deleted below with all it holds, so XDG_CONFIG_HOME must name a folder that
    // may be lost.
    EXPECT_EQ(preferences->NativePath(),
              qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Quorlane"));
    QDir(preferences->NativePath()).removeRecursively();
    EXPECT_FALSE(preferences->Exists());
    // Saving into the removed preferences folder brings it back, whereas the missing folder "gone"
    // in the AtomicWrite test above makes the same function throw.
    framework::WriteFileAtomically(preferences->Child(QStringLiteral("p.dat"))->NativePath(), "p");
    EXPECT_TRUE(preferences->Directory());
    // A kind with no counterpart on this system gives null and does not throw.
    EXPECT_FALSE(framework::SpecialFolder::Get(framework::SpecialFolder::Kind::AppleMenu));
}

TEST(SpecialFolder, ApplicationFolderFollowsTheEnvironment) {
    // An empty name stands for the application folder itself, and a relative one is looked up
    // inside it.
    const auto application = framework::GetFolderItem(QString());
    ASSERT_TRUE(application);
    EXPECT_EQ(application->NativePath(), QDir(qEnvironmentVariable("QUORLANE_APP_DIR")).absolutePath());
    EXPECT_EQ(framework::GetFolderItem(QStringLiteral("Resources/System"))->NativePath(),
              application->NativePath() + QStringLiteral("/Resources/System"));
}

TEST(FolderItem, SaveInfoFindsTheItemAgainAfterAMoveWithItsDocument) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("old/pics"));
    WriteBytes(dir.filePath(QStringLiteral("old/map.quor")), "");
    WriteBytes(dir.filePath(QStringLiteral("old/pics/a b.png")), "");
    const auto document = FolderItem::FromNativePath(dir.filePath(QStringLiteral("old/map.quor")));
    // The save-info holds the path relative to the document as well as the absolute one, which the
    // steps below use in turn.
    const QByteArray info = FolderItem::FromNativePath(dir.filePath(QStringLiteral("old/pics/a b.png")))
                                ->GetSaveInfo(document, 1);

    EXPECT_EQ(document->GetRelative(info)->NativePath(), dir.filePath(QStringLiteral("old/pics/a b.png")));
    ASSERT_TRUE(QDir(dir.path()).rename(QStringLiteral("old"), QStringLiteral("new")));
    const auto moved = FolderItem::FromNativePath(dir.filePath(QStringLiteral("new/map.quor")));
    // The absolute path still says old, so only pics/a b.png taken beside the moved document can
    // give this result.
    EXPECT_EQ(moved->GetRelative(info)->NativePath(), dir.filePath(QStringLiteral("new/pics/a b.png")));
    // Not found beside the document: the absolute path, existing or not.
    const auto elsewhere = FolderItem::FromNativePath(dir.path());
    EXPECT_EQ(elsewhere->GetRelative(info)->NativePath(), dir.filePath(QStringLiteral("old/pics/a b.png")));
    // Bytes that do not begin with a known mark give null, so callers must check before using the
    // result.
    EXPECT_FALSE(moved->GetRelative("no save-info"));
}

TEST(FileRead, OnlyRegularFilesWithinTheLimitAreRead) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("picture.png"));
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero.png"));
    // The device hides behind a link with a picture's name, so neither the extension nor the link
    // itself may decide: what counts is the file it leads to.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString small = dir.filePath(QStringLiteral("small.txt"));
    WriteBytes(small, "0123456789");

    // A FIFO would block the open for ever, a device would never end.
    for (const QString& path : {fifo, zero}) {
        QString error;
        EXPECT_FALSE(framework::IsRegularFile(path)) << path.toStdString();
        // The reason goes to the optional third argument; the calls below leave it out.
        EXPECT_FALSE(framework::ReadRegularFile(path, 100, &error)) << path.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("not a regular file"))) << error.toStdString();
        EXPECT_THROW(FolderItem::FromNativePath(path)->ReadAllBytes(), framework::IOException);
    }
    // The limit is inclusive: 10 bytes pass a limit of 10, and a limit of 9 gives nothing at all,
    // not the first nine bytes.
    EXPECT_EQ(framework::ReadRegularFile(small, 10), QByteArray("0123456789"));
    EXPECT_FALSE(framework::ReadRegularFile(small, 9));
}

TEST(AtomicWrite, AWriteCutShortSaysWhyAndNamesTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("map.quor"));
    WriteBytes(path, "previous");
    QString message;
    QString reason;
    {
        // 200 KiB cannot fit under 16 KiB, so the write fails part way. The block ends the limit's
        // life before the checks below run.
        const FileSizeLimit limit(16 * 1024);
        try {
            framework::WriteFileAtomically(path, QByteArray(200 * 1024, 'x'));
        } catch (const framework::IOException& error) {
            // Message() carries the path and the system's own error text, Reason() the sentence
            // for the user. Both are copied out because the exception ends with the handler.
            message = error.Message();
            reason = error.Reason();
        }
    }
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("File too large"))) << message.toStdString();
    // The user reads it in the words of the program.
    EXPECT_EQ(reason, QStringLiteral("\"%1\" に書き込めません。ファイルが大きすぎます。").arg(path));
    EXPECT_EQ(ReadBytes(path), QByteArray("previous"));
    EXPECT_EQ(Entries(dir), QStringList{"map.quor"}) << "the temporary file is gone";
}

// Writes path in a child process that a file-size limit kills part way through, as a kill in
// the middle of a save would; answers the signal that ended it.
int WriteKilledPartWay(const QString& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        // SIGXFSZ dumps core by default; a core size of zero keeps the killed child from leaving
        // such a file behind.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // An ignored signal stays ignored across fork, and the write would then merely fail with
        // an error. The default action makes sure the signal kills the child.
        std::signal(SIGXFSZ, SIG_DFL);
        // The child dies with at most 16384 of its 204800 bytes written.
        const rlimit limit{16 * 1024, 16 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        // Should the write return or throw, the child must still not run on into the rest of the
        // tests. _exit ends it without the exit handlers and output buffers it shares with the
        // parent by copy.
        try {
            framework::WriteFileAtomically(path, QByteArray(200 * 1024, 'x'));
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that ended normally gives 0, so the caller's comparison with SIGXFSZ also fails if
    // the write was never cut off.
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// A process number that no process has any more.
pid_t GonePid() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // waitpid has reaped the child; before that its number would still count as taken. Linux hands
    // numbers out in rising order, so this one does not come back soon.
    return child;
}

TEST(AtomicWrite, RemovesTheTemporaryFilesOfKilledWritesAndNoFileOfTheUsers) {
    QTemporaryDir dir;
    const auto at = [&](const QString& name) { return dir.filePath(name); };
    WriteBytes(at("map.quor"), "previous");
    // Killed part way, a write leaves the old file, and at most its hidden temporary file where
    // the file system has no unnamed ones.
    ASSERT_EQ(WriteKilledPartWay(at("map.quor")), SIGXFSZ);
    EXPECT_EQ(ReadBytes(at("map.quor")), QByteArray("previous"));
    EXPECT_LE(Entries(dir).size(), 2) << Entries(dir).join(u' ').toStdString();
    // What earlier runs killed between naming their file and renaming it left.
    const QString gone = QStringLiteral(".map.quor.quorlane-save-%1-").arg(GonePid());
    // A temporary name is a dot, the target's name, .quorlane-save-, the writer's process number
    // and six characters. This one and the next belong to a writer that has ended, so the next
    // save of map.quor has to remove both.
    const QString leftover = gone + QStringLiteral("AbC123");
    WriteBytes(at(leftover), "left");
    WriteBytes(at(gone + QStringLiteral("xQZ9rT")), "left");

    // Whatever the user named a file stays, whatever its letters, and so does a name of the
    // program's own kind that is a link, a folder, a file with a second name, or one whose
    // writer still runs (process 1).
    const QStringList users{"map.quor.BackUp", "map.quor.OldVer", "map.quor.MyCopy",
                            "map.quor.AbCdEf", "map.quor.backup", "map.quor~",
                            ".map.quor.swp",   "other.quor",      ".other.quor.quorlane-save-1-AbC123",
                            "target"};
    for (const QString& name : users)
        WriteBytes(at(name), "kept");
    const QString running = QStringLiteral(".map.quor.quorlane-save-1-Run123");
    WriteBytes(at(running), "kept");
    // Only the last six characters change, so the name still carries the ended process's number,
    // and the kind of file is all that can save it. The folder and the hard link below are named
    // the same way.
    const QString linked = QString(leftover).replace(leftover.size() - 6, 6, QStringLiteral("LnKtoA"));
    ASSERT_TRUE(QFile::link(at("target"), at(linked)));
    const QString folder = QString(leftover).replace(leftover.size() - 6, 6, QStringLiteral("DirEct"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
    // A hard link is a regular file like a true leftover, and only its link count of two tells
    // them apart.
    const QString hard = QString(leftover).replace(leftover.size() - 6, 6, QStringLiteral("HarDln"));
    ASSERT_EQ(::link(QFile::encodeName(at("target")).constData(), QFile::encodeName(at(hard)).constData()),
              0);

    // One save both replaces the target and clears the leftovers, including any the killed child
    // left under a name of its own.
    framework::WriteFileAtomically(at("map.quor"), "new");
    EXPECT_EQ(ReadBytes(at("map.quor")), QByteArray("new"));
    // Missing from this list are the two leftovers, which are the only files the save may remove.
    QStringList kept = users + QStringList{"map.quor", running, linked, folder, hard};
    kept.sort();
    EXPECT_EQ(Entries(dir), kept);
    // Emptying or overwriting a leftover through the link or the second name would have shown
    // here.
    EXPECT_EQ(ReadBytes(at("target")), QByteArray("kept"));

    // Wildcard characters in the name stand for themselves.
    const QString odd = QStringLiteral("m[a]p*.quor");
    // Used as a pattern, [a] would match a plain "a" and not the brackets, so this file's leftover
    // would never be found.
    WriteBytes(at(odd), "previous");
    WriteBytes(at(QStringLiteral(".m[a]p*.quor.quorlane-save-%1-AbC123").arg(GonePid())), "left");
    framework::WriteFileAtomically(at(odd), "new");
    // The five are the one for other.quor, the one of process 1, the link, the folder and the hard
    // link. A sixth would be the leftover of the odd name.
    EXPECT_EQ(Entries(dir).filter(QStringLiteral("quorlane-save")).size(), 5) << "only the kept ones";
}

TEST(AtomicWrite, ReplacesTheFileALinkNamesAndKeepsItsPermissions) {
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.quor"));
    const QString link = dir.filePath(QStringLiteral("link.quor"));
    WriteBytes(real, "previous");
    // 0640 is neither the 0600 of a private temporary file nor the usual 0644 of a new one, so it
    // can only come from the file being replaced.
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(QFile::link(real, link));

    // Renaming over the link's own path would turn the link into a file and leave real.quor with
    // its old content.
    framework::WriteFileAtomically(link, "new");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadBytes(real), QByteArray("new"));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    // A name at the file system's length limit, with no room for the temporary file's mark,
    // still saves, and so does one of many-byte characters.
    const QString longest = dir.filePath(QString(251, u'p') + QStringLiteral(".dat"));
    // 251 + 4 makes 255 bytes, the usual limit for one name, so adding even the leading dot of a
    // temporary name would be too long.
    WriteBytes(longest, "previous");
    framework::WriteFileAtomically(longest, "new");
    EXPECT_EQ(ReadBytes(longest), QByteArray("new"));
    // Each of these characters takes three bytes: 83 * 3 + 5 = 254 bytes in only 88 characters, so
    // room has to be measured in bytes. No such file exists yet, so this also covers a first save.
    const QString longName = dir.filePath(QString(83, u'長') + QStringLiteral(".quor"));
    framework::WriteFileAtomically(longName, "long");
    EXPECT_EQ(ReadBytes(longName), QByteArray("long"));
}

namespace {

// The names in a folder as the system holds them, which Qt's listing would change.
QList<QByteArray> NativeEntries(const QString& folder) {
    QList<QByteArray> names;
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    // A folder that cannot be opened ends the loop at once and gives an empty list.
    while (const dirent* entry = listing ? ::readdir(listing) : nullptr)
        if (QByteArray(entry->d_name) != "." && QByteArray(entry->d_name) != "..")
            names << QByteArray(entry->d_name);
    if (listing)
        ::closedir(listing);
    // readdir promises no order, and the tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

// Reads by the name's exact bytes, with no Qt conversion in between. A folder can be opened but
// not read, so it gives the same marker as a missing file.
QByteArray ReadNative(const QByteArray& path) {
    // One read of at most 64 bytes is enough for the short contents used here; longer files would
    // come back cut.
    QByteArray bytes(64, '\0');
    const int fd = ::open(path.constData(), O_RDONLY);
    const ssize_t length = fd >= 0 ? ::read(fd, bytes.data(), size_t(bytes.size())) : -1;
    if (fd >= 0)
        ::close(fd);
    return length >= 0 ? bytes.left(length) : QByteArray("<unreadable>");
}

// Passes the name to the system unchanged, creating the file or emptying an existing one. As in
// WriteBytes, a failed ASSERT ends only the helper.
void WriteNative(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.toStdString();
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
}

} // namespace

TEST(NativeNames, EveryNameGoesBackToItsOwnBytes) {
    // Plain and many-byte UTF-8, a Latin-1 byte, bytes that begin no character, a character cut
    // short, an overlong "/", an encoded surrogate, a code point past the last, an odd byte just
    // before a character, and a byte-order mark at the start, after a byte that is not UTF-8 and
    // inside the text.
    const QList<QByteArray> names = {"map.quor",
                                     "地図 😀.quor",
                                     "caf\xe9.quor",
                                     "\xff\xfe\x80",
                                     "a\xc3",
                                     "\xc3(",
                                     "\xc0\xaf",
                                     "\xed\xa0\x80",
                                     "\xf4\x90\x80\x80",
                                     "\xe9\xe3\x81\x82",
                                     "\xef\xbb\xbfname",
                                     "\x78\xff\xef\xbb\xbf\x79",
                                     "a\xef\xbb\xbf\xef\xbb\xbf"
                                     "b"};
    // Going to a path and back must return the same bytes even where they are not text, or a file
    // could be listed but not opened again.
    for (const QByteArray& name : names)
        EXPECT_EQ(framework::NativeFromPath(framework::PathFromNative(name)), name)
            << name.toHex().toStdString();
    EXPECT_EQ(framework::PathFromNative("\xef\xbb\xbfname"), QChar(0xFEFF) + QStringLiteral("name"));
    EXPECT_EQ(framework::PathFromNative("地図 😀.quor"), QStringLiteral("地図 😀.quor"));
    // An odd byte becomes U+DC00 plus its value: 0xDC00 + 0xE9 = 0xDCE9. Valid UTF-8 never yields
    // a lone surrogate, so such a byte cannot be mistaken for a real character.
    EXPECT_EQ(framework::PathFromNative("caf\xe9.quor"),
              QStringLiteral("caf") + QChar(0xDCE9) + QStringLiteral(".quor"));
    EXPECT_EQ(framework::NativeFromPath(QStringLiteral("地図 😀.quor")), QByteArray("地図 😀.quor"));
}

TEST(FolderItem, ANameThatIsNotUTF8IsFoundReadListedAndReplacedUnderItsOwnBytes) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    // E9 begins a three-byte character in UTF-8, and the dot after it does not continue one, so
    // this name does not decode.
    const QByteArray name = "caf\xe9.quor";
    WriteNative(folder + '/' + name, "previous");
    const auto item = FolderItem::FromNativePath(framework::PathFromNative(folder + '/' + name));
    EXPECT_TRUE(item->Exists());
    EXPECT_FALSE(item->Directory());
    EXPECT_TRUE(item->IsReadable());
    EXPECT_EQ(item->Length(), 8);
    EXPECT_EQ(item->ReadAllBytes(), QByteArray("previous"));
    const auto parent = item->Parent();
    ASSERT_EQ(parent->Count(), 1);
    EXPECT_EQ(parent->Item(1)->NativePath(), item->NativePath());
    EXPECT_TRUE(item->URLPath().endsWith(QStringLiteral("/caf%E9.quor")));
    EXPECT_EQ(FolderItem::FromURLPath(item->URLPath())->NativePath(), item->NativePath());
    EXPECT_EQ(parent->GetRelative(item->GetSaveInfo(parent))->NativePath(), item->NativePath());

    // Replaced in place, the name's bytes as they were, the temporary file renamed over it, and
    // the one a write killed before its rename left removed.
    WriteNative(folder + "/." + name + ".quorlane-save-" + QByteArray::number(GonePid()) + "-AbC123", "left");
    framework::WriteFileAtomically(item->NativePath(), "new");
    // A single entry shows that the leftover is gone and that no second file appeared under a
    // converted spelling of the name.
    EXPECT_EQ(NativeEntries(dir.path()), QList<QByteArray>{name});
    EXPECT_EQ(ReadNative(folder + '/' + name), QByteArray("new"));
    // Through a link to it.
    ASSERT_EQ(::symlink(name.constData(), (folder + "/link.quor").constData()), 0);
    // The link's target holds the odd byte too, so reading it must keep the byte for the save to
    // reach the file and leave the link in place.
    framework::WriteFileAtomically(dir.filePath(QStringLiteral("link.quor")), "linked");
    EXPECT_EQ(NativeEntries(dir.path()), (QList<QByteArray>{name, "link.quor"}));
    EXPECT_EQ(ReadNative(folder + '/' + name), QByteArray("linked"));
    // QTemporaryDir would not find it by its name.
    ::unlink((folder + '/' + name).constData());
}

TEST(FolderItem, ANameWithAByteOrderMarkIsNotTheNameWithout) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    WriteNative(folder + "/map.quor", "plain");
    WriteNative(folder + "/\xef\xbb\xbfmap.quor", "marked");
    const auto listed = FolderItem::FromNativePath(dir.path());
    ASSERT_EQ(listed->Count(), 2);
    QList<QByteArray> names;
    // Contents are compared, not names: an item that lost its mark would read "plain" twice.
    for (int i = 1; i <= listed->Count(); ++i)
        names << listed->Item(i)->ReadAllBytes();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (QList<QByteArray>{"marked", "plain"}));
    const auto marked =
        FolderItem::FromNativePath(framework::PathFromNative(folder + "/\xef\xbb\xbfmap.quor"));
    EXPECT_EQ(marked->ReadAllBytes(), QByteArray("marked"));
    EXPECT_EQ(FolderItem::FromURLPath(marked->URLPath())->ReadAllBytes(), QByteArray("marked"));
    // The save must reach the marked file alone; without the mark it would overwrite the plain one
    // beside it.
    framework::WriteFileAtomically(marked->NativePath(), "saved");
    EXPECT_EQ(ReadNative(folder + "/\xef\xbb\xbfmap.quor"), QByteArray("saved"));
    EXPECT_EQ(ReadNative(folder + "/map.quor"), QByteArray("plain"));
}

// Made in a folder: deep/x, a link far -> deep/x, and a map in the folder and one in deep, so that
// a ".." after far names the one in deep, as the system finds it, and not the one beside far.
struct LinkedFolders {
    QTemporaryDir dir;
    // The temporary folder may itself lie behind a link. Resolving it first lets paths be compared
    // as text. It is built from dir, so dir has to be declared before it.
    QByteArray root = QFile::encodeName(QDir(dir.path()).canonicalPath());
    LinkedFolders() {
        QDir(dir.path()).mkpath(QStringLiteral("deep/x"));
        WriteNative(root + "/map.quor", "top");
        WriteNative(root + "/deep/map.quor", "deep");
        // A constructor cannot use ASSERT, which returns from the function, so failures here are
        // recorded and the test goes on.
        EXPECT_EQ(::symlink("deep/x", (root + "/far").constData()), 0);
        EXPECT_EQ(::symlink("far", (root + "/far2").constData()), 0);
        EXPECT_EQ(::symlink("nowhere", (root + "/gone").constData()), 0);
        // A link in the linked folder that climbs out of it.
        EXPECT_EQ(::symlink("../map.quor", (root + "/deep/x/up.quor").constData()), 0);
    }
    // Takes bytes relative to the root and converts them the way the framework does, so that
    // expected and actual paths share one form.
    QString At(const QByteArray& relative) const { return framework::PathFromNative(root + '/' + relative); }
};

TEST(FolderItem, ADotDotNamesWhatTheSystemOpensForIt) {
    const LinkedFolders folders;
    struct Case {
        const char* path;
        // The path kept, against the folder; "" where it is the path itself.
        const char* clean;
    };
    // For far/../../map.quor, far leads to deep/x, the first ".." to deep and the second to the
    // root, which leaves map.quor. far/up.quor has no ".." of its own, so it is kept and its link
    // is not followed.
    const Case cases[] = {
        {"far/../map.quor", "deep/map.quor"},
        {"far2/../map.quor", "deep/map.quor"},
        {"far/./..//map.quor", "deep/map.quor"},
        {"far/../../map.quor", "map.quor"},
        {"deep/x/../map.quor", "deep/map.quor"},
        {"./deep//map.quor", "deep/map.quor"},
        {"far/up.quor", "far/up.quor"},
        // Where the system finds nothing before "..", the path fails as it does for the system.
        {"gone/../map.quor", "gone/../map.quor"},
        {"missing/../map.quor", "missing/../map.quor"},
        {"map.quor/../map.quor", "map.quor/../map.quor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto item = FolderItem::FromNativePath(folders.At(c.path));
        EXPECT_EQ(item->NativePath(), folders.At(c.clean));
        // The raw path goes straight to the system, whose answer is the reference for the item's.
        const QByteArray system = ReadNative(folders.root + '/' + c.path);
        // Both must read the same bytes or both must fail; an item that returned empty bytes for
        // an unreadable path would not match the marker.
        try {
            EXPECT_EQ(item->ReadAllBytes(), system);
        } catch (const framework::IOException&) {
            EXPECT_EQ(system, QByteArray("<unreadable>"));
        }
    }
    // The root is its own parent, so the path cannot climb above it.
    EXPECT_EQ(FolderItem::FromNativePath(QStringLiteral("/.."))->NativePath(), QStringLiteral("/"));
    // A ".." given as a child's name is resolved through the link as well: the parent of deep/x,
    // not of far.
    EXPECT_EQ(FolderItem::FromNativePath(folders.At("far"))->Child(QStringLiteral(".."))->NativePath(),
              folders.At("deep"));
}

TEST(FolderItem, ASaveAfterADotDotOrThroughALinkThatClimbsWritesWhatTheSystemOpens) {
    const LinkedFolders folders;
    const auto item = FolderItem::FromNativePath(folders.At("far/../map.quor"));
    auto stream = item->CreateBinaryFile();
    stream->Write("saved");
    stream->Close();
    EXPECT_EQ(ReadNative(folders.root + "/deep/map.quor"), QByteArray("saved"));
    // Cutting "far/.." out as text would have written this file.
    EXPECT_EQ(ReadNative(folders.root + "/map.quor"), QByteArray("top"));

    // far/up.quor leads to far/../map.quor, which the system takes in deep/x.
    framework::WriteFileAtomically(folders.At("far/up.quor"), "through the link");
    EXPECT_EQ(ReadNative(folders.root + "/deep/map.quor"), QByteArray("through the link"));
    EXPECT_EQ(ReadNative(folders.root + "/map.quor"), QByteArray("top"));
    EXPECT_TRUE(QFileInfo(folders.At("deep/x/up.quor")).isSymLink());
    // LinkTarget follows the link to the end and resolves the ".." inside it, giving the file that
    // the save above replaced.
    EXPECT_EQ(framework::LinkTarget(folders.At("far/up.quor")), folders.At("deep/map.quor"));

    // Nothing is written where the system would find no folder.
    EXPECT_THROW(framework::WriteFileAtomically(folders.At("missing/../map.quor"), "x"),
                 framework::IOException);
    EXPECT_EQ(ReadNative(folders.root + "/map.quor"), QByteArray("top"));
}

TEST(FolderItem, SaveInfoHoldsAnyNameAFileCanHave) {
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    QDir(dir.path()).mkpath(QStringLiteral("maps/pics"));
    WriteNative(root + "/maps/map.quor", "");
    const auto document = FolderItem::FromNativePath(dir.filePath(QStringLiteral("maps/map.quor")));
    // Only a newline calls for another form of save-info; the carriage return, the tab, the
    // byte-order mark and the odd byte all have to fit the first form.
    const QList<QByteArray> names = {"two\nlines.quor", "\nat the start",  "at the end\n",
                                     "car\rriage.quor", "tab\there.quor",  "\xef\xbb\xbfmark.quor",
                                     "caf\xe9.quor",    "100% done\n.quor"};
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.toHex().toStdString());
        // The first place lies below the document's folder, the second above it, where no path
        // downwards from the document leads.
        for (const char* place : {"/maps/pics/", "/"}) {
            // Each file holds its own name, so finding the wrong file shows in what is read.
            WriteNative(root + place + name, name);
            const auto item = FolderItem::FromNativePath(framework::PathFromNative(root + place + name));
            // Without a base there is no document to be relative to, so the absolute path alone
            // has to find the item.
            for (const auto& base : {document, framework::FolderItemPtr()}) {
                const QByteArray info = item->GetSaveInfo(base);
                const auto found = document->GetRelative(info);
                ASSERT_TRUE(found) << info.toStdString();
                EXPECT_EQ(found->NativePath(), item->NativePath());
                EXPECT_EQ(found->ReadAllBytes(), name);
                // Earlier versions read the first form, which holds every path without a line end.
                EXPECT_EQ(info.startsWith("QuorlaneSaveInfo1\n"), !name.contains('\n'));
            }
            ::unlink((root + place + name).constData());
        }
    }
}

TEST(FolderItem, SaveInfoOfEarlierVersionsStillResolves) {
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    QDir(dir.path()).mkpath(QStringLiteral("maps/pics"));
    WriteNative(root + "/maps/map.quor", "");
    WriteNative(root + "/maps/pics/a b.png", "picture");
    WriteNative(root + "/maps/pics/two\nlines.png", "lines");
    const auto document = FolderItem::FromNativePath(dir.filePath(QStringLiteral("maps/map.quor")));
    // An empty optional means that the save-info must be refused, not that the file is empty.
    struct Case {
        const char* name;
        QByteArray info;
        std::optional<QByteArray> content;
    };
    // The first form is a mark, a relative path and an absolute one, parted by newlines. The
    // relative path is tried first, the absolute one when that finds nothing. With newlines in the
    // names, the text after the mark holds three, so the first newline need not be the border; the
    // slash that begins the absolute path sets it apart.
    const Case cases[] = {
        {"relative", "QuorlaneSaveInfo1\npics/a b.png\n/elsewhere/a b.png", "picture"},
        {"absolute", "QuorlaneSaveInfo1\nelsewhere/a b.png\n" + root + "/maps/pics/a b.png", "picture"},
        {"no relative path", "QuorlaneSaveInfo1\n\n" + root + "/maps/pics/a b.png", "picture"},
        // A line end in a name was written as it was.
        {"a line end, absolute",
         "QuorlaneSaveInfo1\nelse/two\nlines.png\n" + root + "/maps/pics/two\nlines.png", "lines"},
        {"a line end, relative", "QuorlaneSaveInfo1\npics/two\nlines.png\n/elsewhere/two\nlines.png",
         "lines"},
        {"another mark", "QuorlaneSaveInfo9\npics/a b.png\n/elsewhere/a b.png", std::nullopt},
        {"a line short", "QuorlaneSaveInfo1\npics/a b.png", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = document->GetRelative(c.info);
        // ASSERT ends the test on a mismatch, so found is not null where it is used below.
        ASSERT_EQ(bool(found), c.content.has_value());
        if (c.content) {
            EXPECT_EQ(found->ReadAllBytes(), *c.content);
        }
    }
}
