// The operator's dispatch and what its commands leave selected, open or recorded.
#include "controlbox/qnControlBox.h"
#include "edit/EditTestSupport.h"
#include "framework/Exceptions.h"
#include "services/diagnostics/HwQlLib0904.h"
#include "services/diagnostics/HwTraceWindow.h"
#include "services/editfield/HwEditField.h"

using edittest::EditTest;
using framework::Variant;
using List = std::vector<qnNodePtr>;

namespace {

// Checks what the text comparison of the command table cannot show, such as the selection, the
// editors opened and the values kept in a command.
class Operator : public EditTest {
protected:
    // Operands left out are passed as nil.
    void Operate(const QString& type, const Variant& a = {}, const Variant& b = {}, const Variant& c = {}) {
        op->Operate(type, a, b, c);
    }
    const List& Selected() const { return canvas->SelNodes(); }
};

} // namespace

TEST_F(Operator, TypesAreWholeWordsInAnyCaseAndEveryUndoRefreshesTheCursor) {
    Select({A1});
    Operate(QStringLiteral("CHANGEPROP"), QStringLiteral("text"), QStringLiteral("x"));
    EXPECT_EQ(A1->text, QStringLiteral("x"));

    const std::string before = DocumentXml();
    Operate(QStringLiteral("Unknown"));
    // "AddTex" begins with "Add" and is itself the beginning of "AddText", so a match by prefix in
    // either direction would change the document.
    Operate(QStringLiteral("AddTex"));
    EXPECT_EQ(DocumentXml(), before) << "a type that matches no row does nothing";
    canvas->events.clear();
    // Both unmatched commands were recorded, so two undos are needed to take them off. The
    // property change stays on the stack.
    op->Undo();
    op->Undo();
    EXPECT_EQ(canvas->events,
              (std::vector<QString>{QStringLiteral("UpdateCursor"), QStringLiteral("UpdateCursor")}));
    canvas->events.clear();
    op->Redo();
    EXPECT_TRUE(canvas->events.empty()) << "a redo of such a type does nothing at all";
}

TEST_F(Operator, AddOpensTheEditorOnceAndTheTesselKeepsWhatWasTyped) {
    Select({A3});
    Operate(QStringLiteral("Add"), 2);
    ASSERT_EQ(canvas->edits.size(), 1u);
    // The tessel is kept to show later that redo brings back this object and not a new one.
    const qnNodePtr added = canvas->edits[0].tessel;
    EXPECT_EQ(canvas->edits[0].mode, QStringLiteral("Tessel"));
    EXPECT_FALSE(canvas->edits[0].command) << "the text typed forms no command of its own";
    EXPECT_EQ(added->ParentNode(), A3.get());
    EXPECT_EQ(Selected(), List{added});
    canvas->FinishEdit(QStringLiteral("typed"), QString());

    // One undo removes the tessel together with its typed text, since the text has no command of
    // its own.
    op->Undo();
    EXPECT_EQ(Selected(), List{A3}) << "the parent, which had no children";
    op->Redo();
    EXPECT_EQ(A3->Children(), List{added});
    EXPECT_EQ(added->text, QStringLiteral("typed"));
    EXPECT_EQ(canvas->edits.size(), 1u) << "redo opens no editor";

    // Each row gives a selection, the mode for Add and the selection that undo must leave. It need
    // not be the one before the command: with A1 and B selected, only A1 comes back.
    const struct {
        const char* name;
        List selection;
        int mode;
        List afterUndo;
    } rows[] = {
        {"mode 2 under children: the former last child", {B1}, 2, {B1c}},
        {"mode 1: the first selected", {A1, B}, 1, {A1}},
        {"mode 2, nothing selected: the last top tessel", {}, 2, {B}},
        {"mode 0", {A}, 0, {}},
    };
    for (const auto& row : rows) {
        Select(row.selection);
        Operate(QStringLiteral("Add"), row.mode, 10, 10);
        // Undoing within the loop gives the next row the same document to start from.
        op->Undo();
        EXPECT_EQ(Selected(), row.afterUndo) << row.name;
    }
}

TEST_F(Operator, AnAddUnderACollapsedTesselShowsTheNewChild) {
    // Set directly and not by a command, so no earlier command holds the collapsed state.
    B1->isHideChildren = true;
    B1->Update(0);
    Select({B1});
    Operate(QStringLiteral("Add"), 2);
    // Visibility is read only after the new state has been worked through in a frame.
    Frame();
    EXPECT_FALSE(B1->isHideChildren);
    EXPECT_TRUE(B1c->IsVisible());
    op->Undo();
    EXPECT_FALSE(B1->isHideChildren) << "undo leaves the children shown";
}

