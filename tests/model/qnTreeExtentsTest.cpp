// The search of the trees' rectangles gives the place that going down past each rectangle met, one
// at a time, over all of them gives, on random maps and boxes.
#include "ModelTestSupport.h"

#include "model/qnTreeExtents.h"

#include <random>

using namespace modeltest;

namespace {

// The plain search: spaceY below the lowest bottom of the rectangles the box meets, until none.
HwRect MovedDownPastEvery(const std::vector<HwRect>& rectangles, HwRect box, std::int32_t spaceY) {
    for (bool met = true; met;) {
        met = false;
        std::int32_t lowest = 0;
        for (const HwRect& r : rectangles) {
            if (r.Meets(box) && (!met || r.bottom > lowest)) {
                lowest = r.bottom;
                met = true;
            }
        }
        if (met)
            box.Offset(0, lowest + spaceY - box.top);
    }
    return box;
}

} // namespace

class qnTreeExtentsTest : public MapTest {};

TEST_F(qnTreeExtentsTest, GoesDownAsThePlainSearchOverEveryTree) {
    std::mt19937 random(59);
    const auto within = [&](int low, int high) { return low + int(random() % std::uint32_t(high - low)); };
    for (int map = 0; map < 8; ++map) {
        SCOPED_TRACE(map);
        for (const qnNodePtr& top : std::vector<qnNodePtr>(root->Children()))
            root->NodeRemove(top);
        // Trees of a few tessels each, some far apart and some over each other, a few hidden.
        for (int tops = within(1, 120); tops > 0; --tops) {
            const qnNodePtr top =
                AddAt(root, within(0, 3000), within(0, 3000), within(20, 200), within(10, 40));
            for (int children = within(0, 4); children > 0; --children) {
                const qnNodePtr child = AddAt(top, within(-400, 400), within(-300, 300), within(20, 150));
                if (within(0, 6) == 0)
                    AddAt(child, within(-200, 200), within(-100, 100));
            }
            top->isHideChildren = within(0, 10) == 0;
        }
        root->Update(0);
        std::vector<HwRect> rectangles;
        for (const qnNodePtr& top : root->Children())
            rectangles.push_back(qnTreeExtents::ShownBoxesOf(*top));
        const qnTreeExtents trees(*root);
        for (int i = 0; i < 200; ++i) {
            const int left = within(-200, 3200);
            const int top = within(-200, 3200);
            const HwRect start(left, top, left + within(1, 500), top + within(1, 300));
            HwRect box = start;
            trees.MoveDownClear(box, 4);
            const HwRect plain = MovedDownPastEvery(rectangles, start, 4);
            ASSERT_EQ(box.ToString(), plain.ToString()) << "from " << start.ToString().toStdString();
        }
    }
}
