// A tessel of many children keeps their extents in blocks and their order by looking at the
// children written or moved since: after any mix of adds, moves and removes, the map must stand
// as it does when every update sorts every list, and every extent must be the union of the boxes.
#include "ModelTestSupport.h"

#include <QScopedValueRollback>
#include <random>

using namespace modeltest;

namespace {

// The extent of t's subtree recomputed from every box in it.
HwRect WholeExtent(const qnNode& t) {
    HwRect extent = t.NodeBoxG();
    for (const auto& child : t.Children())
        extent.Unite(WholeExtent(*child));
    return extent;
}

// The bounds of t's sprites recomputed from each of them.
HwRect WholeBounds(const qnNode& t) {
    HwRect bounds(HwSpriteGroup::MAXINT, HwSpriteGroup::MAXINT, HwSpriteGroup::MININT, HwSpriteGroup::MININT);
    for (std::int32_t i = 0; i < t.Count(); ++i)
        bounds.Unite(t.Sprite(i)->_boundsG);
    return bounds;
}

// Every tessel in tree order with its place, and whether each kept extent and the bounds of its
// sprites are the whole ones.
QStringList Trace(const qnNode& t) {
    const bool same = t.SubtreeExtent().IsSame(WholeExtent(t));
    const bool sameBounds = t._boundsG.IsSame(WholeBounds(t));
    QStringList lines{QStringLiteral("%1 %2,%3%4%5")
                          .arg(t.text)
                          .arg(t.x)
                          .arg(t.y)
                          .arg(same ? "" : " extent differs")
                          .arg(sameBounds ? "" : " bounds differ")};
    for (const auto& child : t.Children())
        lines << Trace(*child);
    return lines;
}

// A stage of many top tessels, one of which holds many children around it, one of those many
// children in a list, edited at random; places on a coarse grid, so that many share a key. The
// map after each step.
std::vector<QStringList> EditAtRandom(qnMainCanvas& canvas) {
    std::mt19937 random(36);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const qnNodePtr root = canvas.RootNode();
    int made = 0;
    const auto add = [&](const qnNodePtr& parent, std::int32_t x, std::int32_t y, const qnNodePtr& after) {
        const qnNodePtr t = Box(between(20, 140), between(10, 40), QStringLiteral("T%1").arg(made++));
        t->x = x;
        t->y = y;
        parent->NodeAdd(t, after);
    };
    for (int i = 0; i < 90; ++i)
        add(root, between(-40, 40) * 50, between(-40, 40) * 20, nullptr);
    const qnNodePtr top = root->Children().front();
    for (int i = 0; i < 80; ++i)
        add(top, between(-8, 8) * 60 + 1, between(-8, 8) * 30, nullptr);
    const qnNodePtr branch = top->Children().front();
    for (int i = 0; i < 70; ++i)
        add(branch, 200, between(-20, 20) * 10, nullptr);
    root->Update(0);

    std::vector<QStringList> steps;
    const std::vector<qnNodePtr> parents{root, top, branch};
    for (int step = 0; step < 500; ++step) {
        const qnNodePtr parent = parents[std::size_t(between(0, 2))];
        const auto& children = parent->Children();
        const auto any = [&] { return children[std::size_t(between(0, int(children.size()) - 1))]; };
        const qnNodePtr child = any();
        switch (between(0, 5)) {
        case 0:
            add(parent, between(-8, 8) * 60 + 1, between(-20, 20) * 10, between(0, 1) ? child : nullptr);
            break;
        case 1:
            if (children.size() > 66 && child != top && child != branch)
                parent->NodeRemove(child);
            break;
        case 2:
            // Moved and updated at once, as a push moves a tessel.
            child->y += between(-6, 6) * 10;
            child->Update(0);
            child->MarkChanged();
            break;
        case 3:
            // Moved and marked for the next frame, as a drag does.
            child->x = between(-8, 8) * 60 + 1;
            child->y = between(-20, 20) * 10;
            child->MarkChanged();
            break;
        case 4:
            // Resized: the joint kept moves it in its own update.
            child->boxWd = between(20, 200);
            child->MarkChanged();
            break;
        default:
            for (int k = 0; k < 3; ++k) {
                const qnNodePtr other = any();
                other->y += between(-2, 2) * 10;
                other->MarkChanged();
            }
        }
        root->UpdateWritten();
        steps.push_back(Trace(*root));
    }
    return steps;
}

class qnNodeKeptOrder : public MapTest {};

TEST_F(qnNodeKeptOrder, ManyChildrenStandAsWhenEveryUpdateSortsEveryListAndExtentsHoldTheBoxes) {
    const std::vector<QStringList> kept = EditAtRandom(*canvas);
    std::vector<QStringList> whole;
    {
        const QScopedValueRollback sortingAll(qnNode::sortWholeOrder, true);
        const auto other = MakeCanvas();
        whole = EditAtRandom(*other);
        other->Destroy();
    }
    ASSERT_EQ(kept.size(), whole.size());
    for (std::size_t step = 0; step < kept.size(); ++step) {
        ASSERT_EQ(kept[step], whole[step]) << "step " << step;
        ASSERT_FALSE(kept[step].join(QChar(u'\n')).contains(QStringLiteral("differ"))) << "step " << step;
    }
}

} // namespace
