// The map canvas's set-up: its fields, its scene root and the window-fit stage.
#include "canvas/qnMainCanvas.h"

#include "foundation/HwDictionary.h"
#include "model/qnNode.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(qnMainCanvas, InitSetsUpTheDocument) {
    QWidget window;
    // The window is 16 larger than the canvas in each direction, and the fitted stage is the
    // window less those 16.
    window.resize(916, 616);
    qnMainCanvas canvas(&window);
    canvas.setGeometry(0, 0, 900, 600);
    canvas.InitCanvas();
    canvas.Init();
    EXPECT_EQ(canvas.fps, 10);
    EXPECT_EQ(canvas.alphaHitThreshold, 255);
    EXPECT_EQ(canvas.HostSpaceX(), 30);
    EXPECT_EQ(canvas.HostSpaceY(), 2);
    EXPECT_EQ(canvas.StageMode(), 1);
    EXPECT_EQ(canvas.backColor, framework::Color::RGB(0xBB, 0xBB, 0xBB));
    ASSERT_GE(canvas.root->Count(), 2);
    // Sprites are drawn in order, so the stage comes first and the root tessel lies above it.
    EXPECT_EQ(canvas.root->Sprite(0)->name, QStringLiteral("Stage"));
    EXPECT_EQ(canvas.root->Sprite(1), canvas.RootNode());
    EXPECT_EQ(canvas.RootNode()->Root(), canvas.RootNode().get());
    EXPECT_TRUE(canvas.RootNode()->Children().empty());
    EXPECT_EQ(canvas.Props()->KeyAt(0), QStringLiteral("title"));
    EXPECT_EQ(canvas.Props()->KeyAt(1), QStringLiteral("author"));
    EXPECT_EQ(canvas.StageArea()->width(), 900);
    EXPECT_EQ(canvas.StageArea()->height(), 600);

    // 1280 - 16 = 1264 and 1024 - 16 = 1008, worked out from the sizes passed in and not from the
    // window's present 916 x 616.
    const HwRectPtr fit = canvas._GetWindowFitStageRect(1280, 1024, true);
    EXPECT_EQ(fit->left, 0);
    EXPECT_EQ(fit->width(), 1264);
    EXPECT_EQ(fit->height(), 1008);

    // Destroy lets go of the root tessel and the selection while the canvas object itself still
    // exists.
    canvas.Destroy();
    EXPECT_FALSE(canvas.RootNode());
    EXPECT_TRUE(canvas.SelNodes().empty());
}
