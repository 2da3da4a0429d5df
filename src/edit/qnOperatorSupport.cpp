/*
 * Gives the commands their shared bookkeeping: which branches they act on, and which tessels a
 * change pushed to other places. A first run fills a Positions before it changes the map, and
 * RecordPushed then compares it with the result and stores just the tessels that moved. Undo and
 * redo set those stored places through RestorePushed and do no pushing of their own. Positions
 * holds plain pointers, so its tessels must outlive it. Numbered entries start at 0, and their
 * bound is the last index.
 */
#include "edit/qnOperatorSupport.h"

#include "framework/Numbers.h"

#include <algorithm>

namespace qnOperatorSupport {

// Meant for the first run, while the selection still stands. Entry i in the command is element i
// of the returned list, which callers rely on when they store further values per branch. An empty
// selection stores -1, so loops up to the bound do not run.
std::vector<qnNodePtr> RecordBranches(const qnEditHost& canvas, HwUndoCommand& command,
                                      const QString& prefix) {
    std::vector<qnNodePtr> targets = canvas._RemoveDupNodes(canvas.SelNodes());
    command.Value(QStringLiteral("ndBound"), int(targets.size()) - 1);
    for (std::size_t i = 0; i < targets.size(); ++i)
        command.SetEntry(prefix, int(i), targets[i]);
    return targets;
}

// Compares by identity, not content. The index must be taken before the child is removed, as
// afterwards the result is -1.
int ChildIndex(const qnNode& parent, const qnNode& child) {
    const auto& children = parent.Children();
    const auto it =
        std::find_if(children.begin(), children.end(), [&](const qnNodePtr& c) { return c.get() == &child; });
    return it == children.end() ? -1 : int(it - children.begin());
}

// Records the node and all its descendants, parents first. The root itself gets no entry but its
// children do, and null records nothing.
void Positions::AddSubtree(qnNode* node) {
    if (!node)
        return;
    const auto add = [this](const auto& self, qnNode& t) -> void {
        if (!t.IsRoot())
            entries.push_back({&t, t.x, t.y});
        for (const qnNodePtr& child : t.Children())
            self(self, *child);
    };
    add(add, *node);
}

// Two branches of the same tree record it once; otherwise each tessel that moved would be stored
// twice. A node without a top tessel stands for its own subtree.
void Positions::AddTreeOf(const qnNodePtr& node) {
    qnNode* tree = node->Top() ? node->Top() : node.get();
    if (std::find(_trees.begin(), _trees.end(), tree) != _trees.end())
        return;
    _trees.push_back(tree);
    AddSubtree(tree);
}

// If of two tessels at (10, 20) and (50, 20) the second is pushed to (50, 45), only that one is
// stored, as entry 0 with both places, and ndPushCnt becomes 0. If none moved, ndPushCnt is not
// written.
void RecordPushed(HwUndoCommand& command, const Positions& before) {
    int k = -1;
    for (const Positions::Entry& entry : before.entries) {
        const qnNode& t = *entry.node;
        if (t.x == entry.x && t.y == entry.y)
            continue;
        ++k;
        command.SetEntry(QStringLiteral("ndPush_"), k, entry.node->SharedNode());
        command.SetEntry(QStringLiteral("pushX0_"), k, entry.x);
        command.SetEntry(QStringLiteral("pushY0_"), k, entry.y);
        command.SetEntry(QStringLiteral("pushX1_"), k, t.x);
        command.SetEntry(QStringLiteral("pushY1_"), k, t.y);
    }
    if (k >= 0)
        command.Value(QStringLiteral("ndPushCnt"), k);
}

// Sets absolute places rather than shifts, so the order of the entries does not matter and any
// shift the layout made to these tessels just before is overwritten.
void RestorePushed(qnEditHost& canvas, const HwUndoCommand& command, bool afterCommand) {
    const int bound = command.Bound(QStringLiteral("ndPushCnt"));
    if (bound < 0)
        return;
    const QString xKey = afterCommand ? QStringLiteral("pushX1_") : QStringLiteral("pushX0_");
    const QString yKey = afterCommand ? QStringLiteral("pushY1_") : QStringLiteral("pushY0_");
    for (int k = 0; k <= bound; ++k) {
        const qnNodePtr t = NodeEntry(command, QStringLiteral("ndPush_"), k);
        t->x = command.Entry(xKey, k).IntegerValue();
        t->y = command.Entry(yKey, k).IntegerValue();
    }
    UpdateScene(canvas);
}

// Must be called before the change, as Grown compares this footprint with the later one. AddTreeOf
// alone records places but makes no tessel a candidate for pushing.
void Positions::AddChanged(const qnNodePtr& node) {
    _changed.push_back(FootprintOf(*node));
}

Positions::Footprint Positions::FootprintOf(qnNode& node) {
    const HwRectPtr box = node.GetNodeBounds(false);
    Footprint footprint{&node, box->width(), box->height(), node.isHideChildren, {}};
    for (const qnNodePtr& child : node.Children())
        footprint.children.push_back({child.get(), child->x, child->y});
    return footprint;
}

std::vector<qnNode*> Positions::Grown() const {
    std::vector<qnNode*> grown;
    for (const Footprint& before : _changed) {
        const Footprint now = FootprintOf(*before.node);
        // With both ends given, std::equal also reports lists of different length as unequal, so
        // an added or removed child counts as a change.
        const bool childrenStayed = std::equal(
            now.children.begin(), now.children.end(), before.children.begin(), before.children.end(),
            [](const Entry& a, const Entry& b) { return a.node == b.node && a.x == b.x && a.y == b.y; });
        if (now.width != before.width || now.height != before.height ||
            now.hidesChildren != before.hidesChildren || !childrenStayed)
            grown.push_back(before.node);
    }
    return grown;
}

void PushClearOrRestore(qnEditHost& canvas, HwUndoCommand& command, const Positions& before) {
    if (command.isRedo) {
        RestorePushed(canvas, command, true);
        return;
    }
    // A tessel that only changed colour is left as it is: a push finds nothing to move.
    for (qnNode* t : before.Grown()) {
        PushClear(*t);
        Yield();
    }
    RecordPushed(command, before);
}

// Needs exactly one comma: "12,30" gives 12 and 30, while an empty text or "1,2,3" returns false
// and leaves x and y as they were.
bool ReadPoint(const framework::Variant& value, std::int32_t& x, std::int32_t& y) {
    const QStringList parts = value.StringValue().split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    x = framework::ToInt32(framework::Val(parts[0]));
    y = framework::ToInt32(framework::Val(parts[1]));
    return true;
}

} // namespace qnOperatorSupport
