// Tessel construction, connection, tree links and queries, adding and removing children.
#include "ModelTestSupport.h"

#include "framework/Exceptions.h"

using namespace modeltest;

namespace {

// Lists the names in the order the group keeps its sprites, so a comparison checks each sprite's
// place as well as its presence.
QStringList SpriteNames(const HwSpriteGroupManager& group) {
    QStringList names;
    for (const auto& sprite : group._sprites)
        names << sprite->name;
    return names;
}

QStringList Texts(const std::vector<qnNodePtr>& nodes) {
    QStringList texts;
    for (const auto& n : nodes)
        texts << n->text;
    return texts;
}

} // namespace

TEST(qnNodeNames, UnnamedTesselsCountUpAndNamedOnesKeepTheirName) {
    const auto first = qnNode::New();
    // Skips the four letters of "Node" to get the counter. The number is read, not assumed,
    // because tessels made earlier in the same process have already moved the count on.
    const int number = first->name.mid(4).toInt();
    EXPECT_TRUE(first->name.startsWith(QStringLiteral("Node")));
    const auto named = qnNode::New(QStringLiteral("Custom"));
    EXPECT_EQ(named->name, QStringLiteral("Custom"));
    const auto second = qnNode::New();
    // The named tessel in between uses up no number: after Node7 and Custom comes Node8.
    EXPECT_EQ(second->name, QStringLiteral("Node%1").arg(number + 1));
    // Before a tessel is connected it has no line sprite, but its elements can already be set.
    EXPECT_FALSE(first->LineSprite());
    EXPECT_TRUE(first->Elements);
}

class qnNodeTree : public MapTest {};

TEST_F(qnNodeTree, ConnectionSetsTheLinksOfEachKind) {
    // The root answers itself as Root(), yet has neither a parent nor a top tessel.
    EXPECT_EQ(root->Root(), root.get());
    EXPECT_EQ(root->ParentNode(), nullptr);
    EXPECT_EQ(root->Top(), nullptr);
    EXPECT_FALSE(root->LineSprite());

    const auto top = AddAt(root, 300, 200);
    const auto child = AddAt(top, 150, 0);
    const auto grandchild = AddAt(child, 150, 0);
    EXPECT_EQ(top->Top(), top.get());
    // branchMode is 1 for a tessel directly below the root and 0 further down. A top tessel is its
    // own Top(), and its descendants at any depth checked here share it.
    EXPECT_EQ(top->branchMode, 1);
    EXPECT_TRUE(top->IsTopNode());
    EXPECT_EQ(child->Top(), top.get());
    EXPECT_EQ(child->branchMode, 0);
    EXPECT_EQ(grandchild->Top(), top.get());
    EXPECT_EQ(grandchild->ParentNode(), child.get());
    EXPECT_EQ(grandchild->MainCanvas(), canvas.get());
    EXPECT_FALSE(root->IsTopNode());
}

TEST_F(qnNodeTree, SpritesAreBuiltOnceInTheirOrder) {
    const auto top = AddAt(root, 300, 200);
    const auto child = AddAt(top, 150, 0);
    EXPECT_EQ(SpriteNames(*child), (QStringList{"line", "body"}));
    // The selection frame comes with the first selection: most tessels never have one.
    EXPECT_EQ(SpriteNames(*child->BodyGroup()), (QStringList{"body", "text"}));

    // Kept to compare by pointer further down: removal clears the canvas and the top link but
    // leaves the sprites, so adding the child again must use this same line and not build a second
    // set.
    const HwSpritePtr line = child->LineSprite();
    top->NodeRemove(child);
    EXPECT_EQ(child->MainCanvas(), nullptr);
    EXPECT_EQ(child->Top(), nullptr);
    top->NodeAdd(child, nullptr);
    EXPECT_EQ(child->LineSprite(), line);
    EXPECT_EQ(SpriteNames(*child), (QStringList{"line", "body"}));
    // Child tessels stand below the parent's own line and body.
    EXPECT_EQ(SpriteNames(*top).mid(0, 1), QStringList{child->name});
}

