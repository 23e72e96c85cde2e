/*
 * Tests two separate sources of chance. QuestionService::randomRange uses one Mersenne Twister per
 * process, seeded from the seconds of the clock at its first call, so tests that depend on the
 * seed run in a child process and compare with a std::mt19937 run alongside. MathRandom draws
 * through the random source in the services, which a test can seed or replace, so it is tested in
 * place. Both are also checked by counting how often values come up, and the list operations by
 * comparing what was drawn with the full pool of permitted numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "GameServices.h"
#include "services/QuestionService.h"
#include "utils/MathRandom.h"

namespace {

// Both bounds are included. They are doubles because one range below reaches 4294967295, beyond a
// 32-bit int.
struct Call {
    double minNum;
    double maxNum;
};

// The order matters, as each call uses the next output of the generator. The range 0 to 4294967295
// has as many values as the generator has outputs, so it returns the raw output unchanged.
const std::vector<Call> CALLS = {{0, 1},  {1, 3},     {0, 3},      {0, 29}, {0, 24},
                                 {1, 3},  {0, 1},     {100, 9999}, {5, 6},  {0, 4294967295.0},
                                 {0, 99}, {17, 1000}, {0, 1},      {0, 6},  {2, 1000000}};

// The calls above, in a new process whose first randomRange falls at `wallMs`.
std::string callsAt(std::int64_t wallMs) {
    // The seed is taken once per process, so a fresh process is the way to see a first call again.
    return runInChild([wallMs](std::string& out) {
        GameServices services(wallMs);
        std::ostringstream text;
        for (const Call& call : CALLS) {
            // 17 significant digits tell any two doubles apart, which makes comparing the texts an
            // exact comparison of the numbers.
            text.precision(17);
            text << QuestionService::randomRange(call.minNum, call.maxNum) << ' ';
        }
        out = text.str();
    });
}

// The same calls computed from the standard generator: one output per call.
std::string expectedFor(std::uint32_t seed) {
    std::mt19937 reference(seed);
    std::ostringstream text;
    for (const Call& call : CALLS) {
        double w = reference();
        // Both ends count, hence the + 1. For 1 to 3 and an output of 3000000000: 0.698 * 3 is
        // 2.09, the floor is 2 and the result 3.
        double count = call.maxNum - call.minNum + 1;
        text.precision(17);
        text << call.minNum + std::floor(w / 4294967296.0 * count) << ' ';
    }
    return text.str();
}

// The map keeps its keys sorted, which lets expectUniform read the smallest and largest value from
// its ends.
std::map<int, int> histogram(int draws, int minNum, int maxNum, double (*draw)(int, int)) {
    std::map<int, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[static_cast<int>(draw(minNum, maxNum))];
    return counts;
}

// Gives randomRange the plain function type that histogram takes; the next function does the same
// for randRange.
double randomRangeInt(int minNum, int maxNum) {
    return QuestionService::randomRange(minNum, maxNum);
}
double randRangeInt(int minNum, int maxNum) { return MathRandom::randRange(minNum, maxNum); }

// Every value from minNum to maxNum, and nothing else, each within 5% of its fair share; the
// bounds are over 10 standard deviations wide, so a sound generator cannot miss them.
void expectUniform(const std::map<int, int>& counts, int draws, int minNum, int maxNum) {
    ASSERT_EQ(counts.begin()->first, minNum);
    ASSERT_EQ(counts.rbegin()->first, maxNum);
    // With both ends right, this count rules out gaps: 0 to 24 must give 25 keys.
    ASSERT_EQ(static_cast<int>(counts.size()), maxNum - minNum + 1);
    // For 100,000 draws over 25 values the share is 4000 and the tolerance 200.
    double fair = static_cast<double>(draws) / counts.size();
    for (auto [value, count] : counts) {
        EXPECT_NEAR(count, fair, fair * 0.05) << "value " << value;
    }
}

}  // namespace

TEST(RandomRange, StandardGeneratorMatchesTheValueTheStandardFixes) {
    std::mt19937 generator(5489);
    // The C++ standard fixes the 10,000th output for the default seed 5489. Other tests here take
    // std::mt19937 as their reference, so they rest on this one.
    generator.discard(9999);
    EXPECT_EQ(generator(), 4123659995u);
}

TEST(RandomRange, SeedsWithTheUtcSecondsAndTakesOneOutputPerCall) {
    // 37 seconds past the minute; the minute, hour and milliseconds play no part.
    EXPECT_EQ(callsAt(utcMs(2024, 3, 5, 10, 15, 37, 250)), expectedFor(37));
    // 59 and 0 are the ends of the range of seeds, and seed 0 must be used as it is.
    EXPECT_EQ(callsAt(utcMs(2031, 12, 31, 23, 59, 59, 999)), expectedFor(59));
    EXPECT_EQ(callsAt(utcMs(2024, 6, 1, 0, 0, 0, 0)), expectedFor(0));
}

TEST(RandomRange, TwoProcessesStartedOnTheSameSecondAgree) {
    std::string first = callsAt(utcMs(2024, 3, 5, 10, 15, 7, 1));
    // Another date and time, but again second 7.
    std::string second = callsAt(utcMs(2025, 11, 20, 22, 48, 7, 998));
    EXPECT_EQ(first, second);
    EXPECT_NE(first, callsAt(utcMs(2025, 11, 20, 22, 48, 8, 0)));
}

TEST(RandomRange, KeepsItsSeedWhileTheProcessRuns) {
    runInChild([](std::string&) {
        GameServices services(utcMs(2024, 1, 1, 12, 0, 12));
        std::mt19937 reference(12);
        // This first call fixes the seed at 12; the reference skips one output to stay level with
        // it.
        QuestionService::randomRange(0, 1);
        reference();
        // The clock now stands at second 17, which would give other numbers if the seed were taken
        // again.
        services.advance(5000);
        double w = reference();
        EXPECT_EQ(QuestionService::randomRange(0, 99), std::floor(w / 4294967296.0 * 100));
    });
}

TEST(RandomRange, IsUniformOverItsBounds) {
    for (std::int64_t second : {3, 44}) {
        // A child per seed, because a process keeps the first one it took.
        runInChild([second](std::string&) {
            GameServices services(utcMs(2024, 5, 5, 5, 5, static_cast<int>(second)));
            expectUniform(histogram(60000, 0, 1, randomRangeInt), 60000, 0, 1);
            expectUniform(histogram(60000, 1, 3, randomRangeInt), 60000, 1, 3);
            expectUniform(histogram(100000, 0, 24, randomRangeInt), 100000, 0, 24);
        });
    }
}

TEST(RandRange, IsUniformOverItsBounds) {
    for (std::uint64_t seed : {1u, 2024u}) {
        // The seed belongs to the services here, so a new GameServices is enough and no child
        // process is needed.
        GameServices services(0, seed);
        expectUniform(histogram(60000, 0, 1, randRangeInt), 60000, 0, 1);
        expectUniform(histogram(60000, 1, 3, randRangeInt), 60000, 1, 3);
        // The range crosses zero: rounding toward zero instead of down would make 0 come up twice
        // as often as its neighbours.
        expectUniform(histogram(100000, -5, 19, randRangeInt), 100000, -5, 19);
    }
}

TEST(RandRange, EqualBoundsGiveThatNumber) {
    GameServices services;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(MathRandom::randRange(4, 4), 4);
}

namespace {

// A random source that always answers the same real.
class FixedRandom final : public engine::Random {
public:
    explicit FixedRandom(double value) : value_(value) {}
    double next() override { return value_; }

private:
    double value_;
};

}  // namespace

TEST(RandRange, MapsTheDrawAsWritten) {
    GameServices services;
    struct Case {
        double r;
        int minNum, maxNum, expected;
    };
    // The expected value is minNum + floor(r * count): 0.5 over 3 to 8 gives 3 + floor(3.0) = 6.
    // 0.25 over 0 to 3 lands exactly on 1, and a hair less stays at 0. The largest double below 1
    // must reach maxNum without passing it, even over 2147483647 values, the largest count a
    // 32-bit int can hold.
    const Case cases[] = {
        {0.0, 3, 8, 3},
        {0.5, 3, 8, 6},
        {0.999, 3, 8, 8},
        {std::nextafter(1.0, 0.0), 0, 1, 1},
        {std::nextafter(1.0, 0.0), 0, 2147483646, 2147483646},
        {0.25, 0, 3, 1},
        {0.2499999, 0, 3, 0},
        {0.7, 10, 10, 10},
    };
    for (const Case& c : cases) {
        FixedRandom fixed(c.r);
        // Takes the place of the services' own source, so randRange computes from exactly c.r.
        engine::services().random = &fixed;
        EXPECT_EQ(MathRandom::randRange(c.minNum, c.maxNum), c.expected)
            << "r " << c.r << " over " << c.minNum << ".." << c.maxNum;
    }
}

TEST(MathRandom, PicksFromAList) {
    GameServices services(0, 7);
    std::vector<std::string> list = {"a", "b", "c"};
    std::set<std::string> seen;
    // 300 picks leave practically no chance of missing one of three elements.
    for (int i = 0; i < 300; ++i) seen.insert(MathRandom::getUniqueRandValueFromArray(list));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

namespace {

using Draw = std::vector<int> (*)();

// draw is a plain function pointer, so the lambdas in the cases cannot capture anything. allowed
// is the whole pool, and count is how many numbers one draw returns.
struct ListCase {
    const char* name;
    Draw draw;
    std::set<int> allowed;
    std::size_t count;
};

}  // namespace

TEST(MathRandom, ListOperationsDrawDistinctNumbersThatPassTheirFilter) {
    GameServices services(0, 11);
    const ListCase cases[] = {
        {"unique with skip",
         [] {
             return MathRandom::getUniqueRandNums(3, 8, 1, {4, 5});
         },
         {3, 6, 7, 8},
         1},
        {"whole range", [] { return MathRandom::getUniqueRandNums(3, 5, 3); }, {3, 4, 5}, 3},
        {"even up to 10",
         [] { return MathRandom::getUniqueOddEvenRandNums(1, 10, 1, false); },
         {2, 4, 6, 8, 10},
         1},
        {"odd", [] { return MathRandom::getUniqueOddEvenRandNums(1, 9, 3); }, {1, 3, 5, 7, 9}, 3},
        {"text skip",
         [] {
             // The skip works on the text "21,5": it contains a 2, so the number 2 drops out, and
             // 11 of the 12 even numbers up to 25 remain, all of them drawn.
             return MathRandom::getUniqueOddEvenRandNums(1, 25, 11, false, {21, 5});
         },
         {4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24},
         11},
        {"multiples of 3",
         [] { return MathRandom::getUniqueRandNumsMultipleOf(1, 20, 5, 3); },
         {3, 6, 9, 12, 15, 18},
         5},
        {"not multiples of 5",
         [] { return MathRandom::getUniqueRandNumsNotMultipleOf(5, 35, 7, 5); },
         {6,  7,  8,  9,  11, 12, 13, 14, 16, 17, 18, 19,
          21, 22, 23, 24, 26, 27, 28, 29, 31, 32, 33, 34},
         7},
    };
    for (const ListCase& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            std::vector<int> drawn = c.draw();
            ASSERT_EQ(drawn.size(), c.count) << c.name;
            // A set drops repeats, so equal sizes mean no number came twice.
            std::set<int> distinct(drawn.begin(), drawn.end());
            EXPECT_EQ(distinct.size(), drawn.size()) << c.name;
            for (int n : drawn) {
                EXPECT_TRUE(c.allowed.count(n)) << c.name << ": " << n;
                seen.insert(n);
            }
        }
        // Every allowed number comes up: the draw is from the whole pool.
        EXPECT_EQ(seen, c.allowed) << c.name;
    }
}

TEST(MathRandom, ListsComeInTheOrderDrawn) {
    GameServices services(0, 5);
    // Five numbers come out ascending by chance about once in 120 draws, so 50 such draws in a row
    // would point to a sorted result.
    bool unsorted = false;
    for (int i = 0; i < 50 && !unsorted; ++i) {
        std::vector<int> drawn = MathRandom::getUniqueRandNums(1, 20, 5);
        unsorted = !std::is_sorted(drawn.begin(), drawn.end());
    }
    EXPECT_TRUE(unsorted);
}

TEST(MathRandom, TextSearchSkipLeavesOutNumbersFoundInTheJoinedText) {
    GameServices services(0, 3);
    // "21,5" holds the texts 1, 2, 5 and 21; 15 and 25 hold a 5 but are not in it.
    std::vector<int> odd = MathRandom::getUniqueOddEvenRandNums(1, 25, 10, true, {21, 5});
    // Ten is the size of the pool, 13 odd numbers less 1, 5 and 21, so one draw must return all of
    // it.
    EXPECT_EQ(std::set<int>(odd.begin(), odd.end()),
              (std::set<int>{3, 7, 9, 11, 13, 15, 17, 19, 23, 25}));
    // "13,39" holds 1, 3, 9, 13 and 39: no even number, so every even one stays in the pool.
    std::vector<int> even = MathRandom::getUniqueOddEvenRandNums(2, 40, 20, false, {13, 39});
    std::set<int> allEven;
    for (int n = 2; n <= 40; n += 2) allEven.insert(n);
    EXPECT_EQ(std::set<int>(even.begin(), even.end()), allEven);
}

TEST(MathRandom, MultiplesOfTooFewGiveAnEmptyList) {
    GameServices services;
    // There are six multiples of 3 up to 20; asking for seven gives nothing rather than the six.
    EXPECT_TRUE(MathRandom::getUniqueRandNumsMultipleOf(1, 20, 7, 3).empty());
    EXPECT_EQ(MathRandom::getUniqueRandNumsMultipleOf(1, 20, 6, 3).size(), 6u);
}