TEST_F(Operator, DeleteSelectsTheNextTesselAndUndoSelectsTheDeleted) {
    // C comes last among the top tessels but lies below A. Deleting it selects A and not B, its
    // neighbour in the list, so the position decides and not the order.
    const auto C = modeltest::AddAt(root, 200, 400);
    C->text = QStringLiteral("C");
    Frame();
    const struct {
        const char* name;
        List selection;
        List afterDelete;
    } rows[] = {
        {"the first top tessel: the next one", {A}, {B}},
        {"a later top tessel: the nearest above", {C}, {A}},
        {"a later top tessel with none above", {B}, {}},
        {"a branch child: the sibling before", {B1b}, {B1a}},
        {"the first child: the next sibling", {B1a}, {B1b}},
        {"the only child: its parent", {B1}, {B}},
        {"several: nothing", {A1, A2}, {}},
    };
    for (const auto& row : rows) {
        Select(row.selection);
        Operate(QStringLiteral("Delete"));
        EXPECT_EQ(Selected(), row.afterDelete) << row.name;
        // The undo restores both the document and the selection, so the rows do not affect each
        // other.
        op->Undo();
        EXPECT_EQ(Selected(), row.selection) << row.name;
    }
}

TEST_F(Operator, DeleteClosesTheGapBelowTheOriginOnly) {
    // The height below is measured, so the tessels must have been laid out first.
    Frame();
    const std::int32_t height = B1b->GetNodeBounds(false)->height();
    const std::int32_t aY = B1a->y;
    const std::int32_t cY = B1c->y;
    Select({B1b});
    Operate(QStringLiteral("Delete"));
    EXPECT_EQ(B1a->y, aY) << "above the origin, nearer to it than the deleted";
    // The sibling moves up by the height of the deleted tessel and one space. With a height of 30,
    // a space of 10 and a y of 60 it would end at 20.
    EXPECT_EQ(B1c->y, cY - height - canvas->HostSpaceY());
    op->Undo();
    EXPECT_EQ(B1c->y, cY);
    EXPECT_EQ(B1->Children(), (List{B1a, B1b, B1c})) << "back at its own index";
}

TEST_F(Operator, DuplicateSelectsTheCopyAndRedoBringsTheSameObjectBack) {
    // B1c lies inside B1, so the two selected tessels must give one copy and not two.
    Select({B1, B1c});
    Operate(QStringLiteral("Move"), 15, 15, true);
    ASSERT_EQ(B->Children().size(), 2u);
    // The copy may come before or after B1 among the children, so it is found as the one that is
    // not B1.
    const qnNodePtr copy = B->Children().back() == B1 ? B->Children().front() : B->Children().back();
    EXPECT_EQ(Selected(), List{copy}) << "the descendant is copied inside its ancestor";
    EXPECT_EQ(copy->x, B1->x + 15);
    // Three children as in B1 show that the selected B1c was not added a second time.
    EXPECT_EQ(copy->Children().size(), 3u);
    op->Undo();
    EXPECT_TRUE(Selected().empty());
    // Another selection before the redo shows that the replay uses what the command recorded.
    Select({A});
    op->Redo();
    EXPECT_EQ(Selected(), List{copy}) << "the recorded copy, whatever is selected";
    EXPECT_EQ(copy->ParentNode(), B.get());
}

TEST_F(Operator, MoveDepthCopyLeavesNothingSelectedOnUndo) {
    Select({A1});
    Operate(QStringLiteral("MoveDepth"), B1, true);
    ASSERT_EQ(Selected().size(), 1u);
    EXPECT_EQ(Selected()[0]->ParentNode(), B1.get());
    EXPECT_EQ(A1->ParentNode(), A.get()) << "the source stays";
    // Undoing a copy takes the copied tessel away, and the source is not selected in its place.
    // Undoing a real move, as further down, selects the moved tessel again.
    op->Undo();
    EXPECT_TRUE(Selected().empty());

    Select({B1b});
    Operate(QStringLiteral("MoveDepth"), root, false, QStringLiteral("40,-10"));
    Frame();
    const qnNodePtr detached = Selected().front();
    EXPECT_TRUE(detached->IsTopNode());
    op->Undo();
    EXPECT_EQ(Selected(), List{B1b});
}

TEST_F(Operator, InputWithoutATesselChangesNothingEvenWhenUndoneAndRedone) {
    Select({A, B});
    Operate(QStringLiteral("Input"), QStringLiteral("Tessel"));
    EXPECT_TRUE(canvas->edits.empty()) << "no editor for two tessels";
    Select({});
    // The loop runs over a copy of the list, because NodeRemove changes the children of the root
    // while it runs.
    for (const auto& t : List(root->Children()))
        root->NodeRemove(t);
    Operate(QStringLiteral("Input"), QStringLiteral("Tessel"));
    // The command recorded no tessel, and neither undo nor redo may rely on finding one.
    op->Undo();
    op->Redo();
    op->Undo();
    // Two Input commands were recorded and the second is undone, so the first is still there.
    EXPECT_TRUE(op->isUndoable);
}

