// A podcast list of 112 top outlines from elsewhere, opened as a user opens it: after Show All
// the window shows the whole map, and the picture export is the stage with every tessel on it.
// The window and the picture are saved beside the build for looking at.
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
#include "model/qnNode.h"

#include <QFile>
#include <QImage>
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
