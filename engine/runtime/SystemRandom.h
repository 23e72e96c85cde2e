// The game's random source: seeded once from the operating system's entropy, so every run differs.
#pragma once

#include "engine/runtime/Random.h"
#include "engine/runtime/SeededRandom.h"

namespace engine {

class SystemRandom final : public Random {
public:
    SystemRandom();
    double next() override { return source_.next(); }

private:
    SeededRandom source_;
};

}  // namespace engine
