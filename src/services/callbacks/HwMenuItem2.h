#pragma once

#include "framework/MenuItem.h"
#include "services/callbacks/HwCallback.h"

namespace HwQlLib0805 {

// A menu item that reports through a callback, with "MenuItem.EnableMenu" or "MenuItem.Action"
// as the value; it never passes itself.
class HwMenuItem2 : public framework::MenuItem {
public:
    HwMenuItem2(const QString& text, HwCallbackPtr callback, const framework::Variant& tag);

    QString ClassName() const override { return QStringLiteral("HwMenuItem2"); }
    void DeclareReferences(framework::ReferenceVisitor& visitor) const override;

protected:
    void Event_EnableMenu() override;
    // Always answers False.
    bool Event_Action() override;

private:
    HwCallbackPtr xcb;
};

} // namespace HwQlLib0805
