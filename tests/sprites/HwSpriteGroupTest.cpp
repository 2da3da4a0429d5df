/*
 * Exercises groups as containers and as frames of reference: child order and lookup, bounds,
 * inherited position, scale and opacity, hit tests, dirty rectangles, printing and drawing. Tests
 * write public fields, call Update on the root to carry the changes down, and then read the
 * computed members, whose values are old until that update. Those that concern connection, redraw
 * queues or hit tests build a canvas; the others use a bare root group, since bounds and drawing
 * work without one. Several tests set the drawn state by hand, so that a later change shows up as
 * a difference.
 */
#include "SpriteTestSupport.h"
#include "framework/Exceptions.h"

#include <gtest/gtest.h>

using framework::Color;
using spritetest::SolidPicture;

namespace {

const auto kRed = Color::RGB(255, 0, 0);

HwSpritePtr NewSprite(const QString& name, int x = 0, int y = 0, int w = 10, int h = 10) {
    return std::make_shared<HwSprite>(name, SolidPicture(w, h, kRed), x, y);
}

struct CanvasScene {
    HwSpriteCanvas canvas;
    CanvasScene() {
        canvas.resize(200, 100);
        canvas.InitCanvas();
    }
};

// Joins the child names in list order, so children with one-letter names give a string such as
// "ACDBE" that shows the whole order at once.
QString Names(const HwSpriteGroup& group) {
    QString names;
    for (const auto& child : group._sprites)
        names += child->name;
    return names;
}

} // namespace

TEST(HwSpriteGroupManager, ChangeOrderMovesUpToIndexAndDownToIndexMinusOne) {
    // B moves up from 1 to 3 and ends at 3. D moves down from 3 to 2 and ends at 1, one before the
    // index asked for; asked for 0 it ends at 0. C asked for its own index 2, or for 5, which is
    // past the last child, stays put, and then nothing is queued for redraw or sorting.
    struct Row {
        const char* sprite;
        int index;
        const char* order;
        bool queued;
    } rows[] = {{"B", 3, "ACDBE", true}, {"D", 2, "ADBCE", true},  {"D", 0, "DABCE", true},
                {"E", 1, "EABCD", true}, {"C", 2, "ABCDE", false}, {"C", 5, "ABCDE", false}};
    for (const Row& row : rows) {
        // Each row gets a fresh canvas and group, so one move does not affect the next.
        CanvasScene scene;
        auto group = std::make_shared<HwSpriteGroup>(QStringLiteral("g"), nullptr, 0, 0);
        scene.canvas.root->AddSprite(group);
        for (const char* name : {"A", "B", "C", "D", "E"})
            group->AddSprite(NewSprite(QString::fromLatin1(name), 0, 0));
        scene.canvas.root->Update(0);
        // Adding the children and updating may have queued rectangles and asked for a sort. Both
        // are cleared here, so what is found afterwards comes from ChangeOrder.
        scene.canvas._drawRs.clear();
        scene.canvas._eIsNeedSort = {false, false};
        group->ChangeOrder(group->Sprite(QString::fromLatin1(row.sprite)), row.index);
        EXPECT_EQ(Names(*group), QString::fromLatin1(row.order)) << row.sprite << " to " << row.index;
        EXPECT_EQ(scene.canvas._drawRs.size(), row.queued ? 1u : 0u) << row.sprite << " to " << row.index;
        EXPECT_EQ(scene.canvas._eIsNeedSort[0], row.queued);
    }
}

