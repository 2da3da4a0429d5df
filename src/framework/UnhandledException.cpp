/*
 * Keeps one process-wide hook for exceptions that reach an event handler, and falls back to stderr
 * when no hook is set or the hook itself throws.
 */
#include "framework/UnhandledException.h"

#include "framework/Exceptions.h"

#include <QString>
#include <cstdio>

namespace framework {

namespace {

UnhandledExceptionHandler& Handler() {
    // Built on first use, so a hook can be installed during other objects' static initialisation.
    static UnhandledExceptionHandler handler;
    return handler;
}

void WriteToStderr(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const RuntimeException& e) {
        std::fprintf(stderr, "Unhandled %s: %s\n", qPrintable(e.ClassName()), e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Unhandled exception: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Unhandled exception of unknown type\n");
    }
}

} // namespace

void SetUnhandledExceptionHandler(UnhandledExceptionHandler handler) {
    Handler() = std::move(handler);
}

void ReportUnhandledException(std::exception_ptr error) {
    if (!error)
        return;
    // The hook itself must not let anything escape into Qt either.
    try {
        if (Handler()) {
            Handler()(error);
            return;
        }
    } catch (...) {
        // The current exception is what the hook threw, so that is written here, not the error it
        // was given.
        WriteToStderr(std::current_exception());
        return;
    }
    WriteToStderr(error);
}

} // namespace framework
