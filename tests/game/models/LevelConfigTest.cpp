/*
 * Checks the level table that LevelConfig::getLevelConfig() gives: the exact figures, how one
 * level joins the next, and which texts find a level. Each test sets up a GameContext before it
 * asks for the config, then looks levels up through find(), which gives null for an unknown text.
 * A level's marks exist as comma-separated text in faster and as numbers from fasterMarks(), and
 * the tests look at both forms.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "GameContext.h"
#include "models/LevelConfig.h"

TEST(LevelConfig, HoldsTheSixLevels) {
    GameContext context;
    struct Row {
        const char* level;
        double startScore, threshold, points;
        std::vector<double> faster;
    };
    const Row rows[] = {
        {"1", 0, 1000, 100, {200, 400, 600, 800, 1000}},
        {"2", 1000, 2000, 150, {1200, 1400, 1600, 1800, 2000}},
        {"3", 2000, 4000, 200, {2400, 2800, 3200, 3600, 4000}},
        {"4", 4000, 8000, 250, {4800, 5600, 6400, 7200, 8000}},
        {"5", 8000, 16000, 300, {9200, 11200, 12800, 14400, 16000}},
        {"6", 16000, 32000000000.0, 400, {19200, 22400, 25600, 28800, 32000000000.0}},
    };
    const LevelConfig& config = LevelConfig::getLevelConfig();
    EXPECT_EQ(config.levels(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    for (const Row& row : rows) {
        const LevelConfig::Level* level = config.find(row.level);
        // ASSERT ends the test here, because the lines below dereference the pointer.
        ASSERT_NE(level, nullptr) << row.level;
        EXPECT_EQ(level->startScore, row.startScore) << row.level;
        EXPECT_EQ(level->threshold, row.threshold) << row.level;
        EXPECT_EQ(level->points, row.points) << row.level;
        EXPECT_EQ(level->fasterMarks(), row.faster) << row.level;
    }
}

TEST(LevelConfig, LevelsJoinAndMarksRiseToTheThreshold) {
    GameContext context;
    const LevelConfig& config = LevelConfig::getLevelConfig();
    const LevelConfig::Level* below = nullptr;
    for (const std::string& name : config.levels()) {
        const LevelConfig::Level& level = *config.find(name);
        // The lowest level has nothing below it, so the join is checked from the second on: level
        // 2 starts at 1000, the threshold of level 1.
        if (below != nullptr) {
            EXPECT_EQ(level.startScore, below->threshold) << name;
        }
        std::vector<double> marks = level.fasterMarks();
        // front() and back() need a list that is not empty, so a wrong count ends the test.
        ASSERT_EQ(marks.size(), 5u) << name;
        EXPECT_GT(marks.front(), level.startScore) << name;
        for (std::size_t i = 1; i < marks.size(); ++i) EXPECT_LT(marks[i - 1], marks[i]) << name;
        EXPECT_EQ(marks.back(), level.threshold) << name;
        below = &level;
    }
}

TEST(LevelConfig, SecondMarkOfLevelFiveLiesBetweenItsNeighbours) {
    GameContext context;
    std::vector<double> marks = LevelConfig::getLevelConfig().find("5")->fasterMarks();
    EXPECT_GT(marks[1], 9200);
    EXPECT_LT(marks[1], 12800);
}

TEST(LevelConfig, TopThresholdNeedsMoreThanThirtyTwoBits) {
    GameContext context;
    const LevelConfig::Level& top = *LevelConfig::getLevelConfig().find("6");
    // 32000000000 is far above 2147483647, the largest signed 32-bit value; a double still holds
    // it exactly, so the cast below loses nothing.
    EXPECT_GT(top.threshold, static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    EXPECT_EQ(static_cast<std::int64_t>(top.threshold), 32000000000LL);
    EXPECT_EQ(top.faster, "19200,22400,25600,28800,32000000000");
}

TEST(LevelConfig, OtherTextsAreNoLevel) {
    GameContext context;
    const LevelConfig& config = LevelConfig::getLevelConfig();
    // Read as numbers, "01" and "1 " would both become 1; the lookup takes the exact name instead.
    for (const char* text : {"0", "7", "", "01", "1 ", "one"}) {
        EXPECT_EQ(config.find(text), nullptr) << '"' << text << '"';
    }
}
