// Keyboard navigation: the neighbour of a tessel by the tree and by position on the stage.
#include "model/ModelTestSupport.h"

#include <gtest/gtest.h>

using modeltest::AddAt;

namespace {

// A top tessel whose box in scene coordinates is (left, top, right, bottom).
qnNodePtr TopAt(const qnNodePtr& root, int left, int top, int right, int bottom) {
    const int w = right - left;
    const int h = bottom - top;
    // Not at 0, 0, which would have the layout place it.
    auto t = AddAt(root, 1, 1, w, h);
    const HwRectPtr box = t->GetNodeBounds(true);
    t->x += left - box->left;
    t->y += top - box->top;
    return t;
}

class Neighbours : public modeltest::MapTest {
protected:
    qnNodePtr Around(const qnNodePtr& from, const char* direction, const qnNodePtr& parent = nullptr) {
        canvas->root->Update(0);
        return canvas->NodeGetAround(from, QString::fromLatin1(direction), parent);
    }
};

} // namespace

TEST_F(Neighbours, TheCompassSearchPrefersTheBandThenTheScore) {
    const auto origin = TopAt(root, 100, 100, 160, 130);
    canvas->root->Update(0);
    ASSERT_TRUE(origin->GetNodeBounds(true)->IsSame(100, 100, 160, 130));
    const struct {
        const char* name;
        const char* direction;
        std::array<int, 4> first;
        std::array<int, 4> second;
        int expected; // 1 or 2: which candidate is answered, 0: none
    } rows[] = {
        {"East: the far one in the band beats the near one outside",
         "East",
         {200, 140, 260, 170},
         {400, 110, 460, 130},
         2},
        {"North: the lower score wins outside the band", "North", {0, 0, 30, 20}, {300, 60, 330, 80}, 1},
        {"North: a centre on the top edge counts", "North", {300, 90, 330, 110}, {900, 0, 930, 10}, 1},
        {"North: a box touching the band's edge is in it", "North", {150, 0, 180, 10}, {0, 60, 30, 80}, 1},
        {"South: equal distances, the first in the list wins",
         "South",
         {100, 200, 160, 230},
         {100, 200, 160, 230},
         1},
        {"West: nothing on that side", "West", {200, 100, 260, 130}, {300, 100, 360, 130}, 0},
        {"East: a centre inside the origin's box qualifies nowhere",
         "east",
         {120, 105, 140, 125},
         {1000, 1000, 1010, 1010},
         2},
    };
    for (const auto& row : rows) {
        const auto first = TopAt(root, row.first[0], row.first[1], row.first[2], row.first[3]);
        const auto second = TopAt(root, row.second[0], row.second[1], row.second[2], row.second[3]);
        const qnNodePtr expected = row.expected == 1 ? first : row.expected == 2 ? second : nullptr;
        EXPECT_EQ(Around(origin, row.direction), expected) << row.name;
        EXPECT_EQ(Around(origin, row.direction, root), expected) << row.name << " among the top tessels";
        root->NodeRemove(first);
        root->NodeRemove(second);
    }
}

TEST_F(Neighbours, TheCompassSearchSkipsHiddenTesselsAndKeepsToTheGivenParent) {
    const auto origin = TopAt(root, 100, 100, 160, 130);
    const auto other = TopAt(root, 600, 400, 660, 430);
    const auto child = AddAt(other, 0, -300);
    EXPECT_EQ(Around(origin, "East"), child) << "every tessel of the document";
    EXPECT_EQ(Around(origin, "East", root), other) << "only the children of the parent";
    other->isHideChildren = true;
    other->Update(0);
    EXPECT_EQ(Around(origin, "East"), other) << "a hidden tessel is never answered";
    EXPECT_EQ(Around(origin, "Left"), nullptr);
}

TEST_F(Neighbours, TheTreeMovesStopAtTheEnds) {
    const auto t1 = AddAt(root, 100, 100);
    const auto t2 = AddAt(root, 100, 300);
    const auto c1 = AddAt(t1, 0, 60);
    const auto c2 = AddAt(t1, 0, 120);
    EXPECT_EQ(Around(t1, "Next"), t2);
    EXPECT_EQ(Around(t2, "Next"), nullptr);
    EXPECT_EQ(Around(t1, "Prev"), nullptr);
    EXPECT_EQ(Around(c2, "prev"), c1);
    EXPECT_EQ(Around(t1, "Down"), c1);
    EXPECT_EQ(Around(c1, "Down"), nullptr);
    EXPECT_EQ(Around(c1, "Up"), t1);
    EXPECT_EQ(Around(t1, "Up"), nullptr);
    EXPECT_EQ(Around(nullptr, "Top"), t1);
    EXPECT_EQ(Around(nullptr, "Last"), t2);
    EXPECT_EQ(Around(c1, "Last", t1), c2);
    EXPECT_EQ(Around(nullptr, "Top", c1), nullptr);
    t1->isHideChildren = true;
    t1->Update(0);
    EXPECT_EQ(Around(t1, "Down"), nullptr) << "below a collapsed tessel";
    EXPECT_EQ(Around(nullptr, "Top", t1), nullptr);
}
