// Chooses the desktop's sound: straight on PulseAudio (PipeWire answers as one too) where a server
// answers, otherwise SDL's (ALSA, or silence without a device). An SDL_AUDIODRIVER that names
// another driver is followed.
#pragma once

#include <memory>

#include "engine/runtime/Sound.h"

namespace engine {

class DesktopSound {
public:
    static std::unique_ptr<Sound> make();
};

}  // namespace engine
