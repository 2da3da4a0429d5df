#pragma once

#include "framework/Variant.h"

#include <QString>
#include <cstdint>
#include <memory>

class qnNode;
class qnMainCanvas;
namespace framework {
class Object;
} // namespace framework

// What a tessel asks of the canvas it stands on: the gaps between tessels, the root of the
// tree, whether a document is being read, the progress window, and where its mouse events go.
// The canvas implements it; the model knows nothing else of the canvas.
class qnMapHost {
public:
    virtual ~qnMapHost() = default;

    // The canvas itself, for the layers above the model that hold the tessel's _main.
    virtual qnMainCanvas* HostCanvas() = 0;
    virtual const framework::Object* HostObject() const = 0;
    virtual qnNode* HostRootNode() const = 0;
    // The horizontal gap between a tessel and its children, and the vertical gap kept between
    // tessels when they are placed and pushed apart.
    virtual std::int32_t HostSpaceX() const = 0;
    virtual std::int32_t HostSpaceY() const = 0;
    // True while the body of a document is read into the tree.
    virtual bool HostIsLoadingFile() const = 0;
    // The mouse on a tessel: selection, dragging, editing, the contextual menu.
    virtual void NodeEvent(const std::shared_ptr<qnNode>& tessel, const QString& eventName) = 0;
    // The one progress window: "Start" (message, maximum), "Inform", "GoTo", "Next", "Full", "Finish".
    virtual void DoProgress(const QString& command, const framework::Variant& arg1 = {},
                            const framework::Variant& arg2 = {}) = 0;
};
