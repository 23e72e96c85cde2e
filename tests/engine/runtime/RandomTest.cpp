/*
 * Draws from the seeded and the system random sources to check repeatability, range and difference
 * between sources.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/SeededRandom.h"
#include "engine/runtime/SystemRandom.h"

TEST(Random, SeededSourcesRepeatAndStayInTheUnitInterval) {
    engine::SeededRandom a(42), b(42), c(43);
    std::vector<double> first, second;
    bool differs = false;
    double sum = 0;
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        double x = a.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        sum += x;
        EXPECT_EQ(x, b.next());
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);
    // The mean of 100000 even draws has a standard error of about 0.0009, so 0.01 is a wide
    // margin, and fixed seeds keep the outcome repeatable.
    EXPECT_NEAR(sum / n, 0.5, 0.01);
}

TEST(Random, TheSystemSourceDiffersBetweenInstances) {
    engine::SystemRandom a, b;
    bool differs = false;
    for (int i = 0; i < 8; ++i) differs = differs || a.next() != b.next();
    EXPECT_TRUE(differs);
}
