// The two paste commands: AddXml adds the tessels of a tessel XML document, AddText the outline
// of a plain text, under a parent tessel. Both record the pasted top-level tessels; undo takes
// them out and redo puts the very same tessels back.
#include "edit/qnMainCanvasOperator.h"
#include "edit/qnOperatorSupport.h"
#include "framework/XmlDocument.h"
#include "model/qnMapHost.h"
#include "model/qnPastedText.h"
#include "model/qnReadLayout.h"
#include "model/qnTreeExtents.h"

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

using namespace qnOperatorSupport;

namespace {

// Later runs: the recorded tessels go back as the parent's last children, where they stood.
void Reattach(qnEditHost& canvas, HwUndoCommand& cmd, qnNode& parent) {
    ForEachRecorded(cmd, QStringLiteral("ndNew_"),
                    [&](int, const qnNodePtr& t) { parent.NodeAdd(t, nullptr); });
    RestorePushed(canvas, cmd, true);
}

// The tessels a paste under parent may push aside: its top tessel's tree. New top tessels push
// nothing: each tree goes down clear of the others.
Positions PushScope(const qnEditHost& canvas, qnNode& parent) {
    Positions positions;
    if (&parent != canvas.RootNode().get())
        positions.AddSubtree(parent.Top());
    return positions;
}

// Arranges the tessels of one paste as each is added: brings the pasted tessel up to date under
// its parent and pushes it and its neighbours apart. A new top tessel's tree goes down whole,
// as the one rectangle that holds its boxes, until it meets no box of the map and no rectangle
// of a tree that was there, as the trees of an outline read without places are set apart by
// their extents; after the first it starts below the tree pasted before it, which it would
// otherwise go down past again.
// Around a top tessel a push would move a pasted child down, counter-clockwise on its left side,
// past the ones before it: there the pasted tessels are placed one after another clockwise and
// set apart together with the children that were there, as a read sets its children apart, so
// that they follow those in order and nothing of the tree meets them.
class PasteArrangement {
public:
    // Tessels pasted at a point stand there and are pushed clear.
    PasteArrangement(qnNode& parent, bool atPoint)
        : _parent(parent), _setApart(!atPoint && !parent.IsRoot() && parent.branchMode == 1) {
        _parent.PlaceNewChildrenInTurn(_setApart);
        if (_parent.IsRoot())
            _trees.emplace(_parent);
    }
    ~PasteArrangement() {
        _parent.StartNewTopsBelow(std::nullopt);
        _parent.PlaceNewChildrenInTurn(false);
    }
    PasteArrangement(const PasteArrangement&) = delete;
    PasteArrangement& operator=(const PasteArrangement&) = delete;

    // Whether the pasted tessels are held (Hold) and set apart once all are pasted (SetHeldApart).
    bool SetsApart() const { return _setApart; }
    void Hold(const qnNodePtr& pasted) { _held.push_back({pasted.get(), qnSubtreeExtent(*pasted)}); }
    void SetHeldApart() {
        if (_held.empty())
            return;
        qnLayOutAddedChildren(_parent, _held, _parent.Host()->HostSpaceX(), _parent.Host()->HostSpaceY());
        for (const qnReadChild& held : _held)
            Add(held.tessel->SharedNode());
        _held.clear();
    }

    void Add(const qnNodePtr& pasted) {
        if (pasted->IsTopNode()) {
            const std::int32_t bottom = _parent.MoveNewTreeDownClear(*pasted, *_trees);
            _parent.StartNewTopsBelow(bottom + pasted->Host()->HostSpaceY());
            return;
        }
        _parent.UpdateAddedChild(*pasted);
        // Set apart with the parent's children, it meets nothing of its top tessel's tree: the
        // search would find nothing, at the cost of a search of the tree for each.
        if (!_setApart)
            pasted->Arrange(false, false);
    }

private:
    qnNode& _parent;
    const bool _setApart;
    std::vector<qnReadChild> _held;
    // Onto the stage: the trees that stood there before the paste. Those it adds stand above
    // the place each next one starts from.
    std::optional<qnTreeExtents> _trees;
};

void SelectPasted(qnEditHost& canvas, const HwUndoCommand& cmd) {
    SelectNone(canvas);
    ForEachRecorded(cmd, QStringLiteral("ndNew_"), [&](int, const qnNodePtr& t) { SelectAdd(canvas, t); });
    FinishTreeChange(canvas);
}

// The undo of both pastes: the pasted top-level tessels leave with their subtrees, the last
// first: each leaves from the end of its parent's list, where the siblings after it, which
// would all move up a place, are none.
void RemovePasted(qnEditHost& canvas, const HwUndoCommand& cmd) {
    SelectNone(canvas);
    for (int i = cmd.Bound(); i >= 0; --i) {
        const qnNodePtr t = NodeEntry(cmd, QStringLiteral("ndNew_"), i);
        t->ParentNode()->NodeRemove(t);
        Yield();
    }
    RestorePushed(canvas, cmd, false);
    FinishTreeChange(canvas);
}

// Runs the first run of a paste so that it pastes all or nothing. paste adds the tessels and
// hands each top-level one to the list it is given, which the command records once all are
// pasted. When it raises part way (a text or document nested deeper than the readers take, the
// memory running out), the tessels it added leave again and the neighbours it pushed go back,
// the command records nothing, and the error passes on.
// After the memory ran out, taking them back must need next to none: a reserve taken before
// the paste is given back first, the list and the command let go of the tessels, so that each
// is freed as it leaves the map, and they leave the last first, as an undo takes them, without
// a copy of the children: taking each from amid the list moved all after it.
template <typename Paste>
void PasteWhole(qnEditHost& canvas, HwUndoCommand& cmd, qnNode& parent, const Positions& before,
                Paste paste) {
    const std::unordered_set<const qnNode*> earlier = [&] {
        std::unordered_set<const qnNode*> children;
        for (const auto& child : parent.Children())
            children.insert(child.get());
        return children;
    }();
    constexpr std::size_t kReserve = 16 << 20;
    // Not written to, so that it takes address space and no memory until given back.
    auto reserve = std::make_unique_for_overwrite<char[]>(kReserve);
    std::vector<qnNodePtr> pasted;
    std::size_t recorded = 0;
    try {
        paste(pasted);
        for (; recorded < pasted.size(); ++recorded)
            cmd.SetEntry(QStringLiteral("ndNew_"), int(recorded), pasted[recorded]);
        cmd.Value(QStringLiteral("ndBound"), int(pasted.size()) - 1);
    } catch (...) {
        reserve.reset();
        std::vector<qnNodePtr>().swap(pasted);
        for (std::size_t i = 0; i < recorded; ++i)
            cmd.SetEntry(QStringLiteral("ndNew_"), int(i), {});
        for (std::size_t i = parent.Children().size(); i-- > 0;) {
            if (earlier.count(parent.Children()[i].get()))
                continue;
            const qnNodePtr added = parent.Children()[i];
            parent.NodeRemove(added);
        }
        for (const Positions::Entry& entry : before.entries) {
            entry.node->x = entry.x;
            entry.node->y = entry.y;
        }
        cmd.Value(QStringLiteral("ndBound"), -1);
        FinishTreeChange(canvas);
        throw;
    }
}

framework::XmlNodePtr FirstElement(const framework::XmlNodePtr& node) {
    for (auto child = node ? node->FirstChild() : nullptr; child; child = child->NextSibling())
        if (child->Type() == framework::XmlNodeType::Element)
            return child;
    return nullptr;
}

} // namespace

