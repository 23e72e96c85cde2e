/*
 * Renders events into the mixer, one sample at a time. play() chooses the voice by the event's
 * kind; tones and noise are computed, samples are read from a file, and drum hits are built by
 * handing made-up events to the tone and noise voices. Computed voices run on past their duration
 * for the release, and the mixer deals with whatever falls outside the buffer. The noise
 * generator's state carries over between events, so their order affects the noise they get.
 */
#include "Voices.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "WavFile.h"

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Band-limited step correction for square and saw waves (polyBLEP).
double blep(double t, double dt) {
    // `t` is the phase since the step and `dt` the phase covered by one sample. Just after the
    // step the correction climbs from -1 to 0, and just before it from 0 to 1; elsewhere it is
    // zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Expects a phase from 0 up to but not including 1. The triangle starts at 1, reaches -1 at half
// the period and returns.
double oscillator(const std::string& wave, double phase, double dt) {
    if (wave == "sine") return std::sin(kTau * phase);
    if (wave == "triangle") return 4.0 * std::fabs(phase - 0.5) - 1.0;
    if (wave == "saw") return 2.0 * phase - 1.0 - blep(phase, dt);
    double duty = wave == "pulse" ? 0.25 : 0.5;
    if (wave != "square" && wave != "pulse") throw std::runtime_error("unknown wave " + wave);
    double v = phase < duty ? 1.0 : -1.0;
    v += blep(phase, dt);
    // Moves the falling edge to phase 0 so that the same correction fits it. With a duty of 0.25,
    // phase 0.1 becomes 0.85. The rising edge adds its correction, the falling one subtracts it.
    double shifted = phase - duty;
    if (shifted < 0) shifted += 1.0;
    return v - blep(shifted, dt);
}

// Attack rises linearly; after the note's duration the release falls exponentially.
double envelope(double t, double duration, double attack, double release) {
    double level = attack > 0 && t < attack ? t / attack : 1.0;
    // At the end of the release the factor is exp(-5), under 1 % of the level, so stopping there
    // is hardly heard. The lower bound avoids dividing by a release of zero.
    if (t > duration) level *= std::exp(-5.0 * (t - duration) / std::max(release, 1e-3));
    return level;
}

}  // namespace

void Voices::play(const Event& event, Mixer& mixer) {
    if (event.kind == "tone")
        tone(event, mixer);
    else if (event.kind == "noise")
        noise(event, mixer);
    else if (event.kind == "hit")
        hit(event, mixer);
    else if (event.kind == "sample")
        sample(event, mixer);
}

void Voices::tone(const Event& e, Mixer& mixer) {
    const double rate = mixer.rate();
    // Without "to" the ratio below is 1 and the pitch stays put.
    const double from = e.number("freq", 440), to = e.number("to", from);
    const double vol = e.number("vol", 0.5), attack = e.number("attack", 0.005);
    const double release = e.number("release", 0.05);
    const double vib = e.number("vib", 0), depth = e.number("depth", 0.2);
    const std::string wave = e.text("wave", "sine");
    const long start = std::lround(e.at * rate);
    const long count = std::lround((e.duration + release) * rate);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        double t = i / rate;
        // Reaches 1 at the end of the duration and stays there, so the release sounds at the final
        // pitch.
        double k = e.duration > 0 ? std::min(1.0, t / e.duration) : 1.0;
        // Halfway from 160 to 45 Hz this gives about 84.9 Hz, the geometric mean, not 102.5.
        double f = from * std::pow(to / from, k);  // glide on a log scale, as pitch is heard
        if (vib > 0) f *= std::pow(2.0, depth / 12.0 * std::sin(kTau * vib * t));
        double dt = f / rate;
        mixer.add(start + i, static_cast<float>(vol * envelope(t, e.duration, attack, release) *
                                                oscillator(wave, phase, dt)));
        // Adding up the phase, instead of computing it from time and frequency, keeps the wave
        // continuous while the pitch changes. Dropping the whole part keeps it in the range the
        // oscillator expects.
        phase += dt;
        phase -= std::floor(phase);
    }
}

