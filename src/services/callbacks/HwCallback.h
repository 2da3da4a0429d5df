#pragma once

#include "framework/Object.h"
#include "framework/Variant.h"
#include "services/callbacks/HwCallbackListener.h"

#include <QString>
#include <array>
#include <memory>

// A deferred call: a listener, a command and three stored values, passed on with one more value
// when it fires. It keeps its listener and values alive while it is held.
class HwCallback : public framework::Object {
public:
    HwCallback(HwCallbackListenerPtr listener, QString command, framework::Variant a1 = {},
               framework::Variant a2 = {}, framework::Variant a3 = {});

    QString ClassName() const override { return QStringLiteral("HwCallback"); }

    // Calls the listener's DoCallback with the command, the value and the stored values.
    // NilObjectException when there is no listener.
    void Callback(const framework::Variant& value) const;

    const QString& Command() const { return _type; }
    const framework::Variant& Argument(int index) const { return _args.at(std::size_t(index)); }

    void DeclareReferences(framework::ReferenceVisitor& visitor) const override;

private:
    HwCallbackListenerPtr _cb;
    QString _type;
    std::array<framework::Variant, 3> _args;
};

using HwCallbackPtr = std::shared_ptr<HwCallback>;
