// The mouse on a shown document window: selecting by clicks and the rubber band, dragging to
// move, to re-parent, to copy and to split, double clicks that open the editor, and a gesture
// cut short by a window switch. Each edit is undone again.
#include "CanvasGuiSupport.h"

#include "controlbox/qnControlBox.h"
#include "services/editfield/HwEditField.h"

using canvasgui::DocWindowTest;
using List = std::vector<qnNodePtr>;

namespace {

class Mouse : public DocWindowTest {
protected:
    void SetUp() override {
        DocWindowTest::SetUp();
        a = Add(100, 100, QStringLiteral("A"));
        b = Add(400, 100, QStringLiteral("B"));
        c = Add(400, 400, QStringLiteral("C"));
        bChild = Add(150, 0, QStringLiteral("B1"), b);
    }
    qnNodePtr a, b, c, bChild;
};

} // namespace

TEST_F(Mouse, ClickSelectsOneAndShiftClickAddsOrTakesOut) {
    Click(On(a));
    EXPECT_EQ(Selection(), List{a});
    EXPECT_EQ(canvas->ControlBox()->controlState, 0);
    Click(On(b), Qt::ShiftModifier);
    EXPECT_EQ(Selection(), (List{a, b}));
    Click(On(a), Qt::ShiftModifier);
    EXPECT_EQ(Selection(), List{b});
    Click(On(c));
    EXPECT_EQ(Selection(), List{c});
    // A press on one of several selected tessels keeps them all; the release settles on it.
    Click(On(a), Qt::ShiftModifier);
    QTest::qWait(500); // no double click
    Press(On(c));
    EXPECT_EQ(Selection(), (List{c, a}));
    Release(On(c));
    EXPECT_EQ(Selection(), List{c});
    // A click on the empty stage empties the selection.
    Click(At(700, 300));
    EXPECT_TRUE(Selection().empty());
}

TEST_F(Mouse, TheRubberBandSelectsTheTouchedTesselsAndShiftTogglesThem) {
    Press(At(50, 50));
    DragTo(At(50, 50), At(560, 200));
    EXPECT_TRUE(Selection().empty()) << "nothing is selected while the band is drawn";
    EXPECT_TRUE(canvas->ControlBox()->boxVisible);
    Release(At(560, 200));
    EXPECT_EQ(Selection(), (List{a, b, bChild}));

    Press(At(350, 50), Qt::ShiftModifier);
    DragTo(At(350, 50), At(560, 450), Qt::ShiftModifier);
    Release(At(560, 450), Qt::ShiftModifier);
    EXPECT_EQ(Selection(), (List{a, c})) << "b and its child were toggled off, c on";

    // A click without a band, nothing selected: the root control shows at the point.
    Click(At(700, 300));
    Click(At(700, 300));
    EXPECT_TRUE(canvas->ControlBox()->isShowRootControl);
    EXPECT_EQ(canvas->ControlBox()->boxRect->left, 700);
    EXPECT_EQ(canvas->ControlBox()->boxRect->top, 300);
}

TEST_F(Mouse, DraggingMovesTheSelectionAndUndoPutsItBack) {
    const auto before = a->GetNodeBounds(true);
    Press(On(a));
    DragTo(On(a), On(a, 60, 40), {}, 6);
    EXPECT_TRUE(canvas->root->Sprite(QStringLiteral("spDrag"))) << "the images follow the pointer";
    EXPECT_EQ(a->GetNodeBounds(true)->left, before->left) << "the map does not change during the drag";
    Save(QStringLiteral("canvas-drag.png"));
    Release(On(a, 60, 40));
    EXPECT_FALSE(canvas->root->Sprite(QStringLiteral("spDrag")));
    canvas->root->Update(0);
    EXPECT_EQ(a->GetNodeBounds(true)->left, before->left + 60);
    EXPECT_EQ(a->GetNodeBounds(true)->top, before->top + 40);
    Undo();
    canvas->root->Update(0);
    EXPECT_EQ(a->GetNodeBounds(true)->left, before->left);
}

