// Saving a document whose file another program changed since it was read or written: the save
// asks before it writes, and cancelling leaves both the file and the document as they were.
#include "DocumentCanvas.h"
#include "TestSupport.h"

#include "edit/qnMainCanvasOperator.h"
#include "framework/FolderItem.h"
#include "model/qnNode.h"
#include "services/ModalAnswer.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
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
        d.canvas->Operator()->isModified = true;
    }
    std::size_t Tessels() const { return d.canvas->RootNode()->Children().size(); }
    bool Save() { return d.canvas->DoMenu(QStringLiteral("File_Save")); }

    DocumentCanvas d;
    framework::FolderItemPtr file;
};

} // namespace

TEST(qnMainCanvasChangedFile, ASaveOverItsOwnReadOrWriteAsksNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ext.quor"));
    ASSERT_TRUE(QFile::copy(testsupport::FixturePath(QStringLiteral("documents/complete.quor")), path));
    EditedDocument doc(path);
    MessageBoxAnswerer alerts;
    EXPECT_TRUE(doc.Save());
    doc.Edit();
    EXPECT_TRUE(doc.Save()) << "after its own save";
    EXPECT_TRUE(alerts.texts.isEmpty()) << alerts.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ReadBytes(path).contains("mine"));
}

TEST(qnMainCanvasChangedFile, AFileChangedOnDiskIsOnlyWrittenOverWhenTheUserSaysSo) {
    enum class Change { Replaced, Rewritten, Deleted };
    const struct {
        const char* name;
        Change change;
        QString question;
        QString write;
    } rows[] = {
        {"replaced by renaming another file over it", Change::Replaced,
         QStringLiteral("書類 \"ext.quor\" はほかのプログラムで変更されています。上書きしますか？"),
         QStringLiteral("上書き")},
        {"rewritten in place at its size", Change::Rewritten,
         QStringLiteral("書類 \"ext.quor\" はほかのプログラムで変更されています。上書きしますか？"),
         QStringLiteral("上書き")},
        {"deleted", Change::Deleted,
         QStringLiteral(
             "書類 \"ext.quor\" はほかのプログラムで削除されたか、移動されています。保存しますか？"),
         QStringLiteral("保存する")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ext.quor"));
        ASSERT_TRUE(QFile::copy(testsupport::FixturePath(QStringLiteral("documents/complete.quor")), path));
        EditedDocument doc(path);
        const std::size_t tessels = doc.Tessels();

        // The other program's change.
        std::optional<QByteArray> theirs;
        if (row.change == Change::Replaced) {
            theirs = QByteArray("<opml version=\"1.0\"><head version=\"0.568\"/><body/></opml>");
            const QString beside = dir.filePath(QStringLiteral("theirs.tmp"));
            ASSERT_TRUE(WriteBytes(beside, *theirs));
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(QFile::rename(beside, path));
        } else if (row.change == Change::Rewritten) {
            theirs = ReadBytes(path);
            (*theirs)[theirs->indexOf("<body") + 1] = 'B';
            const QDateTime written = QFileInfo(path).lastModified();
            ASSERT_TRUE(WriteBytes(path, *theirs));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(written.addSecs(2), QFileDevice::FileModificationTime));
        } else {
            ASSERT_TRUE(QFile::remove(path));
        }

        {
            MessageBoxAnswerer cancel(QStringLiteral("キャンセル"));
            EXPECT_FALSE(doc.Save());
            ASSERT_EQ(cancel.texts, QStringList{row.question});
            EXPECT_TRUE(cancel.fullTexts.front().endsWith(
                QStringLiteral("別名で保存することもできます。\n\n\"") + path + u'"'))
                << cancel.fullTexts.front().toStdString();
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
        doc.Edit();
        EXPECT_TRUE(doc.Save());
        EXPECT_TRUE(after.texts.isEmpty()) << "the file written is the one known";
    }
}
