// Outlines from elsewhere that spread past the largest stage, opened as File > Open opens them:
// the stage they get holds the top tessel (of many top outlines, the first and those after it
// that fit), the window opens on it, and the picture export shows it where it stands on the
// stage. A document of the own format keeps the stage and the places it was saved with.
#include "DocumentWindows.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/qnDocWindow.h"
#include "canvas/qnFileTypes.h"
#include "canvas/qnMainCanvas.h"
#include "dialogs/export/qnExporter.h"
#include "foundation/files/HwFileType.h"
#include "foundation/files/HwFileTypes.h"
#include "framework/FileChooser.h"
#include "framework/FolderItem.h"
#include "model/qnNode.h"
#include "services/alerts/HwSystem.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Opml(const QString& body) {
    return QStringLiteral("<?xml version=\"1.0\"?><opml version=\"2.0\"><head/><body>") + body +
           QStringLiteral("</body></opml>");
}

// One top outline with `children` children: a list swept down beside its top, or a fan in a
// column on either side of it, as the layout sets each.
QString OneTop(const QString& top, const QString& child, int children) {
    QString xml = QStringLiteral("<outline text=\"%1\">").arg(top);
    for (int i = 1; i <= children; ++i)
        xml += QStringLiteral("<outline text=\"%1 %2\"/>").arg(child).arg(i);
    return xml + QStringLiteral("</outline>");
}

// A balanced outline of ten children to a tessel, `levels` deep below its top.
QString Balanced(const QString& text, int levels) {
    QString xml = QStringLiteral("<outline text=\"%1\">").arg(text);
    for (int i = 1; levels > 0 && i <= 10; ++i)
        xml += Balanced(text + QStringLiteral(".%1").arg(i), levels - 1);
    return xml + QStringLiteral("</outline>");
}

std::string Text(const HwRect& r) {
    return r.ToString().toStdString();
}

// The pixels of a label in black among the stage's light theme.
int DarkPixels(const QImage& picture, const QRect& part) {
    int dark = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 100)
                ++dark;
    return dark;
}

class LargeOutlineStage : public ::testing::Test {
protected:
    void SetUp() override {
        HwFileTypes::Initialize();
        HwFileType::Init();
        qnFileTypes::Initialize();
        app.quitWithLastWindow = false;
        framework::SetFileChooserStandIn(
            [this](const QString&, const QString&, const QString&, const QString&) {
                return framework::FolderItem::FromNativePath(folder.filePath(chosen));
            });
    }
    void TearDown() override {
        framework::SetFileChooserStandIn({});
        for (qnDocWindow* window : OpenWindows()) {
            window->MainCanvas()->SetReverting(true);
            window->Close();
        }
    }

    // Writes the text to the file and opens it as File > Open does: the canvas of its window.
    qnMainCanvas* Open(const QString& name, const QByteArray& content) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        const std::size_t before = OpenWindows().size();
        app.DoEvent(QStringLiteral("File_Open"), framework::FolderItem::FromNativePath(path));
        EXPECT_EQ(OpenWindows().size(), before + 1);
        return OpenWindows().empty() ? nullptr : OpenWindows().front()->MainCanvas();
    }

    // Opens the outline and expects its first top tessel on the stage, in the first view and,
    // where exported, in the PNG export where it stands on the stage.
    void ExpectFirstTopShown(const QString& outline, int topCount, bool exported) {
        qnMainCanvas* canvas = Open(QStringLiteral("outline.opml"), outline.toUtf8());
        ASSERT_TRUE(canvas);
        const auto& tops = canvas->RootNode()->Children();
        ASSERT_EQ(tops.size(), std::size_t(topCount));
        const HwRect stage = *canvas->StageArea();
        const HwRect all = *canvas->RootNode()->GetBounds(true);
        EXPECT_TRUE(all.height() > qnMainCanvas::kStageSideMax || all.width() > qnMainCanvas::kStageSideMax)
            << "the map is larger than a stage can be: " << Text(all);
        const HwRect box = tops.front()->NodeBoxG();
        EXPECT_TRUE(stage.Holds(box)) << Text(stage) << " " << Text(box);
        if (topCount == 1) {
            // Centred on the top tessel: these maps are taller than a stage can be.
            EXPECT_LE(std::abs(box.yCenter() - stage.yCenter()), 1) << Text(stage) << " " << Text(box);
        } else {
            EXPECT_TRUE(stage.Holds(tops[1]->NodeBoxG())) << "the next top after the first";
        }
        EXPECT_TRUE(canvas->drawArea->Holds(box)) << "first view " << Text(*canvas->drawArea);
        if (!exported)
            return;

        chosen = QStringLiteral("outline.png");
        std::make_shared<qnExporter>()->Image_Export(QStringLiteral("PNG"));
        // A picture of a whole stage is larger than the reader takes unless told.
        QImageReader::setAllocationLimit(0);
        const QImage picture(folder.filePath(chosen));
        ASSERT_EQ(picture.size(), QSize(stage.width(), stage.height()));
        const QRect place(box.left - stage.left, box.top - stage.top, box.width(), box.height());
        ASSERT_TRUE(picture.rect().contains(place));
        EXPECT_GT(DarkPixels(picture, place), 20) << "the label in the picture";
    }

    // As the program runs out of debug mode: a log line of every tessel read costs more than the read.
    const QScopedValueRollback<bool> quiet{HwSystem::isIgnoreLog, true};
    App& app = App::Instance();
    QTemporaryDir folder;
    QString chosen;
};

} // namespace