TEST(HwSpriteGroupManager, FindsRemovesAndEmpties) {
    CanvasScene scene;
    auto group = std::make_shared<HwSpriteGroup>(QStringLiteral("g"), nullptr, 0, 0);
    scene.canvas.root->AddSprite(group);
    auto body = NewSprite(QStringLiteral("body"));
    // Differs from the first name in case alone, so a lookup by name matches both children.
    auto twin = NewSprite(QStringLiteral("Body"));
    group->AddSprite(body);
    group->AddSprite(twin);
    EXPECT_EQ(group->SpritePos(twin), group->Count() - 1);
    // Of two names that match, the earlier child is returned. An unknown name gives null, whereas
    // an index past the end throws: with two children, 2 is the first such index.
    EXPECT_EQ(group->Sprite(QStringLiteral("BODY")), body);
    EXPECT_EQ(group->Sprite(QStringLiteral("none")), nullptr);
    EXPECT_THROW(group->Sprite(2), framework::OutOfBoundsException);

    // The stranger is connected to the same canvas but belongs to the root. Asking this group to
    // remove or reorder it must leave both its connection and the group's own children alone.
    auto stranger = NewSprite(QStringLiteral("x"));
    scene.canvas.root->AddSprite(stranger);
    group->Remove(stranger);
    EXPECT_EQ(stranger->canvas, &scene.canvas);
    EXPECT_EQ(group->SpritePos(stranger), -1);
    group->ChangeOrder(stranger, 0);
    EXPECT_EQ(Names(*group), QStringLiteral("bodyBody"));

    // Removing the children also cuts their links to the canvas and to the parent, although body
    // itself lives on because the test still holds it.
    group->RemoveAll();
    EXPECT_EQ(group->Count(), 0);
    EXPECT_EQ(body->canvas, nullptr);
    EXPECT_TRUE(body->parent.expired());
    // Emptying a group that has no children left must be harmless.
    group->RemoveAll();
}

TEST(HwSpriteGroup, BoundsAreTheUnionOfAllChildren) {
    auto root = std::make_shared<HwSpriteGroup>(QString(), nullptr, 0, 0);
    auto group = std::make_shared<HwSpriteGroup>(QStringLiteral("g"), nullptr, 0, 0);
    auto empty = std::make_shared<HwSpriteGroup>(QStringLiteral("e"), nullptr, 0, 0);
    root->AddSprite(group);
    root->AddSprite(empty);
    group->AddSprite(NewSprite(QStringLiteral("a"), 10, 20, 20, 20));
    root->Update(0);
    EXPECT_EQ(group->_boundsG.ToString(), QStringLiteral("[10, 20, 30, 40] (20, 20)"));
    // A group without children keeps the starting values of the union: a huge left and top, a
    // hugely negative right and bottom. The first real child replaces them by minimum and maximum,
    // and merged into a parent they change nothing. The width of -2000000000 still fits in 32
    // bits.
    EXPECT_EQ(
        empty->_boundsG.ToString(),
        QStringLiteral("[1000000000, 1000000000, -1000000000, -1000000000] (-2000000000, -2000000000)"));
    // Covers -5 to 15 across and 25 to 60 down. Joined with 10 to 30 and 20 to 40 this gives [-5,
    // 20, 30, 60], so a hidden child counts towards the bounds like a visible one.
    auto hidden = NewSprite(QStringLiteral("b"), -5, 25, 20, 35);
    hidden->visible = false;
    group->AddSprite(hidden);
    root->Update(0);
    EXPECT_EQ(group->_boundsG.ToString(), QStringLiteral("[-5, 20, 30, 60] (35, 40)"));
    EXPECT_EQ(root->_boundsG.ToString(), group->_boundsG.ToString()) << "the empty group widens nothing";
}

