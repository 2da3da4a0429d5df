#pragma once

#include "framework/Variant.h"

#include <QString>

// An owner that timers, threads, menu items and other reporters call back without knowing its
// class.
class HwCallbackListener {
public:
    virtual ~HwCallbackListener() = default;
    virtual void DoCallback(const QString& command, const framework::Variant& value,
                            const framework::Variant& a1, const framework::Variant& a2,
                            const framework::Variant& a3) = 0;
};

using HwCallbackListenerPtr = std::shared_ptr<HwCallbackListener>;
