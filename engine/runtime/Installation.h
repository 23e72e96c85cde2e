// Where the running program lies, and how it tells the person at the screen that it cannot start.
#pragma once

#include <string>

namespace engine {

class Installation {
public:
    virtual ~Installation() = default;

    // The folder of the running executable, without a trailing separator; empty where the
    // platform does not say (the program's files then come from elsewhere).
    virtual std::string programFolder() const = 0;
    // Shows why the program cannot start where the person will see it (a message box on a
    // desktop). The caller has written the same line to standard error already.
    virtual void showStartFailure(const std::string& title, const std::string& message) const = 0;
};

}  // namespace engine
