// The shared MIME type of the program's documents, as the desktop's database reads it.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(MimeType, TheDatabaseKnowsTheDocumentsAndOutlines) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (tool.isEmpty())
        GTEST_SKIP() << "update-mime-database is not installed";
    QTemporaryDir folder;
    const QDir mime(folder.filePath(QStringLiteral("mime")));
    ASSERT_TRUE(QDir().mkpath(mime.filePath(QStringLiteral("packages"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORLANE_FIXTURES "/../../resources/mime/quorlane.xml"),
                            mime.filePath(QStringLiteral("packages/quorlane.xml"))));
    QProcess update;
    update.setProcessChannelMode(QProcess::MergedChannels);
    update.start(tool, {mime.path()});
    ASSERT_TRUE(update.waitForFinished(30000));
    EXPECT_EQ(update.exitCode(), 0);
    // A package the database cannot read is reported but does not fail the tool.
    EXPECT_FALSE(update.readAll().contains("Error")) << "quorlane.xml has errors";
    QFile globs(mime.filePath(QStringLiteral("globs2")));
    ASSERT_TRUE(globs.open(QIODevice::ReadOnly));
    const QByteArray text = globs.readAll();
    EXPECT_TRUE(text.contains("application/x-quorlane:*.quor"));
    EXPECT_TRUE(text.contains("text/x-opml+xml:*.opml"));
}