void qnMainCanvasOperator::AddXml_Redo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    const qnNodePtr parent = NodeOf(cmd.Value(QStringLiteral("arg1")));
    std::int32_t px = 0;
    std::int32_t py = 0;
    const bool hasPoint = ReadPoint(cmd.Value(QStringLiteral("arg3")), px, py);
    if (!cmd.isRedo) {
        const Positions before = PushScope(*c, *parent);
        const auto document = cmd.Value(QStringLiteral("arg2")).ObjectAs<framework::XmlNode>();
        const QStringList point = cmd.Value(QStringLiteral("arg3")).StringValue().split(QLatin1Char(','));
        PasteWhole(*c, cmd, *parent, before, [&](std::vector<qnNodePtr>& added) {
            PasteArrangement arrangement(*parent, hasPoint);
            for (auto element = FirstElement(FirstElement(document)); element;
                 element = element->NextSibling()) {
                if (element->Type() != framework::XmlNodeType::Element)
                    continue;
                qnNodePtr pasted;
                if (hasPoint) {
                    element->SetAttribute(QStringLiteral("x"), point[0]);
                    element->SetAttribute(QStringLiteral("y"), point[1]);
                    pasted = parent->XmlAdd(element, -1);
                } else {
                    pasted = parent->XmlAdd(element, 1);
                }
                if (arrangement.SetsApart())
                    arrangement.Hold(pasted);
                else
                    arrangement.Add(pasted);
                added.push_back(pasted);
                if (onTesselPasted)
                    onTesselPasted();
                Yield();
            }
            arrangement.SetHeldApart();
        });
        RecordPushed(cmd, before);
    } else {
        Reattach(*c, cmd, *parent);
    }
    SelectPasted(*c, cmd);
}

void qnMainCanvasOperator::AddXml_Undo(const HwUndoCommandPtr& command) {
    RemovePasted(*c, *command);
}

void qnMainCanvasOperator::AddText_Redo(const HwUndoCommandPtr& command) {
    HwUndoCommand& cmd = *command;
    const qnNodePtr parent = NodeOf(cmd.Value(QStringLiteral("arg1")));
    if (!cmd.isRedo) {
        const Positions before = PushScope(*c, *parent);
        QString text = cmd.Value(QStringLiteral("arg2")).StringValue();
        const QString& pattern = qnPastedText::PatternOf(text);
        std::int32_t px = 0;
        std::int32_t py = 0;
        const bool hasPoint = ReadPoint(cmd.Value(QStringLiteral("arg3")), px, py);
        // Each entry is arranged as soon as its subtree is read, as each pasted tessel is: pushed
        // only past the entries before it, never through the ones after it as well.
        PasteArrangement arrangement(*parent, hasPoint);
        PasteWhole(*c, cmd, *parent, before, [&](std::vector<qnNodePtr>& added) {
            parent->TextAdd(text, pattern, nullptr, -2, [&](const qnNodePtr& t) {
                if (hasPoint) {
                    t->x = px;
                    t->y = py;
                }
                added.push_back(t);
                arrangement.Add(t);
                if (onTesselPasted)
                    onTesselPasted();
                Yield();
            });
        });
        RecordPushed(cmd, before);
    } else {
        Reattach(*c, cmd, *parent);
    }
    SelectPasted(*c, cmd);
}

void qnMainCanvasOperator::AddText_Undo(const HwUndoCommandPtr& command) {
    RemovePasted(*c, *command);
}
