/*
 * Sums voices into one buffer of fixed length, then brings it to a target loudness. Voices may add
 * in any order, since samples simply accumulate; scaling and fading rework the whole buffer and
 * belong after them.
 */
#include "Mixer.h"

#include <algorithm>
#include <cmath>

Mixer::Mixer(double seconds, int rate, bool loop)
    : rate_(rate), loop_(loop), samples_(static_cast<size_t>(std::lround(seconds * rate)), 0.0f) {}

void Mixer::add(long index, float value) {
    auto size = static_cast<long>(samples_.size());
    if (loop_) {
        // The remainder of a negative index is negative in C++: in a loop of 100 samples, -3 stays
        // -3 and is lifted to 97, while 205 becomes 5.
        index %= size;
        if (index < 0) index += size;
    } else if (index < 0 || index >= size) {
        return;
    }
    samples_[static_cast<size_t>(index)] += value;
}

double Mixer::loudness() const {
    // Windows of a fiftieth of a second, 882 samples at 44,100 Hz; the last may be shorter and is
    // averaged over its own length.
    const size_t window = static_cast<size_t>(rate_ / 50);
    std::vector<double> levels;
    for (size_t start = 0; start < samples_.size(); start += window) {
        size_t end = std::min(samples_.size(), start + window);
        double sum = 0;
        for (size_t i = start; i < end; ++i) sum += samples_[i] * samples_[i];
        levels.push_back(sum / static_cast<double>(end - start));
    }
    double loudest = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
    double sum = 0;
    size_t counted = 0;
    // Leaving out quiet windows keeps silence between notes from dragging the average down and the
    // gain up.
    for (double l : levels) {
        if (l > loudest * 1e-4) sum += l, ++counted;  // windows within 40 dB of the loudest
    }
    return counted == 0 ? 0 : std::sqrt(sum / static_cast<double>(counted));
}

void Mixer::normalise(double dbfs) {
    double rms = loudness();
    // A silent buffer has no level to scale from and would divide by zero.
    if (rms <= 0) return;
    auto gain = static_cast<float>(std::pow(10.0, dbfs / 20.0) / rms);
    const float knee = 0.7f, ceiling = 0.89f;  // ceiling = -1 dBFS
    for (float& s : samples_) {
        float v = s * gain;
        float a = std::fabs(v);
        // Below the knee nothing changes; above it the curve starts with slope one and flattens
        // towards the ceiling, so 1.0 comes out near 0.874.
        if (a > knee) a = knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
        s = std::copysign(a, v);
    }
}

void Mixer::fadeEnds(double seconds) {
    if (loop_) return;
    // Capped at half the buffer so that the two fades never overlap.
    size_t n = std::min(samples_.size() / 2, static_cast<size_t>(seconds * rate_));
    for (size_t i = 0; i < n; ++i) {
        float k = static_cast<float>(i) / static_cast<float>(n);
        samples_[i] *= k;
        samples_[samples_.size() - 1 - i] *= k;
    }
}
