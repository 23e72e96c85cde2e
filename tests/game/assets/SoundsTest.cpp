// Every packaged sound exists, decodes, has its length, and the loops join without a click.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "AssetFolders.h"

namespace {

// Decodes the packaged sounds through SDL_mixer and measures their samples for length, level and
// loop seams. The suite opens one silent audio device, and decode returns a sound as floats in
// that device's format, so time is the sample count divided by kRate. The table drives these
// tests: its flag picks the sounds for the seam check, and its bounds are in seconds. A separate
// test adds up the file sizes on disk and needs no audio device.
struct Sound {
    const char* name;
    bool loop;
    double minSeconds, maxSeconds;
};

const Sound kSounds[] = {
    {"retro_game_music", true, 8, 120},
    {"gameplay", true, 8, 120},
    {"gameend_score", true, 8, 120},
    {"kidsrainbowgame_58s_150bpm", true, 57.99, 58.01},
    {"counter_short", true, 0.02, 1},
    {"countdown", false, 2.5, 3.5},
    {"gameover", false, 0.5, 5},
    {"Next_Button", false, 0.02, 1},
    {"Back_Button", false, 0.02, 1},
    {"click", false, 0.02, 1},
    {"countGame_tapClick", false, 0.02, 1},
    {"yes", false, 0.1, 2},
    {"no", false, 0.1, 2},
    {"pindo_eureka", false, 0.4, 3},
    {"pindo_hint", false, 0.4, 3},
    {"topup", false, 0.1, 2},
    {"faster", false, 0.1, 2},
    {"achievement", false, 0.3, 3},
    {"check_out", false, 0.1, 2},
    {"bonusQ", false, 0.3, 3},
    {"shapeCorrect", false, 0.1, 2},
    {"shapeWrong", false, 0.1, 2},
    {"tap", false, 0.02, 1},
    {"level_swipe", false, 0.1, 2},
};

constexpr int kRate = 44100;

class SoundsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The driver has to be chosen before SDL_Init reads the variable. The dummy driver needs
        // no sound hardware, and the final 1 overrides a value already in the environment.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_NE(Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG, 0) << Mix_GetError();
        // SDL_mixer converts loaded sounds to the format opened here, so decode relies on these
        // values: mono, and two bytes to a sample.
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static std::vector<float> decode(const std::string& name) {
        std::string path = asset_test::assetDir() + "/sounds/" + name + ".ogg";
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) return {};
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        // alen counts bytes, hence the halving. The samples are copied because freeing the chunk
        // releases its buffer.
        std::vector<float> out(samples, samples + chunk->alen / 2);
        Mix_FreeChunk(chunk);
        for (float& s : out) s /= 32768.0f;
        return out;
    }
};

// RMS of the 20 ms windows within 40 dB of the loudest one, in dBFS.
double loudness(const std::vector<float>& s) {
    const size_t window = kRate / 50;
    std::vector<double> levels;
    for (size_t i = 0; i < s.size(); i += window) {
        double sum = 0;
        size_t end = std::min(s.size(), i + window);
        for (size_t j = i; j < end; ++j) sum += double(s[j]) * s[j];
        levels.push_back(sum / double(end - i));
    }
    // The caller must pass at least one sample, otherwise there is no maximum to dereference.
    double loudest = *std::max_element(levels.begin(), levels.end());
    double sum = 0;
    int n = 0;
    for (double l : levels) {
        // Levels are mean squares, so a factor of 1e-4 is 40 dB. Leaving out quieter windows keeps
        // pauses and fading tails from pulling the average down.
        if (l > loudest * 1e-4) sum += l, ++n;
    }
    return 10 * std::log10(sum / n);
}

TEST_F(SoundsTest, EverySoundDecodesWithItsLength) {
    for (const Sound& sound : kSounds) {
        std::vector<float> s = decode(sound.name);
        ASSERT_FALSE(s.empty()) << sound.name << ": " << Mix_GetError();
        double seconds = double(s.size()) / kRate;
        EXPECT_GE(seconds, sound.minSeconds) << sound.name;
        EXPECT_LE(seconds, sound.maxSeconds) << sound.name;
    }
}

TEST_F(SoundsTest, LevelsAreMatched) {
    std::vector<double> levels;
    for (const Sound& sound : kSounds) {
        std::vector<float> s = decode(sound.name);
        ASSERT_FALSE(s.empty()) << sound.name;
        levels.push_back(loudness(s));
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_LT(peak, 1.0f) << sound.name << " clips";
    }
    // Each sound pushes one level and a failed decode ends the test, so an index into levels is
    // also the index of that sound in kSounds.
    auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LT(*loudest - *quietest, 6.0) << "quietest " << kSounds[quietest - levels.begin()].name
                                         << ", loudest " << kSounds[loudest - levels.begin()].name;
}

// At the seam the step from the last sample to the first is no larger than the steps the sound
// takes anyway; a click is a jump far above them.
TEST_F(SoundsTest, LoopsJoinWithoutAClick) {
    for (const Sound& sound : kSounds) {
        if (!sound.loop) continue;
        std::vector<float> s = decode(sound.name);
        ASSERT_GT(s.size(), 100u) << sound.name;
        std::vector<float> steps;
        for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
        // Puts the 99.9th percentile in its sorted place without a full sort. With 44099 steps the
        // index is 44054, which leaves the 44 largest steps above it.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        float usual = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::fabs(s.front() - s.back()), usual + 0.01f) << sound.name;
    }
}

TEST(SoundFilesTest, SoundsStayWithinTheirBudget) {
    std::uintmax_t total = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(asset_test::assetDir() + "/sounds")) {
        total += entry.file_size();
    }
    EXPECT_LT(total, 6u * 1024 * 1024);
}

}  // namespace
