// The channel for errors that escape a callback of the main loop: they reach the registered
// handler with their message, and the loop carries on with the next callback.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace engine {

using UncaughtErrorHandler = std::function<void(const std::string& message)>;

// Replaces the handler; with none registered the message goes to stderr.
void setUncaughtErrorHandler(UncaughtErrorHandler handler);

// Sends a message to the handler as if an error had escaped a callback.
void reportUncaughtError(const std::string& message);

// Runs `fn`; an exception escaping it is reported to the handler instead of unwinding further.
template <class Fn>
void guarded(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& error) {
        reportUncaughtError(error.what());
    } catch (...) {
        reportUncaughtError("unknown error");
    }
}

}  // namespace engine
