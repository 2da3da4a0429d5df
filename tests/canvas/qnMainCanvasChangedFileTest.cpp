// Saving a document whose file another program changed since it was read or written: the save
// asks before it writes, and cancelling leaves both the file and the document as they were.
#include "DocumentCanvas.h"
#include "TestSupport.h"

#include "edit/qnMainCanvasOperator.h"
#include "framework/FileChooser.h"
#include "framework/FolderItem.h"
#include "model/qnNode.h"
#include "services/ModalAnswer.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <thread>

namespace {

// Opens a copy of a fixture document, edits it, lets a simulated other program change the file on
// disk, and then saves through the menu command. MessageBoxAnswerer presses a chosen button and
// records the questions, so the tests can compare what was asked, what is on disk and whether the
// document still counts as modified. The helpers change the file in different ways: by renaming
// another over it, by rewriting it in place, or by rewriting it and restoring its times. The
// document has to be opened before the file is changed, since the state at reading is what the
// save compares with.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing empties the existing file and keeps it the same file on disk, unlike the
// renaming below. A short write counts as a failure.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What another program that saves by renaming its file over ours leaves.
bool ReplaceWith(const QString& path, const QByteArray& bytes) {
    // The second file lies in the same folder, so the rename stays within one file system and
    // takes the old file's place in one step.
    const QString beside = path + QStringLiteral(".theirs");
    return WriteBytes(beside, bytes) && ::rename(QFile::encodeName(beside), QFile::encodeName(path)) == 0;
}

// Empty when the status cannot be read, as for a missing file.
std::optional<struct stat> StatusOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

// The file rewritten in place with the same number of bytes, its times then put back to what
// they were, as `touch -r` does: only its change time tells.
bool RewriteKeepingTimes(const QString& path, const QByteArray& bytes) {
    const std::optional<struct stat> before = StatusOf(path);
    if (!before)
        return false;
    // A change within the same tick of the clock as the read could carry the same change time.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The access time comes first and the modification time second, the order utimensat expects.
    const struct timespec times[2] = {before->st_atim, before->st_mtim};
    // Setting the times back is itself a change to the file's status, so the system moves the
    // change time on; no call sets that one back.
    if (!WriteBytes(path, bytes) || ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0)
        return false;
    const std::optional<struct stat> after = StatusOf(path);
    // Proves that the disguise worked: same size, same modification time to the nanosecond,
    // another change time. On a file system where this does not hold, the test stops here instead
    // of testing something else.
    return after && after->st_size == before->st_size && after->st_mtim.tv_sec == before->st_mtim.tv_sec &&
           after->st_mtim.tv_nsec == before->st_mtim.tv_nsec &&
           (after->st_ctim.tv_sec != before->st_ctim.tv_sec ||
            after->st_ctim.tv_nsec != before->st_ctim.tv_nsec);
}

// The file name is part of the text, so it must match the one CopyOfFixture gives.
const QString kChangedQuestion =
    QStringLiteral("書類 \"ext.quor\" はほかのプログラムで変更されています。上書きしますか？");
const QString kDeletedQuestion =
    QStringLiteral("書類 \"ext.quor\" はほかのプログラムで削除されたか、移動されています。保存しますか？");

// The document that the tests read, copied into the folder as ext.quor.
QString CopyOfFixture(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("ext.quor"));
    // QFile::copy does not overwrite, so the folder must not yet hold an ext.quor; the tests use a
    // new folder for each document.
    EXPECT_TRUE(QFile::copy(testsupport::FixturePath(QStringLiteral("documents/complete.quor")), path));
    return path;
}

// A document read from its file, with an edit of its own: a new top tessel "mine".
struct EditedDocument {
    explicit EditedDocument(const QString& path) : file(framework::FolderItem::FromNativePath(path)) {
        const bool read = d.canvas->FileOpen(file, false);
        EXPECT_TRUE(read);
        Edit();
    }
    void Edit() {
        const qnNodePtr tessel = qnNode::New();
        tessel->text = QStringLiteral("mine");
        d.canvas->RootNode()->NodeAdd(tessel, nullptr);
        // The tessel goes straight into the model, past the operator, so the flag is set by hand
        // to make the document count as edited.
        d.canvas->Operator()->isModified = true;
    }
    // Counts the top tessels, which is where Edit adds its own.
    std::size_t Tessels() const { return d.canvas->RootNode()->Children().size(); }
    bool Save() { return d.canvas->DoMenu(QStringLiteral("File_Save")); }