TEST(HwSpriteGroup, TransformOpacityAndRegistrationPassDown) {
    auto root = std::make_shared<HwSpriteGroup>(QString(), nullptr, 0, 0);
    auto outer = std::make_shared<HwSpriteGroup>(QStringLiteral("outer"), nullptr, 0, 0);
    outer->yScale = 2;
    outer->yReg = 3;
    auto inner = std::make_shared<HwSpriteGroup>(QStringLiteral("inner"), nullptr, 0, 0);
    inner->yReg = 10;
    inner->alpha = 0.5;
    auto leaf = NewSprite(QStringLiteral("leaf"));
    leaf->alpha = 0.8;
    root->AddSprite(outer);
    outer->AddSprite(inner);
    inner->AddSprite(leaf);
    root->Update(0);
    EXPECT_EQ(outer->_yRegG, 3);
    // Inner's registration of 10 is scaled by outer's 2 to give 20, and outer's own 3 is added.
    // Outer's 3 is not multiplied by outer's own scale. Opacity is a plain product: 0.5 * 0.8 =
    // 0.4.
    EXPECT_EQ(inner->_yRegG, 3 + 20);
    EXPECT_DOUBLE_EQ(leaf->_alphaG, 0.4);

    // Puts the leaf in the state of one already drawn, so that the two updates below show what
    // each change costs: a move asks for a redraw, a change of opacity also drops the prepared
    // picture.
    leaf->_imageBuffer = leaf->image();
    leaf->_isNeedDraw = false;
    outer->x = 7;
    root->Update(0);
    EXPECT_EQ(leaf->_xG, 7);
    EXPECT_TRUE(leaf->_isNeedDraw);
    EXPECT_NE(leaf->_imageBuffer, nullptr) << "a move keeps the drawn picture";
    inner->alpha = 0.25;
    root->Update(0);
    EXPECT_EQ(leaf->_imageBuffer, nullptr) << "a change of opacity above rebuilds it";
}

// A group passes its changes down only where its frame changed, yet a sprite put into another
// group takes its place from that group's frame, changed or not.
TEST(HwSpriteGroup, ChildrenFollowTheFrameTheyAreGiven) {
    CanvasScene scene;
    const HwSpriteGroupPtr& root = scene.canvas.root;
    auto moved = std::make_shared<HwSpriteGroup>(QStringLiteral("moved"), nullptr, 100, 0);
    auto atRest = std::make_shared<HwSpriteGroup>(QStringLiteral("atRest"), nullptr, 0, 0);
    auto leaf = NewSprite(QStringLiteral("leaf"), 5, 0);
    root->AddSprite(moved);
    root->AddSprite(atRest);
    moved->AddSprite(leaf);
    root->Update(0);
    ASSERT_EQ(leaf->_boundsG.left, 105);

    // Both writes are real changes, but by the time of the update the value equals the one last
    // used. The group therefore has to compare frames, not just notice that it was written to.
    moved->y = 40;
    moved->y = 0;
    leaf->_isNeedDraw = false;
    root->Update(0);
    EXPECT_FALSE(leaf->_isNeedDraw) << "a group written back to where it was moves nothing below";

    // The leaf keeps x = 5 and neither group moves. If the leaf were placed only when its group's
    // frame changes, it would stay at 105.
    moved->Remove(leaf);
    atRest->AddSprite(leaf);
    root->Update(0);
    EXPECT_EQ(leaf->_boundsG.left, 5) << "placed in the frame of the group at rest";
    auto fresh = std::make_shared<HwSpriteGroup>(QStringLiteral("fresh"), nullptr, 0, 0);
    // Back to 105 first, so that a position left over from the old group would be seen in the last
    // check.
    atRest->Remove(leaf);
    moved->AddSprite(leaf);
    root->Update(0);
    ASSERT_EQ(leaf->_boundsG.left, 105);
    moved->Remove(leaf);
    // The leaf joins before the new group is in the tree. The group's first frame is the same as
    // the root's, so a test for change alone might find nothing to pass down.
    fresh->AddSprite(leaf);
    root->AddSprite(fresh);
    root->Update(0);
    EXPECT_EQ(leaf->_boundsG.left, 5) << "placed in a new group whose first frame is the root's";
}

