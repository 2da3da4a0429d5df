/*
 * Records edits on two stacks and replays them through the virtual Execute, keeping the undo and
 * redo flags and the modified state in step. Operate pushes a new command, clears the redo stack
 * and then runs the command. Undo and Redo share Step, which moves the last command to the other
 * stack once it has run. The flags are stored, not computed on reading, so each change of a stack
 * has to be followed by _UpdateFlags.
 */
#include "edit/HwUndoOperator.h"

#include "framework/MessageDialog.h"
#include "services/alerts/HwSystem.h"
#include "services/callbacks/HwCallback.h"

using framework::Variant;

HwUndoOperator::~HwUndoOperator() = default;

void HwUndoOperator::TellModified(bool modified) {
    if (_modifyListener)
        _modifyListener->Callback(modified);
}

void HwUndoOperator::Operate(const QString& type, const Variant& first, const Variant& second,
                             const Variant& third) {
    auto command = std::make_shared<HwUndoCommand>(this, type, first, second, third);
    // Marks the command that takes the document out of its unmodified state, so that Step can
    // bring that state back. After Reset, edits A and B mark only A: undoing B leaves isModified
    // true, undoing A sets it to false.
    if (!isModified)
        command->isFirstCommand = true;
    isModified = true;
    TellModified(true);
    _undoComs.push_back(command);
    // With maxUndo 20 the 21st command makes the size 21 and the oldest is dropped. Without the
    // test for more than 0, a limit of 0 would erase the command just pushed.
    if (maxUndo > 0 && _undoComs.size() > std::size_t(maxUndo))
        _undoComs.erase(_undoComs.begin());
    _redoComs.clear();
    _UpdateFlags();
    // An exception here leaves the command recorded with isRedo False, as the caller expects.
    Execute(QStringLiteral("Redo"), command);
    // Set only after the first run has returned, because handlers take isRedo False as the sign to
    // record their targets.
    command->isRedo = true;
}

void HwUndoOperator::Step(const QString& direction, std::vector<HwUndoCommandPtr>& from,
                          std::vector<HwUndoCommandPtr>& to, bool modifiedAfter) {
    if (from.empty())
        return;
    // This copy of the shared pointer keeps the command alive between the two stacks.
    HwUndoCommandPtr command = from.back();
    from.pop_back();
    try {
        Execute(direction, command);
    } catch (...) {
        // Back where it came from: otherwise the history would lose it and no longer match the
        // document.
        from.push_back(command);
        _UpdateFlags();
        HwSystem::HwLog(QStringLiteral("HwUndoOperator.") + direction + QStringLiteral(": ") + command->type +
                        QStringLiteral(" failed and stays on its stack"));
        throw;
    }
    if (command->isFirstCommand) {
        isModified = modifiedAfter;
        TellModified(modifiedAfter);
    }
    to.push_back(command);
    _UpdateFlags();
}

void HwUndoOperator::Undo() {
    Step(QStringLiteral("Undo"), _undoComs, _redoComs, false);
}

void HwUndoOperator::Redo() {
    // No trimming: what is on the redo stack came off the undo stack.
    Step(QStringLiteral("Redo"), _redoComs, _undoComs, true);
}

void HwUndoOperator::Execute(const QString& type, const HwUndoCommandPtr& command) {
    framework::MsgBox(QStringLiteral("HwUndoOperator.Execute: ") + type + QStringLiteral(" , ") +
                      (command ? command->type : QString()));
}

void HwUndoOperator::_UpdateFlags() {
    isUndoable = !_undoComs.empty();
    isRedoable = !_redoComs.empty();
}

void HwUndoOperator::Destroy() {
    for (auto& command : _redoComs)
        command.reset();
    for (auto& command : _undoComs)
        command.reset();
    _modifyListener.reset();
}

void HwUndoOperator::SetModifyListener(const std::shared_ptr<HwCallback>& listener) {
    _modifyListener = listener;
}

void HwUndoOperator::Reset() {
    _undoComs.clear();
    _redoComs.clear();
    _UpdateFlags();
    const bool wasModified = isModified;
    isModified = false;
    // A document that was already unmodified causes no callback here, whereas Operate reports true
    // on every edit.
    if (wasModified)
        TellModified(false);
}

void HwUndoOperator::Restore(Checkpoint&& kept) {
    // After the swaps kept holds the newer history, so the clears release it with the old one
    // already in place.
    _undoComs.swap(kept.undo);
    _redoComs.swap(kept.redo);
    kept.undo.clear();
    kept.redo.clear();
    _UpdateFlags();
    if (isModified != kept.modified) {
        isModified = kept.modified;
        TellModified(isModified);
    }
}

void HwUndoOperator::DeclareReferences(framework::ReferenceVisitor& visitor) const {
    const auto items = [](const std::vector<HwUndoCommandPtr>& stack) {
        std::vector<const framework::Object*> objects;
        objects.reserve(stack.size());
        for (const auto& command : stack)
            objects.push_back(command.get());
        return objects;
    };
    visitor.ArrayItems(QStringLiteral("_undoComs"), items(_undoComs));
    visitor.ArrayItems(QStringLiteral("_redoComs"), items(_redoComs));
    visitor.Field(QStringLiteral("_modifyListener"), _modifyListener.get());
}