TEST_F(Operator, ARedoWhileTheEditorIsOpenKeepsTheStrings) {
    Select({A1});
    Operate(QStringLiteral("Input"), QStringLiteral("Note"));
    ASSERT_EQ(canvas->edits.size(), 1u);
    EXPECT_EQ(canvas->edits[0].mode, QStringLiteral("Note"));
    // Nothing has been typed yet, so the command has no new strings. Undo and redo must not write
    // missing ones over the title and the note.
    op->Undo();
    op->Redo();
    EXPECT_EQ(A1->text, QStringLiteral("A1"));
    EXPECT_EQ(A1->note, QStringLiteral("a note"));

    // The editor is still tied to the command, which is back on the undo stack, so the typed
    // strings reach it after its first replay.
    canvas->FinishEdit(QStringLiteral("new title"), QStringLiteral("new note"));
    EXPECT_TRUE(op->_undoComs.back()->Value(QStringLiteral("isInputFinished")).IsNil());
    op->Undo();
    EXPECT_EQ(A1->text, QStringLiteral("A1"));
    EXPECT_EQ(A1->note, QStringLiteral("a note"));
    op->Redo();
    EXPECT_EQ(A1->text, QStringLiteral("new title"));
    EXPECT_EQ(A1->note, QStringLiteral("new note"));
}

TEST_F(Operator, AClickedElementLeavesTheSelectionUntilUndone) {
    Select({B, B1});
    Operate(QStringLiteral("ChangeElement"), QStringLiteral("check"), QStringLiteral("2"), A1);
    EXPECT_EQ(A1->Elements->GetaProp(QStringLiteral("check")), QStringLiteral("2"));
    EXPECT_EQ(Selected(), (List{B, B1}));
    // The clicked tessel is cleared from the operands after the run, yet undo and redo still reach
    // A1 through what the command recorded.
    EXPECT_TRUE(op->_undoComs.back()->Value(QStringLiteral("arg3")).IsNil());
    op->Undo();
    // A1 had no check before, so undo must give back the empty value.
    EXPECT_EQ(A1->Elements->GetaProp(QStringLiteral("check")), QString());
    EXPECT_EQ(Selected(), List{A1});
    op->Redo();
    EXPECT_EQ(Selected(), List{A1});
}

