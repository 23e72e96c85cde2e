/*
 * Reaches the current context's registry and copies a platform's pointers into it, nulls included.
 */
#include "engine/runtime/Services.h"

#include "engine/runtime/EngineContext.h"

namespace engine {

Services& services() { return EngineContext::current().services(); }

void installPlatformServices(const PlatformServices& platform) {
    Services& s = services();
    s.store = platform.store;
    s.sound = platform.sound;
    s.analytics = platform.analytics;
    s.device = platform.device;
    s.random = platform.random;
    s.advertising = platform.advertising;
    s.exports = platform.exports;
}

// An empty PlatformServices holds only null pointers, so this clears the fields that installing
// sets and leaves the clock, timers and others alone.
void removePlatformServices() { installPlatformServices({}); }

}  // namespace engine
