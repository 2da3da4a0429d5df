// A new tessel made from the keyboard: a new top tessel does not lie over one that stands where
// it is placed, and one made past the window's edge is scrolled into view.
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
