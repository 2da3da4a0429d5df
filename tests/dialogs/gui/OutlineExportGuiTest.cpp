// A podcast list of 112 top outlines from elsewhere, opened as a user opens it: after Show All
// the window shows the whole map, and the picture export is the stage with every tessel on it.
// Outlines larger than a stage can be: a list of 1,000 opens under a window manager (openbox,
// where it is installed) with its top tessel in view, and the export of a fan of 10,000 shows
// its top tessel. The windows and the pictures are saved beside the build for looking at.
#include "TestSupport.h"
#include "app/App.h"
#include "app/qnDocWindow.h"
#include "canvas/qnFileTypes.h"
#include "canvas/qnMainCanvas.h"
#include "dialogs/export/qnExporter.h"
#include "edit/qnMainCanvasOperator.h"
#include "foundation/files/HwFileType.h"
#include "foundation/files/HwFileTypes.h"
#include "framework/FileChooser.h"
#include "framework/FolderItem.h"
#include "framework/Window.h"
#include "model/qnNode.h"
#include "services/alerts/HwSystem.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString PodcastList(int channels) {
    QString xml;
    for (int i = 0; i < channels; ++i) {
        xml +=
            QStringLiteral("<outline text=\"Podcast %1\" type=\"rss\" xmlUrl=\"http://example.com/%1.xml\">")
                .arg(i);
        for (int j = 0; j < 3; ++j)
            xml += QStringLiteral("<outline text=\"Episode %1\"/>").arg(j);
        xml += QStringLiteral("</outline>");
    }
    return QStringLiteral(
               "<?xml version=\"1.0\"?><opml version=\"2.0\"><head><title>Podcasts</title></head><body>") +
           xml + QStringLiteral("</body></opml>");
}

// One top outline with `children` children, as long lists and fans come.
QString OneTop(const QString& top, const QString& child, int children) {
    QString xml = QStringLiteral("<outline text=\"%1\">").arg(top);
    for (int i = 1; i <= children; ++i)
        xml += QStringLiteral("<outline text=\"%1 %2\"/>").arg(child).arg(i);
    return QStringLiteral("<?xml version=\"1.0\"?><opml version=\"2.0\"><head/><body>") + xml +
           QStringLiteral("</outline></body></opml>");
}

// The document window of the file, opened as File > Open opens it and shown.
qnDocWindow* OpenShown(const QString& path, const QString& content) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content.toUtf8());
    file.close();
    App::Instance().DoEvent(QStringLiteral("File_Open"), framework::FolderItem::FromNativePath(path));
    for (int i = 0; i < framework::Window::WindowCount(); ++i)
        if (auto* window = dynamic_cast<qnDocWindow*>(framework::Window::WindowAt(i));
            window && window->Visible())
            return window;
    return nullptr;
}

} // namespace

TEST(OutlineExportGui, APodcastListShowsWholeAndExportsWithEveryTesselOnTheStage) {
    HwFileTypes::Initialize();
    HwFileType::Init();
    qnFileTypes::Initialize();
    App& app = App::Instance();
    app.quitWithLastWindow = false;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("podcasts.opml"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(PodcastList(112).toUtf8());
    }
    auto window = qnDocWindow::New();
    qnMainCanvas* canvas = window->MainCanvas();
    ASSERT_TRUE(canvas->FileOpen(framework::FolderItem::FromNativePath(path), false));
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The map's bounds follow on the frames of the canvas with the keys, as the user's does.
    window->activateWindow();
    canvas->setFocus();
    QTest::qWait(600);
    canvas->DoMenu(QStringLiteral("Window_Zoom"), std::int32_t(2));
    QTest::qWait(600);
    window->grab().save(testsupport::BuildPath(QStringLiteral("podcasts-112-show-all.png")));

    std::vector<qnNodePtr> all;
    canvas->RootNode()->GetAllNodes(all);
    ASSERT_EQ(all.size(), 112u * 4);
    const HwRect stage = *canvas->StageArea();
    for (const qnNodePtr& t : all)
        ASSERT_TRUE(stage.Holds(t->NodeBoxG())) << t->text.toStdString();

    framework::SetFileChooserStandIn(
        [&folder](const QString&, const QString&, const QString&, const QString&) {
            return framework::FolderItem::FromNativePath(folder.filePath(QStringLiteral("podcasts.png")));
        });
    std::make_shared<qnExporter>()->Image_Export(QStringLiteral("PNG"));
    framework::SetFileChooserStandIn({});
    const QImage written(folder.filePath(QStringLiteral("podcasts.png")));
    EXPECT_EQ(written.size(), QSize(stage.width(), stage.height()));
    written.save(testsupport::BuildPath(QStringLiteral("podcasts-112-export.png")));
    canvas->Operator()->isModified = false;
    window->Close();
}

TEST(OutlineExportGui, OutlinesLargerThanAStageOpenOnTheirTopAndExportIt) {
    HwFileTypes::Initialize();
    HwFileType::Init();
    qnFileTypes::Initialize();
    App::Instance().quitWithLastWindow = false;
    const QScopedValueRollback<bool> quiet{HwSystem::isIgnoreLog, true};
    QProcess manager;
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (!openbox.isEmpty()) {
        manager.start(openbox, {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(manager.waitForStarted());
        QTest::qWait(1000);
    }
    QTemporaryDir folder;
    qnDocWindow* list = OpenShown(folder.filePath(QStringLiteral("list.opml")),
                                  OneTop(QStringLiteral("List"), QStringLiteral("new"), 1000));
    ASSERT_TRUE(list);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    QTest::qWait(600);
    qnMainCanvas* canvas = list->MainCanvas();
    const HwRect top = canvas->RootNode()->Children().front()->NodeBoxG();
    EXPECT_TRUE(canvas->drawArea->Holds(top)) << canvas->drawArea->ToString().toStdString();
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        testsupport::BuildPath(QStringLiteral("open-list-1000.png")));
    list->Close();

    qnDocWindow* fan = OpenShown(folder.filePath(QStringLiteral("fan.opml")),
                                 OneTop(QStringLiteral("Fan"), QStringLiteral("Item"), 10000));
    ASSERT_TRUE(fan);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fan));
    canvas = fan->MainCanvas();
    const QString exported = folder.filePath(QStringLiteral("fan.png"));
    framework::SetFileChooserStandIn(
        [&exported](const QString&, const QString&, const QString&, const QString&) {
            return framework::FolderItem::FromNativePath(exported);
        });
    std::make_shared<qnExporter>()->Image_Export(QStringLiteral("PNG"));
    framework::SetFileChooserStandIn({});
    // A picture of a whole stage is larger than the reader takes unless told.
    QImageReader::setAllocationLimit(0);
    const QImage picture(exported);
    const HwRect stage = *canvas->StageArea();
    const HwRect box = canvas->RootNode()->Children().front()->NodeBoxG();
    EXPECT_EQ(picture.size(), QSize(stage.width(), stage.height()));
    EXPECT_TRUE(picture.rect().contains(
        QRect(box.left - stage.left, box.top - stage.top, box.width(), box.height())));
    QFile::copy(exported, testsupport::BuildPath(QStringLiteral("fan-10000-export.png")));
    fan->Close();
    if (manager.state() != QProcess::NotRunning) {
        manager.terminate();
        manager.waitForFinished(3000);
    }
}
