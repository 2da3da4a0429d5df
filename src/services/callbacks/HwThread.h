#pragma once

#include "framework/Thread.h"
#include "services/callbacks/HwCallback.h"

// A cooperative thread whose body is its callback's listener's DoCallback.
class HwThread : public framework::Thread {
public:
    explicit HwThread(HwCallbackPtr callback);

    QString ClassName() const override { return QStringLiteral("HwThread"); }

    // Starts the thread and returns when its body has ended, repainting the windows and
    // processing events meanwhile.
    void RunAndWait();

    void DeclareReferences(framework::ReferenceVisitor& visitor) const override;

protected:
    void Event_Run() override;

private:
    HwCallbackPtr x_cb;
};
