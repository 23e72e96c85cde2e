/*
 * Creates the registry on first use and overwrites its six platform pointers together, so a
 * service left out becomes null; the other pointers stay untouched.
 */
#include "engine/runtime/Services.h"

namespace engine {

Services& services() {
    static Services instance;
    return instance;
}

void installPlatformServices(const PlatformServices& platform) {
    Services& s = services();
    s.store = platform.store;
    s.sound = platform.sound;
    s.analytics = platform.analytics;
    s.device = platform.device;
    s.random = platform.random;
    s.advertising = platform.advertising;
}

void removePlatformServices() { installPlatformServices({}); }

}  // namespace engine
