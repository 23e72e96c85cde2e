/*
 * Checks the conversion of doubles to text and back. Tables of chosen values pin down the
 * notation, the rounding and how much of a text counts as a number. A repeatable set of sample
 * doubles then goes through shortest and read, and must come back bit for bit. Where the C++
 * library can convert floating-point numbers itself, the same samples are compared with its
 * output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>
#if __has_include(<charconv>)
#include <charconv>
#endif

#include "engine/runtime/NumberText.h"

using engine::NumberText;

namespace {

double fromBits(std::uint64_t bits) {
    double value;
    // Copying the bytes is the defined way to see the same bits as another type; a pointer cast
    // would break the aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Comparing bits tells -0.0 from 0.0, which == treats as equal.
std::uint64_t bitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Doubles of every kind: random bit patterns over the whole range, every power of two (where the
// reading interval is lopsided) and its neighbours, small integers and decimal fractions.
std::vector<double> sampleValues() {
    std::vector<double> values;
    // The fixed seed gives the same values at each call, so a failure can be repeated.
    std::mt19937_64 bits(20270102);
    for (int i = 0; i < 20000; ++i) {
        double value = fromBits(bits());
        // Random patterns include infinities and NaNs. They are left out, as a NaN's exact bits
        // don't survive as text.
        if (std::isfinite(value)) values.push_back(value);
    }
    // From the smallest subnormal, 2^-1074, to the largest finite power, 2^1023. The neighbour
    // below the first is 0, and the one above the last is still finite.
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        double power = std::ldexp(1.0, exponent);
        values.push_back(power);
        values.push_back(std::nextafter(power, 0.0));
        values.push_back(std::nextafter(power, INFINITY));
    }
    for (int i = 0; i <= 1000; ++i) {
        values.push_back(i);
        values.push_back(i / 100.0);
        values.push_back(-i / 7.0);
    }
    return values;
}

std::string zeros(std::size_t count) { return std::string(count, '0'); }

}  // namespace

TEST(NumberText, ShortestIsFixedNotationWithTheFewestDigits) {
    struct Case {
        double value;
        std::string text;
    };
    // The fewest digits apply to fractions, while large whole numbers are written out exactly:
    // 2^60 ends in 6976, though 7000 would read back the same. 0.1 + 0.2 lies just above the
    // double for 0.3 and so needs 17 digits. 9007199254740993 is 2^53 + 1, which no double holds;
    // the literal itself becomes 2^53.
    const std::vector<Case> cases = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {-7.0, "-7"},
        {0.1, "0.1"},
        {0.3, "0.3"},
        {0.1 + 0.2, "0.30000000000000004"},
        {2.5, "2.5"},
        {100000.0, "100000"},
        {123.456, "123.456"},
        {-0.000125, "-0.000125"},
        {1e-7, "0.0000001"},
        {1e21, "1" + zeros(21)},
        {9007199254740993.0, "9007199254740992"},
        {1152921504606846976.0, "1152921504606846976"},
        {std::numeric_limits<double>::max(),
         "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605"
         "8955863276687817154045895351438246423432132688946418276846754670353751698604991057655"
         "1282076245490090389328944075868508455133942304583236903222948165808559332123348274797"
         "826204144723168738177180919299881250404026184124858368"},
        {std::numeric_limits<double>::denorm_min(), "0." + zeros(323) + "5"},
        {std::numeric_limits<double>::min(), "0." + zeros(307) + "22250738585072014"},
        {std::nan(""), "nan"},
        {INFINITY, "inf"},
        {-INFINITY, "-inf"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::shortest(c.value), c.text) << c.text;
}

TEST(NumberText, ShortestReadsBackAsTheSameDouble) {
    for (double value : sampleValues()) {
        std::string text = NumberText::shortest(value);
        std::optional<double> back = NumberText::read(text);
        // Must stop the test here on failure, since the next line dereferences the result.
        ASSERT_TRUE(back.has_value()) << text;
        ASSERT_EQ(bitsOf(*back), bitsOf(value)) << text;
    }
}

#if defined(__cpp_lib_to_chars)
// Where the C++ library has floating-point conversions, they are the reference: the same digits,
// never one more.
TEST(NumberText, ShortestAgreesWithTheLibrary) {
    for (double value : sampleValues()) {
        // Room for the longest fixed texts: the largest double has 309 digits, and the smallest
        // normal one takes 2 + 307 + 17 = 326 characters.
        char buffer[400];
        auto [end, error] =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        ASSERT_EQ(error, std::errc());
        // to_chars writes no terminating zero, so the string is built from the range up to end.
        ASSERT_EQ(NumberText::shortest(value), std::string(buffer, end));
    }
}
#endif

TEST(NumberText, FixedRoundsToTheDigitsAsked) {
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    // Rounding works on the exact binary value, and true ties go to the even digit: 2.5 gives 2,
    // 3.5 gives 4 and 1.125 gives 1.12. 1.005 is no tie, as its double lies slightly below, hence
    // 1.00. A negative digit count acts as 0.
    const std::vector<Case> cases = {
        {3.0, 2, "3.00"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {1.005, 2, "1.00"},
        {1.125, 2, "1.12"},
        {-1.5, 1, "-1.5"},
        {0.0, 0, "0"},
        {1234.5, 2, "1234.50"},
        {1e21, 0,
         "1"
         "000000000000000000000"},
        {0.1, 20, "0.10000000000000000555"},
        {7.0, -3, "7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::fixed(c.value, c.digits), c.text) << c.value << " " << c.digits;
    }
}

TEST(NumberText, ReadTakesTheNumberAtTheStart) {
    struct Case {
        const char* text;
        std::optional<double> value;
        std::size_t length;
    };
    // The length is what the number itself takes up. An exponent without digits is left out, so
    // "1e+" is 1 with length 1, and "infinit" counts only as "inf". A leading plus or space is
    // refused. Values too large or too small for a double give no value, not infinity or 0.
    const std::vector<Case> cases = {
        {"0", 0.0, 1},
        {"42", 42.0, 2},
        {"-3.25", -3.25, 5},
        {"1.", 1.0, 2},
        {".5", 0.5, 2},
        {"1e3", 1000.0, 3},
        {"1E-2", 0.01, 4},
        {"2e+1", 20.0, 4},
        {"200,400", 200.0, 3},
        {"1e", 1.0, 1},
        {"1e+", 1.0, 1},
        {"7x", 7.0, 1},
        {"0x10", 0.0, 1},
        {"inf", INFINITY, 3},
        {"-Infinity", -INFINITY, 9},
        {"infinit", INFINITY, 3},
        {"0.30000000000000004", 0.30000000000000004, 19},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min(), 23},
        {"", std::nullopt, 0},
        {"-", std::nullopt, 0},
        {".", std::nullopt, 0},
        {"+1", std::nullopt, 0},
        {" 1", std::nullopt, 0},
        {"e5", std::nullopt, 0},
        {"abc", std::nullopt, 0},
        {"1e400", std::nullopt, 0},
        {"-1e400", std::nullopt, 0},
        {"1e-400", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        std::optional<NumberText::Read> read = NumberText::readStart(c.text);
        ASSERT_EQ(read.has_value(), c.value.has_value()) << '"' << c.text << '"';
        // Both sides are empty here, so there is nothing left to compare.
        if (!read) continue;
        EXPECT_EQ(read->value, *c.value) << c.text;
        EXPECT_EQ(read->length, c.length) << c.text;
    }
}

TEST(NumberText, ReadOfAWholeTextRefusesAnythingAfterTheNumber) {
    EXPECT_EQ(NumberText::read("6"), 6.0);
    EXPECT_EQ(NumberText::read("0e0"), 0.0);
    EXPECT_EQ(NumberText::read("-0"), 0.0);
    // -0.0 equals 0.0, so the line above can't see the sign; NaN equals nothing, itself included,
    // hence isnan below.
    EXPECT_TRUE(std::signbit(*NumberText::read("-0")));
    EXPECT_TRUE(std::isnan(*NumberText::read("nan")));
    EXPECT_TRUE(std::isnan(*NumberText::read("NaN(1)")));
    EXPECT_FALSE(NumberText::read("6 "));
    EXPECT_FALSE(NumberText::read("1,000"));
    // The unclosed bracket isn't part of the NaN, so it counts as text left over, unlike the
    // complete "NaN(1)".
    EXPECT_FALSE(NumberText::read("nan("));
    EXPECT_FALSE(NumberText::read(""));
}
