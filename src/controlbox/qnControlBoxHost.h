#pragma once

#include "edit/qnEditHost.h"
#include "framework/Variant.h"

#include <QString>

// What the control box asks of the canvas it stands on, beyond what an edit asks: the canvas
// runs the commands of its buttons and menus.
class qnControlBoxHost : public qnEditHost {
public:
    // The commands of the control box's buttons and settings menu, each with its argument.
    virtual void DoControl(const QString& command, const framework::Variant& arg = {}) = 0;
};