TEST_F(Mouse, DroppingOnATesselMakesTheDraggedOnesItsChildren) {
    Press(On(a));
    DragTo(On(a), On(c), {}, 6);
    EXPECT_TRUE(canvas->root->Sprite(QStringLiteral("spOver"))->visible) << "the target is framed";
    Release(On(c));
    ASSERT_EQ(Selection().size(), 1u);
    EXPECT_EQ(Parent(Selection()[0]), c);
    Undo();
    EXPECT_EQ(c->Children().size(), 0u);
    EXPECT_EQ(Parent(a), canvas->RootNode());

    // The present parent is never a target: the drop is a plain move.
    Click(On(bChild));
    QTest::qWait(500);
    Press(On(bChild));
    DragTo(On(bChild), On(b), {}, 6);
    EXPECT_FALSE(canvas->root->Sprite(QStringLiteral("spOver"))->visible);
    Release(On(b));
    EXPECT_EQ(Parent(bChild), b);
}

TEST_F(Mouse, OptionCopiesAndCommandSplits) {
    const std::size_t tops = canvas->RootNode()->Children().size();
    Press(On(a), Qt::AltModifier);
    DragTo(On(a), At(600, 250), Qt::AltModifier, 6);
    EXPECT_TRUE(canvas->root->Sprite(QStringLiteral("spIcon"))->visible) << "the copy badge shows";
    Release(At(600, 250), Qt::AltModifier);
    EXPECT_EQ(canvas->RootNode()->Children().size(), tops + 1);
    EXPECT_EQ(Parent(a), canvas->RootNode()) << "the copied tessel stays";
    Undo();
    EXPECT_EQ(canvas->RootNode()->Children().size(), tops);

    QTest::qWait(500);
    Click(On(bChild));
    QTest::qWait(500);
    Press(On(bChild), Qt::ControlModifier);
    DragTo(On(bChild), On(bChild, 0, 80), Qt::ControlModifier, 6);
    EXPECT_EQ(canvas->root->Sprite(QStringLiteral("spIcon"))->visible, true) << "the split badge shows";
    Release(On(bChild, 0, 80), Qt::ControlModifier);
    ASSERT_EQ(Selection().size(), 1u);
    EXPECT_EQ(Parent(Selection()[0]), canvas->RootNode()) << "split off as a top tessel";
    EXPECT_TRUE(b->Children().empty());
    Undo();
    EXPECT_EQ(b->Children().size(), 1u);
}

TEST_F(Mouse, AWindowSwitchInTheMiddleOfADragLeavesNoDragRunning) {
    const auto before = a->GetNodeBounds(true);
    Press(On(a));
    DragTo(On(a), On(a, 80, 0), {}, 6);
    ASSERT_TRUE(canvas->root->Sprite(QStringLiteral("spDrag")));
    auto other = Open(); // takes the activation and so the grab
    QApplication::processEvents();
    EXPECT_FALSE(canvas->root->Sprite(QStringLiteral("spDrag")));
    window->activateWindow();
    Release(On(a, 80, 0));
    canvas->root->Update(0);
    EXPECT_EQ(a->GetNodeBounds(true)->left, before->left) << "the lost drag moved nothing";
    EXPECT_FALSE(canvas->Operator()->isUndoable);
}

TEST_F(Mouse, ADoubleClickEditsTheTitleAndUndoBringsTheOldOneBack) {
    Click(On(a));
    Click(On(a));
    App& app = App::Instance();
    ASSERT_TRUE(app.EditWin);
    ASSERT_TRUE(app.EditWin->Visible());
    EXPECT_EQ(app.EditWin->ef(0)->text(), QStringLiteral("A"));
    HwEditField* title = app.EditWin->ef(0);
    title->selectAll();
    QTest::keyClicks(title, QStringLiteral("Apple"));
    Save(QStringLiteral("canvas-editing.png"));
    app.EditWin->grab().save(testsupport::BuildPath(QStringLiteral("canvas-editor.png")));
    QTest::keyClick(title, Qt::Key_Return);
    EXPECT_FALSE(app.EditWin->Visible());
    EXPECT_EQ(a->text, QStringLiteral("Apple"));
    Undo();
    EXPECT_EQ(a->text, QStringLiteral("A"));
    canvas->DoMenu(QStringLiteral("Edit_Redo"));
    EXPECT_EQ(a->text, QStringLiteral("Apple"));
}