TEST(HwSpriteGroup, HitTestAsksTheChildrenAtTheScenePoint) {
    CanvasScene scene;
    auto group = std::make_shared<HwSpriteGroup>(QStringLiteral("g"), nullptr, 100, 50);
    group->xScale = group->yScale = 2;
    scene.canvas.root->AddSprite(group);
    // In the scene this child covers 110 to 130 across and 60 to 80 down. The local point (5, 5)
    // becomes 100 + 5 * 2 = 110 and 50 + 5 * 2 = 60, its top left corner; the scene point (5, 5)
    // is far outside.
    group->AddSprite(NewSprite(QStringLiteral("a"), 5, 5, 10, 10));
    scene.canvas.root->Update(0);
    EXPECT_TRUE(group->HitTest(5, 5, true));
    EXPECT_TRUE(group->HitTest(110, 60, false));
    EXPECT_FALSE(group->HitTest(5, 5, false));
    EXPECT_FALSE(scene.canvas.root->HitTest(5, 5, true)) << "on the root a local point is a scene point";
}

TEST(HwSpriteGroup, DirtyRectanglesOfChangedLeaves) {
    CanvasScene scene;
    auto group = std::make_shared<HwSpriteGroup>(QStringLiteral("g"), nullptr, 0, 0);
    scene.canvas.root->AddSprite(group);
    auto a = NewSprite(QStringLiteral("a"), 0, 0);
    auto b = NewSprite(QStringLiteral("b"), 50, 0);
    group->AddSprite(a);
    group->AddSprite(b);
    scene.canvas.root->Update(0);
    // Makes both leaves look as if they had been drawn where they are. The duplicates keep the old
    // place while the next update moves _boundsG.
    a->_boundsDrawed = a->_boundsG.Duplicate();
    b->_boundsDrawed = b->_boundsG.Duplicate();
    a->_isNeedDraw = b->_isNeedDraw = false;

    group->y = 30;
    b->visible = false;
    scene.canvas.root->Update(0);
    scene.canvas.root->_PrepareDrawRects();
    QStringList queued;
    for (const auto& r : scene.canvas._drawRs)
        queued << r->ToString();
    // The moved leaf queues the place it leaves and the place it takes, 30 further down. The
    // hidden one queues just the place it was drawn at, needs no drawing, and forgets its drawn
    // bounds since nothing of it remains on screen.
    EXPECT_EQ(queued, (QStringList{QStringLiteral("[0, 0, 10, 10] (10, 10)"),
                                   QStringLiteral("[0, 30, 10, 40] (10, 10)"),
                                   QStringLiteral("[50, 0, 60, 10] (10, 10)")}));
    EXPECT_TRUE(a->_isNeedDraw);
    EXPECT_FALSE(b->_isNeedDraw);
    EXPECT_EQ(b->_boundsDrawed, nullptr);

    // A leaf that lies outside the buffer is not queued and needs no drawing.
    a->x = 5000;
    scene.canvas.root->Update(0);
    scene.canvas._drawRs.clear();
    // Without drawn bounds there is no old place to clear, so the check is about the new place
    // alone.
    a->_boundsDrawed.reset();
    scene.canvas.root->_PrepareDrawRects();
    EXPECT_TRUE(scene.canvas._drawRs.empty());
    EXPECT_FALSE(a->_isNeedDraw);
}

TEST(HwSpriteGroup, AGroupThatIsNotPrintableLeavesItsSubtreeOut) {
    auto root = std::make_shared<HwSpriteGroup>(QString(), nullptr, 0, 0);
    auto group = std::make_shared<HwSpriteGroup>(QStringLiteral("g"), nullptr, 0, 0);
    root->AddSprite(group);
    group->AddSprite(NewSprite(QStringLiteral("a"), 0, 0));
    root->Update(0);
    // No update follows this write, nor the one that sets it back: the flag is read while
    // printing. The same page serves both prints, so it must still be white after the first.
    group->isPrintable = false;
    auto page = SolidPicture(10, 10, Color::RGB(255, 255, 255));
    root->_DoPrint(page->GetGraphics(), HwPrintBand::Whole(HwRect::New(0, 0, 10, 10), 1, 1));
    EXPECT_EQ(spritetest::PixelOf(page, 5, 5), Color::RGB(255, 255, 255));
    group->isPrintable = true;
    root->_DoPrint(page->GetGraphics(), HwPrintBand::Whole(HwRect::New(0, 0, 10, 10), 1, 1));
    EXPECT_EQ(spritetest::PixelOf(page, 5, 5), kRed);
}

