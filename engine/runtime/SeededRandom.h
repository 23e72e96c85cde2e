// A random source that repeats its sequence for a given seed (tests, the driver's --seed).
#pragma once

#include <cstdint>
#include <random>

#include "engine/runtime/Random.h"

namespace engine {

class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    // 53 random bits scaled into [0, 1).
    double next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
