/*
 * Turns the two menu events into calls of one stored callback, told apart only by the value
 * passed; the callback is checked at each event.
 */
#include "services/callbacks/HwMenuItem2.h"

#include "framework/Exceptions.h"

namespace HwQlLib0805 {

HwMenuItem2::HwMenuItem2(const QString& text, HwCallbackPtr callback, const framework::Variant& tag)
    : framework::MenuItem(text, tag), xcb(std::move(callback)) {}

void HwMenuItem2::Event_EnableMenu() {
    framework::CheckNotNil(xcb, "menu item callback")->Callback(QStringLiteral("MenuItem.EnableMenu"));
}

bool HwMenuItem2::Event_Action() {
    framework::CheckNotNil(xcb, "menu item callback")->Callback(QStringLiteral("MenuItem.Action"));
    return false;
}

void HwMenuItem2::DeclareReferences(framework::ReferenceVisitor& visitor) const {
    // Without the base call, whatever the base class reports would be lost to the visitor.
    framework::MenuItem::DeclareReferences(visitor);
    visitor.Field(QStringLiteral("xcb"), xcb.get());
}

} // namespace HwQlLib0805
