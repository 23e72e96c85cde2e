/*
 * Draws whole numbers by scaling one 32-bit output of the context's generator to the size of the
 * range, in integer arithmetic.
 */
#include "services/QuestionService.h"

#include <cassert>
#include <cstdint>
#include <random>

#include "GameContext.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Services.h"

namespace {

std::uint32_t utcSeconds() {
    const engine::Clock* clock = engine::services().clock;
    assert(clock != nullptr && "randomRange needs the engine clock to be installed");
    std::int64_t wallMs = clock->wallMs();
    // Rounds down, since division truncates towards zero: -1 ms gives second -1, which the next
    // line wraps to 59.
    std::int64_t seconds = wallMs / 1000 - (wallMs % 1000 < 0 ? 1 : 0);
    return static_cast<std::uint32_t>(((seconds % 60) + 60) % 60);
}

struct Generator {
    std::mt19937 numbers{utcSeconds()};
};

std::mt19937& generator() { return GameContext::current().part<Generator>().numbers; }

}  // namespace

double QuestionService::randomRange(double minNum, double maxNum) {
    assert(0 <= minNum && minNum < maxNum && "randomRange needs 0 <= minNum < maxNum");
    if (!(minNum < maxNum)) return minNum;
    std::uint32_t w = generator()();
    // floor(w / 2^32 * count) computed exactly, without the rounding of a real product.
    auto count = static_cast<unsigned __int128>(maxNum - minNum + 1);
    // The product needs more than 64 bits for wide ranges. For 1 to 10, count is 10; w = 2^31
    // gives offset 5, so 6.
    auto offset = static_cast<std::uint64_t>((count * w) >> 32);
    return minNum + static_cast<double>(offset);
}