    DocumentCanvas d;
    framework::FolderItemPtr file;
};

} // namespace

TEST(qnMainCanvasChangedFile, ASaveOverItsOwnReadOrWriteAsksNothing) {
    QTemporaryDir dir;
    const QString path = CopyOfFixture(dir);
    EditedDocument doc(path);
    // Made after the document is read, it collects what the saves ask; its list must still be
    // empty at the end.
    MessageBoxAnswerer alerts;
    EXPECT_TRUE(doc.Save());
    doc.Edit();
    EXPECT_TRUE(doc.Save()) << "after its own save";
    EXPECT_TRUE(ReadBytes(path).contains("mine"));

    const QString other = dir.filePath(QStringLiteral("other.quor"));
    framework::SetFileChooserStandIn(
        [&other](const QString&, const QString&, const QString&, const QString&) {
            return framework::FolderItem::FromNativePath(other);
        });
    const auto chooser = qScopeGuard([] { framework::SetFileChooserStandIn(nullptr); });
    EXPECT_TRUE(doc.d.canvas->DoMenu(QStringLiteral("File_SaveAs")));
    doc.Edit();
    EXPECT_TRUE(doc.Save()) << "after its own save as";
    // Edit ran three times: on opening, after the first save and after the save as. The third
    // "mine" can only have come from the last save, so that one went to the new file.
    EXPECT_EQ(ReadBytes(other).count("mine"), 3);
    EXPECT_TRUE(alerts.texts.isEmpty()) << alerts.texts.join(QLatin1Char('|')).toStdString();
}