namespace {

struct Shape {
    const char* id;
    QString (*body)();
    int tops;
    bool exported;
};

// The map of each is larger than a stage can be.
const Shape kShapes[] = {
    {"ListOf1000", [] { return OneTop(QStringLiteral("List"), QStringLiteral("new"), 1000); }, 1, true},
    {"FanOf10000", [] { return OneTop(QStringLiteral("Fan"), QStringLiteral("Item"), 10000); }, 1, true},
    // The balanced outline of 111,111 shows the same, in some ten times the time.
    {"Balanced11111", [] { return Balanced(QStringLiteral("Node 1"), 4); }, 1, true},
    // The first top's tree is taller than a stage can be; the lists after it are short.
    {"TopsAfterALongList",
     [] {
         return OneTop(QStringLiteral("List"), QStringLiteral("new"), 1000) +
                OneTop(QStringLiteral("Second"), QStringLiteral("old"), 3) +
                OneTop(QStringLiteral("Third"), QStringLiteral("old"), 3);
     },
     3, true},
    // More top outlines than a stage can hold; the picture of a whole stage of them takes long
    // to make and is left out.
    {"FourHundredTops",
     [] {
         QString tops;
         for (int i = 1; i <= 400; ++i)
             tops += OneTop(QStringLiteral("Podcast %1").arg(i), QStringLiteral("Episode"), 20);
         return tops;
     },
     400, false},
};

// Each shape a test of its own, so that each stays within a test's time under the sanitizers.
class LargeOutlineShapes : public LargeOutlineStage, public ::testing::WithParamInterface<Shape> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Shapes, LargeOutlineShapes, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& shape) {
                             return std::string(shape.param.id);
                         });

TEST_P(LargeOutlineShapes, TheTopTesselIsOnTheStageInTheFirstViewAndInThePicture) {
    const Shape& shape = GetParam();
    ExpectFirstTopShown(Opml(shape.body()), shape.tops, shape.exported);
}

TEST_F(LargeOutlineStage, ADocumentOfTheOwnFormatKeepsItsStageAndPlaces) {
    // The top tessel stands below its stage, as a document saved by an earlier version left it.
    QByteArray document = "<opml version=\"1.0\"><head version=\"0.568\" canvas_stageWd=\"900\" "
                          "canvas_stageHt=\"6000\"/><body><outline text=\"List\" x=\"30\" y=\"7779\">";
    for (int i = 0; i < 5; ++i)
        document +=
            QStringLiteral("<outline text=\"new %1\" x=\"120\" y=\"%2\"/>").arg(i).arg(i * 28 - 56).toUtf8();
    document += "</outline></body></opml>";
    qnMainCanvas* canvas = Open(QStringLiteral("saved.quor"), document);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(Text(*canvas->StageArea()), Text(HwRect(0, 0, 900, 6000)));
    const qnNodePtr list = canvas->RootNode()->Children().front();
    EXPECT_EQ(list->x, 30);
    EXPECT_EQ(list->y, 7779);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list->Children()[std::size_t(i)]->x, 120);
        EXPECT_EQ(list->Children()[std::size_t(i)]->y, i * 28 - 56);
    }

    // An outline opened and saved in the own format opens again on the same stage and places.
    canvas = Open(QStringLiteral("list.opml"),
                  Opml(OneTop(QStringLiteral("List"), QStringLiteral("new"), 1000)).toUtf8());
    ASSERT_TRUE(canvas);
    const auto places = [](qnMainCanvas& c) {
        std::vector<qnNodePtr> all;
        c.RootNode()->GetAllNodes(all);
        std::vector<std::pair<std::int32_t, std::int32_t>> xy;
        for (const qnNodePtr& t : all)
            xy.emplace_back(t->x, t->y);
        return xy;
    };
    const QString saved = folder.filePath(QStringLiteral("list.quor"));
    canvas->FileSave(framework::FolderItem::FromNativePath(saved));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    qnMainCanvas* again = Open(QStringLiteral("list again.quor"), file.readAll());
    ASSERT_TRUE(again);
    EXPECT_EQ(Text(*again->StageArea()), Text(*canvas->StageArea()));
    EXPECT_TRUE(places(*again) == places(*canvas));
}