TEST_F(qnNodeTree, TheSelectionFrameIsMadeAtTheFirstSelectionBetweenTheBoxAndTheText) {
    const auto top = AddAt(root, 300, 200);
    const auto plain = AddAt(top, 150, 0);
    const auto checked = AddAt(top, 150, 60);
    checked->Elements->SetaProp(QStringLiteral("check"), QStringLiteral("1"));
    const auto labelled = AddAt(top, 150, 120);
    labelled->Elements->SetaProp(QStringLiteral("labelColor"), QStringLiteral("255,0,0"));
    root->Update(0);
    // The sprite names of a body before and after the first selection. The three cases put an
    // element above the text (check), one below it (label) or none, and the frame must land
    // directly under the text each time.
    struct Case {
        qnNodePtr tessel;
        QStringList before, after;
    };
    for (const Case& c : {Case{plain, {"body", "text"}, {"body", "selBox", "text"}},
                          Case{checked, {"body", "text", "check"}, {"body", "selBox", "text", "check"}},
                          Case{labelled, {"body", "label", "text"}, {"body", "label", "selBox", "text"}}}) {
        EXPECT_EQ(SpriteNames(*c.tessel->BodyGroup()), c.before);
        c.tessel->selected = true;
        // The flag is only set above; the update of the tree is what picks it up and makes the
        // frame.
        root->Update(0);
        EXPECT_EQ(SpriteNames(*c.tessel->BodyGroup()), c.after);
        const auto selBox = c.tessel->BodyGroup()->Sprite(QStringLiteral("selBox"));
        EXPECT_TRUE(selBox->visible);
        // Selection is a state of the screen, so the frame must stay out of print.
        EXPECT_FALSE(selBox->isPrintable);
        EXPECT_EQ(selBox->image()->Width(), c.tessel->OwnBounds().width());
        // Once made, it stays and only hides.
        c.tessel->selected = false;
        root->Update(0);
        // The same pointer shows that deselecting hid the frame and did not make another.
        EXPECT_EQ(c.tessel->BodyGroup()->Sprite(QStringLiteral("selBox")), selBox);
        EXPECT_FALSE(selBox->visible);
    }
}

TEST_F(qnNodeTree, NewChildTakesItsParentsSide) {
    const auto top = AddAt(root, 300, 200);
    const auto left = AddAt(top, -150, 0);
    // The side of the first child is settled by this update. The child added to it next gets no
    // update of the root before its check, so it has to take the side while it is being added.
    root->Update(0);
    EXPECT_TRUE(left->IsReverse());
    const auto leftChild = AddAt(left, -150, 0);
    EXPECT_TRUE(leftChild->IsReverse());
}

TEST_F(qnNodeTree, HasParentCountsAncestorsBelowTheRoot) {
    const auto top = AddAt(root, 300, 200);
    const auto a = AddAt(top, 150, -40);
    const auto a1 = AddAt(a, 150, 0);
    const auto b = AddAt(top, 150, 40);
    EXPECT_TRUE(a1->HasParent(a.get()));
    EXPECT_TRUE(a1->HasParent(top.get()));
    EXPECT_FALSE(a1->HasParent(root.get()));
    EXPECT_FALSE(a1->HasParent(a1.get()));
    EXPECT_FALSE(a->HasParent(a1.get()));
    EXPECT_FALSE(a1->HasParent(b.get()));
    // A tessel that was never connected has no chain to climb and must answer false, not fail.
    EXPECT_FALSE(qnNode::New()->HasParent(top.get()));
}

TEST_F(qnNodeTree, GetAllNodesIsPreOrderAfterWhatTheListHeld) {
    const auto a = AddAt(root, 300, 100);
    a->text = QStringLiteral("A");
    AddAt(a, 150, -30)->text = QStringLiteral("A1");
    AddAt(a, 150, 30)->text = QStringLiteral("A2");
    AddAt(root, 300, 400)->text = QStringLiteral("B");
    root->Update(0);
    // The list starts with a tessel in it to show that GetAllNodes appends without clearing. The
    // root itself is not among the results.
    std::vector<qnNodePtr> list{qnNode::New()};
    list.front()->text = QStringLiteral("held");
    root->GetAllNodes(list);
    EXPECT_EQ(Texts(list), (QStringList{"held", "A", "A1", "A2", "B"}));
}

TEST_F(qnNodeTree, NodeAddPlacesAfterNextToAndCopiesItsStyle) {
    const auto top = AddAt(root, 300, 200);
    const auto a = AddAt(top, 150, -40);
    const auto b = AddAt(top, 150, 40);
    a->textColor = QStringLiteral("255,0,0");
    a->boxWd = 140;
    const auto c = Box(100, 20);
    // The second argument is the sibling to follow: c goes to index 1, between a and b, and takes
    // a's colour and its width of 140 in place of the 100 asked of Box.
    top->NodeAdd(c, a);
    EXPECT_EQ(top->Children()[1], c);
    EXPECT_EQ(top->Children()[2], b);
    EXPECT_EQ(c->textColor, QStringLiteral("255,0,0"));
    EXPECT_EQ(c->boxWd, 140);
}

