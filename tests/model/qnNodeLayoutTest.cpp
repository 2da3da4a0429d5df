// Text size, bounds, placement of new tessels, collision push-down and joints on resize.
#include "ModelTestSupport.h"
#include "qnNodeTestAccess.h"

#include "foundation/strings/HwMath.h"
#include "framework/Numbers.h"

#include <cmath>
#include <functional>
#include <random>

using namespace modeltest;
using framework::ToInt32;

namespace {

std::vector<std::int32_t> Ys(const qnNodePtr& parent) {
    std::vector<std::int32_t> ys;
    for (const auto& c : parent->Children())
        ys.push_back(c->y);
    return ys;
}

void ExpectRect(const HwRect& r, std::int32_t left, std::int32_t top, std::int32_t right,
                std::int32_t bottom) {
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

void ExpectRect(const HwRectPtr& r, std::int32_t left, std::int32_t top, std::int32_t right,
                std::int32_t bottom) {
    ExpectRect(*r, left, top, right, bottom);
}

// Where the step-by-step search for collisions puts a box of the added tessel's size that starts
// centred on the view's centre: spaceY below each box it meets, the added tessel left out.
HwRect StepByStepFromCentre(const qnNodePtr& root, const qnNode& added, std::int32_t centreX,
                            std::int32_t centreY) {
    const HwRectPtr box = added.GetNodeBounds(true);
    const std::int32_t left = ToInt32(centreX - box->width() / 2.0);
    const std::int32_t top = ToInt32(centreY - box->height() / 2.0);
    const auto stepByStep = HwRect::New(left, top, left + box->width(), top + box->height());
    while (const qnNode* hit = root->GetCollideNode(stepByStep, &added))
        stepByStep->Locate(stepByStep->left, hit->NodeBoxG().bottom + root->Host()->HostSpaceY());
    return *stepByStep;
}

} // namespace

class qnNodeLayout : public MapTest {};

TEST_F(qnNodeLayout, ChildrenAreOrderedClockwiseAroundATopAndDownwardsInABranch) {
    const auto top = AddAt(root, 400, 300, 20, 20);
    const auto last = AddAt(top, -50, -1, 20, 20);
    const auto left = AddAt(top, -50, 0, 20, 20);
    const auto down = AddAt(top, 0, 50, 20, 20);
    const auto right = AddAt(top, 50, 0, 20, 20);
    const auto up = AddAt(top, 0, -50, 20, 20);
    root->Update(0);
    EXPECT_EQ(top->Children(), (std::vector<qnNodePtr>{up, right, down, left, last}));

    const auto branch = AddAt(top, 300, 300, 20, 20);
    for (const std::int32_t y : {40, -10, 15})
        AddAt(branch, 100, y, 20, 20);
    root->Update(0);
    EXPECT_EQ(Ys(branch), (std::vector<std::int32_t>{-10, 15, 40}));
}

TEST_F(qnNodeLayout, TextBlockIsWidestLinePlusFourByLineHeight) {
    const auto t = AddAt(root, 300, 200);
    const auto measure = [&](const QString& text, std::int32_t size) {
        t->text = text;
        t->textSize = size;
        t->Update(0);
        return t->TextBlockSize();
    };
    EXPECT_EQ(measure(QString(), 12), (std::array<std::int32_t, 2>{34, ToInt32(12 * 1.4)}));
    EXPECT_EQ(measure(QStringLiteral("\r"), 12), (std::array<std::int32_t, 2>{34, 2 * ToInt32(12 * 1.4)}));

    const auto twoLines = measure(QStringLiteral("ab\rmuch wider line"), 10);
    EXPECT_EQ(twoLines[0], measure(QStringLiteral("much wider line"), 10)[0]);
    EXPECT_EQ(twoLines[1], 28);
}

TEST_F(qnNodeLayout, BoundsComeFromTheGrid) {
    const auto t = AddAt(root, 200, 50);
    qnNodeTestAccess::SetGrid(*t, {5, 100, 0, 100, 0, 100, 7, 3}, {4, 0, 20, 20, 20, 0, 6, 2});
    ExpectRect(t->OwnBounds(), -59, -17, 59, 17);
    ExpectRect(t->OwnInnerBounds(), -54, -13, 52, 11);
    ExpectRect(t->GetNodeBounds(false), 141, 33, 259, 67);
    ExpectRect(root->GetNodeBounds(false), 0, 0, 0, 0);
    ExpectRect(root->GetInnerBounds(true), 0, 0, 0, 0);

    qnNodeTestAccess::SetGrid(*t, {0, 101, 0, 101, 0, 101, 0, 0}, t->LayoutHeights());
    EXPECT_EQ(t->OwnBounds().left, ToInt32(-50.5));
    EXPECT_EQ(t->OwnBounds().width(), 101);
}

TEST_F(qnNodeLayout, FixedBoxSizeOnlyEnlarges) {
    const auto t = AddAt(root, 300, 200, 200, 60);
    EXPECT_EQ(t->OwnBounds().width(), 200);
    EXPECT_EQ(t->OwnBounds().height(), 60);
    // The extra height goes into the note row, not the text row.
    EXPECT_EQ(t->LayoutHeights()[3], ToInt32(10 * 1.4));
    EXPECT_EQ(t->LayoutHeights()[5], 60 - 4 - ToInt32(10 * 1.4));
    t->boxWd = 20;
    t->Update(0);
    EXPECT_EQ(t->OwnBounds().width(), 34 + 8);
}

TEST_F(qnNodeLayout, NewTopTesselIsCentredInTheViewOrBelowItsPredecessor) {
    canvas->drawArea = HwRect::New(0, 0, 900, 600);
    const auto first = Box(100, 40);
    root->NodeAdd(first, nullptr);
    EXPECT_EQ(first->x, 450);
    EXPECT_EQ(first->y, 300);
    // Where one stands already, the next goes below each box it would meet.
    const auto second = Box(100, 40);
    root->NodeAdd(second, nullptr);
    ExpectRect(second->GetNodeBounds(true), 400, 322, 500, 362);
    const auto third = Box(60, 20);
    root->NodeAdd(third, nullptr);
    ExpectRect(third->GetNodeBounds(true), 420, 364, 480, 384);
    root->NodeRemove(second);
    root->NodeRemove(third);

    first->x = 60;
    first->y = 40;
    root->Update(0);
    ExpectRect(first->GetNodeBounds(false), 10, 20, 110, 60);
    // The new tessel takes the style of the one it follows, its box size included.
    const auto next = Box(80, 30);
    root->NodeAdd(next, first);
    EXPECT_EQ(next->GetNodeBounds(false)->left, 10);
    EXPECT_EQ(next->y, 60 + 20 + 2);
}

// The way down of a new top tessel follows the search for collisions step by step: the first box
// in the order of the tree decides each step (a, though b reaches deeper), a child's box stops it
// as a top tessel's does, hidden children do not, and a gap its box fits in holds it.
TEST_F(qnNodeLayout, NewTopTesselGoesDownAsTheCollisionSearchLeadsIt) {
    canvas->drawArea = HwRect::New(0, 0, 900, 600);
    const auto a = AddAt(root, 450, 300, 100, 20); // 400..500 x 290..310
    AddAt(root, 520, 330, 100, 60);                // 470..570 x 300..360
    AddAt(a, -20, 110, 100, 20);                   // 380..480 x 400..420
    const auto hiding = AddAt(root, 750, 100, 100, 20);
    AddAt(hiding, -300, 340, 100, 20); // 400..500 x 430..450, hidden
    hiding->isHideChildren = true;
    hiding->Update(0);
    AddAt(root, 450, 480, 100, 20); // 400..500 x 470..490: the gap above it holds the new box
    root->Update(0);
    const std::int32_t spaceY = root->Host()->HostSpaceY();
    const auto stepByStep = HwRect::New(400, 280, 500, 320);
    while (const qnNode* hit = root->GetCollideNode(stepByStep, nullptr))
        stepByStep->Locate(stepByStep->left, hit->NodeBoxG().bottom + spaceY);

    const auto added = Box(100, 40);
    root->NodeAdd(added, nullptr);
    const HwRectPtr box = added->GetNodeBounds(true);
    ExpectRect(box, stepByStep->left, stepByStep->top, stepByStep->right, stepByStep->bottom);
    ExpectRect(box, 400, 420 + spaceY, 500, 460 + spaceY);
}

// The same on a stage of many top tessels edited between the new ones: each new top tessel's
// box stands where the step-by-step search puts a box of its size, whatever moved, folded or
// left since the last one.
TEST_F(qnNodeLayout, NewTopTesselsGoDownAsTheCollisionSearchLeadsThemWhateverChangedBetween) {
    canvas->drawArea = HwRect::New(0, 0, 900, 600);
    std::mt19937 random(36);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int i = 0; i < 40; ++i) {
        const auto top = AddAt(root, 450 + between(-6, 6) * 30, 300 + between(-10, 30) * 15, between(40, 160),
                               between(10, 40));
        if (i % 4 == 0)
            AddAt(top, between(-3, 3) * 40, between(1, 6) * 20, between(40, 120), 20);
    }
    root->Update(0);
    for (int step = 0; step < 120; ++step) {
        const auto tops = root->Children();
        const qnNodePtr some = tops[std::size_t(between(0, int(tops.size()) - 1))];
        switch (between(0, 3)) {
        case 0:
            some->y += between(-5, 5) * 15;
            some->MarkChanged();
            break;
        case 1:
            if (!some->Children().empty()) {
                some->isHideChildren = !some->isHideChildren;
                some->MarkChanged();
            }
            break;
        case 2:
            if (tops.size() > 30)
                root->NodeRemove(some);
            break;
        default:
            some->boxWd = between(40, 160);
            some->MarkChanged();
        }
        root->UpdateWritten();
        const auto added = Box(between(40, 160), between(10, 40));
        root->NodeAdd(added, nullptr);
        const HwRectPtr box = added->GetNodeBounds(true);
        const HwRect stepByStep = StepByStepFromCentre(root, *added, 450, 300);
        ASSERT_EQ(box->top, stepByStep.top) << "step " << step;
        ASSERT_EQ(box->left, stepByStep.left) << "step " << step;
    }
}

