#pragma once

#include "framework/Label.h"
#include "framework/PushButton.h"
#include "services/editfield/HwEditField.h"

// The control classes of the debug dialog's three control arrays. Each member is made with its
// index within its array.

// ef(0), ef(1): the two multi-line fields. They add no handlers.
class HwDebugDialog_ef : public HwEditField {
public:
    HwDebugDialog_ef(framework::Window* window, int index);
    QString ClassName() const override { return QStringLiteral("HwDebugDialog.ef"); }
};

// Buttons(0) "キャンセル", Buttons(1) "OK".
class HwDebugDialog_Buttons : public framework::PushButton {
public:
    HwDebugDialog_Buttons(framework::Window* window, int index);
    QString ClassName() const override { return QStringLiteral("HwDebugDialog.Buttons"); }
};

// captions(0), captions(1): the labels above the fields.
class HwDebugDialog_captions : public framework::Label {
public:
    HwDebugDialog_captions(framework::Window* window, int index);
    QString ClassName() const override { return QStringLiteral("HwDebugDialog.captions"); }
};
