#pragma once

#include "framework/Timer.h"
#include "services/callbacks/HwCallback.h"

// A timer that reports each firing through its callback, with nil as the value.
class HwTimer : public framework::Timer {
public:
    explicit HwTimer(HwCallbackPtr callback);

    QString ClassName() const override { return QStringLiteral("HwTimer"); }
    void DeclareReferences(framework::ReferenceVisitor& visitor) const override;

protected:
    void Event_Action() override;

private:
    HwCallbackPtr _cb;
};
