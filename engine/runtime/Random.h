// The default random source of the process.
#pragma once

namespace engine {

class Random {
public:
    virtual ~Random() = default;
    // A uniformly distributed real in [0, 1): never 1.
    virtual double next() = 0;
};

}  // namespace engine
