// Outlines from elsewhere opened as a user opens them, in a real document window: several top
// outlines stand on the stage, and a long flat list and a deep balanced tree open readable; lines
// pasted into an opened list follow its items in order. The window as each opens, and after the
// paste, is saved beside the build for looking at.
#include "TestSupport.h"
#include "app/App.h"
#include "app/qnDocWindow.h"
#include "canvas/qnMainCanvas.h"
#include "edit/qnMainCanvasOperator.h"
#include "framework/FolderItem.h"
#include "model/qnNode.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The body goes in as it is, without escaping, so callers must pass well-formed outline elements.
// The QFile closes as it leaves scope on return, so the text is on disk before the path is used. A
// second call with the same name overwrites the first file, and the file lasts only as long as the
// folder object.
QString WriteOutline(const QTemporaryDir& folder, const QString& name, const QString& body) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((QStringLiteral("<?xml version=\"1.0\"?><opml version=\"2.0\"><head/><body>") + body +
                QStringLiteral("</body></opml>"))
                   .toUtf8());
    return path;
}

// Recursion ends at level 0, which gives an outline without children; each level above it adds
// ten. Three levels make 1 + 10 + 100 + 1000 = 1111 outlines, and each text carries its path from
// the top, as in "Node 0 3 7".
QString Balanced(const QString& text, int levels) {
    QString xml = QStringLiteral("<outline text=\"%1\">").arg(text);
    for (int i = 0; levels > 0 && i < 10; ++i)
        xml += Balanced(text + QStringLiteral(" %1").arg(i), levels - 1);
    return xml + QStringLiteral("</outline>");
}

// Opens the file in a new document window as File > Open does, and shows it drawn.
std::shared_ptr<qnDocWindow> OpenShown(const QString& path) {
    auto window = qnDocWindow::New();
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value; after a failure the caller still gets the window.
    EXPECT_TRUE(window->MainCanvas()->FileOpen(framework::FolderItem::FromNativePath(path), false));
    window->Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::qWait(400);
    return window;
}

// The modified mark is cleared before closing, since the paste test leaves its document edited.
void Close(const std::shared_ptr<qnDocWindow>& window) {
    window->MainCanvas()->Operator()->isModified = false;
    window->Close();
}

} // namespace

TEST(qnMainCanvasOpenOutlineGui, OutlinesOpenOnTheStageAndReadable) {
    // Each case closes its window before the next one opens, so the test passes through moments
    // without a document window.
    App::Instance().quitWithLastWindow = false;
    QTemporaryDir folder;
    QString fan;
    for (int i = 0; i < 1500; ++i)
        fan += QStringLiteral("<outline text=\"Item %1\"/>").arg(i);
    // Both generated files are written while this array is built, before the first window opens.
    const struct {
        QString path;
        const char* shot;
    } cases[] = {
        {testsupport::FixturePath(QStringLiteral("documents/several-tops.opml")), "open-several-tops.png"},
        {WriteOutline(folder, QStringLiteral("fan.opml"),
                      QStringLiteral("<outline text=\"the list\">") + fan + QStringLiteral("</outline>")),
         "open-fan-1500.png"},
        {WriteOutline(folder, QStringLiteral("balanced.opml"), Balanced(QStringLiteral("Node"), 3)),
         "open-balanced-1111.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        const auto window = OpenShown(c.path);
        qnMainCanvas* canvas = window->MainCanvas();
        // The generated files have one top outline each, so the stage check is for the fixture
        // with several. Every tessel is checked, not just the tops, and a failure names the one
        // outside.
        if (canvas->RootNode()->Children().size() > 1) {
            std::vector<qnNodePtr> all;
            canvas->RootNode()->GetAllNodes(all);
            for (const qnNodePtr& t : all)
                EXPECT_TRUE(canvas->StageArea()->Holds(t->NodeBoxG())) << t->text.toStdString();
        }
        window->grab().save(testsupport::BuildPath(QString::fromLatin1(c.shot)));
        Close(window);
    }
}

TEST(qnMainCanvasOpenOutlineGui, LinesPastedIntoAnOpenedListFollowItsItems) {
    App::Instance().quitWithLastWindow = false;
    QTemporaryDir folder;
    for (const int items : {21, 1001}) {
        SCOPED_TRACE(items);
        QString list;
        QStringList expected;
        for (int i = 0; i < items; ++i) {
            list += QStringLiteral("<outline text=\"Item %1\"/>").arg(i);
            expected << QStringLiteral("Item %1").arg(i);
        }
        QStringList lines;
        // One line fewer than there are items: 21 items take 20 lines, giving 41 children, and
        // 1001 take 1000, giving 2001.
        for (int i = 0; i < items - 1; ++i)
            lines << QStringLiteral("line %1").arg(i);
        expected += lines;
        const auto window = OpenShown(
            WriteOutline(folder, QStringLiteral("list.opml"),
                         QStringLiteral("<outline text=\"List\">") + list + QStringLiteral("</outline>")));
        qnMainCanvas* canvas = window->MainCanvas();
        // The file has a single top outline, so the first child of the root is the list itself.
        const qnNodePtr listTessel = canvas->RootNode()->Children().front();
        canvas->DoSelect(QStringLiteral("Add"), listTessel);
        canvas->DoSelect(QStringLiteral("Update"));
        // Joined without a closing line break, so the text doesn't end in an empty line.
        QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
        canvas->DoMenu(QStringLiteral("Edit_Paste"), {});
        QTest::qWait(400);
        QStringList children;
        for (const qnNodePtr& child : listTessel->Children())
            children << child->text;
        // Comparing the joined texts catches a missing, extra or misplaced child in one check.
        EXPECT_EQ(children.join(QStringLiteral(", ")).toStdString(),
                  expected.join(QStringLiteral(", ")).toStdString());
        window->grab().save(testsupport::BuildPath(QStringLiteral("paste-into-list-%1.png").arg(items)));
        Close(window);
    }
}
