// A sample map of every box style, line kind, element and selection state, rendered on screen
// at zoom 1 (also scrolled, and after an edit), at zoom 0.5, and printed at scale 2, compared
// pixel for pixel with the pictures in tests/fixtures/render. How the scene makes and keeps its
// pictures may change; what it shows may not.
//
// QUORLANE_WRITE_RENDER_FIXTURES=1 writes the fixtures afresh from the current code.
#include "ModelTestSupport.h"

#include "TestSupport.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "sprites/HwPicture.h"
#include "sprites/HwRenderCache.h"
#include "sprites/HwSpriteGroupManager.h"

#include <QApplication>
#include <QDir>
#include <QImage>

using namespace modeltest;

namespace {

constexpr int kViewWidth = 900;
constexpr int kViewHeight = 600;

// Sets "key=value" settings on a tessel: its style fields by name, anything else as an element.
void Apply(const qnNodePtr& t, const QStringList& settings) {
    for (const QString& setting : settings) {
        const QString key = setting.section(QLatin1Char('='), 0, 0);
        const QString value = setting.section(QLatin1Char('='), 1);
        if (key == u"boxStyle")
            t->boxStyle = value;
        else if (key == u"lineSize")
            t->lineSize = value.toInt();
        else if (key == u"lineColor")
            t->lineColor = value;
        else if (key == u"textColor")
            t->textColor = value;
        else if (key == u"textSize")
            t->textSize = value.toInt();
        else if (key == u"boxWd")
            t->boxWd = value.toInt();
        else if (key == u"boxHt")
            t->boxHt = value.toInt();
        else
            t->Elements->SetaProp(key, value);
    }
}

// Adds a tessel under parent, at (x, y) or, at (0, 0), where placement puts it; the settings go
// on top of the level's default style that adding gives it.
qnNodePtr Add(const qnNodePtr& parent, const QString& text, const QStringList& settings = {}, int x = 0,
              int y = 0) {
    auto t = qnNode::New();
    t->text = text;
    t->x = x;
    t->y = y;
    parent->NodeAdd(t, nullptr);
    Apply(t, settings);
    t->Update(0);
    return t;
}

struct SampleMap {
    qnNodePtr centre, wedgeRight, wedgeLeft, branch, longRun, folded, noLine, thick, lined, selectedLeaf;
    std::vector<qnNodePtr> elementTessels;
};

// The map: a top tessel with children all around (wedges), branches to both sides with short
// and long curves, the box styles, line widths and colours, a folded branch, and a grid of
// top tessels with one element state each.
SampleMap BuildSampleMap(const qnNodePtr& root) {
    SampleMap m;
    m.centre = Add(root, QStringLiteral("中心テーマ Central"), {}, 420, 330);
    m.wedgeRight = Add(m.centre, QStringLiteral("右 right"));
    const auto lowerRight = Add(m.centre, QStringLiteral("右下"));
    m.wedgeLeft = Add(m.centre, QStringLiteral("左 left side"), {}, -200, 40);
    Add(m.centre, QStringLiteral("上の枝"), {}, 40, -150);

    m.branch = m.wedgeRight;
    const auto first = Add(m.branch, QStringLiteral("枝 1"));
    Add(m.branch, QStringLiteral("枝 2\r二行目 second line"));
    m.longRun = Add(m.branch, QStringLiteral("far away"), {"lineColor=0,160,0"}, 260, 60);
    m.selectedLeaf = Add(first, QStringLiteral("第4階層"));
    Add(m.selectedLeaf, QStringLiteral("level five"), {"boxStyle=none"});

    // The left side: lines mirrored, a thick line, no line, a line box in a colour.
    Add(m.wedgeLeft, QStringLiteral("左の子"));
    m.thick = Add(m.wedgeLeft, QStringLiteral("thick"), {"lineSize=3"});
    m.noLine = Add(m.wedgeLeft, QStringLiteral("no line"), {"lineSize=-1"});
    m.lined = Add(m.wedgeLeft, QStringLiteral("赤い線"), {"boxStyle=line", "lineColor=255,0,0"});
    Add(m.thick, QStringLiteral("after thick"));

    // A folded branch: its children are hidden.
    m.folded = Add(lowerRight, QStringLiteral("folded 畳む"));
    Add(m.folded, QStringLiteral("hidden 1"));
    Add(m.folded, QStringLiteral("hidden 2"));
    m.folded->isHideChildren = true;

    // Box styles and sizes as top tessels in rows along the top.
    const std::vector<std::pair<QString, QStringList>> boxes = {
        {QStringLiteral("rounded"), {"boxStyle=Resources/Shapes/Rounded.box"}},
        {QStringLiteral("none"), {"boxStyle=none"}},
        {QStringLiteral("transparent"), {"boxStyle="}},
        {QStringLiteral("line box"), {"boxStyle=line", "lineSize=2"}},
        {QStringLiteral("missing shape"), {"boxStyle=Resources/Shapes/NoSuchShape.box"}},
        {QStringLiteral("fixed 160x50"), {"boxWd=160", "boxHt=50"}},
        {QStringLiteral("色 colour"), {"textColor=0,0,200", "textSize=20"}},
        {QStringLiteral("line colour text"), {"textColor=lineColor", "lineColor=200,0,200"}},
    };
    for (std::size_t i = 0; i < boxes.size(); ++i)
        Add(root, boxes[i].first, boxes[i].second, 80 + int(i % 4) * 200, 40 + int(i / 4) * 60);

    // One top tessel per element state in a grid at the bottom.
    const QString jpeg = HwPicture::HwPictureToJpegString(
        HwPicture::HwNewPicture(40, 24, 32, true, framework::Color::RGB(60, 140, 220), false, {}), 90);
    const QStringList states = {"check=1",
                                "check=2",
                                "status=1",
                                "status=3",
                                "status=5",
                                "isHidden=1",
                                "isHidden=2",
                                "labelColor=255,0,0",
                                "number=a",
                                "number=d",
                                "labelColor=lineColor",
                                "image=" + jpeg,
                                "check=2;status=3;isHidden=1;labelColor=0,0,255;number=f"};
    for (qsizetype i = 0; i < states.size(); ++i)
        m.elementTessels.push_back(Add(root, QStringLiteral("要素 %1").arg(i + 1),
                                       states[i].split(QLatin1Char(';')), 80 + int(i % 5) * 170,
                                       720 + int(i / 5) * 110));
    m.wedgeRight->selected = true;
    m.elementTessels[3]->selected = true;
    root->Update(0);
    return m;
}

// The pixels whose colours differ between two pictures of one size, and the first of them.
int Differing(const QImage& a, const QImage& b, QPoint& first) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if ((p[x] & 0xFFFFFF) != (q[x] & 0xFFFFFF)) {
                if (differing++ == 0)
                    first = QPoint(x, y);
            }
        }
    }
    return differing;
}

