#include "framework/Thread.h"

#include "framework/Clock.h"
#include "framework/UnhandledException.h"

#include <QTimer>
#include <boost/context/protected_fixedsize_stack.hpp>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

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

// Kill ends a body by raising this at the yield where it waits; nothing else catches it.
struct ThreadKilled {};

// The address sanitizer must be told of every switch between stacks.
void StartSwitch(void** fakeStack, const void* bottom, std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_start_switch_fiber(fakeStack, bottom, size);
#else
    Q_UNUSED(fakeStack);
    Q_UNUSED(bottom);
    Q_UNUSED(size);
#endif
}

void FinishSwitch(void* fakeStack, const void** oldBottom, std::size_t* oldSize) {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_finish_switch_fiber(fakeStack, oldBottom, oldSize);
#else
    Q_UNUSED(fakeStack);
    Q_UNUSED(oldBottom);
    Q_UNUSED(oldSize);
#endif
}
} // namespace

// The body's stack, which remembers where it lies.
struct ThreadStack {
    Thread* thread;
    ctx::protected_fixedsize_stack stack{kStackBytes};

    ctx::stack_context allocate() {
        ctx::stack_context context = stack.allocate();
        thread->_bodyStackSize = context.size;
        thread->_bodyStackBottom = static_cast<const char*>(context.sp) - context.size;
        return context;
    }
    void deallocate(ctx::stack_context& context) noexcept { stack.deallocate(context); }
};

Thread::Thread() : _scheduler(std::make_unique<QTimer>()) {
    _scheduler->setInterval(0);
    QObject::connect(_scheduler.get(), &QTimer::timeout, [this] {
        CatchAtEventBoundary([this] {
            if (std::exception_ptr error = Resume())
                std::rethrow_exception(error);
        });
    });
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
    _killRequested = false;
    _error = nullptr;
    _body = ctx::fiber(std::allocator_arg, ThreadStack{this}, [this](ctx::fiber&& loop) {
        FinishSwitch(nullptr, &_loopStackBottom, &_loopStackSize);
        _eventLoop = std::move(loop);
        try {
            if (!_killRequested)
                Event_Run();
        } catch (const ThreadKilled&) {
        } catch (...) {
            _error = std::current_exception();
        }
        _bodyReturned = true;
        StartSwitch(nullptr, _loopStackBottom, _loopStackSize); // this stack ends here
        return std::move(_eventLoop);
    });
    _scheduler->start();
}

std::exception_ptr Thread::Resume() {
    // A body that runs a nested event loop of its own must not be resumed from inside it.
    if (!_started || CurrentThread() == this || !_body)
        return nullptr;
    Thread* const outer = CurrentThread();
    CurrentThread() = this;
    _sliceStart = Microseconds();
    StartSwitch(&_loopFakeStack, _bodyStackBottom, _bodyStackSize);
    _body = std::move(_body).resume();
    FinishSwitch(_loopFakeStack, nullptr, nullptr);
    CurrentThread() = outer;
    if (!_bodyReturned)
        return nullptr;
    // The body has returned: the thread is over.
    _scheduler->stop();
    _started = false;
    _body = {};
    return std::exchange(_error, nullptr);
}

void Thread::Kill() {
    if (CurrentThread() == this)
        return; // A body cannot unwind its own stack from inside.
    _scheduler->stop();
    if (_started && _body) {
        // The body unwinds from its last yield and returns; what it raised on the way is dropped.
        _killRequested = true;
        Resume();
    }
    _started = false;
    _body = {};
    _eventLoop = {};
}

void Thread::SwitchToEventLoop() {
    StartSwitch(&_bodyFakeStack, _loopStackBottom, _loopStackSize);
    _eventLoop = std::move(_eventLoop).resume();
    FinishSwitch(_bodyFakeStack, &_loopStackBottom, &_loopStackSize);
    if (_killRequested)
        throw ThreadKilled{};
}

void Thread::YieldToEventLoop() {
    if (Microseconds() - _sliceStart < kTimeSliceMicroseconds)
        return;
    SwitchToEventLoop();
}

void LoopYield() {
    if (Thread* thread = CurrentThread())
        thread->YieldToEventLoop();
}

} // namespace framework
