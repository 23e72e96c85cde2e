/*
 * Tries PulseAudio when SDL_AUDIODRIVER is unset, empty or names it, and falls back to SDL's sound
 * when the connection fails or another driver is named.
 */
#include "engine/backends/pulse/DesktopSound.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "engine/backends/pulse/PulseSound.h"
#include "engine/backends/sdl/SdlSound.h"

namespace engine {

std::unique_ptr<Sound> DesktopSound::make() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    std::string asked = driver ? driver : "";
    if (asked.empty() || asked == "pulseaudio" || asked == "pulse") {
        auto pulse = std::make_unique<PulseSound>(program_invocation_short_name);
        if (pulse->connected()) return pulse;
    }
    return std::make_unique<SdlSound>();
}

}  // namespace engine
