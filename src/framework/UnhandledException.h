#pragma once

#include <exception>
#include <functional>

namespace framework {

// No exception may cross a Qt event handler. Every handler that runs program code goes through
// CatchAtEventBoundary, which hands what escapes to the application's unhandled-exception hook.
using UnhandledExceptionHandler = std::function<void(std::exception_ptr)>;

// Replaces the hook; an empty handler restores the default, which writes the error to stderr.
void SetUnhandledExceptionHandler(UnhandledExceptionHandler handler);
void ReportUnhandledException(std::exception_ptr error);

// Runs body; an exception it raises goes to the hook instead of to the caller.
template <typename Body> void CatchAtEventBoundary(Body&& body) {
    try {
        body();
    } catch (...) {
        ReportUnhandledException(std::current_exception());
    }
}

} // namespace framework
