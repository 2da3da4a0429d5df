/*
 * Builds one canvas on first use and hands out that same object from then on, emptied between
 * inputs by ClearCanvas.
 */
#include "ModelSupport.h"

#include "edit/qnMainCanvasOperator.h"
#include "model/qnNode.h"

namespace fuzzsupport {

qnMainCanvas& Canvas() {
    static std::unique_ptr<qnMainCanvas> canvas = [] {
        auto made = std::make_unique<qnMainCanvas>();
        made->resize(900, 600);
        made->InitCanvas();
        made->Init();
        made->Stop();
        return made;
    }();
    return *canvas;
}

void ClearCanvas() {
    Canvas().DoSelect(QStringLiteral("RemoveAll"));
    if (const auto& edits = Canvas().Operator())
        edits->Reset();
    const qnNodePtr root = Canvas().RootNode();
    // Taking the last child afresh each round avoids iterating over a list that the removal
    // changes.
    while (!root->Children().empty())
        root->NodeRemove(root->Children().back());
}

} // namespace fuzzsupport
