// Mono 16-bit PCM WAV files: written by the synthesiser, read for recorded voice samples.
#pragma once

#include <string>
#include <vector>

struct WavFile {
    int rate = 44100;
    std::vector<float> samples;  // mono, -1 .. 1

    // Mixes every channel down to mono; throws std::runtime_error on a file it cannot read.
    static WavFile read(const std::string& path);
    void write(const std::string& path) const;
};