TEST_F(Operator, PropertyCommandsGiveEachTesselItsOwnOldValue) {
    // Three different old sizes, so that giving a tessel the value of another would show.
    A->lineSize = 1;
    B1->lineSize = 2;
    B1a->lineSize = 3;
    const std::int32_t unselected = B1b->lineSize;
    Select({A, B1, B1a});
    Operate(QStringLiteral("ChangeProp"), QStringLiteral("lineSize"), QStringLiteral("5"));
    EXPECT_EQ(B1a->lineSize, 5) << "a selected descendant is changed too";
    EXPECT_EQ(B1b->lineSize, unselected) << "an unselected one is not";
    // With nothing selected, undo has to find the tessels in the command, and it selects them
    // again.
    Select({});
    op->Undo();
    EXPECT_EQ((std::vector<int>{A->lineSize, B1->lineSize, B1a->lineSize}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Selected(), (List{A, B1, B1a}));

    Select({B1, B1a});
    Operate(QStringLiteral("Resize"), 150, 40);
    // B1a is a child of the selected B1 and keeps its width of 100, whereas the property command
    // above changed both.
    EXPECT_EQ(B1a->boxWd, 100) << "a resize skips selected descendants";
    EXPECT_EQ(B1->boxWd, 150);
    op->Undo();
    EXPECT_EQ(B1->boxWd, 120);
}

TEST_F(Operator, AlignWithFewerThanTwoSelectedLeavesEverythingAlone) {
    // B1c is a descendant of B1 and drops out, so one tessel is left and there is nothing to
    // align. The reduced selection stays.
    Select({B1, B1c});
    Operate(QStringLiteral("Align"), QStringLiteral("Left"));
    EXPECT_EQ(Selected(), List{B1}) << "one target after the reduction";
    Select({A1});
    Operate(QStringLiteral("Align"), QStringLiteral("Normal"));
    // With no bound stored, undo and redo find no tessels to go through and leave the selection
    // alone.
    EXPECT_TRUE(op->_undoComs.back()->Value(QStringLiteral("ndBound")).IsNil());
    EXPECT_EQ(Selected(), List{A1});
    op->Undo();
    op->Redo();
    EXPECT_EQ(Selected(), List{A1});
}

TEST_F(Operator, StageSizeMovesTheTopTesselsByTheRecordedShift) {
    canvas->SetStageArea(HwRect::New(0, 0, 900, 600));
    const std::int32_t ax = A->x;
    const std::int32_t ay = A->y;
    Operate(QStringLiteral("ChangeStageSize"), 1024, 768, 0);
    // The shift is half of the growth: (1024 - 900) / 2 = 62 across and (768 - 600) / 2 = 84 down.
    EXPECT_EQ(A->x, ax + 62);
    EXPECT_EQ(A->y, ay + 84);
    EXPECT_EQ(canvas->StageArea()->width(), 1024);
    EXPECT_EQ(canvas->scrollCalls, std::vector<QString>{QStringLiteral("Update")});
    // The stage is changed behind the command. An undo that computed the shift from the present
    // width would get (900 - 5000) / 2 = -2050 and not -62.
    canvas->SetStageArea(HwRect::New(0, 0, 5000, 5000));
    op->Undo();
    EXPECT_EQ(A->x, ax);
    EXPECT_EQ(canvas->StageArea()->width(), 900);
    op->Redo();
    EXPECT_EQ(A->x, ax + 62) << "the stored shift, not one computed again";

    // An empty name removes the stage image, and undo must bring back both the image and its mode.
    Operate(QStringLiteral("ChangeStage"), QString(), 0);
    EXPECT_TRUE(canvas->StageImg().isEmpty());
    op->Undo();
    EXPECT_EQ(canvas->StageImg(), QStringLiteral("Resources/StageThemes/Grid.pat.png"));
    EXPECT_EQ(canvas->StageMode(), 1);
    // Three from the size command, run, undone and redone, and two from the image command, run and
    // undone. The direct calls of SetStageArea do not count.
    EXPECT_EQ(canvas->stageCalls.size(), 5u) << "every stage change rebuilds the stage";
}

TEST_F(Operator, TheReferenceFinderSeesWhatTheCommandsAndTesselsHold) {
    Select({B1b});
    // The recorded delete keeps tessels in its entries, which gives the finder something to find
    // below the operator.
    Operate(QStringLiteral("Delete"));
    HwTraceWindow::Instance()->Close();
    HwQlLib0904::HwFindReference(op.get(), QStringLiteral("qnNode"), 0);
    // Several type names can be given in one call, separated by commas.
    HwQlLib0904::HwFindReference(A2.get(), QStringLiteral("qnElementGroup, qnMainCanvas"), 0);
    HwQlLib0904::HwFindReference(A2->Elements->AsObject(), QStringLiteral("qnElemCheck"), 0);
    // Read once after all three searches, so the text must hold the results of each of them.
    const QString trace = HwTraceWindow::Instance()->EditField1()->text();
    // Each line names the type found, then the object and member that hold it.
    for (const char* line : {"qnNode >> HwUndoCommand.ndDel_0", "qnNode >> HwUndoCommand.ndPar_0",
                             "qnElementGroup >> qnNode.Elements", "qnMainCanvas >> qnNode._main",
                             "qnElemCheck >> qnElementGroup._made.ArrayItem"})
        EXPECT_TRUE(trace.contains(QString::fromLatin1(line))) << line;
}

TEST_F(Operator, APasteNestedTooDeepPastesNothing) {
    const std::string before = DocumentXml();
    QString text = QStringLiteral("first\nsecond\n");
    // The loop includes the limit itself. If it were 3, the lines would have 0, 1, 2 and 3 tabs,
    // and the last would be one level too deep.
    for (int depth = 0; depth <= qnNode::kMaxReadDepth; ++depth)
        text += QString(depth, QLatin1Char('\t')) + QStringLiteral("deep\n");
    Select({});
    EXPECT_THROW(Operate(QStringLiteral("AddText"), B, text), framework::RuntimeException);
    EXPECT_EQ(DocumentXml(), before) << "the tessels added before the error leave again";
    // The failed command stayed on the undo stack, so this undo meets a command whose run never
    // finished.
    op->Undo();
    // isRedo was not set by the failed run, so the redo reads the text again and raises the same
    // error.
    EXPECT_THROW(op->Redo(), framework::RuntimeException) << "the failed first run fails again";
    EXPECT_EQ(DocumentXml(), before);

    const auto document = framework::XmlDocument::Create();
    auto element = document->AppendChild(document->CreateElement(QStringLiteral("node")));
    element = element->AppendChild(document->CreateElement(QStringLiteral("outline")));
    // The same depth built as nested elements. This reader raises an XmlException, and nothing may
    // stay behind under A.
    for (int depth = 0; depth <= qnNode::kMaxReadDepth; ++depth)
        element = element->AppendChild(document->CreateElement(QStringLiteral("outline")));
    EXPECT_THROW(Operate(QStringLiteral("AddXml"), A, document), framework::XmlException);
    EXPECT_EQ(DocumentXml(), before);
    // Undoing the failed AddXml must not remove or add a tessel either.
    op->Undo();
    EXPECT_EQ(DocumentXml(), before);
}