// Added one after another, new top tessels stand stacked spaceY apart down one column, and the
// way down of the next one passes such a stack whole where it can: each still stands where the
// step-by-step search puts it. Among them are boxes taller than the stack's, children of earlier
// top tessels hanging into the column (some folded away), and stacked ones moved aside, up or
// down, or taken out.
TEST_F(qnNodeLayout, NewTopTesselsGoDownPastLongStacksAsTheCollisionSearchLeadsThem) {
    canvas->drawArea = HwRect::New(0, 0, 900, 600);
    std::mt19937 random(37);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const std::int32_t spaceY = root->Host()->HostSpaceY();
    for (int step = 0; step < 600; ++step) {
        const auto tops = root->Children();
        const qnNodePtr some = tops.empty() ? nullptr : tops[std::size_t(between(0, int(tops.size()) - 1))];
        switch (some && step % 8 == 7 ? between(0, 4) : 5) {
        case 0: // aside, out of the column or partly
            some->x += between(-3, 3) * 60;
            some->MarkChanged();
            break;
        case 1: // up or down by a box and its gap
            some->y += between(-2, 2) * (20 + spaceY);
            some->MarkChanged();
            break;
        case 2: // a child that hangs down the column, seen or folded away
            AddAt(some, between(-2, 2) * 30, between(1, 8) * (20 + spaceY), between(20, 120),
                  between(1, 3) * 20);
            some->isHideChildren = between(0, 1) == 1;
            some->MarkChanged();
            break;
        case 3:
            root->NodeRemove(some);
            break;
        case 4:
            if (!some->Children().empty()) {
                some->isHideChildren = !some->isHideChildren;
                some->MarkChanged();
            }
            break;
        default:
            break;
        }
        root->UpdateWritten();
        const auto added = Box(between(20, 200), step % 5 == 0 ? between(21, 90) : 20);
        root->NodeAdd(added, nullptr);
        ASSERT_EQ(added->GetNodeBounds(true)->top, StepByStepFromCentre(root, *added, 450, 300).top)
            << "step " << step;
    }
}

