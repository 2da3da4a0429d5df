#pragma once

// A limit on the main thread's CPU time for a step that may run for many minutes, such as a
// paste that costs the square of its size: past the limit the step cannot be stopped, so the
// program says what it spent so far ("over N s") and what the caller adds, and ends.
#include "ProgramEnvironment.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>
#include <time.h>

namespace bench {

class TimeLimit {
public:
    // Watches the calling thread for seconds of its CPU time (0 or less: no limit); past them,
    // prints "what: over N s ..." and the lines of more (called on the watching thread, while
    // the step goes on), and ends the program with exit code 3.
    TimeLimit(double seconds, std::string what, std::function<std::string()> more = {}) {
        if (seconds <= 0 || pthread_getcpuclockid(pthread_self(), &_clock) != 0)
            return;
        const double startCpu = ThreadSeconds();
        _watch = std::thread([this, seconds, startCpu, what = std::move(what), more = std::move(more)] {
            const auto start = std::chrono::steady_clock::now();
            std::unique_lock<std::mutex> lock(_mutex);
            while (!_over) {
                if (ThreadSeconds() - startCpu > seconds) {
                    const double wall =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                    std::printf(
                        "%s: over %.0f s of the main thread's CPU (%.0f s on the clock), resident %ld MB, "
                        "peak %ld MB; cut short\n",
                        what.c_str(), seconds, wall, StatusKB("VmRSS:") / 1024, StatusKB("VmHWM:") / 1024);
                    if (more)
                        std::printf("%s", more().c_str());
                    std::fflush(stdout);
                    std::_Exit(3);
                }
                _done.wait_for(lock, std::chrono::milliseconds(250));
            }
        });
    }

    TimeLimit(const TimeLimit&) = delete;
    TimeLimit& operator=(const TimeLimit&) = delete;

    ~TimeLimit() {
        if (!_watch.joinable())
            return;
        {
            const std::lock_guard<std::mutex> lock(_mutex);
            _over = true;
        }
        _done.notify_one();
        _watch.join();
    }

private:
    double ThreadSeconds() const {
        timespec t{};
        clock_gettime(_clock, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    }

    clockid_t _clock{};
    std::mutex _mutex;
    std::condition_variable _done;
    bool _over = false;
    std::thread _watch;
};

} // namespace bench
