// The keyboard of a shown document window: Tab and Return add, the arrows navigate, Backspace
// deletes, Command with the arrows nudges, typing in the floating editor; each edit undone.
#include "CanvasGuiSupport.h"

#include "controlbox/qnControlBox.h"
#include "services/editfield/HwEditField.h"

#include <QInputMethodEvent>
#include <QScreen>

using canvasgui::DocWindowTest;
using List = std::vector<qnNodePtr>;

namespace {

// Sends key events to a focused canvas, or to the fields of the floating editor once it is open,
// and checks the selection, the tree and the undo steps. The fixture places A above B, which gives
// the arrow keys a known order. Keys that add a tessel also open the editor, so a test has to
// finish the editing before it looks at the undo result. The editor belongs to App and is shared,
// so Editor may return null until one has been made.
class Keys : public DocWindowTest {
protected:
    void SetUp() override {
        DocWindowTest::SetUp();
        a = Add(100, 100, QStringLiteral("A"));
        b = Add(100, 300, QStringLiteral("B"));
        canvas->SetFocus();
    }
    qnEditWindow* Editor() const { return App::Instance().EditWin.get(); }
    void Select(const qnNodePtr& t) {
        canvas->DoSelect(QStringLiteral("RemoveAll"));
        canvas->DoSelect(QStringLiteral("Add"), t);
        canvas->DoSelect(QStringLiteral("Update"));
    }
    qnNodePtr a, b;
};

} // namespace

TEST_F(Keys, TabAddsAChildAndTheEditorTakesItsTitle) {
    Select(a);
    Key(Qt::Key_Tab);
    ASSERT_EQ(a->Children().size(), 1u);
    const qnNodePtr child = a->Children()[0];
    EXPECT_EQ(Selection(), List{child});
    ASSERT_TRUE(Editor() && Editor()->Visible()) << "a new tessel opens the editor";
    // Japanese arrives from the input method: composed first, then committed.
    QInputMethodEvent composing(QStringLiteral("こども"), {});
    // The composed text is only a preview; the commit that follows replaces it, so the title must
    // hold the committed spelling alone.
    QApplication::sendEvent(Editor()->ef(0), &composing);
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("子ども"));
    QApplication::sendEvent(Editor()->ef(0), &committed);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Editor()));
    QTest::qWait(50);
    QScreen* screen = QGuiApplication::primaryScreen();
    // Grabs the screen rather than the widget, because the editor is a window of its own and would
    // be missing from a picture of the canvas.
    screen->grabWindow(0, window->Left(), window->Top(), window->width(), window->height())
        .save(testsupport::BuildPath(QStringLiteral("canvas-editing-on-screen.png")));
    QTest::keyClick(Editor()->ef(0), Qt::Key_Return);
    EXPECT_EQ(child->text, QStringLiteral("子ども"));
    // Adding the child and typing its title are taken back together by one Undo.
    Undo();
    EXPECT_TRUE(a->Children().empty());
}

TEST_F(Keys, ReturnAddsASiblingOrATesselAtTheTarget) {
    Select(a);
    Key(Qt::Key_Return);
    Editor()->Finish();
    EXPECT_EQ(canvas->RootNode()->Children().size(), 3u);
    Undo();
    EXPECT_EQ(canvas->RootNode()->Children().size(), 2u);

    canvas->DoSelect(QStringLiteral("RemoveAll"));
    canvas->ControlBox()->isShowRootControl = true;
    // With nothing selected, the new tessel is placed at this box's corner, hence x 500 and y 400
    // below.
    canvas->ControlBox()->boxRect = HwRect::New(500, 400, 501, 401);
    Key(Qt::Key_Enter);
    Editor()->Finish();
    ASSERT_EQ(Selection().size(), 1u);
    EXPECT_EQ(Selection()[0]->x, 500);
    EXPECT_EQ(Selection()[0]->y, 400);
}

TEST_F(Keys, ArrowsMoveTheSelectionAndCommandArrowsNudgeIt) {
    Key(Qt::Key_Down);
    EXPECT_EQ(Selection(), List{a}) << "Down with nothing selected takes the first top tessel";
    Key(Qt::Key_Down);
    EXPECT_EQ(Selection(), List{b});
    Key(Qt::Key_Up);
    EXPECT_EQ(Selection(), List{a});
    Key(Qt::Key_End);
    EXPECT_EQ(Selection(), List{b});

    const int x = b->x;
    const int y = b->y;
    // A nudge moves by 1, or by 10 with Shift held. Each is its own step, so two undos follow.
    Key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(b->x, x - 1);
    Key(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(b->y, y + 10);
    Undo();
    Undo();
    EXPECT_EQ(b->x, x);
    EXPECT_EQ(b->y, y);
}

TEST_F(Keys, BackspaceDeletesAndUndoRestores) {
    Select(b);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(canvas->RootNode()->Children().size(), 1u);
    Undo();
    ASSERT_EQ(canvas->RootNode()->Children().size(), 2u);
    // Index 1 shows that B returned to its old place behind A.
    EXPECT_EQ(canvas->RootNode()->Children()[1]->text, QStringLiteral("B"));
}

TEST_F(Keys, ShiftReturnEditsTitleAndNoteWithTabEscapeAndReturn) {
    Select(a);
    Key(Qt::Key_Return, Qt::ShiftModifier);
    ASSERT_TRUE(Editor() && Editor()->Visible());
    EXPECT_FALSE(Editor()->isOpen) << "a tessel without a note opens collapsed";
    HwEditField* title = Editor()->ef(0);
    // Moves the caret behind "A", so that typing "pple" gives "Apple".
    QTest::keyClick(title, Qt::Key_End);
    QTest::keyClicks(title, QStringLiteral("pple"));
    QTest::keyClick(title, Qt::Key_Tab);
    EXPECT_TRUE(Editor()->isOpen) << "Tab opens the note";
    HwEditField* note = Editor()->ef(1);
    QTest::keyClicks(note, QStringLiteral("first"));
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, QStringLiteral("second"));
    EXPECT_TRUE(Editor()->Visible()) << "Return in the note is a line break";
    QTest::keyClick(note, Qt::Key_Escape);
    EXPECT_FALSE(Editor()->Visible());
    EXPECT_EQ(a->text, QStringLiteral("Apple"));
    // Return in the note is stored as a carriage return, not a line feed.
    EXPECT_EQ(a->note, QStringLiteral("first\rsecond"));
    // Title and note were changed in one editing session, and one Undo restores both.
    Undo();
    EXPECT_EQ(a->text, QStringLiteral("A"));
    EXPECT_TRUE(a->note.isEmpty());
}

TEST_F(Keys, AKeyWhileTheButtonIsHeldIsNotUsed) {
    Select(a);
    Press(At(700, 500));
    // Character 9 is Tab, which adds a child to the selected tessel when no button is down.
    EXPECT_FALSE(canvas->DoKeyDown(QString(QChar(9))));
    Release(At(700, 500));
    EXPECT_TRUE(a->Children().empty());
    EXPECT_TRUE(canvas->DoKeyDown(QStringLiteral("j"))) << "a key without a command is used all the same";
}
