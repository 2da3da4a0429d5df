#include "framework/Application.h"
#include "framework/SystemFolders.h"
#include "services/alerts/HwSystem.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

// Stands in for the desktop: records what would have been opened, per scheme.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
    OpenedUrls() {
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~OpenedUrls() override {
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST(HwShowURL, AddressesGoToTheirHandlerAndFilesOpenOnlyWhenTheyExist) {
    OpenedUrls opened;
    HwSystem::HwShowURL(QStringLiteral("https://example.com/guide"));
    HwSystem::HwShowURL(QStringLiteral("mailto:report@example.com?subject=Bug%20report"));
    ASSERT_EQ(opened.urls.size(), 2);
    EXPECT_EQ(opened.urls[0].toString(), QStringLiteral("https://example.com/guide"));
    EXPECT_EQ(opened.urls[1].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(opened.urls[1].path(), QStringLiteral("report@example.com"));

    // A resource path names a file in the application folder: opened when it exists.
    const QString appDir = qEnvironmentVariable("QUORLANE_APP_DIR");
    QDir(appDir).mkpath(QStringLiteral("Resources"));
    QFile file(QDir(appDir).filePath(QStringLiteral("Resources/ShowURL test.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    HwSystem::HwShowURL(QStringLiteral("Resources/ShowURL test.txt"));
    ASSERT_EQ(opened.urls.size(), 3);
    EXPECT_TRUE(opened.urls[2].isLocalFile());
    EXPECT_EQ(QFileInfo(opened.urls[2].toLocalFile()).canonicalFilePath(),
              QFileInfo(file).canonicalFilePath());
    file.remove();

    // A missing file does nothing and reports nothing.
    HwSystem::HwShowURL(QStringLiteral("Resources/ShowURL test.txt"));
    HwSystem::HwShowURL(QStringLiteral("No such folder/missing.pdf"));
    EXPECT_EQ(opened.urls.size(), 3);
}

#include "HwShowURLTest.moc"
