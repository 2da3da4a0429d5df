#include "framework/Thread.h"

#include "framework/Clock.h"
#include "framework/UnhandledException.h"

#include <QTimer>
#include <boost/context/protected_fixedsize_stack.hpp>

namespace framework {

namespace ctx = boost::context;

namespace {
// The body gets this long before a yield returns control to the event loop.
constexpr double kTimeSliceMicroseconds = 8000;
// Picture work on the PDF export's body recurses; give it room.
constexpr std::size_t kStackBytes = 8 * 1024 * 1024;

Thread*& CurrentThread() {
    static Thread* current = nullptr;
    return current;
}
} // namespace

Thread::Thread() : _scheduler(std::make_unique<QTimer>()) {
    _scheduler->setInterval(0);
    QObject::connect(_scheduler.get(), &QTimer::timeout,
                     [this] { CatchAtEventBoundary([this] { Resume(); }); });
}

Thread::~Thread() {
    Kill();
}

Thread* Thread::Current() {
    return CurrentThread();
}

void Thread::Run() {
    if (_started)
        return;
    _started = true;
    _bodyReturned = false;
    _error = nullptr;
    _body = ctx::fiber(std::allocator_arg, ctx::protected_fixedsize_stack(kStackBytes),
                       [this](ctx::fiber&& loop) {
                           _eventLoop = std::move(loop);
                           try {
                               Event_Run();
                           } catch (const ctx::detail::forced_unwind&) {
                               throw; // Kill unwinds the stack through here.
                           } catch (...) {
                               _error = std::current_exception();
                           }
                           _bodyReturned = true;
                           return std::move(_eventLoop);
                       });
    _scheduler->start();
}

void Thread::Resume() {
    // A body that runs a nested event loop of its own must not be resumed from inside it.
    if (!_started || CurrentThread() == this || !_body)
        return;
    Thread* const outer = CurrentThread();
    CurrentThread() = this;
    _sliceStart = Microseconds();
    _body = std::move(_body).resume();
    CurrentThread() = outer;
    if (_bodyReturned)
        Finish();
}

void Thread::Finish() {
    _scheduler->stop();
    _started = false;
    _body = {};
    if (std::exception_ptr error = std::exchange(_error, nullptr))
        std::rethrow_exception(error);
}

void Thread::Kill() {
    if (CurrentThread() == this)
        return; // A body cannot unwind its own stack from inside.
    _scheduler->stop();
    _started = false;
    // Destroying a suspended fiber unwinds its stack.
    _body = {};
    _eventLoop = {};
}

void Thread::YieldToEventLoop() {
    if (Microseconds() - _sliceStart < kTimeSliceMicroseconds)
        return;
    _eventLoop = std::move(_eventLoop).resume();
}

void LoopYield() {
    if (Thread* thread = CurrentThread())
        thread->YieldToEventLoop();
}

} // namespace framework
