// Samples the mixer reads by frame: a cue decoded whole, or music decoded as it plays.
#pragma once

#include <cstdint>

namespace engine {

class SoundSource {
public:
    virtual ~SoundSource() = default;
    // Length in frames.
    virtual long long frames() const = 0;
    // Writes frames [frame, frame + count) into `out`; silence where the source has none.
    virtual void read(long long frame, int count, std::int16_t* out) = 0;
};

}  // namespace engine
