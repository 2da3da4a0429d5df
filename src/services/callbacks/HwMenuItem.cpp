/*
 * Both menu events go through one helper that hands them to the listener along with the item.
 */
#include "services/callbacks/HwMenuItem.h"

#include "framework/Exceptions.h"

HwMenuItem::HwMenuItem(const QString& text, HwCallbackListenerPtr listener, const framework::Variant& tag)
    : framework::MenuItem(text, tag), _cbListener(std::move(listener)) {}

void HwMenuItem::Event_EnableMenu() {
    Report(QStringLiteral("EnableMenu"));
}

bool HwMenuItem::Event_Action() {
    Report(QStringLiteral("Action"));
    return false;
}

void HwMenuItem::Report(const QString& event) {
    // The listener is checked at each event, not at construction. The item is passed as a shared
    // pointer, so a listener may keep it.
    framework::CheckNotNil(_cbListener, "menu item listener")
        ->DoCallback(QStringLiteral("MenuItem"), event, framework::Variant(weak_from_this().lock()), {}, {});
}