TEST(qnMainCanvasChangedFile, AFileChangedOnDiskIsOnlyWrittenOverWhenTheUserSaysSo) {
    enum class Change { Replaced, Rewritten, RewrittenTimesKept, Deleted };
    const struct {
        const char* name;
        Change change;
        QString question;
        // The button that confirms the save; it has another label when the file is gone.
        QString write;
    } rows[] = {
        {"replaced by renaming another file over it", Change::Replaced, kChangedQuestion,
         QStringLiteral("上書き")},
        {"rewritten in place at its size", Change::Rewritten, kChangedQuestion, QStringLiteral("上書き")},
        {"rewritten in place at its size, its times put back", Change::RewrittenTimesKept, kChangedQuestion,
         QStringLiteral("上書き")},
        {"deleted", Change::Deleted, kDeletedQuestion, QStringLiteral("保存する")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString path = CopyOfFixture(dir);
        EditedDocument doc(path);
        const std::size_t tessels = doc.Tessels();

        // The other program's change.
        std::optional<QByteArray> theirs;
        if (row.change == Change::Replaced) {
            // Unlike the rewritten cases, this content differs from the original in more than a
            // letter.
            theirs = QByteArray("<opml version=\"1.0\"><head version=\"0.568\"/><body/></opml>");
            ASSERT_TRUE(ReplaceWith(path, *theirs));
        } else if (row.change == Change::Rewritten) {
            theirs = ReadBytes(path);
            (*theirs)[theirs->indexOf("<body") + 1] = 'B';
            // The time is read before the rewriting and then set 2 seconds later, so it differs
            // for certain even where the clock of the file system is coarse.
            const QDateTime written = QFileInfo(path).lastModified();
            ASSERT_TRUE(WriteBytes(path, *theirs));
            QFile file(path);
            // ReadWrite leaves the content alone, and a file has to be open for its time to be
            // set.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(written.addSecs(2), QFileDevice::FileModificationTime));
        } else if (row.change == Change::RewrittenTimesKept) {
            theirs = ReadBytes(path);
            (*theirs)[theirs->indexOf("<body") + 1] = 'B';
            // Again a single letter of "<body" changes to a capital, so the number of bytes stays
            // the same.
            ASSERT_TRUE(RewriteKeepingTimes(path, *theirs));
        } else {
            ASSERT_TRUE(QFile::remove(path));
        }

        {
            // This block and the next give each answer its own MessageBoxAnswerer, so the recorded
            // questions of one save do not mix with those of the other.
            MessageBoxAnswerer cancel(QStringLiteral("キャンセル"));
            EXPECT_FALSE(doc.Save());
            // Stops the test on a mismatch, because the next check takes the first full text.
            ASSERT_EQ(cancel.texts, QStringList{row.question});
            EXPECT_TRUE(cancel.fullTexts.front().endsWith(
                QStringLiteral("別名で保存することもできます。\n\n\"") + path + u'"'))
                << cancel.fullTexts.front().toStdString();
            // For the deleted file this means that a cancelled save must not create it again.
            EXPECT_EQ(QFile::exists(path), theirs.has_value());
            if (theirs) {
                EXPECT_EQ(ReadBytes(path), *theirs) << "the file as the other program left it";
            }
            EXPECT_EQ(doc.Tessels(), tessels);
            EXPECT_TRUE(doc.d.canvas->Operator()->isModified) << "the edits kept";
        }
        {
            MessageBoxAnswerer write(row.write);
            EXPECT_TRUE(doc.Save());
            EXPECT_EQ(write.texts, QStringList{row.question});
            EXPECT_TRUE(ReadBytes(path).contains("mine"));
            EXPECT_FALSE(doc.d.canvas->Operator()->isModified);
        }
        MessageBoxAnswerer after;
        // The confirmed save must have made the written file the known one; had the old state been
        // kept, this save would ask again.
        doc.Edit();
        EXPECT_TRUE(doc.Save());
        EXPECT_TRUE(after.texts.isEmpty()) << "the file written is the one known";
    }
}

TEST(qnMainCanvasChangedFile, AFileChangedAgainWhileTheQuestionIsShownIsAskedAboutAgain) {
    const QByteArray first("<opml version=\"1.0\"><head version=\"0.568\"/><body/></opml>");
    // One space longer than the first replacement, so the two can be told apart when the file is
    // read back at the end.
    const QByteArray second("<opml version=\"1.0\"><head version=\"0.568\"/><body> </body></opml>");
    const struct {
        const char* name;
        bool deletedFirst;
        // Questions and answers run in step. After a deletion the second question is the one for a
        // changed file, because by then a file exists again.
        QStringList questions;
        QStringList answers;
        bool written;
    } rows[] = {
        {"deleted, made anew before 保存する, then cancelled",
         true,
         {kDeletedQuestion, kChangedQuestion},
         {QStringLiteral("保存する"), QStringLiteral("キャンセル")},
         false},
        {"deleted, made anew before 保存する, then written over",
         true,
         {kDeletedQuestion, kChangedQuestion},
         {QStringLiteral("保存する"), QStringLiteral("上書き")},
         true},
        {"replaced, replaced again before 上書き, then cancelled",
         false,
         {kChangedQuestion, kChangedQuestion},
         {QStringLiteral("上書き"), QStringLiteral("キャンセル")},
         false},
        {"replaced, replaced again before 上書き, then written over",
         false,
         {kChangedQuestion, kChangedQuestion},
         {QStringLiteral("上書き"), QStringLiteral("上書き")},
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString path = CopyOfFixture(dir);
        EditedDocument doc(path);
        if (row.deletedFirst) {
            ASSERT_TRUE(QFile::remove(path));
        } else {
            ASSERT_TRUE(ReplaceWith(path, first));
        }

        // Starts with the first answer; the callback below sets the button anew for each question.
        MessageBoxAnswerer answers(row.answers.front());
        // Runs while a question is up, after its text was recorded, so a size of 1 means the first
        // question. Changing the file at that point puts the change between the question and its
        // answer. The second question brings no further change, so its answer can settle the save.
        answers.seen = [&] {
            // The other program again, while the first question is up.
            if (answers.texts.size() == 1) {
                EXPECT_TRUE(ReplaceWith(path, second));
            }
            // The second question makes the size 2 and takes answer 1. A question beyond the list
            // is cancelled, so repeated asking ends and the comparison of the questions fails.
            answers.button = row.answers.value(answers.texts.size() - 1, QStringLiteral("キャンセル"));
        };
        EXPECT_EQ(doc.Save(), row.written);
        EXPECT_EQ(answers.texts, row.questions);
        if (row.written) {
            EXPECT_TRUE(ReadBytes(path).contains("mine"));
            EXPECT_FALSE(doc.d.canvas->Operator()->isModified);
        } else {
            // The first answer agreed to a save over an older state of the file, and that consent
            // must not reach the newer one.
            EXPECT_EQ(ReadBytes(path), second) << "the newer file as the other program left it";
            EXPECT_TRUE(doc.d.canvas->Operator()->isModified);
        }
    }
}
