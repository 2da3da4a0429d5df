#pragma once

#include "elements/qnElementHost.h"
#include "foundation/rect/HwRect.h"
#include "framework/Variant.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class HwSpriteCanvas;

// What the edit operator asks of the canvas whose document it changes: the tree and the
// selection, the stage, the scene it redraws, and the canvas commands an edit ends with.
class qnEditHost : public qnElementHost {
public:
    // The sprite scene the document is drawn in.
    virtual HwSpriteCanvas& Scene() = 0;
    // The invisible root of the tessel tree, and the selected tessels in the order selected
    // (changed through DoSelect).
    virtual const std::shared_ptr<qnNode>& RootNode() const = 0;
    virtual const std::vector<std::shared_ptr<qnNode>>& SelNodes() const = 0;
    // The stage: its rectangle, picture and picture mode, and the bounds of every tessel. An
    // edit that changes the stage sets its parts and then asks for DoStage "Update".
    virtual const HwRectPtr& StageArea() const = 0;
    virtual void SetStageArea(HwRectPtr area) = 0;
    virtual const QString& StageImg() const = 0;
    virtual void SetStageImg(QString reference) = 0;
    virtual std::int32_t StageMode() const = 0;
    virtual void SetStageMode(std::int32_t mode) = 0;
    virtual const HwRectPtr& NodesRect() const = 0;

    // The selected tessels of list less every one whose ancestor is in list, in list's order.
    virtual std::vector<std::shared_ptr<qnNode>>
    _RemoveDupNodes(const std::vector<std::shared_ptr<qnNode>>& list) const = 0;
    // The tessel to which keyboard navigation moves from tessel in direction, or nil.
    virtual std::shared_ptr<qnNode> NodeGetAround(const std::shared_ptr<qnNode>& tessel,
                                                  const QString& direction,
                                                  const std::shared_ptr<qnNode>& from) const = 0;
    // "UpdateCursor" and the window's events.
    virtual void DoEvent(const QString& command, const framework::Variant& arg1,
                         const framework::Variant& arg2) = 0;
    // The floating editor: "Tessel" or "Note" opens it on the tessel, "Finish" writes back.
    virtual void DoEdit(const QString& mode, const std::shared_ptr<qnNode>& tessel,
                        const framework::Variant& command, const framework::Variant& option = {}) = 0;
    // The stage: "Update" rebuilds the stage picture.
    virtual void DoStage(const QString& command, const framework::Variant& arg1 = {},
                         const framework::Variant& arg2 = {}) = 0;
    // "Update" (the scroll region and both scroll bars) and the scroll events.
    virtual void DoScroll(const QString& command, const framework::Variant& arg1 = {},
                          const framework::Variant& arg2 = {}) = 0;
};
