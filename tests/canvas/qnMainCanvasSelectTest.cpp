// The canvas's selection: its order, the tessels' flags, the control box after "Update" and the
// reduction to the highest selected tessels.
#include "controlbox/qnControlBox.h"
#include "framework/Exceptions.h"
#include "model/ModelTestSupport.h"

#include <gtest/gtest.h>

using modeltest::AddAt;

namespace {

// Two branches under the root: a stands alone, b carries a child and a grandchild. That gives the
// tests unrelated tessels as well as ancestors one and two levels apart.
class Selection : public modeltest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        a = AddAt(root, 100, 100);
        b = AddAt(root, 400, 300);
        bChild = AddAt(b, 0, 60);
        bGrandchild = AddAt(bChild, 0, 60);
        // Lays the map out once, so that the bounds the control box is compared with are up to
        // date.
        canvas->root->Update(0);
    }
    // Adds to what is already selected, in the order given, and does not replace it. The control
    // box is left as it was until a test calls "Update".
    void Select(std::initializer_list<qnNodePtr> tessels) {
        for (const auto& t : tessels)
            canvas->DoSelect(QStringLiteral("Add"), t);
    }
    using List = std::vector<qnNodePtr>;
    qnNodePtr a, b, bChild, bGrandchild;
};

} // namespace

TEST_F(Selection, AddAndRemoveKeepTheOrderAndTheFlags) {
    // An ancestor and its descendant may both be selected; adding does not reduce the list, which
    // is the task of _RemoveDupNodes.
    Select({a, b, bChild, b});
    EXPECT_EQ(canvas->SelNodes(), (List{a, b, bChild})) << "adding a selected tessel changes nothing";
    EXPECT_TRUE(b->selected);
    canvas->DoSelect(QStringLiteral("remove"), b);
    EXPECT_EQ(canvas->SelNodes(), (List{a, bChild}));
    EXPECT_FALSE(b->selected);
    // Removing a tessel that is not selected and adding an empty value both pass without effect,
    // while an object that is no tessel throws.
    canvas->DoSelect(QStringLiteral("Remove"), b);
    canvas->DoSelect(QStringLiteral("Add"), framework::Variant());
    EXPECT_EQ(canvas->SelNodes(), (List{a, bChild}));
    EXPECT_THROW(canvas->DoSelect(QStringLiteral("Add"), canvas->ControlBox()),
                 framework::TypeMismatchException);

    const qnControlBox& box = *canvas->ControlBox();
    const auto stateBefore = box.controlState;
    canvas->DoSelect(QStringLiteral("RemoveAll"));
    EXPECT_TRUE(canvas->SelNodes().empty());
    EXPECT_FALSE(a->selected || bChild->selected);
    EXPECT_EQ(box.controlState, stateBefore) << "the control box waits for Update";
}

TEST_F(Selection, UpdateSetsTheControlBoxFromTheSelection) {
    qnControlBox& box = *canvas->ControlBox();
    canvas->DoSelect(QStringLiteral("Update"));
    // The state follows the number selected: -1 for none, 0 for one, 1 for several.
    EXPECT_EQ(box.controlState, -1);
    EXPECT_TRUE(box.controlVisible && box.targetVisible) << "the root control while it is in force";
    EXPECT_FALSE(box.boxVisible);

    Select({a});
    canvas->DoSelect(QStringLiteral("Update"));
    EXPECT_EQ(box.controlState, 0);
    EXPECT_TRUE(box.boxRect->IsSame(a->GetNodeBounds(true)));
    EXPECT_TRUE(box.boxVisible && box.controlVisible);
    EXPECT_FALSE(box.targetVisible || box.isShowRootControl);

    // Joins a, which is still selected, so the box must now span the bounds of both.
    Select({bGrandchild});
    canvas->DoSelect(QStringLiteral("Update"));
    EXPECT_EQ(box.controlState, 1);
    EXPECT_TRUE(box.boxRect->IsSame(a->GetNodeBounds(true)->GetUnion(bGrandchild->GetNodeBounds(true))));

    canvas->DoSelect(QStringLiteral("RemoveAll"));
    canvas->DoSelect(QStringLiteral("Update"));
    // The selection is as empty as at the start, yet nothing shows: the first Update with a tessel
    // selected cleared isShowRootControl, and emptying the selection does not bring it back.
    EXPECT_FALSE(box.boxVisible || box.controlVisible || box.targetVisible)
        << "once something was selected the root control is gone";
}

TEST_F(Selection, UpdateDropsTheTesselsOfACollapsedBranch) {
    Select({bChild, a, bGrandchild});
    // The branch is collapsed and laid out again before the selection's Update, which then drops
    // the hidden tessels and clears their flags. Only a is left, so the state is that of a single
    // tessel.
    b->isHideChildren = true;
    b->Update(0);
    canvas->root->Update(0);
    canvas->DoSelect(QStringLiteral("Update"));
    EXPECT_EQ(canvas->SelNodes(), List{a});
    EXPECT_FALSE(bChild->selected || bGrandchild->selected);
    EXPECT_EQ(canvas->ControlBox()->controlState, 0);
}

// A tessel goes when any ancestor is in the list, before or after it, even if the levels between
// are not: bGrandchild yields to b without bChild. The rest keep their order, and bChild stays
// beside a because b is not listed.
TEST_F(Selection, RemoveDupNodesKeepsTheHighestSelected) {
    const struct {
        const char* name;
        List given;
        List expected;
    } rows[] = {
        {"grandchild after its ancestor", {b, bGrandchild}, {b}},
        {"grandchild before its ancestor", {bGrandchild, b}, {b}},
        {"unrelated", {bChild, a}, {bChild, a}},
        {"empty", {}, {}},
        {"one branch among others", {a, b, bChild}, {a, b}},
    };
    for (const auto& row : rows) {
        const List given = row.given;
        EXPECT_EQ(canvas->_RemoveDupNodes(given), row.expected) << row.name;
        EXPECT_EQ(given, row.given) << row.name << ": the list itself is not changed";
    }
}
