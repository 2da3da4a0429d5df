#pragma once

#include "framework/MenuItem.h"
#include "services/callbacks/HwCallbackListener.h"

#include <memory>

// A menu item that reports its EnableMenu and Action events straight to a listener, as
// DoCallback("MenuItem", event name, the item, nil, nil). Make it with std::make_shared, so that
// it can pass itself.
class HwMenuItem : public framework::MenuItem, public std::enable_shared_from_this<HwMenuItem> {
public:
    HwMenuItem(const QString& text, HwCallbackListenerPtr listener, const framework::Variant& tag);

    QString ClassName() const override { return QStringLiteral("HwMenuItem"); }

protected:
    void Event_EnableMenu() override;
    // Always answers False.
    bool Event_Action() override;

private:
    void Report(const QString& event);

    HwCallbackListenerPtr _cbListener;
};
