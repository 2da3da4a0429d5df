#pragma once

#include "framework/Object.h"

#include <boost/context/fiber.hpp>
#include <cstddef>
#include <exception>
#include <memory>

class QTimer;

namespace framework {

// The framework's cooperative thread: Event_Run runs in a fiber on the GUI thread. The body
// and the event loop never run at once; the body hands control back at LoopYield, and the
// event loop resumes it each time it has processed its events.
class Thread : public Object {
public:
    enum State { Running = 0, Waiting = 1, Suspended = 2, Sleeping = 3, NotRunning = 4 };

    Thread();
    ~Thread() override;
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    QString ClassName() const override { return QStringLiteral("Thread"); }

    // Starts the body; the first slice runs on the next pass of the event loop. Does nothing
    // while the body is already running.
    void Run();
    // Ends the body: its stack unwinds from the point where it last yielded.
    void Kill();
    int GetState() const { return _started ? Running : NotRunning; }

    // The thread whose body is running now, or null on the event loop.
    static Thread* Current();

protected:
    virtual void Event_Run() {}

private:
    friend void LoopYield();
    friend struct ThreadStack;
    // Runs the body's next slice; once it has returned, answers what it raised.
    std::exception_ptr Resume();
    void YieldToEventLoop();
    void SwitchToEventLoop();

    boost::context::fiber _body;
    boost::context::fiber _eventLoop;
    std::unique_ptr<QTimer> _scheduler;
    std::exception_ptr _error;
    double _sliceStart = 0;
    bool _started = false;
    bool _bodyReturned = false;
    bool _killRequested = false;
    // Stack bounds, for the address sanitizer's view of the switches between the two stacks.
    const void* _bodyStackBottom = nullptr;
    std::size_t _bodyStackSize = 0;
    const void* _loopStackBottom = nullptr;
    std::size_t _loopStackSize = 0;
    void* _loopFakeStack = nullptr;
    void* _bodyFakeStack = nullptr;
};

// The yield that every loop makes once per pass. Inside a thread body it hands control to the
// event loop once the body has had its time slice; anywhere else it does nothing.
void LoopYield();

} // namespace framework
