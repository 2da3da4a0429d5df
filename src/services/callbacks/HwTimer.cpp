/*
 * Forwards each timer firing to a callback, which is checked for nil at firing and not at
 * construction.
 */
#include "services/callbacks/HwTimer.h"

#include "framework/Exceptions.h"

HwTimer::HwTimer(HwCallbackPtr callback) : _cb(std::move(callback)) {}

void HwTimer::Event_Action() {
    framework::CheckNotNil(_cb, "timer callback")->Callback({});
}

void HwTimer::DeclareReferences(framework::ReferenceVisitor& visitor) const {
    visitor.Field(QStringLiteral("_cb"), _cb.get());
}
