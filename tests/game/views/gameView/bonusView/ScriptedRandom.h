// A random source whose next draws a test can choose: the queued draws first, then a seeded
// sequence.
#pragma once

#include <deque>

#include "engine/runtime/SeededRandom.h"

class ScriptedRandom final : public engine::Random {
public:
    double next() override;
    // Queues the draw that makes MathRandom::randRange(0, size - 1) give `value`.
    void queuePick(int value, int size);

private:
    std::deque<double> _queued;
    engine::SeededRandom _rest{7};
};