void Voices::noise(const Event& e, Mixer& mixer) {
    const double rate = mixer.rate();
    const double vol = e.number("vol", 0.5), attack = e.number("attack", 0.001);
    const double release = e.number("release", 0.05);
    const double cutoff = e.number("cutoff", 0), highpass = e.number("highpass", 0);
    // Coefficient of a one-pole filter: 6000 Hz at a rate of 44,100 gives about 0.575. The
    // fallbacks switch the filters off, as 1 follows the input exactly and 0 leaves `slow` at
    // zero.
    const double lowK = cutoff > 0 ? 1.0 - std::exp(-kTau * cutoff / rate) : 1.0;
    const double highK = highpass > 0 ? 1.0 - std::exp(-kTau * highpass / rate) : 0.0;
    const long start = std::lround(e.at * rate);
    const long count = std::lround((e.duration + release) * rate);
    double low = 0, slow = 0;
    for (long i = 0; i < count; ++i) {
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        // The upper 24 bits of a 32-bit state, divided by 2^23, run from 0 to just under 2, which
        // the subtraction centres on zero.
        double white = static_cast<double>(noiseState_ >> 8) / 8388608.0 - 1.0;
        low += lowK * (white - low);
        slow += highK * (low - slow);
        // `slow` follows only the low frequencies, so taking it away leaves the high ones.
        double v = low - slow;
        mixer.add(start + i,
                  static_cast<float>(vol * envelope(i / rate, e.duration, attack, release) * v));
    }
}

void Voices::hit(const Event& e, Mixer& mixer) {
    const std::string drum = e.text("drum", "k");
    const double vol = e.number("vol", 0.8);
    Event part;
    part.at = e.at;
    // Replaces the whole map, so no setting of one layer leaks into the next; start and duration
    // are kept. Numbers go in as text because the voices read them that way.
    auto set = [&part](std::map<std::string, std::string> p) { part.params = std::move(p); };
    if (drum == "k") {
        set({{"freq", "160"},
             {"to", "45"},
             {"release", "0.2"},
             {"attack", "0.001"},
             {"vol", std::to_string(vol)}});
        // The pitch drops from 160 to 45 Hz within these 0.09 s, then rings out at 45 Hz for the
        // release.
        part.duration = 0.09;
        tone(part, mixer);
    } else if (drum == "s") {
        part.duration = 0.01;
        set({{"release", "0.14"},
             {"cutoff", "6000"},
             {"highpass", "400"},
             {"vol", std::to_string(vol * 0.7)}});
        noise(part, mixer);
        set({{"freq", "220"},
             {"to", "160"},
             {"release", "0.07"},
             {"vol", std::to_string(vol * 0.4)}});
        // The snare's second layer, a short falling tone over the noise, with the same start and
        // duration.
        tone(part, mixer);
    } else if (drum == "h") {
        part.duration = 0.005;
        set({{"release", "0.035"}, {"highpass", "6000"}, {"vol", std::to_string(vol * 0.45)}});
        noise(part, mixer);
    } else {
        throw std::runtime_error("unknown drum " + drum);
    }
}

void Voices::sample(const Event& e, Mixer& mixer) {
    WavFile wav = WavFile::read(sampleDir_ + "/" + e.text("file", ""));
    // Samples are copied one for one without resampling, so another rate would change pitch and
    // length.
    if (wav.rate != mixer.rate()) throw std::runtime_error("sample rate differs from the sound's");
    const double vol = e.number("vol", 1.0);
    const long start = std::lround(e.at * mixer.rate());
    // The whole file is played, whatever duration the event gives, and without an envelope.
    for (size_t i = 0; i < wav.samples.size(); ++i) {
        mixer.add(start + static_cast<long>(i), static_cast<float>(vol * wav.samples[i]));
    }
}
