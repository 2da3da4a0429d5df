// Pictures of the alerts a user meets when a file does not open, when a save fails and when a
// save would write over another program's change, for looking at, from the program's own
// start-up in this process.
#include "app/App.h"

#include "ShellGuiSupport.h"
#include "TestSupport.h"
#include "app/qnDocWindow.h"
#include "canvas/qnMainCanvas.h"
#include "edit/qnMainCanvasOperator.h"
#include "framework/FileChooser.h"
#include "framework/FolderItem.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using shellgui::Shot;

namespace {

// Takes the picture of the next message box once it is up, then dismisses it; answers its text.
QString ShootNextAlert(const QString& pictureName, const std::function<void()>& bringUp) {
    QString text;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !QTest::qWaitForWindowExposed(box))
            return;
        poll.stop();
        QTest::qWait(300);
        text = box->text();
        EXPECT_TRUE(Shot(*box).save(testsupport::BuildPath(pictureName)));
        box->accept();
    });
    poll.start(20);
    bringUp();
    return text;
}

} // namespace

TEST(AlertScreenshots, AFileThatDoesNotOpenASaveThatFailsAndAFileChangedOnDisk) {
    App& app = App::Instance();
    qnDocWindow* window = shellgui::StartWithANewDocument();
    ASSERT_TRUE(window);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("途中で切れた地図.quor"));
    QFile cut(path);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write("<opml version=\"1.0\"><head version=\"0.568\"/><body><outline text=\"a\"><outline");
    cut.close();
    const QString refusal = ShootNextAlert(QStringLiteral("alert-cannot-open.png"), [&] {
        app.DoEvent(QStringLiteral("File_Open"), framework::FolderItem::FromNativePath(path));
    });
    EXPECT_TRUE(refusal.contains(path)) << refusal.toStdString();

    // A modified document saved into a folder that is gone, on closing its window.
    qnMainCanvas* canvas = window->MainCanvas();
    canvas->Operator()->isModified = true;
    canvas->SetCloseQuestion([] { return QStringLiteral("保存する"); });
    const QString gone = dir.filePath(QStringLiteral("消えたフォルダ/地図.quor"));
    framework::SetFileChooserStandIn([&](const QString&, const QString&, const QString&, const QString&) {
        return framework::FolderItem::FromNativePath(gone);
    });
    const QString failed = ShootNextAlert(QStringLiteral("alert-save-failed.png"), [&] { window->Close(); });
    framework::SetFileChooserStandIn(nullptr);
    EXPECT_TRUE(failed.startsWith(QStringLiteral("書類を保存できませんでした。"))) << failed.toStdString();
    EXPECT_FALSE(window->IsClosed());

    // The document's file, rewritten by another program before the next save.
    const auto saved = framework::FolderItem::FromNativePath(dir.filePath(QStringLiteral("地図.quor")));
    canvas->FileSave(saved);
    QFile theirs(saved->NativePath());
    ASSERT_TRUE(theirs.open(QIODevice::Append));
    theirs.write("\n");
    theirs.close();
    const QString changed = ShootNextAlert(QStringLiteral("alert-file-changed.png"),
                                           [&] { canvas->DoMenu(QStringLiteral("File_Save")); });
    EXPECT_TRUE(changed.contains(QStringLiteral("ほかのプログラムで変更されています")))
        << changed.toStdString();
    canvas->SetCloseQuestion([] { return QStringLiteral("保存しない"); });
}
