#include "engine/runtime/EngineContext.h"

#include <cassert>

namespace engine {

namespace {
EngineContext* innermost = nullptr;
}  // namespace

EngineContext::EngineContext() : enclosing_(&current()), services_(enclosing_->services_) {
    innermost = this;
}

EngineContext::EngineContext(ProcessTag) {}

EngineContext::~EngineContext() {
    assert(innermost == this && "engine contexts end in the reverse order of their making");
    // The parts go while this context is still the current one, so what they release finds it.
    parts_.clear();
    innermost = enclosing_;
}

EngineContext& EngineContext::process() {
    // Never destroyed: whatever runs at the process's exit may still reach the services.
    static EngineContext* instance = new EngineContext{ProcessTag{}};
    return *instance;
}

EngineContext& EngineContext::current() { return innermost ? *innermost : process(); }

}  // namespace engine