// A note of 16 MiB on one line opens with its tessel at once and is kept whole: closed unedited
// it is the note it was, to the last byte; typed at its end, it gains only what was typed.
TEST_F(Mouse, ADoubleClickOnATesselOfANoteOfMegabytesKeepsTheNoteWhole) {
    // Words, a run of letters without a space, a character of two halves and a letter with a
    // combining accent, over and over.
    QString pattern;
    for (int i = 0; i < 300; ++i)
        pattern += QStringLiteral("資料 review ");
    for (int i = 0; i < 9000; ++i)
        pattern += QLatin1Char(char('a' + i % 26));
    pattern += QStringLiteral("\U0001F600e\u0301");
    QString note;
    while (note.size() < 16 * 1024 * 1024)
        note += pattern;
    a->note = note;
    a->Update(0);
    canvas->root->Update(0);
    const QByteArray bytes = note.toUtf8();

    App& app = App::Instance();
    Click(On(a));
    Click(On(a));
    ASSERT_TRUE(app.EditWin && app.EditWin->Visible());
    EXPECT_TRUE(app.EditWin->isOpen) << "the note shows under the title";
    QTest::qWait(300); // shown and painted, also where a window manager maps it
    canvasgui::ScreenShot(*app.EditWin, QStringLiteral("canvas-editor-long-note.png"));
    QTest::keyClick(app.EditWin->ef(0), Qt::Key_Escape);
    EXPECT_FALSE(app.EditWin->Visible());
    EXPECT_TRUE(a->note.toUtf8() == bytes) << "opened and closed, the note is the same";

    QTest::qWait(500); // no double click with the clicks before
    Click(On(a));
    Click(On(a));
    ASSERT_TRUE(app.EditWin->Visible());
    QTest::keyClick(app.EditWin->ef(0), Qt::Key_Tab);
    HwEditField* field = app.EditWin->ef(1);
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("end."));
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(a->note == note + QStringLiteral("end.")) << "typed at its end, the rest as it was";
    Undo();
    EXPECT_TRUE(a->note == note);
}

TEST_F(Mouse, APressOnTheCanvasFinishesAnOpenEdit) {
    Click(On(b));
    Key(Qt::Key_Return, Qt::ShiftModifier);
    App& app = App::Instance();
    ASSERT_TRUE(app.EditWin && app.EditWin->Visible());
    app.EditWin->ef(0)->setText(QStringLiteral("typed"));
    Press(At(700, 500));
    Release(At(700, 500));
    EXPECT_FALSE(app.EditWin->Visible());
    EXPECT_EQ(b->text, QStringLiteral("typed"));
}

TEST_F(Mouse, TheBalloonShowsBesideATesselAndAPressHidesIt) {
    const auto box = a->GetNodeBounds(true);
    canvas->DoBalloon(QStringLiteral("Show"),
                      QStringLiteral("https://example.org/plans/2027\r次の会議の資料"),
                      HwRect::New(box->left, box->bottom + 2, box->left, box->bottom + 2), QString(), 10);
    canvas->Redraw(false, nullptr);
    const HwSpritePtr balloon = canvas->root->Sprite(QStringLiteral("Balloon"));
    ASSERT_TRUE(balloon && balloon->visible);
    Save(QStringLiteral("canvas-balloon.png"));
    Click(At(700, 500));
    EXPECT_FALSE(balloon->visible);
}