// Compares a render with its fixture, or writes the fixture when asked to. The render is left in
// the build folder to look at.
void ExpectMatchesFixture(const QImage& rendered, const QString& name) {
    const QImage actual = rendered.convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(actual.save(testsupport::BuildPath(QStringLiteral("render-") + name)));
    const QString fixture = testsupport::FixturePath(QStringLiteral("render/") + name);
    if (qEnvironmentVariableIntValue("QUORLANE_WRITE_RENDER_FIXTURES") == 1) {
        QDir().mkpath(QFileInfo(fixture).path());
        ASSERT_TRUE(actual.save(fixture));
        return;
    }
    const QImage expected = QImage(fixture).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << "missing fixture " << qPrintable(fixture);
    ASSERT_EQ(actual.size(), expected.size()) << qPrintable(name);
    QPoint first;
    const int differing = Differing(actual, expected, first);
    EXPECT_EQ(differing, 0) << qPrintable(name) << ": first difference at " << first.x() << ", " << first.y();
}

// Whether any sprite of the tree still holds a print picture or its recipe.
bool HoldsPrintPictures(const HwSprite& sprite) {
    if (sprite.printImage || sprite.printRecipe)
        return true;
    if (!sprite.IsGroup())
        return false;
    const auto& group = static_cast<const HwSpriteGroupManager&>(sprite);
    for (std::int32_t i = 0; i < group.Count(); ++i)
        if (HoldsPrintPictures(*group.Sprite(i)))
            return true;
    return false;
}

class RenderFixtures : public MapTest {
protected:
    void SetUp() override {
        UseShippedDefaultStyles();
        canvas = MakeCanvas();
        canvas->resize(kViewWidth, kViewHeight);
        canvas->show();
        QApplication::processEvents();
        root = canvas->RootNode();
    }
    void TearDown() override {
        canvas->hide();
        MapTest::TearDown();
    }

    // Shows the scene rectangle view in the control and answers what the control shows.
    QImage Screen(const HwRectPtr& view, bool paint = true) {
        canvas->wholeArea = HwRect::New(0, 0, 1800, 1200);
        canvas->drawArea = view;
        canvas->Redraw(paint, nullptr);
        return canvas->FrontImage().copy();
    }

