/*
 * Turns the engine's uniform draws into whole numbers and sets of distinct numbers. The set
 * functions list the numbers of the range that pass a filter, then take entries out of that pool
 * at random, so nothing has to be redrawn to avoid repeats. Time and memory grow with the width of
 * the range. The engine's random source must be installed before the first draw.
 */
#include "utils/MathRandom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/runtime/Random.h"
#include "engine/runtime/Services.h"

namespace {

double draw() {
    engine::Random* random = engine::services().random;
    assert(random != nullptr && "MathRandom needs the engine's random source to be installed");
    return random->next();
}

std::string joined(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(numbers[i]);
    }
    return text;
}

// Multiples of 0 are 0 alone, so a value of 0 needs no division.
bool isMultiple(int n, int value) { return value == 0 ? n == 0 : n % value == 0; }

bool contains(const std::vector<int>& numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

}  // namespace

int MathRandom::randRange(int minNum, int maxNum) {
    // Worked out in double so that a wide range cannot overflow int. For 3..30 the span is 28, and
    // a draw of 0.5 gives offset 14 and the result 17.
    double span = static_cast<double>(maxNum) - minNum + 1;
    auto offset = static_cast<int>(std::floor(draw() * span));
    // A draw just under 1 times a wide span can round up to the span itself.
    return std::min(minNum + offset, std::max(minNum, maxNum));
}

std::vector<int> MathRandom::getUniqueRandNums(int minNum, int maxNum, int count,
                                               const std::vector<int>& skipArray) {
    return drawFrom(poolOf(minNum, maxNum, [&](int n) { return !contains(skipArray, n); }), count);
}

std::vector<int> MathRandom::getUniqueOddEvenRandNums(int minNum, int maxNum, int count, bool isOdd,
                                                      const std::vector<int>& skipArray) {
    // The pool can lose more numbers than the list holds: [10, 12] also keeps out 0, 1 and 2.
    std::string skipText = joined(skipArray);
    auto keep = [&](int n) {
        // Testing against 0 also suits negative numbers, as -3 % 2 is -1.
        bool odd = n % 2 != 0;
        return odd == isOdd && skipText.find(std::to_string(n)) == std::string::npos;
    };
    return drawFrom(poolOf(minNum, maxNum, keep), count);
}

std::vector<int> MathRandom::getUniqueRandNumsMultipleOf(int minNum, int maxNum, int count,
                                                         int value) {
    std::vector<int> pool = poolOf(minNum, maxNum, [&](int n) { return isMultiple(n, value); });
    // Too few multiples is an accepted outcome here, so it is answered before the assert in
    // drawFrom. From 1 to 20 there are two multiples of 7, so a count of 3 gives an empty list.
    if (pool.size() < static_cast<std::size_t>(count)) return {};
    return drawFrom(std::move(pool), count);
}

std::vector<int> MathRandom::getUniqueRandNumsNotMultipleOf(int minNum, int maxNum, int count,
                                                            int value) {
    return drawFrom(poolOf(minNum, maxNum, [&](int n) { return !isMultiple(n, value); }), count);
}

// Both ends are included, and a maxNum below minNum gives an empty pool.
template <class Keep>
std::vector<int> MathRandom::poolOf(int minNum, int maxNum, Keep keep) {
    std::vector<int> pool;
    for (int n = minNum; n <= maxNum; ++n) {
        if (keep(n)) pool.push_back(n);
    }
    return pool;
}

// Erasing each drawn entry makes the results distinct. With asserts compiled out, a pool that is
// too small gives a shorter list.
std::vector<int> MathRandom::drawFrom(std::vector<int> pool, int count) {
    assert(pool.size() >= static_cast<std::size_t>(std::max(count, 0)) &&
           "the pool holds fewer numbers than asked for");
    std::vector<int> result;
    while (static_cast<int>(result.size()) < count && !pool.empty()) {
        auto at = pool.begin() + randRange(0, static_cast<int>(pool.size()) - 1);
        result.push_back(*at);
        pool.erase(at);
    }
    return result;
}
