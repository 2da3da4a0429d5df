// Closing a document window: the window goes at once, its tessels afterwards from the event loop.
#include "app/App.h"

#include "app/qnDocWindow.h"
#include "canvas/qnMainCanvas.h"
#include "model/qnNode.h"
#include "sprites/HwSpriteRelease.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(AppClose, TheWindowGoesBeforeItsTesselsAreFreed) {
    App::Instance().quitWithLastWindow = false;
    auto window = qnDocWindow::New();
    window->Show();
    qnMainCanvas* canvas = window->MainCanvas();
    ASSERT_TRUE(canvas);
    auto top = qnNode::New();
    canvas->RootNode()->NodeAdd(top, nullptr);
    auto child = qnNode::New();
    top->NodeAdd(child, nullptr);
    std::weak_ptr<qnNode> topLeft = top, childLeft = child;
    top.reset();
    child.reset();

    window->Close();
    EXPECT_TRUE(window->IsClosed());
    EXPECT_FALSE(window->Visible());
    // Not freed yet, but nothing of it names the canvas or its tree any longer.
    const auto stillThere = childLeft.lock();
    ASSERT_TRUE(stillThere) << "the tessels wait for the event loop";
    EXPECT_EQ(stillThere->canvas, nullptr);
    EXPECT_EQ(stillThere->ParentNode(), nullptr);
    EXPECT_EQ(stillThere->MainCanvas(), nullptr);
    EXPECT_TRUE(stillThere->parent.expired());
    window.reset();

    // A tessel still held elsewhere is let go of whole; the rest is freed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return topLeft.expired(); }, 5000));
    EXPECT_EQ(HwSpriteRelease::Waiting(), 0u);
    EXPECT_FALSE(stillThere->_sprites.empty()) << "held here, so kept whole";
}
