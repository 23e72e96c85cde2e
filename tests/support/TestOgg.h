// Makes small Ogg Vorbis files for sound tests: a tone of a given length, encoded with oggenc.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

class TestOgg {
public:
    // Writes `folder`/`name`.ogg holding `ms` milliseconds of a 440 Hz tone at 44.1 kHz, mono.
    static std::string make(const std::string& folder, const std::string& name, int ms) {
        const int rate = 44100;
        const int samples = rate * ms / 1000;
        std::string wav = folder + "/" + name + ".wav";
        std::string ogg = folder + "/" + name + ".ogg";
        std::ofstream out(wav, std::ios::binary);
        auto put = [&](std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 255));
        };
        out << "RIFF";
        put(36 + samples * 2, 4);
        out << "WAVEfmt ";
        put(16, 4);
        put(1, 2);
        put(1, 2);
        put(rate, 4);
        put(rate * 2, 4);
        put(2, 2);
        put(16, 2);
        out << "data";
        put(samples * 2, 4);
        for (int i = 0; i < samples; ++i) {
            double wave = std::sin(2 * M_PI * 440 * i / rate) * 8000;
            put(static_cast<std::uint16_t>(static_cast<std::int16_t>(wave)), 2);
        }
        out.close();
        std::string command = "oggenc -Q -o '" + ogg + "' '" + wav + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << "oggenc (vorbis-tools) is needed";
        return ogg;
    }
};
