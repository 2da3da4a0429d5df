// Connecting lines, line colours and sizes, body pictures, and a small map drawn to a PNG.
#include "ModelTestSupport.h"
#include "qnNodeTestAccess.h"

#include "TestSupport.h"
#include "framework/ColorHSV.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "framework/PictureFile.h"
#include "resources/qnBoxStyle.h"
#include "sprites/HwRenderCache.h"
#include "sprites/HwShapeLayer.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <functional>

using namespace modeltest;

namespace {

double HueOf(const framework::Color& c) {
    return c.ToQColor().hsvHueF();
}

} // namespace

class qnNodeDrawing : public MapTest {};

TEST_F(qnNodeDrawing, WedgeUnderATopTessel) {
    const auto top = AddAt(root, 300, 300, 100, 20);
    const auto child = AddAt(top, 100, 0, 80, 20);
    root->Update(0);
    EXPECT_EQ(child->LineVector(), (std::array<std::int32_t, 4>{-100, 0, -39, 0}));
    const auto picture = child->LineSprite()->image();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 101);
    EXPECT_EQ(picture->Height(), 40);
    EXPECT_EQ(child->LineSprite()->xReg, 120);
    EXPECT_EQ(child->LineSprite()->yReg, 20);
    EXPECT_TRUE(child->LineSprite()->visible);
    // The shape is in the mask only: opaque at the joint, clear far from the wedge.
    const auto mask = picture->Mask(false);
    ASSERT_TRUE(mask);
    EXPECT_GT(framework::Picture::OpacityOfMaskPixel(mask->Image().pixel(78, 20)), 128);
    EXPECT_EQ(framework::Picture::OpacityOfMaskPixel(mask->Image().pixel(60, 2)), 0);
    EXPECT_EQ(picture->Image().pixel(60, 2) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(qnNodeDrawing, BranchCurveWithAStraightRunAndItsPrintForm) {
    const auto top = AddAt(root, 300, 300, 100, 20);
    const auto branch = AddAt(top, 150, 0, 100, 20);
    const auto leaf = AddAt(branch, 150, 0, 80, 20);
    root->Update(0);
    qnNodeTestAccess::DrawLine(*leaf, {-100, -20, -40, 0}, 0);
    EXPECT_EQ(leaf->LineSprite()->image()->Width(), 82);
    EXPECT_EQ(leaf->LineSprite()->image()->Height(), 42);
    EXPECT_EQ(leaf->LineSprite()->xReg, 111);
    EXPECT_EQ(leaf->LineSprite()->yReg, 31);
    const auto mask = leaf->LineSprite()->image()->Mask(false);
    EXPECT_GT(framework::Picture::OpacityOfMaskPixel(mask->Image().pixel(60, 31)), 100); // the straight run
    EXPECT_EQ(framework::Picture::OpacityOfMaskPixel(mask->Image().pixel(60, 15)), 0);

    const auto screen = leaf->LineSprite()->image();
    qnNodeTestAccess::DrawLine(*leaf, {-100, -20, -40, 0}, 2);
    ASSERT_TRUE(leaf->LineSprite()->printRecipe);
    const auto print = leaf->LineSprite()->printRecipe->make();
    EXPECT_EQ(print->Width(), 164);
    EXPECT_EQ(print->Height(), 84);
    EXPECT_EQ(leaf->LineSprite()->image(), screen);
    EXPECT_EQ(leaf->LineSprite()->xReg, 111);
}

// The lines of a fan are painted together in tiles: drawn in pieces they give the pixels of one
// draw of the whole, a draw with nothing updated since paints nothing again nor visits the lines,
// and a change of one line paints again only the tiles that line reaches.
TEST_F(qnNodeDrawing, AFansLinesArePaintedInTilesKeptWhileTheyStay) {
    App::Instance().SetPrefValue(QStringLiteral("System_IsUseShadow"), true);
    const auto top = AddAt(root, 0, 0, 100, 20);
    std::vector<qnNodePtr> children;
    for (int i = 0; i < 48; ++i) {
        const double angle = 2 * 3.14159265358979 * i / 48;
        children.push_back(AddAt(top, int(std::lround(900 * std::cos(angle))),
                                 int(std::lround(650 * std::sin(angle))), 80, 20));
    }
    root->Update(0);
    const HwRect area(-1000, -700, 1000, 700);
    const auto drawn = [&](const HwRect& rect) {
        auto picture = std::make_shared<framework::Picture>(rect.width(), rect.height(), 32);
        root->_DoDraw(picture->GetGraphics(), HwRect::New(rect.left, rect.top, rect.right, rect.bottom), 1,
                      1);
        return picture->Image();
    };
    HwRenderCache::Clear();
    const QImage whole = drawn(area);
    const std::uint64_t first = HwShapeLayer::TilesPainted();
    const std::uint64_t visits = HwShapeLayer::MemberVisits();
    for (const HwRect& piece : {HwRect(-1000, -700, 17, 3), HwRect(17, -700, 1000, 3),
                                HwRect(-333, 3, 250, 700), HwRect(-40, -30, 40, 30)}) {
        SCOPED_TRACE(piece.ToString().toStdString());
        EXPECT_EQ(drawn(piece),
                  whole.copy(piece.left - area.left, piece.top - area.top, piece.width(), piece.height()));
    }
    EXPECT_EQ(HwShapeLayer::TilesPainted(), first);
    EXPECT_EQ(HwShapeLayer::MemberVisits(), visits);

    children[5]->lineColor = QStringLiteral("255,0,0");
    root->Update(0);
    const QImage changed = drawn(area);
    const std::uint64_t again = HwShapeLayer::TilesPainted() - first;
    EXPECT_GT(again, 0u);
    EXPECT_LT(again, first / 2);
    EXPECT_NE(changed, whole);
    HwRenderCache::Clear();
    EXPECT_EQ(drawn(area), changed);
}

// A frame that has spent its budget of lines leaves the tiles it did not paint owed, drawn without
// their lines, and the frames after it carry on with a tile too crowded for one budget; drawing
// what is owed in the frames after gives the pixels of one draw without a budget, and no frame
// fills more than its lines.
TEST_F(qnNodeDrawing, TilesPastAFramesBudgetAreOwedAndDrawnInTheFramesAfter) {
    App::Instance().SetPrefValue(QStringLiteral("System_IsUseShadow"), true);
    const auto top = AddAt(root, 0, 0, 100, 20);
    for (int i = 0; i < 48; ++i) {
        const double angle = 2 * 3.14159265358979 * i / 48;
        AddAt(top, int(std::lround(900 * std::cos(angle))), int(std::lround(650 * std::sin(angle))), 80, 20);
    }
    root->Update(0);
    const HwRect area(-1000, -700, 1000, 700);
    // Each rectangle as the canvas paints it: the background, then the scene.
    const auto drawInto = [&](framework::Picture& picture, const HwRect& rect) {
        const auto g = picture.GetGraphics().Clip(rect.left - area.left, rect.top - area.top, rect.width(),
                                                  rect.height());
        g->SetForeColor(framework::Color::RGB(221, 221, 221));
        g->FillRect(0, 0, g->Width(), g->Height());
        root->_DoDraw(*g, HwRect::New(rect.left, rect.top, rect.right, rect.bottom), 1, 1);
    };
    HwShapeLayer::DropAll();
    framework::Picture stepwise(area.width(), area.height(), 32);
    std::vector<HwRect> owed{area};
    int frames = 0;
    std::uint64_t mostLinesInAFrame = 0;
    // The tile at the top tessel is reached by all 48 lines: owed for good unless it is carried on.
    for (; !owed.empty() && frames < 1000; ++frames) {
        const std::uint64_t before = HwShapeLayer::LinesFilled();
        const HwShapeLayer::FrameBudget budget(3, frames > 0);
        for (const HwRect& rect : owed)
            drawInto(stepwise, rect);
        owed = budget.Owed();
        mostLinesInAFrame = std::max(mostLinesInAFrame, HwShapeLayer::LinesFilled() - before);
    }
    EXPECT_TRUE(owed.empty());
    EXPECT_LE(mostLinesInAFrame, 3u);
    EXPECT_GT(frames, 2);

    HwShapeLayer::DropAll();
    framework::Picture atOnce(area.width(), area.height(), 32);
    drawInto(atOnce, area);
    EXPECT_EQ(stepwise.Image(), atOnce.Image());
}

namespace {

// A top tessel in the middle of the canvas's view with children around it.
qnNodePtr AddFanInTheView(const qnNodePtr& root, int children = 48) {
    const auto top = AddAt(root, 450, 300, 100, 20);
    for (int i = 0; i < children; ++i) {
        const double angle = 2 * 3.14159265358979 * i / children;
        AddAt(top, int(std::lround(350 * std::cos(angle))), int(std::lround(250 * std::sin(angle))), 80, 20);
    }
    root->Update(0);
    return top;
}

// The lines each frame filled, from the canvas's first until one leaves nothing owed (a thousand
// at most).
std::vector<std::uint64_t> LinesOfEachFrameUntilPaid(qnMainCanvas& canvas) {
    std::vector<std::uint64_t> linesOfEachFrame;
    do {
        const std::uint64_t before = HwShapeLayer::LinesFilled();
        canvas.Redraw(linesOfEachFrame.empty(), nullptr);
        linesOfEachFrame.push_back(HwShapeLayer::LinesFilled() - before);
    } while (!canvas._drawRs.empty() && linesOfEachFrame.size() < 1000);
    return linesOfEachFrame;
}

// The canvas's buffer as one draw of its whole area gives it.
QImage DrawnAtOnce(qnMainCanvas& canvas) {
    const HwRect& area = canvas.BufferArea();
    framework::Picture atOnce(area.width(), area.height(), 32);
    const auto g = atOnce.GetGraphics().Clip(0, 0, area.width(), area.height());
    g->SetForeColor(canvas.backColor);
    g->FillRect(0, 0, g->Width(), g->Height());
    canvas.root->_DoDraw(*g, HwRect::New(area.left, area.top, area.right, area.bottom), 1, 1);
    return atOnce.Image();
}

} // namespace

// A fan large enough that a draw passes by the children whose own parts miss its rectangle, and
// whose lines the layer paints from what it last found of them: after the frame that made the
// buffer, a line moved, one recoloured, one taken away and one added are each drawn where they go
// and cleared where they were, by the frames that follow alone.
TEST_F(qnNodeDrawing, ChangedLinesOfALargeFanAreDrawnAgainWhereTheyWereAndWhereTheyGo) {
    const qnNodePtr top = AddFanInTheView(root, 120);
    canvas->linesPerFrame = 0;
    canvas->Redraw(true, nullptr);
    ASSERT_EQ(canvas->FullPasses(), 1u);
    const std::vector<qnNodePtr> children = top->Children();
    const qnNodePtr rightmost = *std::max_element(
        children.begin(), children.end(), [](const qnNodePtr& a, const qnNodePtr& b) { return a->x < b->x; });
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"moved across", [&] { children[10]->x = -300; }},
        {"moved in", [&] { rightmost->x = rightmost->x / 2; }},
        {"recoloured", [&] { children[40]->lineColor = QStringLiteral("255,0,0"); }},
        {"taken away", [&] { top->NodeRemove(children[77]); }},
        {"added", [&] { AddAt(top, -20, 260, 80, 20); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const QImage before = canvas->GetImage()->Image();
        change();
        root->Update(0);
        canvas->Redraw(false, nullptr);
        EXPECT_EQ(canvas->FullPasses(), 1u);
        const QImage after = canvas->GetImage()->Image();
        EXPECT_NE(after, before);
        EXPECT_EQ(after, DrawnAtOnce(*canvas));
    }
}

// The canvas's first frame, drawn before it has a buffer, keeps to its budget of lines as every
// frame after it does, and the frames after it draw what it owed: the buffer then holds what one
// draw without a budget gives.
TEST_F(qnNodeDrawing, TheFirstFrameKeepsToTheBudgetOfLines) {
    AddFanInTheView(root);
    HwShapeLayer::DropAll();
    canvas->linesPerFrame = 3;
    canvas->owedFrameMs = 0;
    const std::vector<std::uint64_t> linesOfEachFrame = LinesOfEachFrameUntilPaid(*canvas);
    EXPECT_TRUE(canvas->_drawRs.empty());
    EXPECT_LE(linesOfEachFrame.front(), 3u);
    EXPECT_LE(*std::max_element(linesOfEachFrame.begin(), linesOfEachFrame.end()), 3u);
    EXPECT_GT(linesOfEachFrame.size(), 16u);

    HwShapeLayer::DropAll();
    EXPECT_EQ(canvas->GetImage()->Image(), DrawnAtOnce(*canvas));
}

// A frame that owes lines is followed by the next as soon as the events waiting are handled, not
// a tick later: with a tick of a second the lines of the view are all drawn before the first tick.
TEST_F(qnNodeDrawing, TheFramesThatPayWhatIsOwedDoNotWaitForTheTick) {
    AddFanInTheView(root);
    HwShapeLayer::DropAll();
    canvas->linesPerFrame = 3;
    canvas->owedFrameMs = 0;
    canvas->fps = 1;
    canvas->Run();
    canvas->Redraw(true, nullptr);
    ASSERT_FALSE(canvas->_drawRs.empty());
    QElapsedTimer waited;
    waited.start();
    while (!canvas->_drawRs.empty() && waited.elapsed() < 900)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    canvas->Stop();
    EXPECT_TRUE(canvas->_drawRs.empty());
    EXPECT_GT(canvas->FramesDrawn(), 16u);
}

// A frame past its time paints no more, within a tile too: with a clock that is always past, each
// frame fills one share of a tile crowded by 600 lines and the frames after it carry on with it,
// until the buffer holds what one draw without a budget gives.
TEST_F(qnNodeDrawing, AFramePastItsTimeStopsWithinACrowdedTile) {
    AddFanInTheView(root, 3000);
    canvas->linesPerFrame = 0;
    canvas->Redraw(true, nullptr);
    const QImage atOnce = canvas->GetImage()->Image();
    HwShapeLayer::DropAll();
    const HwRect& area = canvas->BufferArea();
    framework::Picture stepwise(area.width(), area.height(), 32);
    std::vector<HwRect> owed{area};
    std::vector<std::uint64_t> linesOfEachFrame;
    while (!owed.empty() && linesOfEachFrame.size() < 1000) {
        const std::uint64_t before = HwShapeLayer::LinesFilled();
        const HwShapeLayer::FrameBudget budget(1 << 30, !linesOfEachFrame.empty(), [] { return true; });
        for (const HwRect& rect : owed) {
            const auto g = stepwise.GetGraphics().Clip(rect.left - area.left, rect.top - area.top,
                                                       rect.width(), rect.height());
            g->SetForeColor(canvas->backColor);
            g->FillRect(0, 0, g->Width(), g->Height());
            canvas->root->_DoDraw(*g, HwRect::New(rect.left, rect.top, rect.right, rect.bottom), 1, 1);
        }
        owed = budget.Owed();
        linesOfEachFrame.push_back(HwShapeLayer::LinesFilled() - before);
    }
    EXPECT_TRUE(owed.empty());
    EXPECT_GT(linesOfEachFrame.size(), 3u);
    // One share of the crowded tile, 1,024 lines, at most.
    EXPECT_EQ(*std::max_element(linesOfEachFrame.begin(), linesOfEachFrame.end()), 1024u);
    EXPECT_EQ(stepwise.Image(), atOnce);
}

// The frames that pay what the one before owed paint as many lines as it painted in their share
// of time, not the first frame's budget each: a fan that takes a budget of three lines more than
// sixteen frames is paid in a frame or two after the first, with the pixels of one draw at once.
TEST_F(qnNodeDrawing, TheFramesThatPayWhatIsOwedPaintWhatFitsInTheirTime) {
    AddFanInTheView(root);
    HwShapeLayer::DropAll();
    canvas->linesPerFrame = 3;
    canvas->owedFrameMs = 10000;
    const std::vector<std::uint64_t> linesOfEachFrame = LinesOfEachFrameUntilPaid(*canvas);
    EXPECT_LE(linesOfEachFrame.front(), 3u);
    EXPECT_LE(linesOfEachFrame.size(), 3u);

    HwShapeLayer::DropAll();
    EXPECT_EQ(canvas->GetImage()->Image(), DrawnAtOnce(*canvas));
}

TEST_F(qnNodeDrawing, NoLineBelowLineSizeMinusOne) {
    const auto top = AddAt(root, 300, 300, 100, 20);
    const auto branch = Box(100, 20);
    branch->x = 150;
    branch->lineSize = -1;
    top->NodeAdd(branch, nullptr);
    branch->lineSize = -1;
    const auto leaf = AddAt(branch, 150, 0, 80, 20);
    leaf->lineSize = 0;
    root->Update(0);
    EXPECT_EQ(branch->DrawnLineSize(), -1);
    EXPECT_EQ(leaf->DrawnLineSize(), -1);
    EXPECT_FALSE(leaf->LineSprite()->visible);
    EXPECT_EQ(leaf->LineSprite()->image()->Width(), 1);
}

TEST_F(qnNodeDrawing, LineSizeFollowsTheParent) {
    const auto top = AddAt(root, 300, 300, 100, 20);
    top->lineSize = 0;
    const auto branch = AddAt(top, 150, 0, 100, 20);
    branch->lineSize = 3;
    const auto leaf = AddAt(branch, 150, 0, 80, 20);
    leaf->lineSize = 0;
    root->Update(0);
    EXPECT_EQ(top->DrawnLineSize(), 1);
    EXPECT_EQ(leaf->DrawnLineSize(), 3);
}

TEST_F(qnNodeDrawing, AutomaticColoursFollowTheDirectionAndAreInherited) {
    const auto top = AddAt(root, 400, 300, 100, 20);
    const auto right = AddAt(top, 150, 0, 80, 20);
    const auto left = AddAt(top, -150, 0, 80, 20);
    const auto rightChild = AddAt(right, 150, 0, 80, 20);
    root->Update(0);
    EXPECT_NEAR(HueOf(right->DrawnLineColor()), 0.5, 0.01);
    EXPECT_NEAR(std::fmod(HueOf(left->DrawnLineColor()) + 1.0, 1.0), 0.0, 0.01);
    EXPECT_EQ(rightChild->DrawnLineColor(), right->DrawnLineColor());
    EXPECT_EQ(right->LineSprite()->backColor, right->DrawnLineColor());

    right->lineColor = QStringLiteral("255,0,0");
    root->Update(0);
    EXPECT_EQ(right->DrawnLineColor(), framework::HSV(0, 1, 0.9));
    EXPECT_EQ(rightChild->DrawnLineColor(), framework::HSV(0, 1, 0.9));
}

TEST_F(qnNodeDrawing, DraggingABranchAcrossMirrorsItsSubtree) {
    const auto top = AddAt(root, 400, 300, 100, 20);
    const auto branch = AddAt(top, 150, 0, 80, 20);
    const auto leaf = AddAt(branch, 150, 0, 80, 20);
    root->Update(0);
    branch->x = -150;
    root->Update(0);
    EXPECT_TRUE(branch->IsReverse());
    EXPECT_EQ(branch->x, -150);
    EXPECT_TRUE(leaf->IsReverse());
    EXPECT_EQ(leaf->x, -150);
}

TEST_F(qnNodeDrawing, SelectionFrameAndTextColour) {
    const auto top = AddAt(root, 400, 300, 100, 20);
    top->selected = true;
    top->textColor = QStringLiteral("lineColor");
    top->lineColor = QStringLiteral("0,0,255");
    root->Update(0);
    const auto selBox = top->BodyGroup()->Sprite(QStringLiteral("selBox"));
    EXPECT_TRUE(selBox->visible);
    EXPECT_EQ(selBox->image()->Width(), 100);
    EXPECT_EQ(top->TextSprite()->backColor, top->DrawnLineColor());
    EXPECT_EQ(top->DrawnTextColor(), framework::Color::RGB(0, 0, 0));
}

TEST_F(qnNodeDrawing, MissingShapeFallsBackAndLineBoxTakesTheLineColour) {
    const auto top = AddAt(root, 400, 300, 100, 20);
    top->boxStyle = QStringLiteral("Resources/Shapes/NoSuchShape.box");
    top->Update(0);
    ASSERT_TRUE(top->DrawnBoxStyle());
    EXPECT_EQ(top->DrawnBoxStyle()->marginL, 3); // NoShape.box
    top->boxStyle = QStringLiteral("NONE");
    top->Update(0);
    EXPECT_EQ(top->DrawnBoxStyle()->marginL, 0);
    EXPECT_FALSE(top->DrawnBoxStyle()->isLine);

    const auto child = AddAt(top, 150, 0, 80, 20);
    child->boxStyle = QStringLiteral("line");
    root->Update(0);
    EXPECT_TRUE(child->DrawnBoxStyle()->isLine);
    EXPECT_EQ(child->BodyGroup()->Sprite(QStringLiteral("body"))->backColor, child->DrawnLineColor());
}

TEST_F(qnNodeDrawing, DragImageShowsTheFrameAndPrintPicturesAreScaled) {
    const auto top = AddAt(root, 400, 300, 100, 20);
    const auto child = AddAt(top, 150, 0, 80, 20);
    top->selected = true;
    root->Update(0);
    const auto image = top->GetImage();
    ASSERT_EQ(image->Width(), 100);
    const QRgb edge = image->Image().pixel(50, 1);
    EXPECT_GT(qRed(edge), 200);
    EXPECT_LT(qGreen(edge), 150);

    root->SetPrintImage(2);
    const auto box = top->BodyGroup()->Sprite(QStringLiteral("body"));
    ASSERT_TRUE(box->printRecipe);
    EXPECT_EQ(box->printRecipe->make()->Width(), 200);
    EXPECT_FALSE(top->LineSprite()->printRecipe);
    ASSERT_TRUE(child->LineSprite()->printRecipe);
    EXPECT_TRUE(child->TextSprite()->printRecipe);
}

TEST_F(qnNodeDrawing, TextIsDrawnIntoTheMaskAndTintedByTheTextColour) {
    const auto top = AddAt(root, 400, 300, 100, 20);
    top->text = QStringLiteral("WWWW");
    top->textColor = QStringLiteral("0,128,0");
    root->Update(0);
    const auto text = top->TextSprite()->image();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Width(), top->LayoutWidths()[3] - 4);
    int opaque = 0;
    const QImage mask = text->Mask(false)->Image();
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            opaque += framework::Picture::OpacityOfMaskPixel(mask.pixel(x, y)) > 128;
    EXPECT_GT(opaque, 20);
    EXPECT_EQ(top->TextSprite()->backColor, framework::Color::RGB(0, 128, 0));
}

