// The canvas's selection: the selected tessels in their order, each tessel's selected flag, and
// the control box, which follows the selection at every "Update".
#include "canvas/qnMainCanvas.h"

#include "controlbox/qnControlBox.h"
#include "framework/Exceptions.h"
#include "framework/Text.h"
#include "model/qnNode.h"

#include <algorithm>
#include <unordered_set>

using framework::TextEquals;
using framework::Variant;

namespace {

// The tessel an "Add" or "Remove" names: nil changes nothing, another class is a cast error.
qnNodePtr SelectionOperand(const Variant& value) {
    if (value.IsNil())
        return nullptr;
    auto tessel = value.ObjectAs<qnNode>();
    if (!tessel)
        throw framework::TypeMismatchException(QStringLiteral("qnMainCanvas.DoSelect: not a tessel"));
    return tessel;
}

} // namespace

// Add, Remove and RemoveAll change only the list and the flags; the control box stays as it was
// until a later Update, so a caller can batch several changes. An unknown command does nothing.
void qnMainCanvas::DoSelect(const QString& command, const Variant& arg1, const Variant& arg2,
                            const Variant& arg3) {
    (void)arg2, (void)arg3;
    if (TextEquals(command, u"Update")) {
        _SelectUpdate();
    } else if (TextEquals(command, u"Add")) {
        const qnNodePtr tessel = SelectionOperand(arg1);
        // The flag follows only a change the document reports. Select must return false for a null
        // tessel, since the next line dereferences it.
        if (_document.Select(tessel))
            tessel->selected = true;
    } else if (TextEquals(command, u"Remove")) {
        const qnNodePtr tessel = SelectionOperand(arg1);
        if (_document.Deselect(tessel))
            tessel->selected = false;
    } else if (TextEquals(command, u"RemoveAll")) {
        // Flags go first, while the list still reaches the tessels.
        for (const auto& tessel : SelNodes())
            tessel->selected = false;
        _document.ClearSelection();
    } else if (TextEquals(command, u"DragSelBox")) {
        _DragSelBox(arg1.StringValue());
    }
}

void qnMainCanvas::_SelectUpdate() {
    // Runs backwards because Remove may shrink the list during the loop: dropping entry 2 leaves 1
    // and 0 in place. An empty list ends it at once.
    for (std::size_t i = SelNodes().size(); i-- > 0;) {
        if (!SelNodes()[i]->_visibleG)
            DoSelect(QStringLiteral("Remove"), SelNodes()[i]);
    }
    if (!_controlBox)
        return;
    qnControlBox& box = *_controlBox;
    // boxRect is left alone here, so the root control appears where _DragSelBox put it on a click.
    if (SelNodes().empty()) {
        box.controlState = -1;
        box.boxVisible = false;
        box.controlVisible = box.isShowRootControl;
        box.targetVisible = box.isShowRootControl;
    } else {
        HwRectPtr frame = SelNodes().front()->GetNodeBounds(true);
        for (std::size_t i = 1; i < SelNodes().size(); ++i)
            frame = SelNodes()[i]->GetNodeBounds(true)->GetUnion(frame);
        // -1 means nothing selected, 0 one tessel, 1 two or more.
        box.controlState = SelNodes().size() >= 2 ? 1 : 0;
        box.boxRect = frame;
        box.boxVisible = true;
        box.controlVisible = true;
        box.targetVisible = false;
        // Otherwise the root control would reappear once this selection is emptied.
        box.isShowRootControl = false;
    }
    box.Update(3);
}

// Keeps the list's order and drops descendants, not repeats: {A, child of A, B, B} gives {A, B,
// B}. Entries must not be null.
std::vector<qnNodePtr> qnMainCanvas::_RemoveDupNodes(const std::vector<qnNodePtr>& list) const {
    std::unordered_set<const qnNode*> members;
    for (const auto& tessel : list)
        members.insert(tessel.get());
    // A member is dropped when another member lies on its way up to the root.
    const auto hasMemberAbove = [&](const qnNode& tessel) {
        // Starts at the parent, so a tessel never excludes itself, and stops before the root, so a
        // listed root excludes nothing.
        for (const qnNode* p = tessel.ParentNode(); p && p != tessel.Root(); p = p->ParentNode())
            if (members.count(p))
                return true;
        return false;
    };
    std::vector<qnNodePtr> result;
    result.reserve(list.size());
    for (const auto& tessel : list)
        if (!hasMemberAbove(*tessel))
            result.push_back(tessel);
    return result;
}
