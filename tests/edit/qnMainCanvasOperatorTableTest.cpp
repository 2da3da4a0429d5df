// Every command of the document's operator, in each of its variants, on a small document:
// the document after the command differs, undo gives back the document before byte for byte,
// and redo the document after the command.
#include "edit/EditTestSupport.h"

#include <functional>

using edittest::EditTest;
using framework::Variant;

namespace {

// Runs one command per row through the cycle of operate, undo and redo, comparing the whole
// document as text at each step.
class EveryCommand : public EditTest {
protected:
    // One case of the table. The selection and the operands are functions and not values, because
    // SetUp builds new tessels for each row while the table is built only once.
    struct Row {
        const char* name;
        std::function<void()> select;
        QString type;
        std::function<std::vector<Variant>()> operands;
        // False marks a command that finds nothing to do. It is still recorded, so undo and redo
        // are run on it as well.
        bool changes = true;
        // Runs between the command and the reading of its result, for a command that leaves an
        // editor open.
        std::function<void()> afterOperate = {};
    };

    // The row must leave the command on top of the undo stack, since the steps below call Undo and
    // Redo without naming it.
    void Check(const Row& row) {
        SCOPED_TRACE(row.name);
        row.select();
        // Read after the selection and before the operands are built, so the text is that of the
        // document the command starts from.
        const std::string before = DocumentXml();
        const std::vector<Variant> args = row.operands();
        // Operate takes three operands here. A row that gives fewer has the rest passed as nil,
        // and a fourth would be ignored.
        op->Operate(row.type, args.size() > 0 ? args[0] : Variant(), args.size() > 1 ? args[1] : Variant(),
                    args.size() > 2 ? args[2] : Variant());
        // The Input rows type their text here. It has to happen before the next reading, or the
        // text would be missing from the state that redo is compared with.
        if (row.afterOperate)
            row.afterOperate();
        const std::string after = DocumentXml();
        if (row.changes)
            EXPECT_NE(after, before) << "the command changes the document";
        else
            EXPECT_EQ(after, before);
        op->Undo();
        EXPECT_EQ(DocumentXml(), before) << "undo";
        op->Redo();
        EXPECT_EQ(DocumentXml(), after) << "redo";
        // The second undo shows that the redo left the recorded values fit for use. A command that
        // overwrote its old values while replaying would pass the first undo and fail here.
        op->Undo();
        EXPECT_EQ(DocumentXml(), before) << "undo once more";
        // The last redo is not compared. It only has to run without an error.
        op->Redo();
    }

    // Takes pointers to members and not the tessels themselves. Each is looked up when the row
    // runs, so it gives the tessel of the current SetUp and not one from an earlier row.
    std::function<void()> Sel(std::vector<qnNodePtr EditTest::*> members) {
        // The list is captured by copy, because the argument is gone by the time the row runs.
        return [this, members] {
            std::vector<qnNodePtr> tessels;
            for (auto member : members)
                tessels.push_back(this->*member);
            Select(tessels);
        };
    }
    // For operands that are plain values. A row whose operand is a tessel or a document needs a
    // lambda of its own, as such an operand must be made after SetUp.
    static std::function<std::vector<Variant>()> Args(std::vector<Variant> values) {
        return [values] { return values; };
    }

    // A copy of B1 with its branch, as the clipboard gives it.
    framework::XmlDocumentPtr CopyOfB1() {
        const auto document = framework::XmlDocument::Create();
        const auto container = document->AppendChild(document->CreateElement(QStringLiteral("node")));
        // The branch is written below a "node" element, the container that AddXml is given in
        // these tests.
        B1->XmlGet(container);
        return document;
    }
};

} // namespace

