#pragma once

#include "edit/HwUndoCommand.h"
#include "edit/qnEditHost.h"
#include "framework/Thread.h"
#include "framework/Variant.h"
#include "model/qnNode.h"
#include "sprites/HwSpriteCanvas.h"
#include "sprites/HwSpriteGroup.h"

#include <QString>
#include <vector>

// Steps shared by the edit operator's handlers.
namespace qnOperatorSupport {

// The tessel a command entry holds, or null.
inline qnNodePtr NodeOf(const framework::Variant& value) {
    return value.ObjectAs<qnNode>();
}
inline qnNodePtr NodeEntry(const HwUndoCommand& command, const QString& prefix, int index) {
    return NodeOf(command.Entry(prefix, index));
}

// Brings the positions and bounds of the whole scene up to date.
inline void UpdateScene(qnEditHost& canvas) {
    canvas.Scene().root->Update(0);
}

inline void SelectAdd(qnEditHost& canvas, const qnNodePtr& tessel) {
    canvas.DoSelect(QStringLiteral("Add"), tessel);
}
inline void SelectNone(qnEditHost& canvas) {
    canvas.DoSelect(QStringLiteral("RemoveAll"));
}
inline void SelectUpdate(qnEditHost& canvas) {
    canvas.DoSelect(QStringLiteral("Update"));
}
// The end of every change of the tree or of positions: the scene, then the control box.
inline void FinishTreeChange(qnEditHost& canvas) {
    UpdateScene(canvas);
    SelectUpdate(canvas);
}

// The framework's background tasks get a turn between tessels.
inline void Yield() {
    framework::LoopYield();
}

// The first run of a command on the selected branches: the selection less every tessel with a
// selected ancestor, recorded as "ndBound" and prefix + index.
std::vector<qnNodePtr> RecordBranches(const qnEditHost& canvas, HwUndoCommand& command,
                                      const QString& prefix);
// The index of child among parent's children, or -1.
int ChildIndex(const qnNode& parent, const qnNode& child);
// The positions of the tessels that the layout may move while a command changes the map: the
// neighbours that placing new tessels or a change of a tessel's size pushes aside, and the
// children of a resized tessel, which the layout shifts to keep their joints. Taken before the
// first run, so that undo and redo can give every such tessel exactly its place.
class Positions {
public:
    // node and its whole subtree (nothing for null).
    void AddSubtree(qnNode* node);
    // The whole tree of node's top tessel (node's own subtree outside any), where a change of
    // node's size moves tessels; each tree is added once, however many of its tessels change.
    void AddTreeOf(const qnNodePtr& node);

    // A tessel the command changes, with what tells whether its change can have brought it over
    // a neighbour: the size of its box, whether it hides its children and their places.
    void AddChanged(const qnNodePtr& node);
    // The tessels of AddChanged whose size, children's places or hiding the command changed.
    std::vector<qnNode*> Grown() const;

    // The tree holds every tessel while the command runs: a snapshot of a map of 100,000
    // tessels need not take a share in each.
    struct Entry {
        qnNode* node;
        std::int32_t x;
        std::int32_t y;
    };
    std::vector<Entry> entries;

private:
    struct Footprint {
        qnNode* node;
        std::int32_t width;
        std::int32_t height;
        bool hidesChildren;
        std::vector<Entry> children;
    };
    static Footprint FootprintOf(qnNode& node);
    std::vector<Footprint> _changed;
    std::vector<const qnNode*> _trees;
};
// After the first run: records every tessel of before that now stands elsewhere, with where it
// stood before and after ("ndPushCnt", "ndPush_", "pushX0_", "pushY0_", "pushX1_", "pushY1_").
void RecordPushed(HwUndoCommand& command, const Positions& before);
// Puts the pushed tessels back where they stood before the command (undo) or after it (redo).
void RestorePushed(qnEditHost& canvas, const HwUndoCommand& command, bool afterCommand);

// Runs step(index, tessel) on each tessel the command recorded under prefix, first to last; the
// framework's background tasks get a turn after each.
template <typename Step>
void ForEachRecorded(const HwUndoCommand& command, const QString& prefix, Step step) {
    const int bound = command.Bound();
    for (int i = 0; i <= bound; ++i) {
        step(i, NodeEntry(command, prefix, i));
        Yield();
    }
}

// The first run of a command on the tessels of list: records each as "nd_" + index under
// "ndBound" with backup(tessel) as backupPrefix + index, and adds its tree to before.
template <typename Backup>
void RecordTessels(HwUndoCommand& command, const std::vector<qnNodePtr>& list, const QString& backupPrefix,
                   Backup backup, Positions& before) {
    int bound = -1;
    command.Value(QStringLiteral("ndBound"), bound);
    for (const qnNodePtr& t : list) {
        ++bound;
        command.Value(QStringLiteral("ndBound"), bound);
        command.SetEntry(QStringLiteral("nd_"), bound, t);
        command.SetEntry(backupPrefix, bound, backup(*t));
        before.AddTreeOf(t);
        before.AddChanged(t);
    }
}

// The end of a run of a command that may push tessels aside: the first run records them, a redo
// puts them where the first run left them.
inline void RecordOrRestorePushed(qnEditHost& canvas, HwUndoCommand& command, const Positions& before) {
    if (!command.isRedo)
        RecordPushed(command, before);
    else
        RestorePushed(canvas, command, true);
}
// A tessel whose size changed pushes its neighbours clear, as a new tessel does.
inline void PushClear(qnNode& tessel) {
    tessel.Arrange(false, false);
}
// The end of a run of a command that changed the tessels it recorded under "nd_": on the first
// run each of them that grew (before.Grown()) pushes its neighbours clear and every tessel that
// moved is recorded, a redo puts them where the first run left them.
void PushClearOrRestore(qnEditHost& canvas, HwUndoCommand& command, const Positions& before);

// The two whole numbers of a text "x,y"; false when the text does not split at "," into two.
bool ReadPoint(const framework::Variant& value, std::int32_t& x, std::int32_t& y);

} // namespace qnOperatorSupport
