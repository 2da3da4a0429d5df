#include "sprites/HwAtOnce.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// A few threads kept waiting for the works of HwForEachAtOnce: a frame that paints a crowded tile
// hands them work some hundred times, and a thread started for each time costs as much as a
// share of the work.
class Helpers {
public:
    static Helpers& Kept() {
        static Helpers helpers;
        return helpers;
    }

    ~Helpers() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads)
            thread.join();
    }

    // Runs the work with the helpers, or on the calling thread alone while they are busy with
    // another (a work that itself asks for helpers, or a second thread asking).
    void Run(std::size_t count, const std::function<void(std::size_t)>& work) {
        std::unique_lock busy(_busy, std::try_to_lock);
        if (!busy.owns_lock() || count < 2) {
            RunAll(count, work);
            return;
        }
        Start(std::min<std::size_t>(kMostHelpers, count - 1));
        std::exception_ptr failure;
        {
            const std::lock_guard lock(_mutex);
            _work = &work;
            _count = count;
            _next = 0;
            _failure = nullptr;
            _running = _threads.size();
            ++_generation;
        }
        _wake.notify_all();
        Take();
        // The helpers finish their last works about when this thread does.
        const auto until = std::chrono::steady_clock::now() + kLookBeforeSleeping;
        while (_running.load() != 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        std::unique_lock lock(_mutex);
        _done.wait(lock, [&] { return _running.load() == 0; });
        _work = nullptr;
        failure = _failure;
        lock.unlock();
        if (failure)
            std::rethrow_exception(failure);
    }

private:
    static constexpr std::size_t kMostHelpers = 11;
    static constexpr std::chrono::microseconds kLookBeforeSleeping{1000};

    static void RunAll(std::size_t count, const std::function<void(std::size_t)>& work) {
        for (std::size_t i = 0; i < count; ++i)
            work(i);
    }

    // Starts helpers up to the number the machine's cores allow, once.
    void Start(std::size_t wanted) {
        const std::size_t most =
            std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1u) - 1, kMostHelpers);
        while (_threads.size() < std::min(wanted, most)) {
            try {
                _threads.emplace_back([this, seen = _generation.load()]() mutable { Serve(seen); });
            } catch (const std::system_error&) {
                break; // no more threads to be had: those started and the caller do the work
            }
        }
    }

    void Serve(std::uint64_t seen) {
        for (;;) {
            // A frame hands out its works in quick succession: a helper looks for the next for a
            // moment before it sleeps, as waking it takes longer than many a work.
            const auto until = std::chrono::steady_clock::now() + kLookBeforeSleeping;
            while (_generation.load() == seen && !_stopping.load() &&
                   std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            if (_generation.load() == seen) {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [&] { return _stopping.load() || _generation.load() != seen; });
            }
            if (_stopping.load())
                return;
            seen = _generation.load();
            Take();
            if (_running.fetch_sub(1) == 1) {
                const std::lock_guard lock(_mutex);
                _done.notify_one();
            }
        }
    }

    // Does works of the current run until none are left.
    void Take() {
        try {
            for (std::size_t i; (i = _next.fetch_add(1)) < _count;)
                (*_work)(i);
        } catch (...) {
            const std::lock_guard lock(_mutex);
            if (!_failure)
                _failure = std::current_exception();
            _next = _count;
        }
    }

    std::mutex _busy; // held by the caller of a run
    std::mutex _mutex;
    std::condition_variable _wake, _done;
    std::vector<std::thread> _threads;
    // Written under _mutex; read without it by the threads looking for work or for its end.
    std::atomic<bool> _stopping{false};
    std::atomic<std::uint64_t> _generation{0};
    const std::function<void(std::size_t)>* _work = nullptr;
    std::size_t _count = 0;
    std::atomic<std::size_t> _next{0};
    std::atomic<std::size_t> _running{0};
    std::exception_ptr _failure;
};

} // namespace

void HwForEachAtOnce(std::size_t count, const std::function<void(std::size_t)>& work) {
    Helpers::Kept().Run(count, work);
}
