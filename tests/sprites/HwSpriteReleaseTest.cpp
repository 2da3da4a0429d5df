// Sprite trees let go of from the event loop: detached at once, freed in slices, and left as
// they are while the program ends.
#include "sprites/HwSpriteRelease.h"

#include "sprites/HwSpriteGroup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

HwSpriteGroupPtr Group(const QString& name) {
    return std::make_shared<HwSpriteGroup>(name, nullptr, 0, 0);
}

// A chain of groups as deep as depth, a leaf sprite at its end.
HwSpriteGroupPtr Chain(int depth, std::weak_ptr<HwSprite>& leaf) {
    auto top = Group(QStringLiteral("top"));
    HwSpriteGroupPtr below = top;
    for (int i = 0; i < depth; ++i) {
        auto next = Group(QStringLiteral("g"));
        below->_sprites.push_back(next);
        next->parent = below;
        below = next;
    }
    auto last = std::make_shared<HwSprite>(QStringLiteral("leaf"), nullptr, 0, 0);
    below->_sprites.push_back(last);
    last->parent = below;
    leaf = last;
    return top;
}

// Runs the event loop until done answers true or a few seconds passed.
template <typename Done> bool RunEventsUntil(Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

} // namespace

TEST(HwSpriteRelease, FreesADeepTreeFromTheEventLoopAndKeepsWhatIsHeldElsewhere) {
    std::weak_ptr<HwSprite> leaf;
    auto top = Chain(2000, leaf);
    auto held = std::make_shared<HwSprite>(QStringLiteral("held"), nullptr, 0, 0);
    auto heldGroup = Group(QStringLiteral("heldGroup"));
    heldGroup->_sprites.push_back(held);
    top->_sprites.push_back(heldGroup);
    std::weak_ptr<HwSprite> topLeft = top;

    HwSpriteRelease::Later(std::move(top));
    EXPECT_FALSE(topLeft.expired()) << "not before the event loop's turn";
    EXPECT_TRUE(leaf.lock()->parent.expired()) << "detached at once";
    EXPECT_TRUE(RunEventsUntil([&] { return leaf.expired(); }));
    EXPECT_TRUE(topLeft.expired());
    EXPECT_EQ(HwSpriteRelease::Waiting(), 0u);
    ASSERT_EQ(heldGroup->_sprites.size(), 1u) << "a group held elsewhere keeps its children";
    EXPECT_EQ(heldGroup->_sprites.front(), held);
}

TEST(HwSpriteRelease, WhileTheProgramEndsTreesAreLeftAsTheyAreUntilTheQuitIsBrokenOff) {
    std::weak_ptr<HwSprite> leaf;
    auto top = Chain(3, leaf);
    HwSpriteRelease::SetProgramEnding(true);
    EXPECT_TRUE(HwSpriteRelease::IsProgramEnding());
    HwSpriteRelease::Later(top);
    EXPECT_FALSE(leaf.lock()->parent.expired()) << "no walk over the tree";
    HwSpriteRelease::SetProgramEnding(false);
    EXPECT_TRUE(leaf.lock()->parent.expired()) << "detached once the quit is broken off";
    top.reset();
    HwSpriteRelease::Finish();
    EXPECT_TRUE(leaf.expired());
}
