/*
 * Compares NumberFormat::grouped with expected texts, for 64-bit integers and for doubles rounded
 * to a given number of digits. The tables concentrate on group borders, signs, ties and the ends
 * of the range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/runtime/NumberFormat.h"

using engine::NumberFormat;

TEST(NumberFormat, WholeNumbersAreGroupedInThrees) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // The smallest value has no positive counterpart in 64 bits, so code that negates first and
    // then groups would overflow on the last row.
    const std::vector<Case> cases = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1500, "1,500"},
        {12345, "12,345"},
        {100000, "100,000"},
        {999999, "999,999"},
        {1000000, "1,000,000"},
        {32000000000, "32,000,000,000"},
        {-1, "-1"},
        {-1500, "-1,500"},
        {-100000, "-100,000"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberFormat::grouped(c.value), c.text) << c.value;
}

TEST(NumberFormat, RealsAreRoundedThenGrouped) {
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    // Ties go away from zero: 1234.5 gives 1,235 and 0.25 gives 0.3, where rounding half to even
    // would give 1,234 and 0.2. Rounding comes before grouping, so 999.6 gains a comma, and a
    // result of zero loses its minus sign.
    const std::vector<Case> cases = {
        {1500.0, 0, "1,500"},
        {0.0, 0, "0"},
        {-0.0, 0, "0"},
        {32000000000.0, 0, "32,000,000,000"},
        {1234.5, 0, "1,235"},
        {-1234.5, 0, "-1,235"},
        {1234.4, 0, "1,234"},
        {999.6, 0, "1,000"},
        {-0.4, 0, "0"},
        {-0.001, 2, "0.00"},
        {1234.5, 2, "1,234.50"},
        {1234567.891, 2, "1,234,567.89"},
        {-1234567.891, 1, "-1,234,567.9"},
        {0.25, 1, "0.3"},
        {1e21, 0, "1,000,000,000,000,000,000,000"},
        {std::nan(""), 0, "NaN"},
        {INFINITY, 0, "∞"},
        {-INFINITY, 0, "-∞"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::grouped(c.value, c.digits), c.text) << c.value << " " << c.digits;
    }
}