TEST_F(qnNodeTree, ChildOfAFoldedTesselIsHidden) {
    const auto top = AddAt(root, 300, 200);
    // Folded before the child exists, so a child that arrives later has to be hidden too.
    top->isHideChildren = true;
    const auto child = AddAt(top, 150, 0);
    root->Update(0);
    EXPECT_FALSE(child->visible);
    EXPECT_FALSE(child->IsVisible());
}

TEST_F(qnNodeTree, MovingATopTesselBelowAnotherMakesItABranch) {
    const auto first = AddAt(root, 300, 100);
    const auto second = AddAt(root, 300, 400);
    const auto inner = AddAt(second, 150, 0);
    // A move is a removal followed by an adding. The place is set in between, as x and y count
    // from the new parent. Tessels further down must follow as well: inner's Top() changes
    // although inner itself was not moved.
    root->NodeRemove(second);
    second->x = 150;
    first->NodeAdd(second, nullptr);
    EXPECT_EQ(second->branchMode, 0);
    EXPECT_EQ(second->Top(), first.get());
    EXPECT_EQ(inner->Top(), first.get());
}

TEST_F(qnNodeTree, RemovingAChildThatIsNotOneFails) {
    const auto top = AddAt(root, 300, 200);
    EXPECT_THROW(top->NodeRemove(qnNode::New()), framework::OutOfBoundsException);
}

// Only numbered tessels read their place among their siblings, so they alone look again when
// the list of top tessels changes; every number still follows.
TEST_F(qnNodeTree, NumbersFollowTopTesselsAddedRemovedAndReordered) {
    std::vector<qnNodePtr> tops;
    for (int i = 0; i < 4; ++i) {
        tops.push_back(AddAt(root, 300, 100 + 300 * i));
        AddAt(tops.back(), 150, 0);
        // The second tessel gets no number but still takes up a place, so the row reads "1 - 3 4"
        // and not "1 - 2 3".
        if (i != 1)
            tops.back()->Elements->SetaProp(QStringLiteral("number"), QStringLiteral("a"));
    }
    const auto frame = [&] { canvas->root->Update(0); };
    // A tessel without a number shows as "-", which keeps its place visible in the joined string.
    const auto numbers = [&] {
        QStringList shown;
        for (const auto& t : root->Children())
            shown << (t->NumberText().isEmpty() ? QStringLiteral("-") : t->NumberText());
        return shown.join(QLatin1Char(' '));
    };
    frame();
    EXPECT_EQ(numbers(), QStringLiteral("1 - 3 4"));

    // The three left move up one place: the unnumbered one is now first, and the others go from 3
    // and 4 to 2 and 3.
    root->NodeRemove(tops[0]);
    frame();
    EXPECT_EQ(numbers(), QStringLiteral("- 2 3"));

    tops[3]->y = 50; // above the others: the root puts it first
    frame();
    EXPECT_EQ(root->Children().front(), tops[3]);
    // The order is now tops[3], tops[1], tops[2]: the moved one goes from 3 to 1 and tops[2] from
    // 2 to 3.
    EXPECT_EQ(numbers(), QStringLiteral("1 - 3"));

    const auto added = AddAt(root, 300, 10);
    frame();
    EXPECT_EQ(root->Children().front(), added);
    // The new tessel has no number itself but pushes the others down, so 1 and 3 become 2 and 4.
    EXPECT_EQ(numbers(), QStringLiteral("- 2 - 4"));

    // Below a top tessel the children are kept in order of their place around it.
    const auto branchTop = tops[2];
    const auto later = AddAt(branchTop, 150, 60);
    later->Elements->SetaProp(QStringLiteral("number"), QStringLiteral("a"));
    frame();
    EXPECT_EQ(later->NumberText(), QStringLiteral("2"));
    // From 60 below to 60 above the level of its sibling at y 0, which makes it the first child.
    later->y = -60;
    later->x = 150;
    frame();
    EXPECT_EQ(branchTop->Children().front(), later);
    EXPECT_EQ(later->NumberText(), QStringLiteral("1"));

    // A child put in after the first moves every numbered one after it down a place.
    branchTop->Children().back()->Elements->SetaProp(QStringLiteral("number"), QStringLiteral("a"));
    frame();
    // The new child follows later and has no number: the first keeps 1, while the last goes from 2
    // to 3.
    branchTop->NodeAdd(qnNode::New(), later);
    frame();
    ASSERT_EQ(branchTop->Children().size(), 3u);
    EXPECT_EQ(branchTop->Children().front()->NumberText(), QStringLiteral("1"));
    EXPECT_EQ(branchTop->Children().back()->NumberText(), QStringLiteral("3"));
}
