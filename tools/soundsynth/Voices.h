// The instruments: oscillators with envelopes, filtered noise, drum hits and recorded samples.
#pragma once

#include <string>

#include "Mixer.h"
#include "Recipe.h"

class Voices {
public:
    // `sampleDir` is where `sample file=NAME` looks for NAME.
    explicit Voices(std::string sampleDir) : sampleDir_(std::move(sampleDir)) {}

    void play(const Event& event, Mixer& mixer);

private:
    void tone(const Event& e, Mixer& mixer);
    void noise(const Event& e, Mixer& mixer);
    void hit(const Event& e, Mixer& mixer);
    void sample(const Event& e, Mixer& mixer);

    std::string sampleDir_;
    unsigned noiseState_ = 0x12345678u;
};
