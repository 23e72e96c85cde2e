// A sound decoded whole into memory, shared by every voice that plays it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/pulse/SoundSource.h"

namespace engine {

class DecodedSound final : public SoundSource {
public:
    explicit DecodedSound(std::vector<std::int16_t> samples) : samples_(std::move(samples)) {}
    // Null, with a message on stderr, when the file cannot be decoded.
    static std::shared_ptr<DecodedSound> decode(const std::string& file);

    long long frames() const override { return static_cast<long long>(samples_.size()); }
    void read(long long frame, int count, std::int16_t* out) override;

private:
    std::vector<std::int16_t> samples_;
};

}  // namespace engine
