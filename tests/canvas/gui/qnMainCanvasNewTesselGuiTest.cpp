// A new tessel made from the keyboard: a new top tessel does not lie over one that stands where
// it is placed, and one made past the window's edge is scrolled into view, with the editor
// over it inside the canvas.
#include "CanvasGuiSupport.h"

#include "services/editfield/HwEditField.h"

using canvasgui::DocWindowTest;

namespace {

class NewTessel : public DocWindowTest {
protected:
    void SetUp() override {
        DocWindowTest::SetUp();
        canvas->SetFocus();
    }
};

} // namespace

TEST_F(NewTessel, ReturnAfterAClickOnTheEmptyCanvasPutsTheTopTesselBesideTheOthers) {
    const qnNodePtr first =
        Add(canvas->drawArea->xCenter(), canvas->drawArea->yCenter(), QStringLiteral("first"));
    canvas->DoSelect(QStringLiteral("Add"), first);
    canvas->DoSelect(QStringLiteral("Update"));
    Click(At(canvas->drawArea->left + 20, canvas->drawArea->top + 20));
    ASSERT_TRUE(Selection().empty());
    Key(Qt::Key_Return);
    Name(QStringLiteral("second"));
    ASSERT_EQ(canvas->RootNode()->Children().size(), 2u);
    const qnNodePtr second = Selection().at(0);
    EXPECT_FALSE(second->NodeBoxG().Meets(first->NodeBoxG()))
        << second->NodeBoxG().ToString().toStdString() << " over "
        << first->NodeBoxG().ToString().toStdString();
}

TEST_F(NewTessel, ATesselMadePastTheWindowsEdgeIsScrolledIntoView) {
    const HwRect view = *canvas->drawArea;
    // Return below a tessel at the bottom edge, Tab beside one at the right edge.
    const struct {
        int x, y;
        Qt::Key key;
    } cases[] = {{view.xCenter(), view.bottom - 20, Qt::Key_Return},
                 {view.right - 60, view.yCenter(), Qt::Key_Tab}};
    for (const auto& c : cases) {
        const qnNodePtr edge = Add(c.x, c.y, QStringLiteral("edge"));
        canvas->DoSelect(QStringLiteral("RemoveAll"));
        canvas->DoSelect(QStringLiteral("Add"), edge);
        canvas->DoSelect(QStringLiteral("Update"));
        Frame();
        for (int i = 0; i < 3; ++i) {
            Key(c.key);
            Frame();
            const qnNodePtr made = Selection().at(0);
            EXPECT_TRUE(canvas->drawArea->Holds(made->NodeBoxG()))
                << made->NodeBoxG().ToString().toStdString() << " outside "
                << canvas->drawArea->ToString().toStdString();
            Name(QStringLiteral("next %1").arg(i));
            Frame();
        }
    }
}

TEST_F(NewTessel, TheEditorOpensOverItsTesselInsideTheCanvasAndTheNamedTesselIsInView) {
    // From a tessel at an edge, the keys that make tessels towards it (the first row is what
    // a user does in a new document: Return, a name, then Tab after Tab to the right).
    const struct {
        const char* name;
        double zoom;
        // The place of the first tessel in the view: a share of its width and height, and an
        // offset in scene units.
        double fx, fy;
        int dx, dy;
        Qt::Key key;
        int times;
    } cases[] = {
        {"right edge", 1.0, 0.5, 0.5, 0, 0, Qt::Key_Tab, 6},
        {"bottom edge", 1.0, 0.5, 1.0, 0, -40, Qt::Key_Return, 3},
        {"left edge", 1.0, 0.0, 0.5, 10, 0, Qt::Key_Return, 2},
        {"right edge at 50 %", 0.5, 0.9, 0.5, 0, 0, Qt::Key_Tab, 3},
    };
    int shot = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        canvas->DoZoom(QStringLiteral("Set"), c.zoom);
        const HwRect& view = *canvas->drawArea;
        const qnNodePtr start = Add(int(view.left + c.fx * view.width()) + c.dx,
                                    int(view.top + c.fy * view.height()) + c.dy, QStringLiteral("Root"));
        canvas->DoSelect(QStringLiteral("RemoveAll"));
        canvas->DoSelect(QStringLiteral("Add"), start);
        canvas->DoSelect(QStringLiteral("Update"));
        Frame();
        for (int i = 0; i < c.times; ++i) {
            Key(c.key);
            Frame();
            const qnNodePtr made = Selection().at(0);
            const QRect editor = Editor()->frameGeometry();
            const QRect onCanvas(canvas->mapToGlobal(QPoint(0, 0)), canvas->size());
            const auto box = made->GetNodeBounds(true);
            const auto topLeft = canvas->GetScreenXY(box->left, box->top);
            const auto bottomRight = canvas->GetScreenXY(box->right, box->bottom);
            const QRect tessel(canvas->mapToGlobal(QPoint(topLeft[0], topLeft[1])),
                               canvas->mapToGlobal(QPoint(bottomRight[0], bottomRight[1])));
            EXPECT_TRUE(onCanvas.contains(editor))
                << i << ": editor " << editor.x() << ", " << editor.y() << " " << editor.width() << " x "
                << editor.height() << " outside " << onCanvas.x() << ", " << onCanvas.y() << " "
                << onCanvas.width() << " x " << onCanvas.height();
            // Where the scroll range ends, the editor moves in over its tessel.
            EXPECT_TRUE(editor.intersects(tessel))
                << i << ": editor at " << editor.x() << ", " << editor.y() << " away from its tessel at "
                << tessel.x() << ", " << tessel.y() << " " << tessel.width() << " x " << tessel.height();
            if (i + 1 < c.times)
                continue;
            canvasgui::ScreenShot(*window, QStringLiteral("editor-at-edge-%1.png").arg(shot));
            Name(QStringLiteral("a longer name typed at the edge"));
            Frame();
            EXPECT_TRUE(canvas->drawArea->Holds(made->NodeBoxG()))
                << made->NodeBoxG().ToString().toStdString() << " outside "
                << canvas->drawArea->ToString().toStdString();
            canvasgui::ScreenShot(*window, QStringLiteral("named-at-edge-%1.png").arg(shot++));
        }
    }
}
