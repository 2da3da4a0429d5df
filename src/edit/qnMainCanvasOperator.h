#pragma once

#include "edit/HwUndoOperator.h"
#include "framework/Variant.h"

#include <QString>
#include <functional>

class qnEditHost;

// The document's edit operator: every change of a map is sent to it through Operate as one
// command with up to three operands, recorded as one undo step and performed at once. Execute
// hands each command to the redo or undo handler of its type; the handlers live in one file
// per command, or per small family of commands.
//
// The rules every handler keeps: the redo handler's first run (isRedo False) decides its
// targets from the live document and records them in the command; later runs and the undo
// handler read only that record. Handlers that move, add or remove tessels update the scene
// root; handlers that change settings update each changed tessel. Handlers rebuild the
// selection as "RemoveAll", "Add" for each tessel left selected, then "Update".
class qnMainCanvasOperator : public HwUndoOperator {
public:
    qnMainCanvasOperator() = default;
    ~qnMainCanvasOperator() override;

    QString ClassName() const override { return QStringLiteral("qnMainCanvasOperator"); }

    // Keeps the canvas and sets the depth limit to 20.
    virtual void Constructor(qnEditHost* canvas);
    // Drops the canvas, then the history and the listener.
    void Destroy() override;
    // "Redo" or "Undo": runs the handler of the command's type; after every undo the canvas
    // refreshes the mouse cursor.
    void Execute(const QString& type, const HwUndoCommandPtr& command) override;

    void DeclareReferences(framework::ReferenceVisitor& visitor) const override;

    // The canvas whose document this operator edits; it owns the operator, so this is a plain
    // pointer, cleared by Destroy.
    qnEditHost* c = nullptr;
    // Called after each top-level tessel that the first run of a paste adds (tests: to run out
    // of memory part way).
    std::function<void()> onTesselPasted;

    // The handlers, called only by Execute.
    virtual void Add_Redo(const HwUndoCommandPtr& command);
    virtual void Add_Undo(const HwUndoCommandPtr& command);
    virtual void Delete_Redo(const HwUndoCommandPtr& command);
    virtual void Delete_Undo(const HwUndoCommandPtr& command);
    virtual void Move_Redo(const HwUndoCommandPtr& command);
    virtual void Move_Undo(const HwUndoCommandPtr& command);
    virtual void MoveDepth_Redo(const HwUndoCommandPtr& command);
    virtual void MoveDepth_Undo(const HwUndoCommandPtr& command);
    virtual void Input_Redo(const HwUndoCommandPtr& command);
    virtual void Input_Undo(const HwUndoCommandPtr& command);
    virtual void AddXml_Redo(const HwUndoCommandPtr& command);
    virtual void AddText_Undo(const HwUndoCommandPtr& command);
    virtual void ChangeProp_Redo(const HwUndoCommandPtr& command);
    virtual void ChangeStage_Undo(const HwUndoCommandPtr& command);
    virtual void Align_Redo(const HwUndoCommandPtr& command);
    virtual void Align_Undo(const HwUndoCommandPtr& command);
    virtual void ChangeStage_Redo(const HwUndoCommandPtr& command);
    virtual void ApplyStyle_Undo(const HwUndoCommandPtr& command);
    virtual void ChangeElement_Redo(const HwUndoCommandPtr& command);
    virtual void ChangeElement_Undo(const HwUndoCommandPtr& command);
    virtual void ChangeStageSize_Redo(const HwUndoCommandPtr& command);
    virtual void ChangeStageSize_Undo(const HwUndoCommandPtr& command);
    virtual void ApplyStyle_Redo(const HwUndoCommandPtr& command);
    virtual void ChangeProp_Undo(const HwUndoCommandPtr& command);
    virtual void Resize_Redo(const HwUndoCommandPtr& command);
    virtual void Resize_Undo(const HwUndoCommandPtr& command);
    virtual void AddText_Redo(const HwUndoCommandPtr& command);
    virtual void AddXml_Undo(const HwUndoCommandPtr& command);
};
