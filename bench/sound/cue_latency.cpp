// How long a cue takes from play() to the sound server's output: plays a cue CUES times at uneven
// moments (over a music loop at volume 0, or with nothing else playing: the stream then wakes from
// corked) and records the sink's monitor, timing each block as it arrives. A cue is heard where
// the monitor first rises above the threshold after its play() call. Run it on a null sink through
// scripts/measure-cue-latency.sh. Usage: bench_sound_cue_latency CUE.ogg MUSIC.ogg CUES
// music|silence MONITOR
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/backends/pulse/PulseSound.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate = 44100;
constexpr int kBlockFrames = 64;
constexpr int kThreshold = 2000;

double secondsOf(Clock::time_point t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}

// The monitor's samples, each with the moment it was heard (its block's arrival, less the frames
// after it in the block).
struct Recording {
    std::mutex mutex;
    std::vector<std::pair<double, int>>
        loud;  // (moment, sample) of every sample over the threshold
    std::atomic<bool> stop{false};

    void run(pa_simple* source) {
        std::vector<std::int16_t> block(kBlockFrames);
        while (!stop) {
            int error = 0;
            if (pa_simple_read(source, block.data(), block.size() * 2, &error) < 0) return;
            double arrived = secondsOf(Clock::now());
            std::lock_guard lock(mutex);
            for (int i = 0; i < kBlockFrames; ++i) {
                if (std::abs(block[static_cast<std::size_t>(i)]) > kThreshold) {
                    loud.emplace_back(arrived - double(kBlockFrames - 1 - i) / kRate, block[i]);
                }
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s CUE.ogg MUSIC.ogg CUES music|silence MONITOR\n", argv[0]);
        return 2;
    }
    const int cues = std::atoi(argv[3]);
    const bool withMusic = std::string(argv[4]) == "music";
    const pa_sample_spec spec{PA_SAMPLE_S16NE, kRate, 1};
    const pa_buffer_attr attr{static_cast<std::uint32_t>(-1), 0, 0, 0, kBlockFrames * 2};
    int error = 0;
    pa_simple* source = pa_simple_new(nullptr, "cue-latency", PA_STREAM_RECORD, argv[5], "monitor",
                                      &spec, nullptr, &attr, &error);
    if (!source) {
        std::fprintf(stderr, "cannot record %s: %s\n", argv[5], pa_strerror(error));
        return 1;
    }
    Recording recording;
    std::thread recorder([&] { recording.run(source); });

    engine::PulseSound sound("cue-latency");
    if (!sound.connected()) return 1;
    sound.add("cue", argv[1], engine::SoundKind::Cue);
    sound.add("music", argv[2], engine::SoundKind::Music);
    if (withMusic) sound.play("music", 0, 1000, 0);
    auto pause = [&](int ms) {
        auto until = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < until) {
            sound.update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    // Silence first, while the monitor's recording starts: the stream is corked between cues
    // unless the music plays.
    std::mt19937 random(7);
    std::vector<double> played;
    pause(2500);
    for (int i = 0; i < cues; ++i) {
        played.push_back(secondsOf(Clock::now()));
        sound.play("cue");
        pause(400 + static_cast<int>(random() % 500));
    }
    pause(500);
    recording.stop = true;
    recorder.join();
    pa_simple_free(source);

    std::vector<double> latencies;
    for (double at : played) {
        auto heard = std::find_if(recording.loud.begin(), recording.loud.end(),
                                  [at](const auto& sample) { return sample.first >= at; });
        if (heard == recording.loud.end() || heard->first - at > 0.3) {
            std::printf("a cue at %.3f was not heard within 300 ms (next loud at %.3f)\n", at,
                        heard == recording.loud.end() ? 0.0 : heard->first);
            continue;
        }
        latencies.push_back(1000 * (heard->first - at));
    }
    if (latencies.empty()) return 1;
    std::sort(latencies.begin(), latencies.end());
    std::printf("cues heard: %zu of %d (%s)\n", latencies.size(), cues,
                withMusic ? "over music" : "from silence");
    std::printf("latency ms: median %.1f, min %.1f, max %.1f\n", latencies[latencies.size() / 2],
                latencies.front(), latencies.back());
    std::printf("all:");
    for (double ms : latencies) std::printf(" %.1f", ms);
    std::printf("\n");
    return latencies.size() == static_cast<std::size_t>(cues) ? 0 : 1;
}
