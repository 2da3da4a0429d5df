// A document opened through the program's own Open command in a real window, and the stage under
// every shipped theme, saved as pictures for looking at.
#include "TestSupport.h"

#include "app/App.h"
#include "app/qnDocWindow.h"
#include "canvas/qnMainCanvas.h"
#include "edit/qnMainCanvasOperator.h"
#include "framework/FolderItem.h"
#include "framework/Window.h"
#include "model/qnNode.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the real application through its own events and photographs the resulting windows from
// the screen. Both tests begin with StartOnce, which starts the shared App unless its xp is
// already set, so either test can run first or alone. An event then opens or creates a document,
// FrontDocumentWindow finds its window, and Settle must run before Shot because Shot copies
// whatever pixels the screen holds at that moment.
void StartOnce() {
    App& app = App::Instance();
    if (app.xp)
        return;
    // Set before Startup, so the state of the real keyboard cannot influence how the program
    // starts.
    app.isShiftDown = [] { return false; };
    app.Startup();
    app.Event_NewDocument();
}

// The frontmost shown document window other than except.
qnDocWindow* FrontDocumentWindow(const qnDocWindow* except = nullptr) {
    // The cast skips windows of other kinds. A null except excludes nothing, since window is
    // already known to be non-null there.
    for (int i = 0; i < framework::Window::WindowCount(); ++i)
        if (auto* window = dynamic_cast<qnDocWindow*>(framework::Window::WindowAt(i));
            window && window->Visible() && window != except)
            return window;
    return nullptr;
}

// The window with its frame, as the screen shows it.
QPixmap Shot(QWidget& widget) {
    const QRect frame = widget.frameGeometry();
    // Window id 0 grabs from the whole screen, so the frame's screen coordinates apply and the
    // title bar is included.
    return QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(),
                                                        frame.height());
}

void Settle(qnDocWindow& window) {
    // A failed ASSERT leaves only this helper; the calling test continues.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QTest::qWait(400);
}

} // namespace

TEST(DocumentWindow, ADocumentOpensInARealWindow) {
    StartOnce();
    // Remembered so that the search after File_Open cannot return this window instead of the new
    // one.
    qnDocWindow* fresh = FrontDocumentWindow();
    const auto file = framework::FolderItem::FromNativePath(
        testsupport::FixturePath(QStringLiteral("documents/complete.quor")));
    App::Instance().DoEvent(QStringLiteral("File_Open"), file);
    qnDocWindow* window = FrontDocumentWindow(fresh);
    ASSERT_TRUE(window);
    Settle(*window);
    qnMainCanvas* canvas = window->MainCanvas();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->FileItem()->NativePath(), file->NativePath());
    EXPECT_EQ(canvas->RootNode()->Children().size(), 2u);
    EXPECT_EQ(window->Title(), QStringLiteral("complete.quor"));
    EXPECT_EQ(window->Width(), 700);
    EXPECT_TRUE(Shot(*window).save(testsupport::BuildPath(QStringLiteral("document-open.png"))));
}

TEST(DocumentWindow, TheStageUnderEveryTheme) {
    StartOnce();
    App::Instance().DoEvent(QStringLiteral("File_New"));
    qnDocWindow* window = FrontDocumentWindow();
    ASSERT_TRUE(window);
    Settle(*window);
    qnMainCanvas* canvas = window->MainCanvas();
    const QDir themes(testsupport::BuildPath(QStringLiteral("../Resources/StageThemes")));
    QStringList names = themes.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    // Without this check a wrong folder would give an empty list, and the test would pass on the
    // bare stage alone.
    ASSERT_GE(names.size(), 5);
    names.prepend(QString());
    for (const QString& name : names) {
        const QString reference =
            name.isEmpty() ? QString() : QStringLiteral("Resources/StageThemes/") + name;
        // Mode 1 goes with no theme and with names holding ".pat."; "wood.pat.png" gives 1,
        // "sky.png" gives 0.
        const int mode =
            name.contains(QStringLiteral(".pat."), Qt::CaseInsensitive) || name.isEmpty() ? 1 : 0;
        canvas->Operator()->Operate(QStringLiteral("ChangeStage"), reference, mode);
        QTest::qWait(250);
        // Cuts at the first dot, so "wood.pat.png" is saved as stage-theme-wood.png.
        const QString shotName =
            name.isEmpty() ? QStringLiteral("none") : name.section(QLatin1Char('.'), 0, 0);
        EXPECT_TRUE(
            Shot(*window).save(testsupport::BuildPath(QStringLiteral("stage-theme-%1.png").arg(shotName))));
    }
}
