// The buffer the voices play into. A looping sound wraps what runs past its end back onto its
// start, so the last sample flows into the first and the seam cannot click.
#pragma once

#include <cstddef>
#include <vector>

class Mixer {
public:
    Mixer(double seconds, int rate, bool loop);

    int rate() const { return rate_; }
    void add(long index, float value);
    // Scales the sounding part to `dbfs` RMS, then rounds off peaks above -1 dBFS.
    void normalise(double dbfs);
    // Short fades at both ends of a one-shot sound (a loop has no ends).
    void fadeEnds(double seconds);
    const std::vector<float>& samples() const { return samples_; }

private:
    double loudness() const;

    int rate_;
    bool loop_;
    std::vector<float> samples_;
};
