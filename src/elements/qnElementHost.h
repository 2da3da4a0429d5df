#pragma once

#include "foundation/rect/HwRect.h"
#include "framework/Variant.h"
#include "model/qnMapHost.h"

#include <QString>
#include <cstdint>

namespace framework {
class Window;
} // namespace framework

// What the elements of a tessel ask of the canvas it stands on, beyond what the tessel itself
// asks: the tooltip balloon, the selection, the undo operator and the window for dialogs.
class qnElementHost : public qnMapHost {
public:
    // The host of the tessel's canvas, or null when the tessel is on none.
    static qnElementHost* Of(const qnNode* tessel);

    // The tooltip balloon: "Show" (text, rectangle, font, size) near the rectangle, "Hide".
    virtual void DoBalloon(const QString& command, const QString& text, const HwRectPtr& rect,
                           const QString& font, std::int32_t size) = 0;
    // The selection commands: "Update", "Add" (a tessel), "Remove" (a tessel), "RemoveAll".
    virtual void DoSelect(const QString& command, const framework::Variant& arg1 = {},
                          const framework::Variant& arg2 = {}, const framework::Variant& arg3 = {}) = 0;
    // Records the edit with the canvas's undo operator and performs it; False when the canvas
    // has no operator.
    virtual bool OperateEdit(const QString& type, const framework::Variant& first = {},
                             const framework::Variant& second = {}, const framework::Variant& third = {}) = 0;
    // The document window that dialogs of the elements open within, or null.
    virtual framework::Window* HostWindow() const = 0;
};