namespace {

// A shape a layer would paint: the sprite showing it paints nothing itself.
class LongShape final : public HwShape {
public:
    std::vector<Part> Outline() const override { return {}; }
    // Claims to reach every rectangle, so a child that is skipped was not skipped because its
    // shape said no.
    bool Meets(const QRectF&) const override { return true; }
};

// A group that counts the draws that reach it.
class CountedGroup final : public HwSpriteGroup {
public:
    using HwSpriteGroup::HwSpriteGroup;
    void _DoDraw(framework::Graphics& g, const HwRectPtr& rect, double sx, double sy) override {
        // Counts the call itself, whether or not anything is painted by it.
        ++draws;
        HwSpriteGroup::_DoDraw(g, rect, sx, sy);
    }
    int draws = 0;
};

} // namespace

// A draw passes by the children whose own parts miss its rectangle: the children of a crowded
// tessel each hold a shape that reaches their parent, which their parent's layer paints, so a
// rectangle at the parent meets all their bounds but draws none of them. Run by run, as the
// update left them, and child by child in a group too small for runs.
TEST(HwSpriteGroup, ADrawPassesByChildrenWhoseShapesAloneMeetItsRectangle) {
    // The smaller group is walked child by child, the larger one by runs; both have to give the
    // same counts.
    for (const int count : {40, 300}) {
        SCOPED_TRACE(count);
        auto root = std::make_shared<HwSpriteGroup>(QString(), nullptr, 0, 0);
        auto parent = std::make_shared<HwSpriteGroup>(QStringLiteral("parent"), nullptr, 0, 0);
        root->AddSprite(parent);
        auto recipe = std::make_shared<HwPictureRecipe>();
        recipe->width = 10;
        recipe->height = 10;
        recipe->shape = std::make_shared<LongShape>();
        std::vector<std::shared_ptr<CountedGroup>> children;
        for (int i = 0; i < count; ++i) {
            auto child = std::make_shared<CountedGroup>(QStringLiteral("c"), nullptr, 0, 0);
            parent->AddSprite(child);
            // Its shape from the parent at the origin down to its body, far below.
            auto shape = NewSprite(QStringLiteral("line"), 0, 0);
            shape->setImageRecipe(recipe);
            // Stretches the line down to the top of this child's body, at 1000 + 30 * i, so the
            // bounds of each child span the whole way from the parent.
            shape->setHeight(1000 + 30 * i);
            child->AddSprite(shape);
            child->AddSprite(NewSprite(QStringLiteral("body"), 0, 1000 + 30 * i, 40, 20));
            children.push_back(child);
        }
        root->Update(0);
        // Guards the test's premise: even the last child's bounds meet a rectangle at the parent,
        // so bounds alone would not rule out any child.
        ASSERT_TRUE(children.back()->_boundsG.Meets(HwRect(0, 0, 10, 10)));
        framework::Picture picture(100, 100, 32);
        parent->_DoDraw(picture.GetGraphics(), HwRect::New(0, 0, 100, 100), 1, 1);
        // Further down it meets the bodies of the first children alone.
        parent->_DoDraw(picture.GetGraphics(), HwRect::New(0, 1000, 100, 1070), 1, 1);
        // Bodies are 20 high and start at 1000, 1030, 1060 and 1090. The second rectangle ends at
        // 1070, so it meets the first three and misses the fourth. The first rectangle must add
        // nothing, or these counts would be 2.
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(children[std::size_t(i)]->draws, i < 3 ? 1 : 0) << i;
    }
}
