/*
 * Fixes the arithmetic of an integer rectangle held as four edges, with tables of inputs and
 * expected edges. The methods whose names start with Get leave the rectangle they are called on
 * alone, while Offset, Locate and Unite change it in place. Edges are never put in order, so width
 * and height can be negative, and several results rely on such inverted rectangles. Containment
 * counts shared edges; intersection does not.
 */
#include "foundation/rect/HwRect.h"

#include "framework/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Edges as the constructor takes them: left, top, right, bottom.
struct Edges {
    int l, t, r, b;
};

void ExpectEdges(const HwRectPtr& rect, Edges e) {
    // Leaves the helper on a nil rectangle, before the lines below would read through it.
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->left, e.l);
    EXPECT_EQ(rect->top, e.t);
    EXPECT_EQ(rect->right, e.r);
    EXPECT_EQ(rect->bottom, e.b);
}

} // namespace

TEST(HwRect, ConstructorTakesLeftTopRightBottomAndSizesMayBeNegative) {
    const HwRect r(10, 20, 110, 70);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 110);
    EXPECT_EQ(r.bottom, 70);
    EXPECT_EQ(r.width(), 100);
    EXPECT_EQ(r.height(), 50);
    EXPECT_EQ(HwRect(5, 5, 0, 2).width(), -5);
    EXPECT_EQ(HwRect(5, 5, 0, 2).height(), -3);
}

TEST(HwRect, TextForm) {
    EXPECT_EQ(HwRect(10, 20, 110, 70).ToString(), QStringLiteral("[10, 20, 110, 70] (100, 50)"));
    EXPECT_EQ(HwRect().ToString(), QStringLiteral("[0, 0, 0, 0] (0, 0)"));
    EXPECT_EQ(HwRect(-5, -3, -1, 2).ToString(), QStringLiteral("[-5, -3, -1, 2] (4, 5)"));
}

TEST(HwRect, CentresTruncateTheHalvedDifference) {
    EXPECT_EQ(HwRect(0, 0, 5, 0).xCenter(), 2);
    // Half the width is cut, then added to the left edge: 5 / 2 = 2 and -5 + 2 = -3. Halving the
    // sum of the edges would give -2 instead.
    EXPECT_EQ(HwRect(-5, 0, 0, 0).xCenter(), -3);
    EXPECT_EQ(HwRect(0, -5, 0, 0).yCenter(), -3);
    EXPECT_EQ(HwRect(0, 10, 0, 21).yCenter(), 15);
}

// The right and bottom edges belong to the rectangle: 10 and 20 are inside, 11 and 21 are not.
TEST(HwRect, IsInsideCountsEveryEdgeAndCorner) {
    const HwRect r(0, 0, 10, 20);
    const struct {
        int x, y;
        bool inside;
    } rows[] = {{0, 0, true},   {10, 0, true},  {0, 20, true},   {10, 20, true}, {5, 0, true},
                {5, 20, true},  {0, 7, true},   {10, 7, true},   {-1, 7, false}, {11, 7, false},
                {5, -1, false}, {5, 21, false}, {-1, -1, false}, {5, 10, true}};
    for (const auto& row : rows)
        EXPECT_EQ(r.IsInside(row.x, row.y), row.inside) << row.x << "," << row.y;
}

TEST(HwRect, IsIntersectNeedsAPositiveOverlap) {
    // Each pair is asked both ways round and through both the pointer and the reference method, so
    // the four answers must stay in step.
    const auto a = HwRect::New(0, 0, 10, 10);
    const struct {
        Edges other;
        bool meets;
    } rows[] = {
        {{0, 0, 10, 10}, true},    // itself
        {{5, 5, 15, 15}, true},    // overlapping corner
        {{10, 0, 20, 10}, false},  // shares the right edge
        {{0, 10, 10, 20}, false},  // shares the bottom edge
        {{10, 10, 20, 20}, false}, // shares a corner
        {{3, 3, 3, 3}, false},     // empty, inside
        {{3, 3, 5, 3}, false},     // no height
        {{8, 8, 2, 2}, false},     // inverted
        {{20, 20, 30, 30}, false}, // disjoint
    };
    for (const auto& row : rows) {
        const auto other = HwRect::New(row.other.l, row.other.t, row.other.r, row.other.b);
        EXPECT_EQ(a->IsIntersect(other), row.meets) << other->ToString().toStdString();
        EXPECT_EQ(other->IsIntersect(a), row.meets) << other->ToString().toStdString();
        EXPECT_EQ(a->Meets(*other), row.meets) << other->ToString().toStdString();
        EXPECT_EQ(other->Meets(*a), row.meets) << other->ToString().toStdString();
    }
}