TEST_F(EveryCommand, UndoAndRedoGiveBackEachDocument) {
    // Clears the selection, so that a row does not depend on what SetUp left selected.
    const auto none = [this] { Select({}); };
    // Some types and operands are in another case, such as "add", "LINESIZE" and "right", so these
    // rows also cover the lookup without regard to case. The first operand of Add is the mode: 0
    // for a free top tessel, 1 for a sibling, 2 for a child.
    const Row rows[] = {
        {"Add: a free top tessel", none, "Add", Args({0, 300, 500})},
        {"Add: a sibling after the first selected", Sel({&EditTest::B1b, &EditTest::A}), "Add", Args({1})},
        {"Add: a last child of a tessel with children", Sel({&EditTest::B1}), "Add", Args({2})},
        {"Add: a child of a tessel without children", Sel({&EditTest::A3}), "Add", Args({2})},
        {"Add: nothing selected", none, "add", Args({2})},
        {"Delete: the first of two top tessels level with each other", Sel({&EditTest::A}), "Delete",
         Args({})},
        {"Delete: the middle of a branch closes the gap", Sel({&EditTest::B1b}), "Delete", Args({})},
        {"Delete: the first of a branch", Sel({&EditTest::B1a}), "Delete", Args({})},
        {"Delete: a radial child", Sel({&EditTest::A2}), "Delete", Args({})},
        {"Delete: two tessels of one branch and a descendant of one",
         Sel({&EditTest::B1a, &EditTest::B1c, &EditTest::B1, &EditTest::A1}), "Delete", Args({})},
        {"Delete: the only child of a top tessel", Sel({&EditTest::B1}), "Delete", Args({})},
        {"Delete: nothing selected", none, "Delete", Args({}), false},
        {"Move: one tessel by the arrow key", Sel({&EditTest::A1}), "Move", Args({-1.0, 0.0})},
        {"Move: a tessel and its descendant", Sel({&EditTest::B1, &EditTest::B1c}), "Move", Args({10, 10})},
        {"Move: duplicate", Sel({&EditTest::B1}), "Move", Args({15, 15, true})},
        {"Move: duplicate a top tessel", Sel({&EditTest::A}), "Move", Args({15, 15, true})},
        {"Move: nothing selected", none, "Move", Args({5, 5}), false},
        {"MoveDepth: onto another tessel", Sel({&EditTest::A2}), "MoveDepth",
         [this] {
             // The operands of MoveDepth are the new parent, whether to copy, and an optional
             // point.
             return std::vector<Variant>{B1, false};
         }},
        {"MoveDepth: copy onto another tessel", Sel({&EditTest::A1}), "MoveDepth",
         [this] {
             return std::vector<Variant>{B, true};
         }},
        {"MoveDepth: detach the middle of a branch", Sel({&EditTest::B1b}), "MoveDepth",
         [this] {
             // The root as the new parent makes the tessel a top one, placed by the point in the
             // third operand.
             return std::vector<Variant>{root, false, QStringLiteral("40,-10")};
         }},
        {"MoveDepth: detach a top tessel", Sel({&EditTest::A}), "MoveDepth",
         [this] {
             // A is already a top tessel, and the row still expects the document to differ after
             // the command.
             return std::vector<Variant>{root, false, QStringLiteral("0,0")};
         }},
        {"Input: a typed title and note", Sel({&EditTest::A}), "Input", Args({QStringLiteral("Tessel")}),
         true, [this] { canvas->FinishEdit(QStringLiteral("typed"), QStringLiteral("new note")); }},
        {"Input: on a given tessel", none, "Input",
         [this] {
             // Nothing is selected, so the tessel to edit can come only from the second operand.
             return std::vector<Variant>{QStringLiteral("Note"), A1};
         },
         true, [this] { canvas->FinishEdit(QStringLiteral("A1"), QStringLiteral("changed")); }},
        {"AddXml: under a tessel without a point", Sel({&EditTest::A}), "AddXml",
         [this] {
             // The copy is made when the row runs, so it holds B1 as the current SetUp built it.
             return std::vector<Variant>{A, CopyOfB1()};
         }},
        {"AddXml: at a point among the top tessels", none, "AddXml",
         [this] {
             return std::vector<Variant>{root, CopyOfB1(), QStringLiteral("100,200")};
         }},
        {"AddText: an outline in tab form", none, "AddText",
         [this] {
             // Tabs give the depth: "two" and "three" go under "one", while "four" is on the level
             // of "one".
             return std::vector<Variant>{B, QStringLiteral("one\n\ttwo\n\tthree\nfour")};
         }},
        {"AddText: dot form at a point", none, "AddText",
         [this] {
             // Here the number of dots gives the depth, so "two" becomes a child of "one".
             return std::vector<Variant>{root, QStringLiteral(".one\n..two"), QStringLiteral("100,200")};
         }},
        {"ChangeProp: a text size", Sel({&EditTest::A, &EditTest::B1, &EditTest::B1a}), "ChangeProp",
         Args({QStringLiteral("textSize"), 24})},
        {"ChangeProp: a line size as text", Sel({&EditTest::A1, &EditTest::B}), "ChangeProp",
         Args({QStringLiteral("LINESIZE"), QStringLiteral("3")})},
        {"ChangeProp: a note", Sel({&EditTest::A1}), "ChangeProp",
         Args({QStringLiteral("note"), QStringLiteral("pasted")})},
        {"ChangeProp: a box style", Sel({&EditTest::B1c}), "ChangeProp",
         Args({QStringLiteral("boxStyle"), QStringLiteral("line")})},
        {"ChangeProp: a name outside the nine", Sel({&EditTest::A}), "ChangeProp",
         Args({QStringLiteral("lineStyle"), QStringLiteral("x")}), false},
        {"ChangeElement: the selection", Sel({&EditTest::A, &EditTest::A2, &EditTest::B1}), "ChangeElement",
         Args({QStringLiteral("check"), QStringLiteral("2")})},
        {"ChangeElement: a clicked tessel", Sel({&EditTest::B}), "ChangeElement",
         [this] {
             // The third operand is the clicked tessel. It is A3 although B is selected, so the
             // command must not fall back on the selection.
             return std::vector<Variant>{QStringLiteral("check"), QStringLiteral("1"), A3};
         }},
        {"ChangeElement: hide the children", none, "ChangeElement",
         [this] {
             // The value "2" stands for hidden children, and B1 is given as the clicked tessel
             // because nothing is selected.
             return std::vector<Variant>{QStringLiteral("isHidden"), QStringLiteral("2"), B1};
         }},
        {"Align: Normal", Sel({&EditTest::B1c, &EditTest::A2, &EditTest::B1a}), "Align",
         Args({QStringLiteral("Normal")})},
        {"Align: Left", Sel({&EditTest::A1, &EditTest::B1b}), "Align", Args({QStringLiteral("Left")})},
        {"Align: Right", Sel({&EditTest::A1, &EditTest::B1b}), "Align", Args({QStringLiteral("right")})},
        {"Align: Vertical", Sel({&EditTest::A1, &EditTest::A2, &EditTest::B1c}), "Align",
         Args({QStringLiteral("Vertical")})},
        {"Align: fewer than two selected", Sel({&EditTest::A1}), "Align", Args({QStringLiteral("Left")}),
         false},
        {"ChangeStage", none, "ChangeStage", Args({QStringLiteral("Resources/StageThemes/Other.png"), 0})},
        {"ChangeStageSize: keep the stage's centre", Sel({&EditTest::A}), "ChangeStageSize",
         Args({1024, 768, 0})},
        {"ChangeStageSize: centre the tessels", none, "ChangeStageSize", Args({1025, 700, 1})},
        {"ApplyStyle: the level defaults", Sel({&EditTest::A, &EditTest::B1b}), "ApplyStyle",
         Args({{}, true})},
        {"ApplyStyle: a pasted style", Sel({&EditTest::A1, &EditTest::B1}), "ApplyStyle",
         [this] {
             // The local document pointer ends with this lambda, so the element handed over has to
             // stay usable without it.
             const auto style = framework::XmlDocument::Create(
                 QStringLiteral("<outline boxStyle=\"line\" lineSize=\"4\" lineColor=\"255,0,0\" "
                                "textSize=\"18\" numberType=\"1\" check=\"1\"/>"));
             return std::vector<Variant>{style->FirstChild()};
         }},
        {"Resize: a fixed size", Sel({&EditTest::A1, &EditTest::A}), "Resize", Args({150, 40})},
        {"Resize: back to the automatic size", Sel({&EditTest::B1}), "Resize", Args({0, 0})},
    };
    for (const Row& row : rows) {
        Check(row);
        // Every row starts from the same document.
        TearDown();
        // Called by hand between rows, as gtest does it only once per test. SetUp comes last, also
        // after the final row, so that the TearDown that gtest runs has a document to take down.
        SetUp();
    }
}
