// The engine's state for one run of an app: the service registry and the state the engine's
// static parts keep (the pop-up layer, the fonts, the theme). Contexts nest: one made becomes
// current, starting with the services of the one it encloses, and its end puts that one back.
// Without any, a context of the process is current. A test makes its own so that nothing an
// earlier one left behind reaches it.
#pragma once

#include "engine/runtime/Parts.h"
#include "engine/runtime/Services.h"

namespace engine {

class EngineContext {
public:
    EngineContext();
    // Contexts end in the reverse order of their making.
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    // The context made last that still lives, else the process's.
    static EngineContext& current();

    Services& services() { return services_; }
    // The state of type T that an engine part keeps for this context, made on first use.
    template <class T>
    T& part() {
        return parts_.get<T>();
    }

private:
    struct ProcessTag {};
    explicit EngineContext(ProcessTag);
    static EngineContext& process();

    EngineContext* enclosing_ = nullptr;
    Services services_;
    Parts parts_;
};

}  // namespace engine
