/*
 * Passes a value on to a listener together with the command and the three values fixed at
 * construction.
 */
#include "services/callbacks/HwCallback.h"

#include "framework/Exceptions.h"

HwCallback::HwCallback(HwCallbackListenerPtr listener, QString command, framework::Variant a1,
                       framework::Variant a2, framework::Variant a3)
    : _cb(std::move(listener)),
      _type(std::move(command)), _args{std::move(a1), std::move(a2), std::move(a3)} {}

void HwCallback::Callback(const framework::Variant& value) const {
    // A callback can be built without a listener; the lack shows only here, when it fires.
    if (!_cb)
        throw framework::NilObjectException(QStringLiteral("HwCallback has no listener"));
    _cb->DoCallback(_type, value, _args[0], _args[1], _args[2]);
}

void HwCallback::DeclareReferences(framework::ReferenceVisitor& visitor) const {
    visitor.ArrayItems(QStringLiteral("_args"), {_args[0].ObjectValue().get(), _args[1].ObjectValue().get(),
                                                 _args[2].ObjectValue().get()});
}