// A stack of 300 top tessels 20 high, spaceY apart down the column of the view's centre, with
// one thing in or beside it that the way down of a new top tessel must see as the step-by-step
// search does: where it passes a stack whole, it must not pass that.
TEST_F(qnNodeLayout, NewTopTesselPassesAStackWholeOnlyWhereTheSearchWould) {
    const std::int32_t spaceY = root->Host()->HostSpaceY();
    const std::int32_t step = 20 + spaceY;
    struct Case {
        const char* name;
        std::int32_t centreY; // of the view
        std::int32_t newHeight;
        std::function<void(std::vector<qnNodePtr>&)> change;
    };
    const Case cases[] = {
        {"the whole stack", 300, 20, [](std::vector<qnNodePtr>&) {}},
        {"a slot left by one moved aside", 300, 20,
         [&](std::vector<qnNodePtr>& stack) {
             stack[90]->x += 400;
             stack[90]->MarkChanged();
         }},
        {"a slot left by one taken out", 300, 20,
         [&](std::vector<qnNodePtr>& stack) { root->NodeRemove(stack[100]); }},
        {"a slot that holds a folded child", 300, 20,
         [&](std::vector<qnNodePtr>& stack) {
             root->NodeRemove(stack[150]);
             const auto folded = AddAt(root, 100, 50);
             AddAt(folded, 350, stack[150]->y - 50);
             folded->isHideChildren = true;
             folded->MarkChanged();
         }},
        {"a slot where the new tessel stands before its place is found", -7 * step, 20,
         [&](std::vector<qnNodePtr>& stack) { root->NodeRemove(stack[7]); }},
        // Twice as high, the new box meets two of the stack at a time, and a child of an earlier
        // top tessel below the stack's end before one of a still earlier one.
        {"a tall box and children below the stack", 300, 50,
         [&](std::vector<qnNodePtr>& stack) {
             for (std::size_t i = 6; i < stack.size(); ++i)
                 root->NodeRemove(stack[i]);
             const std::int32_t end = stack[5]->NodeBoxG().top;
             AddAt(AddAt(root, 100, 60), 350, end + 5 + 20 - 60, 100, 40);
             AddAt(AddAt(root, 100, 40), 350, end + 20 + 13 - 40, 100, 26);
             stack.resize(6);
         }},
        // A top tessel as high as the stack's first six, which comes between the third and the
        // fourth in the tree, and below its end a child of an earlier top tessel.
        {"a tall top tessel over the stack", 300, 20,
         [&](std::vector<qnNodePtr>& stack) {
             for (std::size_t i = 6; i < stack.size(); ++i)
                 root->NodeRemove(stack[i]);
             const std::int32_t first = stack[0]->NodeBoxG().top;
             const std::int32_t end = stack[5]->NodeBoxG().top;
             const std::int32_t bottom = end + 25;
             AddAt(root, 450, (first - 5 + bottom) / 2, 100, bottom - (first - 5));
             AddAt(AddAt(root, 100, 40), 350, end + 5 + (bottom + 1 - end - 5) / 2 - 40, 100,
                   bottom + 1 - end - 5);
             stack.resize(6);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas->drawArea = HwRect::New(0, c.centreY - 300, 900, c.centreY + 300);
        std::vector<qnNodePtr> stack;
        for (std::int32_t i = 0; i < 300; ++i)
            stack.push_back(AddAt(root, 450, c.centreY + i * step));
        root->UpdateWritten();
        c.change(stack);
        root->UpdateWritten();
        const auto added = Box(100, c.newHeight);
        root->NodeAdd(added, nullptr);
        EXPECT_EQ(added->GetNodeBounds(true)->top, StepByStepFromCentre(root, *added, 450, c.centreY).top);
        for (const auto& top : std::vector<qnNodePtr>(root->Children()))
            root->NodeRemove(top);
    }
}

// The same down a stack of thousands, which the way down passes many runs of the index at a time:
// a slot deep in the stack, or the new tessel's own box, must stop it where the search stops.
TEST_F(qnNodeLayout, NewTopTesselPassesAStackOfThousandsWholeOnlyWhereTheSearchWould) {
    const std::int32_t spaceY = root->Host()->HostSpaceY();
    const std::int32_t step = 20 + spaceY;
    constexpr std::int32_t kStack = 9000;
    struct Case {
        const char* name;
        std::int32_t centreX; // of the view and the stack
        std::int32_t centreY;
        std::function<void(std::vector<qnNodePtr>&)> change;
    };
    const Case cases[] = {
        {"the whole stack", 450, 300, [](std::vector<qnNodePtr>&) {}},
        {"a slot left by one moved aside", 450, 300,
         [&](std::vector<qnNodePtr>& stack) {
             stack[5000]->x += 400;
             stack[5000]->MarkChanged();
         }},
        {"a slot left by one taken out near the end", 450, 300,
         [&](std::vector<qnNodePtr>& stack) { root->NodeRemove(stack[8900]); }},
        // The new tessel comes to the origin first, in the column.
        {"a slot where the new tessel stands before its place is found", 0, -4500 * step,
         [&](std::vector<qnNodePtr>& stack) { root->NodeRemove(stack[4500]); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas->drawArea = HwRect::New(c.centreX - 450, c.centreY - 300, c.centreX + 450, c.centreY + 300);
        std::vector<qnNodePtr> stack;
        for (std::int32_t i = 0; i < kStack; ++i)
            stack.push_back(AddAt(root, c.centreX, c.centreY + i * step));
        root->UpdateWritten();
        c.change(stack);
        root->UpdateWritten();
        const auto added = Box(100, 20);
        root->NodeAdd(added, nullptr);
        EXPECT_EQ(added->GetNodeBounds(true)->top,
                  StepByStepFromCentre(root, *added, c.centreX, c.centreY).top);
        const std::vector<qnNodePtr> tops = root->Children();
        for (auto it = tops.rbegin(); it != tops.rend(); ++it)
            root->NodeRemove(*it);
    }
}

// A new top tessel is sorted among the others as if it had been put in order at the origin, where
// it starts, and again where it is placed: among many top tessels, before one of the same y when
// it is placed below the origin, after it when above.
TEST_F(qnNodeLayout, NewTopTesselTakesItsPlaceAmongOnesOfItsHeightAsFromTheOrigin) {
    for (const std::int32_t centreY : {300, -300}) {
        SCOPED_TRACE(centreY);
        canvas->drawArea = HwRect::New(0, centreY - 300, 900, centreY + 300);
        for (std::int32_t i = 0; i < 80; ++i)
            AddAt(root, 1500, centreY + (i - 40) * 10);
        root->UpdateWritten();
        const qnNodePtr level = root->Children()[40];
        ASSERT_EQ(level->y, centreY);
        const auto added = Box(100, 20);
        root->NodeAdd(added, nullptr);
        ASSERT_EQ(added->y, centreY);
        root->UpdateWritten();
        const std::size_t at = root->ChildIndex(added.get());
        EXPECT_EQ(root->Children()[centreY > 0 ? at + 1 : at - 1], level);
        for (const auto& top : std::vector<qnNodePtr>(root->Children()))
            root->NodeRemove(top);
    }
}

TEST_F(qnNodeLayout, BranchChildrenStackAndCentreWhileShort) {
    const auto top = AddAt(root, 300, 300, 100, 20);
    const auto branch = AddAt(top, 200, 0, 120, 20);
    const auto a = Box(80, 20);
    branch->NodeAdd(a, nullptr);
    EXPECT_EQ(a->x, 60 + 30 + 40);
    EXPECT_EQ(Ys(branch), (std::vector<std::int32_t>{0}));
    branch->NodeAdd(Box(80, 20), nullptr);
    EXPECT_EQ(Ys(branch), (std::vector<std::int32_t>{-11, 11}));
    branch->NodeAdd(Box(80, 20), a);
    EXPECT_EQ(Ys(branch), (std::vector<std::int32_t>{-22, 0, 22}));
    branch->NodeAdd(Box(80, 20), nullptr);
    EXPECT_EQ(Ys(branch), (std::vector<std::int32_t>{-22, 0, 22, 44}));
}

TEST_F(qnNodeLayout, ReversedBranchGrowsToTheLeft) {
    const auto top = AddAt(root, 400, 300, 100, 20);
    const auto branch = AddAt(top, -200, 0, 120, 20);
    root->Update(0);
    ASSERT_TRUE(branch->IsReverse());
    const auto a = Box(80, 20);
    branch->NodeAdd(a, nullptr);
    EXPECT_EQ(a->x, -130);
}

TEST_F(qnNodeLayout, RadialChildrenGoSixtyDegreesApartFromAboveTheRight) {
    const auto top = AddAt(root, 400, 300, 100, 40);
    const auto first = Box(60, 20);
    top->NodeAdd(first, nullptr);
    const double theta0 = 1.0471975511965976 / 2 - 1.5707963267948966;
    const auto p = HwMath::RotatePt(80, 0, theta0);
    const std::int32_t innerWidth = first->GetInnerBounds(false)->width();
    EXPECT_EQ(first->x, ToInt32(ToInt32(p[0]) + innerWidth / 2.0));
    EXPECT_EQ(first->y, ToInt32(p[1]));
    EXPECT_EQ(first->y, -69);

    // The second goes 60 degrees clockwise of the first: straight to the right.
    const auto second = Box(60, 20);
    top->NodeAdd(second, nullptr);
    const double angle = HwMath::PtToRad(second->GetInnerBounds(false)->left, second->y);
    EXPECT_NEAR(HwMath::RadToDig(angle), 0.0, 2.0);
    EXPECT_GT(second->x, 0);
}

// A top tessel with many children keeps how many stand at each degree; whatever happens to
// the children, the kept count must be the one counted afresh.
TEST_F(qnNodeLayout, KeptDegreeCountFollowsMovesRemovalsAndResizes) {
    const auto top = AddAt(root, 2000, 2000, 100, 40);
    const auto other = AddAt(root, 6000, 2000, 100, 40);
    for (int i = 0; i < 80; ++i)
        top->NodeAdd(Box(40 + i % 7 * 10, 20), nullptr);
    const auto freshCount = [&] {
        std::array<std::int32_t, 360> standing{};
        for (const auto& c : top->Children())
            ++standing[std::size_t(qnNodeTestAccess::RadialDegree(*c))];
        return standing;
    };
    const auto first = qnNodeTestAccess::ChildrenByDegree(*top, nullptr);
    ASSERT_EQ(first, freshCount());

    const auto children = top->Children();
    children[3]->y = children[3]->y + 400; // written, not yet updated
    children[5]->x = -children[5]->x;      // to the other side: the facing edge changes in the update
    children[5]->Update(0);
    children[7]->boxWd = 300; // a wider inner box, found in the update
    children[7]->Update(0);
    children[8]->boxStyle = QStringLiteral("Resources/Shapes/Rounded.box"); // other margins
    children[8]->Update(0);
    top->NodeRemove(children[9]);
    other->NodeAdd(children[9], nullptr); // counted under its new parent only
    top->NodeRemove(children[11]);
    children[11]->y = 500; // written while away
    top->NodeAdd(children[11], nullptr);
    // The kept count first: finding a degree afresh also corrects the count.
    const auto kept = qnNodeTestAccess::ChildrenByDegree(*top, nullptr);
    const auto keptWithout = qnNodeTestAccess::ChildrenByDegree(*top, children[3].get());
    auto fresh = freshCount();
    EXPECT_EQ(kept, fresh);
    --fresh[std::size_t(qnNodeTestAccess::RadialDegree(*children[3]))];
    EXPECT_EQ(keptWithout, fresh);

    // A new child goes where the fresh count puts it: in the widest gap.
    root->Update(0);
    const auto placed = Box(40, 20);
    top->NodeAdd(placed, nullptr);
    const auto keptAfter = qnNodeTestAccess::ChildrenByDegree(*top, nullptr);
    EXPECT_EQ(keptAfter, freshCount());
}

TEST_F(qnNodeLayout, SiblingsInABranchPushTheLaterOneDown) {
    const auto top = AddAt(root, 150, 300, 100, 20);
    const auto branch = AddAt(top, 150, 0, 100, 20);
    const auto first = AddAt(branch, 150, -235, 100, 30);
    const auto second = AddAt(branch, 150, -215, 100, 30);
    root->Update(0);
    ExpectRect(first->GetNodeBounds(true), 400, 50, 500, 80);
    ExpectRect(second->GetNodeBounds(true), 400, 70, 500, 100);
    first->Arrange(false, false);
    ExpectRect(second->GetNodeBounds(true), 400, 82, 500, 112);
    ExpectRect(first->GetNodeBounds(true), 400, 50, 500, 80);
}

TEST_F(qnNodeLayout, AroundATopTesselTheLowerSiblingMoves) {
    const auto top = AddAt(root, 150, 300, 100, 20);
    const auto c1 = AddAt(top, 150, -215, 100, 30);
    const auto c2 = AddAt(top, 150, -235, 100, 30);
    root->Update(0);
    ASSERT_EQ(top->Children().front(), c2); // ordered clockwise from twelve o'clock
    c1->Arrange(false, false);
    ExpectRect(c1->GetNodeBounds(true), 250, 82, 350, 112);
    ExpectRect(c2->GetNodeBounds(true), 250, 50, 350, 80);
}

TEST_F(qnNodeLayout, CousinsMoveWithTheirParentAndOverlapsInOneLineStay) {
    const auto top = AddAt(root, 100, 300, 100, 20);
    const auto branch = AddAt(top, 150, 0, 100, 20);
    const auto p1 = AddAt(branch, 150, -100, 100, 20);
    const auto p2 = AddAt(branch, 150, 100, 100, 20);
    const auto c1 = AddAt(p1, 150, 0, 100, 30);
    const auto c2 = AddAt(p2, 150, -190, 100, 30); // meets c1
    root->Update(0);
    const std::int32_t p1y = p1->y;
    const std::int32_t p2y = p2->y;
    c1->Arrange(false, false);
    EXPECT_EQ(p1->y, p1y);
    EXPECT_EQ(c2->GetNodeBounds(true)->top, c1->GetNodeBounds(true)->bottom + 2);
    EXPECT_GT(p2->y, p2y);

    // A tessel that overlaps its own top tessel: the pair climbs to one tessel, nothing moves.
    const auto onTop = AddAt(top, 20, 0, 100, 20);
    root->Update(0);
    onTop->Arrange(false, false);
    EXPECT_EQ(onTop->y, 0);
}

TEST_F(qnNodeLayout, ResolvingTopTesselsMovesTheLaterOne) {
    const auto first = AddAt(root, 50, 20, 100, 40);
    const auto second = AddAt(root, 100, 50, 100, 40);
    root->Update(0);
    second->Arrange(true, false);
    ExpectRect(second->GetNodeBounds(true), 50, 42, 150, 82);
    ExpectRect(first->GetNodeBounds(true), 0, 0, 100, 40);
    // Boxes that only share an edge do not collide.
    const auto third = AddAt(root, 100, 102, 100, 40);
    root->Update(0);
    third->Arrange(true, false);
    EXPECT_EQ(third->y, 102);
}

TEST_F(qnNodeLayout, CollideSearchFindsParentsFirstAndSkipsSubtrees) {
    const auto top = AddAt(root, 300, 300, 100, 40);
    const auto child = AddAt(top, 0, 0, 60, 20);
    root->Update(0);
    const auto hitRect = HwRect::New(300, 300, 301, 301);
    EXPECT_EQ(root->GetCollideNode(hitRect, nullptr), top.get());
    EXPECT_EQ(root->GetCollideNode(hitRect, top.get()), nullptr);
    std::vector<qnNodePtr> all;
    root->GetIntersected(all, HwRect::New(-5000, -5000, 5000, 5000));
    EXPECT_EQ(all.size(), 2u);
    top->isHideChildren = true;
    root->Update(0);
    EXPECT_EQ(top->GetCollideNode(HwRect::New(300, 300, 301, 301), top.get()), nullptr);
    all.clear();
    root->GetIntersected(all, HwRect::New(-5000, -5000, 5000, 5000));
    EXPECT_EQ(all.size(), 1u);
    (void)child;
}

TEST_F(qnNodeLayout, AddressesArePaddedChildIndexes) {
    AddAt(root, 100, 100);
    const auto second = AddAt(root, 100, 400);
    qnNodePtr eleventh;
    for (int i = 0; i < 11; ++i)
        eleventh = AddAt(second, 200, 40 * i);
    root->Update(0);
    EXPECT_EQ(qnNodeTestAccess::Address(*eleventh), QStringLiteral("0001/0010/"));
}

TEST_F(qnNodeLayout, ResizeKeepsTheEdgeFacingTheParent) {
    const auto lone = AddAt(root, 300, 100, 100, 20);
    lone->boxWd = 140;
    lone->Update(0);
    EXPECT_EQ(lone->x, 320);

    const auto top = AddAt(root, 300, 300, 100, 20);
    const auto right = AddAt(top, 200, 0, 100, 20);
    const auto rightChild = AddAt(right, 150, 0, 60, 20);
    const auto left = AddAt(top, -200, 40, 100, 20);
    const auto leftChild = AddAt(left, -150, 0, 60, 20);
    root->Update(0);
    right->boxWd = 140;
    right->Update(0);
    EXPECT_EQ(right->x, 220);
    EXPECT_EQ(rightChild->x, 170);
    left->boxWd = 140;
    left->Update(0);
    EXPECT_EQ(left->x, -220);
    EXPECT_EQ(leftChild->x, -170);

    // Height alone: the facing edge stays, nothing moves.
    right->boxHt = 60;
    right->Update(0);
    EXPECT_EQ(right->x, 220);
    EXPECT_EQ(rightChild->x, 170);

    // A top tessel with children stays; its children follow the edges they face.
    const std::int32_t rightY = right->y;
    const std::int32_t leftX = left->x;
    top->boxWd = 140;
    top->boxHt = 40;
    top->Update(0);
    EXPECT_EQ(top->x, 300);
    EXPECT_EQ(right->x, 240);
    EXPECT_EQ(left->x, leftX - 20);
    EXPECT_EQ(right->y, rightY + 10);
}
