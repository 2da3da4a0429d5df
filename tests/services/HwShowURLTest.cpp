/*
 * Checks what HwShowURL hands to the desktop, without opening anything. A recorder registers
 * itself as Qt's handler for a list of schemes, and each test compares the recorded addresses with
 * those it expects. Files must exist to be opened, and relative paths start at the application
 * folder, which the tests read from an environment variable. For targets that can run code, a
 * replaceable question decides first, and the tests answer it both ways.
 */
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
        // Qt finds the receiver's method by the name "open", so it has to stay a slot with this
        // name and a QUrl parameter.
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // The handlers hold for the whole process; taking them out keeps this recorder out of later
    // tests.
    ~OpenedUrls() override {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // "": a bare path, which the desktop would take for a file.
    static constexpr const char* kSchemes[] = {"http", "https", "mailto", "file", "javascript", "data", ""};
public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST(HwShowURL, AddressesGoToTheirHandlerAndFilesOpenOnlyWhenTheyExist) {
    OpenedUrls opened;
    HwSystem::HwShowURL(QStringLiteral("https://example.com/guide"));
    HwSystem::HwShowURL(QStringLiteral("mailto:report@example.com?subject=Bug%20report"));
    // Stops the test here if an address is absent, because the next lines index the list.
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
    // Both sides are made canonical, so a link in the application folder's path does not make the
    // same file look different.
    EXPECT_EQ(QFileInfo(opened.urls[2].toLocalFile()).canonicalFilePath(),
              QFileInfo(file).canonicalFilePath());
    // Removed only after the comparison, since canonicalFilePath is empty for a file that does not
    // exist. The next call needs the file gone.
    file.remove();

    // A missing file does nothing and reports nothing.
    HwSystem::HwShowURL(QStringLiteral("Resources/ShowURL test.txt"));
    HwSystem::HwShowURL(QStringLiteral("No such folder/missing.pdf"));
    EXPECT_EQ(opened.urls.size(), 3);
}

TEST(HwShowURL, AFileAfterADotDotIsTheOneTheSystemFindsThere) {
    OpenedUrls opened;
    QTemporaryDir dir;
    // The temporary folder may itself lie behind a link, and the expected path below is compared
    // letter by letter.
    const QString root = QDir(dir.path()).canonicalPath();
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("deep/x")));
    // The link target is relative and is resolved from the folder that holds the link, here root.
    ASSERT_TRUE(QFile::link(QStringLiteral("deep/x"), root + QStringLiteral("/far")));
    // Both candidates exist, so dropping "far/.." as mere text would open root/map.txt and fail
    // the comparison, instead of quietly opening nothing.
    for (const QString& name : {QStringLiteral("map.txt"), QStringLiteral("deep/map.txt")}) {
        QFile file(root + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // far leads to deep/x, so far/.. is deep, not the folder beside far.
    HwSystem::HwShowURL(root + QStringLiteral("/far/../map.txt"));
    // The same path as a file address must lead to the same file as the bare path.
    HwSystem::HwShowURL(QUrl::fromLocalFile(root + QStringLiteral("/far/../map.txt")).toString());
    ASSERT_EQ(opened.urls.size(), 2);
    for (const QUrl& url : opened.urls)
        EXPECT_EQ(url.toLocalFile().toStdString(), (root + QStringLiteral("/deep/map.txt")).toStdString());
}

namespace {

void WriteFile(const QString& path, const QByteArray& bytes, bool executable = false) {
    QFile file(path);
    // ASSERT needs a function returning void, and on failure it leaves only this helper; the
    // calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

} // namespace

TEST(HwShowURL, WhatCanRunCodeOpensOnlyWhenTheUserAgreesHoweverItIsWritten) {
    OpenedUrls opened;
    // A copy of the current question, put back after the loop.
    const auto confirm = HwSystem::HwConfirmRunningCode();
    const QString appDir = QDir(qEnvironmentVariable("QUORLANE_APP_DIR")).absolutePath();
    // The folder lies inside the application folder so that its files can also be named by a
    // relative path. The XXXXXX becomes a unique ending.
    QTemporaryDir beside(appDir + QStringLiteral("/ShowURL-XXXXXX"));
    ASSERT_TRUE(beside.isValid());
    const QString dir = beside.path();
    const QString inApp = QDir(appDir).relativeFilePath(dir);
    // The files differ in what gives them away: the execute permission, an ending in capitals,
    // launcher content without an ending, or .exe. plain.sh has no execute permission and is
    // expected to open without a question, as is the PDF.
    WriteFile(dir + QStringLiteral("/run.sh"), "#!/bin/sh\necho ran\n", true);
    WriteFile(dir + QStringLiteral("/Launcher.DESKTOP"), "[Desktop Entry]\nExec=xterm\n");
    WriteFile(dir + QStringLiteral("/notes"), "[Desktop Entry]\nType=Application\nExec=xterm\n");
    WriteFile(dir + QStringLiteral("/setup.exe"), "MZ");
    WriteFile(dir + QStringLiteral("/report.pdf"), "%PDF-1.4\n");
    WriteFile(dir + QStringLiteral("/plain.sh"), "#!/bin/sh\n");
    // A harmless-looking name that leads to the launcher. The question is expected for it, and it
    // names the link, not its target.
    QFile::link(dir + QStringLiteral("/Launcher.DESKTOP"), dir + QStringLiteral("/readme.txt"));
    QDir(dir).mkdir(QStringLiteral("folder"));
    const QString script = dir + QStringLiteral("/run.sh");

    struct Case {
        QString text;
        QString runs; // what the question names; empty: opens without one
    };
    // Some targets come in several spellings. For run.sh, the address, the absolute path, the
    // relative path and both "file:" forms must all lead to one question with the same absolute
    // path. Scheme names count in any case, and the question repeats such text unchanged.
    const Case cases[] = {
        {QStringLiteral("javascript:alert(1)"), QStringLiteral("javascript:alert(1)")},
        {QStringLiteral("JavaScript:alert(2)"), QStringLiteral("JavaScript:alert(2)")},
        {QStringLiteral("DATA:text/html,<b>x</b>"), QStringLiteral("DATA:text/html,<b>x</b>")},
        {QUrl::fromLocalFile(script).toString(), script},
        {script, script},
        {inApp + QStringLiteral("/run.sh"), script},
        {QStringLiteral("file:") + script, script},
        {QStringLiteral("file://localhost") + script, script},
        {QUrl::fromLocalFile(dir + QStringLiteral("/Launcher.DESKTOP")).toString(),
         dir + QStringLiteral("/Launcher.DESKTOP")},
        {dir + QStringLiteral("/notes"), dir + QStringLiteral("/notes")},
        {dir + QStringLiteral("/readme.txt"), dir + QStringLiteral("/readme.txt")},
        {dir + QStringLiteral("/setup.exe"), dir + QStringLiteral("/setup.exe")},
        {QStringLiteral("https://example.org/"), {}},
        {QStringLiteral("mailto:someone@example.org"), {}},
        {dir + QStringLiteral("/report.pdf"), {}},
        {QUrl::fromLocalFile(dir + QStringLiteral("/report.pdf")).toString(), {}},
        {inApp + QStringLiteral("/plain.sh"), {}},
        {dir + QStringLiteral("/folder"), {}},
    };
    for (const Case& c : cases) {
        for (const bool agrees : {false, true}) {
            QStringList asked;
            // The lambda refers to variables of this one pass, so it is set anew in each pass and
            // must not be called after the loop.
            HwSystem::HwConfirmRunningCode() = [&](const QString& what) {
                asked << what;
                return agrees;
            };
            opened.urls.clear();
            HwSystem::HwShowURL(c.text);
            const bool asks = !c.runs.isEmpty();
            // Compares the whole list, so asking twice fails as well as not asking.
            EXPECT_EQ(asked, asks ? QStringList{c.runs} : QStringList{}) << c.text.toStdString();
            // One address opens unless a question was asked and refused: setup.exe gives 0 for
            // false and 1 for true, and report.pdf gives 1 both times.
            EXPECT_EQ(opened.urls.size(), !asks || agrees ? 1 : 0) << c.text.toStdString() << " " << agrees;
            // What opens is what was checked: a file by its own path, never the text as given.
            if (!opened.urls.isEmpty() && opened.urls[0].isLocalFile() && asks) {
                EXPECT_EQ(opened.urls[0].toLocalFile(), c.runs) << c.text.toStdString();
            }
        }
    }
    // Must come before the calls below, which would otherwise reach a lambda whose variables are
    // gone.
    HwSystem::HwConfirmRunningCode() = confirm;

    // A relative path that names nothing beside the application opens nothing, whatever the
    // working folder holds; so does a file link with text in front of it.
    const QString working = QDir::currentPath();
    // From this working folder "folder/../run.sh" does name an existing script, so the test fails
    // if relative paths are looked up here.
    ASSERT_TRUE(QDir::setCurrent(dir));
    opened.urls.clear();
    HwSystem::HwShowURL(QStringLiteral("folder/../run.sh"));
    HwSystem::HwShowURL(QStringLiteral("x file://") + script);
    // Goes back before the temporary folder is deleted, so later tests do not run in a folder that
    // no longer exists.
    QDir::setCurrent(working);
    EXPECT_TRUE(opened.urls.isEmpty());
}

#include "HwShowURLTest.moc"
