/*
 * Joins two 32-bit draws from std::random_device into the one 64-bit seed of the generator.
 */
#include "engine/runtime/SystemRandom.h"

#include <random>

namespace engine {

namespace {
std::uint64_t entropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}
}  // namespace

SystemRandom::SystemRandom() : source_(entropySeed()) {}

}  // namespace engine