TEST(HwRect, HoldsCountsSharedEdgesAndUniteGrowsToHoldBoth) {
    const HwRect a(0, 0, 10, 10);
    EXPECT_TRUE(a.Holds(a));
    EXPECT_TRUE(a.Holds(HwRect(0, 5, 10, 10)));
    EXPECT_FALSE(a.Holds(HwRect(-1, 0, 10, 10)));
    EXPECT_FALSE(a.Holds(HwRect(0, 0, 10, 11)));

    // Started from the empty extent a search uses, the first rectangle replaces it.
    HwRect grown(1000000000, 1000000000, -1000000000, -1000000000);
    grown.Unite(HwRect(5, -5, 20, 8));
    grown.Unite(a);
    EXPECT_EQ(grown.left, 0);
    EXPECT_EQ(grown.top, -5);
    EXPECT_EQ(grown.right, 20);
    EXPECT_EQ(grown.bottom, 10);
    EXPECT_TRUE(grown.Holds(a));
}

TEST(HwRect, UnionAndIntersectionAnswerNewRectangles) {
    const auto a = HwRect::New(0, 0, 10, 10);
    const auto b = HwRect::New(5, -5, 20, 8);
    const auto u = a->GetUnion(b);
    // The smaller left and top and the larger right and bottom: 0, -5, 20 and 10.
    ExpectEdges(u, {0, -5, 20, 10});
    EXPECT_NE(u, a);
    // The larger left and top and the smaller right and bottom: 5, 0, 10 and 8.
    ExpectEdges(a->GetIntersect(b), {5, 0, 10, 8});
    ExpectEdges(a, {0, 0, 10, 10});

    // Disjoint rectangles intersect to an inverted rectangle, not an empty one.
    const auto apart = a->GetIntersect(HwRect::New(30, 40, 50, 60));
    // The same rule gives left 30 and right 10, so the width is -20 and the height -30. A negative
    // size is how a caller can tell that the two lie apart.
    ExpectEdges(apart, {30, 40, 10, 10});
    EXPECT_LT(apart->width(), 0);
    EXPECT_LT(apart->height(), 0);

    // An all-zero rectangle stretches the union to the origin.
    ExpectEdges(HwRect::New(100, 100, 200, 150)->GetUnion(std::make_shared<HwRect>()), {0, 0, 200, 150});
}

TEST(HwRect, InflateOffsetAndLocate) {
    auto r = HwRect::New(10, 20, 30, 50);
    ExpectEdges(r->GetInflate(3, 4), {7, 16, 33, 54});
    // Negative amounts shrink from both sides: 2 off the left and right edges takes the width from
    // 20 to 16.
    ExpectEdges(r->GetInflate(-2, -5), {12, 25, 28, 45});
    ExpectEdges(r->GetOffset(-10, 5), {0, 25, 20, 55});
    ExpectEdges(r, {10, 20, 30, 50});

    r->Offset(5, -20);
    ExpectEdges(r, {15, 0, 35, 30});
    // Locate sets the top left corner and keeps the size of 20 by 30, so right becomes -4 + 20 =
    // 16 and bottom 100 + 30 = 130.
    r->Locate(-4, 100);
    ExpectEdges(r, {-4, 100, 16, 130});

    const auto copy = r->Duplicate();
    EXPECT_NE(copy, r);
    EXPECT_TRUE(copy->IsSame(r));
    EXPECT_TRUE(copy->IsSame(-4, 100, 16, 130));
    EXPECT_FALSE(copy->IsSame(-4, 100, 16, 131));
    // Changing the copy must not reach the rectangle it was made from.
    copy->right = 17;
    EXPECT_FALSE(copy->IsSame(r));
}

// The rectangle is shifted whole and keeps its size. Sticking out on the right, 95 to 105 moves by
// -5 to 90 to 100. When it sticks out on the left as well, only the left edge is brought in, so
// 200 wide in a box of 100 still overhangs on the right.
TEST(HwRect, GetMovedInsideMovesTheLeastNeeded) {
    const auto box = HwRect::New(0, 0, 100, 100);
    const struct {
        Edges in, out;
    } rows[] = {
        {{10, 10, 20, 20}, {10, 10, 20, 20}},     // already inside
        {{-5, 10, 5, 20}, {0, 10, 10, 20}},       // out on the left
        {{95, 10, 105, 20}, {90, 10, 100, 20}},   // out on the right
        {{10, -8, 20, 2}, {10, 0, 20, 10}},       // out at the top
        {{10, 98, 20, 108}, {10, 90, 20, 100}},   // out at the bottom
        {{-50, 10, 150, 20}, {0, 10, 200, 20}},   // wider, out on both sides: left wins
        {{-10, 10, 190, 20}, {0, 10, 200, 20}},   // wider, out on the left
        {{50, 10, 250, 20}, {-100, 10, 100, 20}}, // wider, out on the right only
        {{-10, 95, 5, 110}, {0, 85, 15, 100}},    // out on two sides at once
    };
    for (const auto& row : rows) {
        const auto in = HwRect::New(row.in.l, row.in.t, row.in.r, row.in.b);
        const auto out = in->GetMovedInside(box);
        EXPECT_NE(out, in);
        ExpectEdges(out, row.out);
    }
}

