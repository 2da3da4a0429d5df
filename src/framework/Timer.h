#pragma once

#include "framework/Object.h"

#include <memory>

class QTimer;

namespace framework {

// The framework's timer: fires Event_Action on the event loop every Period milliseconds while
// Mode is Multiple, once when Single, never when Off.
class Timer : public Object {
public:
    enum Mode { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };

    Timer();
    ~Timer() override;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    QString ClassName() const override { return QStringLiteral("Timer"); }

    int Period() const { return _period; }
    void SetPeriod(int milliseconds);
    int GetMode() const { return _mode; }
    void SetMode(int mode);
    // Starts the period afresh.
    void Reset();

protected:
    virtual void Event_Action() {}

private:
    void Restart();
    void Fire();

    std::unique_ptr<QTimer> _timer;
    int _period = 1000;
    int _mode = ModeOff;
};

} // namespace framework
