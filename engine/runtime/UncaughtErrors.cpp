#include "engine/runtime/UncaughtErrors.h"

#include <cstdio>
#include <exception>

namespace engine {

namespace {
UncaughtErrorHandler& handler() {
    static UncaughtErrorHandler instance;
    return instance;
}
}  // namespace

void setUncaughtErrorHandler(UncaughtErrorHandler newHandler) { handler() = std::move(newHandler); }

void reportUncaughtError(const std::string& message) {
    if (handler()) {
        // A handler that throws must not take the loop down with it.
        try {
            handler()(message);
        } catch (...) {
            std::fprintf(stderr, "uncaught error handler failed on: %s\n", message.c_str());
        }
    } else {
        std::fprintf(stderr, "uncaught error: %s\n", message.c_str());
    }
}

}  // namespace engine
