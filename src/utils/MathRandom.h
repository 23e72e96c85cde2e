// Draws over the engine's default random source (a uniform real in [0, 1)): single numbers,
// picks from lists, and sets of distinct numbers with filters. Lists come in the order drawn.
#pragma once

#include <cassert>
#include <vector>

class MathRandom {
public:
    MathRandom() = delete;

    // floor(r * (maxNum - minNum + 1)) + minNum for a draw r; minNum when the two are equal.
    static int randRange(int minNum, int maxNum);

    // An entry at a random position; `arr` must not be empty.
    template <class T>
    static const T& getUniqueRandValueFromArray(const std::vector<T>& arr) {
        assert(!arr.empty() && "getUniqueRandValueFromArray needs a list with entries");
        return arr[static_cast<std::size_t>(randRange(0, static_cast<int>(arr.size()) - 1))];
    }

    // `count` distinct numbers of minNum..maxNum that are not in `skipArray`.
    static std::vector<int> getUniqueRandNums(int minNum, int maxNum, int count,
                                              const std::vector<int>& skipArray = {});
    // `count` distinct odd (or even) numbers of minNum..maxNum whose decimal text occurs nowhere
    // in the text of `skipArray` joined with commas: a text search, so [21, 5] also keeps out 1
    // and 2.
    static std::vector<int> getUniqueOddEvenRandNums(int minNum, int maxNum, int count,
                                                     bool isOdd = true,
                                                     const std::vector<int>& skipArray = {});
    // `count` distinct multiples of `value` from minNum..maxNum, or an empty list when the range
    // holds fewer than `count` of them.
    static std::vector<int> getUniqueRandNumsMultipleOf(int minNum, int maxNum, int count,
                                                        int value);
    // `count` distinct numbers of minNum..maxNum that are not multiples of `value`.
    static std::vector<int> getUniqueRandNumsNotMultipleOf(int minNum, int maxNum, int count,
                                                           int value);

private:
    template <class Keep>
    static std::vector<int> poolOf(int minNum, int maxNum, Keep keep);
    // Takes `count` numbers out of the pool at random positions; the pool must hold enough.
    static std::vector<int> drawFrom(std::vector<int> pool, int count);
};
