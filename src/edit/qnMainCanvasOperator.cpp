/*
 * Turns a command's type text into a call of the matching handler. Operate, Undo and Redo of the
 * base class call Execute, which finds the type's row in kDispatch and calls its redo or undo
 * member on this operator. The handlers work on the canvas in c, so Constructor has to run before
 * the first command, and no command may run after Destroy. A new command type needs a row here as
 * well as its two handlers.
 */
#include "edit/qnMainCanvasOperator.h"

#include "edit/qnEditHost.h"
#include "framework/Text.h"
#include "sprites/HwSpriteCanvas.h"

#include <array>

namespace {

using Handler = void (qnMainCanvasOperator::*)(const HwUndoCommandPtr&);

// The handlers are virtual, so a call through these pointers runs a subclass's override where
// there is one.
struct Row {
    const char16_t* type;
    Handler redo;
    Handler undo;
};

// In the order of comparison: "AddText" before "Add", although the comparison is on whole texts.
const std::array<Row, 14> kDispatch{{
    {u"AddText", &qnMainCanvasOperator::AddText_Redo, &qnMainCanvasOperator::AddText_Undo},
    {u"Add", &qnMainCanvasOperator::Add_Redo, &qnMainCanvasOperator::Add_Undo},
    {u"Delete", &qnMainCanvasOperator::Delete_Redo, &qnMainCanvasOperator::Delete_Undo},
    {u"Move", &qnMainCanvasOperator::Move_Redo, &qnMainCanvasOperator::Move_Undo},
    {u"MoveDepth", &qnMainCanvasOperator::MoveDepth_Redo, &qnMainCanvasOperator::MoveDepth_Undo},
    {u"Input", &qnMainCanvasOperator::Input_Redo, &qnMainCanvasOperator::Input_Undo},
    {u"AddXml", &qnMainCanvasOperator::AddXml_Redo, &qnMainCanvasOperator::AddXml_Undo},
    {u"ChangeProp", &qnMainCanvasOperator::ChangeProp_Redo, &qnMainCanvasOperator::ChangeProp_Undo},
    {u"ChangeElement", &qnMainCanvasOperator::ChangeElement_Redo, &qnMainCanvasOperator::ChangeElement_Undo},
    {u"Align", &qnMainCanvasOperator::Align_Redo, &qnMainCanvasOperator::Align_Undo},
    {u"ChangeStage", &qnMainCanvasOperator::ChangeStage_Redo, &qnMainCanvasOperator::ChangeStage_Undo},
    {u"ChangeStageSize", &qnMainCanvasOperator::ChangeStageSize_Redo,
     &qnMainCanvasOperator::ChangeStageSize_Undo},
    {u"ApplyStyle", &qnMainCanvasOperator::ApplyStyle_Redo, &qnMainCanvasOperator::ApplyStyle_Undo},
    {u"Resize", &qnMainCanvasOperator::Resize_Redo, &qnMainCanvasOperator::Resize_Undo},
}};

// Returns null for a type outside the table, otherwise a pointer into the constant table, which
// the caller does not own.
const Row* FindRow(const QString& type) {
    for (const Row& row : kDispatch)
        if (framework::TextEquals(type, QStringView(row.type)))
            return &row;
    return nullptr;
}

} // namespace

qnMainCanvasOperator::~qnMainCanvasOperator() = default;

void qnMainCanvasOperator::Constructor(qnEditHost* canvas) {
    c = canvas;
    maxUndo = 20;
}

void qnMainCanvasOperator::Destroy() {
    c = nullptr;
    HwUndoOperator::Destroy();
}

// A type without a row does nothing on redo, though Operate has already recorded it as a step. On
// undo it still refreshes the cursor, since that call stands outside the row test.
void qnMainCanvasOperator::Execute(const QString& type, const HwUndoCommandPtr& command) {
    if (framework::TextEquals(type, u"Redo")) {
        if (const Row* row = FindRow(command->type))
            (this->*row->redo)(command);
        return;
    }
    if (!framework::TextEquals(type, u"Undo"))
        return;
    if (const Row* row = FindRow(command->type))
        (this->*row->undo)(command);
    c->DoEvent(QStringLiteral("UpdateCursor"), {}, {});
}

void qnMainCanvasOperator::DeclareReferences(framework::ReferenceVisitor& visitor) const {
    HwUndoOperator::DeclareReferences(visitor);
    visitor.Field(QStringLiteral("c"), c ? c->HostObject() : nullptr);
}