    // Prints the view at the origin at twice its size with the print pictures as they are.
    QImage PrintViewAtTwice() {
        const auto picture = framework::NewPicture(2 * kViewWidth, 2 * kViewHeight, 32);
        canvas->Print(picture->GetGraphics(), HwRect::New(0, 0, 2 * kViewWidth, 2 * kViewHeight),
                      HwRect::New(0, 0, kViewWidth, kViewHeight));
        return picture->Image();
    }
};

TEST_F(RenderFixtures, ScreenAtZoomOneAndHalfScrolledAndAfterAnEdit) {
    SampleMap m = BuildSampleMap(root);
    ExpectMatchesFixture(Screen(HwRect::New(0, 0, kViewWidth, kViewHeight)), QStringLiteral("zoom1.png"));
    ExpectMatchesFixture(Screen(HwRect::New(0, 0, 2 * kViewWidth, 2 * kViewHeight)),
                         QStringLiteral("zoom05.png"));
    ExpectMatchesFixture(Screen(HwRect::New(300, 400, 300 + kViewWidth, 400 + kViewHeight)),
                         QStringLiteral("zoom1-scrolled.png"));

    // Back at the origin, then one edited frame: only what changed is redrawn, and the control
    // shows what a fresh render of the edited map would.
    Screen(HwRect::New(0, 0, kViewWidth, kViewHeight));
    m.wedgeRight->selected = false;
    m.selectedLeaf->selected = true;
    // Settings are followed by an update, as the edit commands do; selection, folding and
    // elements are left to the frame.
    m.longRun->text = QStringLiteral("far away, now longer");
    m.longRun->Update(0);
    m.folded->isHideChildren = false;
    m.thick->lineColor = QStringLiteral("0,0,255");
    m.thick->Update(0);
    m.centre->text = QStringLiteral("中心");
    m.centre->Update(0);
    m.elementTessels[0]->Elements->SetaProp(QStringLiteral("check"), QStringLiteral("2"));
    ExpectMatchesFixture(Screen(HwRect::New(0, 0, kViewWidth, kViewHeight), false),
                         QStringLiteral("zoom1-edited.png"));
}

// With budgets too small for one screen, every picture drawn is dropped again by the next, and
// painted afresh from its recipe when the view comes back to it.
TEST_F(RenderFixtures, PicturesDroppedOffScreenComeBackTheSameWhenScrolledTo) {
    BuildSampleMap(root);
    const HwRectPtr home = HwRect::New(0, 0, kViewWidth, kViewHeight);
    const HwRectPtr away = HwRect::New(300, 400, 300 + kViewWidth, 400 + kViewHeight);
    Screen(home);
    Screen(away);
    const std::size_t heldWithDefaultBudgets = HwRenderCache::DrawnBytes();
    HwRenderCache::Clear();

    struct Budgets {
        Budgets() {
            HwRenderCache::SetBudget(0);
            HwRenderCache::SetDrawnBudget(0);
        }
        ~Budgets() {
            HwRenderCache::SetBudget(std::size_t(64) << 20);
            HwRenderCache::SetDrawnBudget(std::size_t(64) << 20);
        }
    } tiny;
    canvas->Redraw(true, nullptr); // a fresh buffer: everything on screen is drawn again
    ExpectMatchesFixture(Screen(home), QStringLiteral("zoom1.png"));
    ExpectMatchesFixture(Screen(away), QStringLiteral("zoom1-scrolled.png"));
    ExpectMatchesFixture(Screen(HwRect::New(0, 0, 2 * kViewWidth, 2 * kViewHeight)),
                         QStringLiteral("zoom05.png"));
    ExpectMatchesFixture(Screen(home), QStringLiteral("zoom1.png"));
    EXPECT_LT(HwRenderCache::DrawnBytes(), heldWithDefaultBudgets / 4);
    EXPECT_LT(HwRenderCache::HeldBytes(), heldWithDefaultBudgets / 4);
}

TEST_F(RenderFixtures, PrintAtScaleTwo) {
    BuildSampleMap(root);
    // Drawn on screen first, as a document window is: a pending first paint would take the
    // one-shot print pictures for itself.
    Screen(HwRect::New(0, 0, kViewWidth, kViewHeight));
    QApplication::processEvents();
    // Nor may a paint come while they are made (they let events run): hidden, the control
    // gets none.
    canvas->hide();
    QApplication::processEvents();
    root->SetPrintImage(2);
    ExpectMatchesFixture(PrintViewAtTwice(), QStringLiteral("print2.png"));
}