TEST_F(qnNodeDrawing, DummyShapeDrawsATransparentBox) {
    // A shape with a size and margins but no picture, installed for this test only.
    const QString relative = QStringLiteral("Resources/Shapes/TestDummy.box");
    QFile file(QDir(qEnvironmentVariable("QUORLANE_APP_DIR")).filePath(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Slice]\nisDummy=1\ndummyWidth=40\ndummyHeight=20\nmarginLeft=2\n");
    file.close();
    const auto top = AddAt(root, 400, 300, 100, 20);
    top->boxStyle = relative;
    top->Update(0);
    file.remove();
    const auto box = top->BodyGroup()->Sprite(QStringLiteral("body"))->image();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Width(), top->OwnBounds().width());
    EXPECT_EQ(framework::Picture::OpacityOfMaskPixel(box->Mask(false)->Image().pixel(5, 5)), 0);
}

TEST_F(qnNodeDrawing, SmallMapDrawnToAPicture) {
    UseShippedDefaultStyles();
    canvas->Destroy();
    canvas = MakeCanvas();
    root = canvas->RootNode();

    const auto top = qnNode::New();
    top->text = QStringLiteral("中心テーマ");
    root->NodeAdd(top, nullptr);
    for (const QString& label : {QStringLiteral("右上"), QStringLiteral("右"), QStringLiteral("右下"),
                                 QStringLiteral("左下"), QStringLiteral("左")}) {
        const auto child = qnNode::New();
        child->text = label;
        top->NodeAdd(child, nullptr);
    }
    const auto branch = top->Children()[1];
    for (const QString& label :
         {QStringLiteral("枝 1"), QStringLiteral("枝 2\r二行目"), QStringLiteral("枝 3")}) {
        const auto leaf = qnNode::New();
        leaf->text = label;
        branch->NodeAdd(leaf, nullptr);
    }
    const auto deeper = qnNode::New();
    deeper->text = QStringLiteral("第4階層");
    branch->Children()[0]->NodeAdd(deeper, nullptr);
    top->Children()[0]->selected = true;
    root->Update(0);

    const auto picture = framework::NewPicture(900, 600, 32);
    picture->GetGraphics().SetForeColor(framework::Color::RGB(255, 255, 255));
    picture->GetGraphics().FillRect(0, 0, 900, 600);
    canvas->Print(picture->GetGraphics(), HwRect::New(0, 0, 900, 600), HwRect::New(0, 0, 900, 600));
    const QString path = testsupport::BuildPath(QStringLiteral("model-small-map.png"));
    ASSERT_TRUE(framework::PictureFile::Write(path, picture->ToImage(), "PNG"));

    // Something of the top tessel's box was drawn where it stands.
    const QRgb centre = picture->Image().pixel(top->_xG, top->_yG + top->OwnBounds().top + 2);
    EXPECT_NE(centre & 0xFFFFFF, 0xFFFFFFu);
}
