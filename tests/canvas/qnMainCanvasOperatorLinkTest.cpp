// The canvas and its operator: the window's modified mark follows the document, and the
// teardown breaks the links between them.
#include "controlbox/qnControlBox.h"
#include "edit/qnMainCanvasOperator.h"
#include "model/ModelTestSupport.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(qnMainCanvasOperatorLink, TheWindowShowsTheModifiedStateAndDestroyUnlinks) {
    modeltest::UsePlainDefaultStyles();
    QWidget window;
    window.setWindowTitle(QStringLiteral("map[*]"));
    qnMainCanvas canvas(&window);
    canvas.resize(900, 600);
    canvas.InitCanvas();
    canvas.Init();
    canvas.Stop();
    ASSERT_EQ(canvas.root->Count(), 3);
    EXPECT_EQ(canvas.root->Sprite(2), canvas.ControlBox());
    EXPECT_EQ(canvas.ControlBox()->name, QStringLiteral("selBox"));
    const auto op = canvas.Operator();
    ASSERT_TRUE(op);
    EXPECT_EQ(op->c, &canvas);
    EXPECT_EQ(op->maxUndo, 20);

    op->Operate(QStringLiteral("ChangeProp"), QStringLiteral("text"), QStringLiteral("x"));
    EXPECT_TRUE(window.isWindowModified());
    op->Undo();
    EXPECT_FALSE(window.isWindowModified());
    op->Redo();
    op->Reset();
    EXPECT_FALSE(window.isWindowModified()) << "saving resets the history";

    canvas.Destroy();
    EXPECT_FALSE(canvas.Operator());
    EXPECT_FALSE(canvas.ControlBox());
    EXPECT_EQ(op->c, nullptr);
    EXPECT_FALSE(op->_modifyListener);
}
