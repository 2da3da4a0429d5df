#pragma once

#include "services/callbacks/HwCallbackListener.h"

#include <QStringList>
#include <functional>
#include <vector>

// A listener that records every call, and may run a body for it.
struct RecordingListener : HwCallbackListener {
    struct Call {
        QString command;
        framework::Variant value, a1, a2, a3;
    };
    std::vector<Call> calls;
    std::function<void()> body;

    void DoCallback(const QString& command, const framework::Variant& value, const framework::Variant& a1,
                    const framework::Variant& a2, const framework::Variant& a3) override {
        calls.push_back({command, value, a1, a2, a3});
        if (body)
            body();
    }
};
