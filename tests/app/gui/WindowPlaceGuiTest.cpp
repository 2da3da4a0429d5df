// Where document windows open under a window manager: a new window, a second one and a document
// without a stored place each show their whole frame, title bar included, within the screen's
// available area. The test starts openbox on its display when it is installed.
#include "app/App.h"

#include "ShellGuiSupport.h"
#include "TestSupport.h"
#include "app/qnDocWindow.h"
#include "framework/FolderItem.h"
#include "framework/Window.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The frontmost shown document window that is not among those seen before.
qnDocWindow* NewDocumentWindow(const std::vector<qnDocWindow*>& seen) {
    for (int i = 0; i < framework::Window::WindowCount(); ++i)
        if (auto* window = dynamic_cast<qnDocWindow*>(framework::Window::WindowAt(i));
            window && window->Visible() && std::find(seen.begin(), seen.end(), window) == seen.end())
            return window;
    return nullptr;
}

// Whether the window manager has put its frame around the window.
bool Framed(const QWidget& window) {
    return QTest::qWaitFor([&window] { return window.frameGeometry().top() < window.geometry().top(); },
                           10000);
}

class WindowPlaceGui : public ::testing::Test {
protected:
    void SetUp() override {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty())
            GTEST_SKIP() << "openbox is not installed";
        // Openbox leaves a display that already has a window manager to that one.
        manager.start(openbox, {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(manager.waitForStarted());
        QTest::qWait(1000);
        App& app = App::Instance();
        app.isShiftDown = [] { return false; };
        app.Startup();
    }

    void TearDown() override {
        if (manager.state() != QProcess::NotRunning) {
            manager.terminate();
            manager.waitForFinished(3000);
        }
    }

    QProcess manager;
};

} // namespace

TEST_F(WindowPlaceGui, NewWindowsAndDocumentsWithoutAPlaceShowTheirWholeFrame) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const auto outline = framework::FolderItem::FromNativePath(
        testsupport::FixturePath(QStringLiteral("documents/several-tops.opml")));
    const std::vector<std::pair<const char*, std::function<void()>>> openings = {
        {"new", [] { App::Instance().DoEvent(QStringLiteral("File_New")); }},
        {"second new", [] { App::Instance().DoEvent(QStringLiteral("File_New")); }},
        {"outline", [&outline] { App::Instance().DoEvent(QStringLiteral("File_Open"), outline); }},
    };
    std::vector<qnDocWindow*> seen;
    for (const auto& [name, open] : openings) {
        SCOPED_TRACE(name);
        open();
        qnDocWindow* window = NewDocumentWindow(seen);
        ASSERT_TRUE(window);
        seen.push_back(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 20000));
        if (!Framed(*window))
            GTEST_SKIP() << "no window manager frames the windows on this display";
        QTest::qWait(300);
        EXPECT_TRUE(available.contains(window->frameGeometry()))
            << "frame " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
            << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    }
    // The screen as the user sees it, with the windows' title bars.
    QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_TRUE(
        screen->grabWindow(0).save(testsupport::BuildPath(QStringLiteral("window-place-openbox.png"))));
}