TEST(HwRect, GetFitKeepsProportionsAndCentres) {
    const auto target = HwRect::New(0, 0, 200, 100);

    // Same proportions: the target object itself.
    EXPECT_EQ(HwRect::New(0, 0, 100, 50)->GetFit(target, false), target);
    EXPECT_EQ(HwRect::New(7, 7, 407, 207)->GetFit(target, true), target);

    const struct {
        Edges in;
        bool keepSmaller;
        Edges out;
    } rows[] = {
        {{0, 0, 50, 50}, true, {75, 25, 125, 75}},   // smaller both ways keeps its size
        {{0, 0, 50, 50}, false, {50, 0, 150, 100}},  // enlarged to touch top and bottom
        {{0, 0, 400, 100}, false, {0, 25, 200, 75}}, // wider: touches left and right
        {{0, 0, 250, 50}, true, {0, 30, 200, 70}},   // not smaller in width: fitted
        {{0, 0, 10, 100}, true, {95, 0, 105, 100}},  // same height is not strictly smaller
        {{0, 0, 51, 50}, true, {74, 25, 125, 75}},   // odd width: left from the halved sizes
    };
    for (const auto& row : rows) {
        const auto in = HwRect::New(row.in.l, row.in.t, row.in.r, row.in.b);
        const auto out = in->GetFit(target, row.keepSmaller);
        EXPECT_NE(out, target);
        ExpectEdges(out, row.out);
    }

    // An offset target: the fit is centred on its centre.
    ExpectEdges(HwRect::New(0, 0, 10, 10)->GetFit(HwRect::New(100, 50, 140, 70), false), {110, 50, 130, 70});
}

// A target without width or height leaves nothing to scale into, so both sizes become 0 and left
// equals right at the centre: 10 across and (10 + 50) / 2 = 30 down.
TEST(HwRect, GetFitIntoATargetWithoutAreaGivesItsCentrePoint) {
    ExpectEdges(HwRect::New(0, 0, 10, 20)->GetFit(HwRect::New(10, 10, 10, 50), false), {10, 30, 10, 30});
    ExpectEdges(HwRect::New(0, 0, 10, 20)->GetFit(HwRect::New(0, 4, 60, 4), true), {30, 4, 30, 4});
}

// Observe compares the four edges with the four numbers from the given index on. If any differs,
// it stores all the edges and answers true, so the next call answers false until the rectangle
// changes again. The nines at both ends show that nothing outside those four is touched.
TEST(HwRect, ObserveReportsEachChangeOnce) {
    std::vector<std::int32_t> store{9, 1, 2, 3, 4, 9};
    auto r = HwRect::New(1, 2, 3, 4);
    EXPECT_FALSE(r->Observe(store, 1));
    EXPECT_EQ(store, (std::vector<std::int32_t>{9, 1, 2, 3, 4, 9}));

    r->bottom = 5;
    EXPECT_TRUE(r->Observe(store, 1));
    EXPECT_EQ(store, (std::vector<std::int32_t>{9, 1, 2, 3, 5, 9}));
    EXPECT_FALSE(r->Observe(store, 1));

    // One store serves several rectangles.
    std::vector<std::int32_t> shared(8, 0);
    EXPECT_TRUE(HwRect::New(1, 1, 1, 1)->Observe(shared, 4));
    // A zeroed store already matches an all-zero rectangle, so the first look at one reports no
    // change.
    EXPECT_FALSE(HwRect().Observe(shared, 0));
    EXPECT_EQ(shared, (std::vector<std::int32_t>{0, 0, 0, 0, 1, 1, 1, 1}));
}

TEST(HwRect, ErrorsLeaveEverythingUnchanged) {
    auto r = HwRect::New(1, 2, 3, 4);
    const HwRectPtr nil;
    EXPECT_THROW(r->GetUnion(nil), framework::NilObjectException);
    EXPECT_THROW(r->GetIntersect(nil), framework::NilObjectException);
    EXPECT_THROW(r->IsIntersect(nil), framework::NilObjectException);
    EXPECT_THROW(r->GetMovedInside(nil), framework::NilObjectException);
    EXPECT_THROW(r->GetFit(nil, true), framework::NilObjectException);
    EXPECT_THROW(r->IsSame(nil), framework::NilObjectException);

    std::vector<std::int32_t> shortStore{0, 0, 0};
    // Four numbers are needed from the index on and the store has three. The check must come
    // before any write, as the store has to stay all zero.
    EXPECT_THROW(r->Observe(shortStore, 0), framework::OutOfBoundsException);
    EXPECT_THROW(r->Observe(shortStore, 5), framework::OutOfBoundsException);
    EXPECT_EQ(shortStore, (std::vector<std::int32_t>{0, 0, 0}));
    ExpectEdges(r, {1, 2, 3, 4});
}
