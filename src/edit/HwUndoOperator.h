#pragma once

#include "edit/HwUndoCommand.h"
#include "framework/Object.h"
#include "framework/Variant.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class HwCallback;

// The undo engine: an undo stack and a redo stack of recorded commands, a depth limit, the
// document's modified state and one listener told about that state. It knows nothing of what
// a command does: a subclass performs commands in Execute, in the direction "Redo" (also the
// first run) or "Undo".
class HwUndoOperator : public framework::Object {
public:
    HwUndoOperator() = default;
    ~HwUndoOperator() override;

    QString ClassName() const override { return QStringLiteral("HwUndoOperator"); }

    // Records one new edit of the given type and operands and performs it before returning.
    virtual void Operate(const QString& type, const framework::Variant& first = {},
                         const framework::Variant& second = {}, const framework::Variant& third = {});
    // One step back or forward through the history; nothing when the stack is empty. When
    // Execute raises, the command goes back onto the stack it came from before the exception
    // passes on, so that the history still matches the document.
    virtual void Undo();
    virtual void Redo();
    // Performs the command in the direction type; the base only shows a debug message.
    virtual void Execute(const QString& type, const HwUndoCommandPtr& command);
    virtual void _UpdateFlags();
    // Drops every command and the listener; the operator is not used afterwards.
    virtual void Destroy();
    // The callback told about the modified state (True or False as its value); nil removes it.
    virtual void SetModifyListener(const std::shared_ptr<HwCallback>& listener);
    // Forgets the whole history and marks the document not modified (after a save).
    virtual void Reset();

    // The history and the modified state as they stand, to come back to when a command's first
    // run fails part way and takes back what it did: a step that did nothing, which a redo would
    // run again, would stay otherwise, and the redo steps it cleared would be lost.
    struct Checkpoint {
        std::vector<HwUndoCommandPtr> undo;
        std::vector<HwUndoCommandPtr> redo;
        bool modified = false;
    };
    Checkpoint Keep() const { return {_undoComs, _redoComs, isModified}; }
    // Puts the kept history back, then drops the commands recorded since, and tells the listener
    // when the modified state changes. Allocates nothing until those commands are dropped.
    void Restore(Checkpoint&& kept);

    void DeclareReferences(framework::ReferenceVisitor& visitor) const override;

    std::vector<HwUndoCommandPtr> _undoComs;
    std::vector<HwUndoCommandPtr> _redoComs;
    bool isRedoable = false;
    bool isUndoable = false;
    std::int32_t maxUndo = 20; // 0 or less: no limit
    std::shared_ptr<HwCallback> _modifyListener;
    bool isModified = false;

private:
    void TellModified(bool modified);
    // Takes the last command off from, runs it in direction and pushes it onto to; the first
    // command of the saved state leaves the document modifiedAfter.
    void Step(const QString& direction, std::vector<HwUndoCommandPtr>& from,
              std::vector<HwUndoCommandPtr>& to, bool modifiedAfter);
};