// The screen draws with its own pictures: a frame that comes between making the print pictures
// and printing (making them lets events run) takes none of them.
TEST_F(RenderFixtures, PrintUnchangedByAFrameBeforeIt) {
    BuildSampleMap(root);
    Screen(HwRect::New(0, 0, kViewWidth, kViewHeight));
    root->SetPrintImage(2);
    canvas->wholeArea = HwRect::New(0, 0, 1801, 1200); // a new buffer: all on screen is drawn again
    canvas->Redraw(true, nullptr);
    ExpectMatchesFixture(PrintViewAtTwice(), QStringLiteral("print2.png"));
}

// Bands of a few rows, with boxes, lines, texts and elements across their edges, paint what one
// drawing of the whole paints: at twice the size, as the print fixture, and at the uneven scale
// of a large printed area. The print pictures are made band by band and none is left after.
TEST_F(RenderFixtures, PrintInBandsMatchesOnePiece) {
    BuildSampleMap(root);
    Screen(HwRect::New(0, 0, kViewWidth, kViewHeight));
    const auto print = [&](int width, int height, double printScale, std::int64_t bandPixels) {
        canvas->printBandPixels = bandPixels;
        const auto picture = framework::NewPicture(width, height, 32);
        canvas->PrintArea(*picture, HwRect::New(0, 0, kViewWidth, kViewHeight), printScale);
        canvas->printBandPixels = std::int64_t(4) << 20;
        EXPECT_FALSE(HoldsPrintPictures(*canvas->root));
        return picture->Image().convertToFormat(QImage::Format_RGB32);
    };
    ExpectMatchesFixture(print(2 * kViewWidth, 2 * kViewHeight, 2, 2 * kViewWidth * 7),
                         QStringLiteral("print2.png"));

    const QImage whole = print(1503, 1002, 3.67, std::int64_t(1) << 40);
    for (const int rows : {1, 5, 64}) {
        const QImage banded = print(1503, 1002, 3.67, 1503 * rows);
        QPoint first;
        EXPECT_EQ(Differing(banded, whole, first), 0)
            << rows << " rows a band: first difference at " << first.x() << ", " << first.y();
    }
}

// Notes under titles: one line, two lines, one cut to three lines, in a shaped box and on
// lines; then one note edited and one taken away.
TEST_F(RenderFixtures, NotesOnScreenAndAfterAnEdit) {
    const auto withNote = [&](const qnNodePtr& parent, const QString& text, const QString& note,
                              const QStringList& settings, int x, int y) {
        const qnNodePtr t = Add(parent, text, settings, x, y);
        t->note = note;
        t->Update(0);
        return t;
    };
    const QChar cr(13);
    const auto top = withNote(root, QStringLiteral("議題 Agenda"), QStringLiteral("短いメモ"), {}, 200, 150);
    const auto two = withNote(top, QStringLiteral("二行"),
                              QStringLiteral("first line") + cr + QStringLiteral("二行目"), {}, 0, 0);
    const auto cut =
        withNote(top, QStringLiteral("cut"),
                 QStringLiteral("one") + cr + QStringLiteral("two") + cr + QStringLiteral("three") + cr +
                     QStringLiteral("four lines, the last one left out"),
                 {}, 0, 0);
    withNote(root, QStringLiteral("囲み"),
             QStringLiteral("a long note that is wrapped into the width of its tessel's title"),
             {QStringLiteral("boxStyle=Resources/Shapes/Rounded.box"), QStringLiteral("textSize=20")}, 560,
             380);
    const auto lined =
        withNote(root, QStringLiteral("線の上"), QStringLiteral("leaf note"),
                 {QStringLiteral("boxStyle=line"), QStringLiteral("textColor=200,0,0")}, 200, 420);
    root->Update(0);
    ExpectMatchesFixture(Screen(HwRect::New(0, 0, kViewWidth, kViewHeight)), QStringLiteral("notes.png"));

    two->note = QStringLiteral("書き換えたメモ rewritten");
    two->Update(0);
    cut->note = QString();
    cut->Update(0);
    lined->selected = true;
    ExpectMatchesFixture(Screen(HwRect::New(0, 0, kViewWidth, kViewHeight), false),
                         QStringLiteral("notes-edited.png"));
}

TEST_F(RenderFixtures, ScreenWithoutShadows) {
    App::Instance().SetPrefValue(QStringLiteral("System_IsUseShadow"), false);
    BuildSampleMap(root);
    ExpectMatchesFixture(Screen(HwRect::New(0, 0, kViewWidth, kViewHeight)), QStringLiteral("noshadow.png"));
    App::Instance().SetPrefValue(QStringLiteral("System_IsUseShadow"), true);
}

} // namespace
