// The grown-ups' settings on the device: kept across a restart, refused out of range, read back
// safely from a damaged record, and today's play counted against the daily limit across midnight.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <tuple>

#include "GameServices.h"
#include "engine/runtime/LocalRecord.h"
#include "models/SettingsManager.h"
#include "models/SettingsVO.h"

namespace {

using nlohmann::json;

// 10:00 in London on a summer day; local midnight is 23:00 UTC.
const std::int64_t kMorning = utcMs(2026, 6, 2, 9);

// What a grown-up chooses: sound effects, music and effects volumes, the pace and its
// factor, show the answer, clear the keys, the daily limit.
auto chosen(const SettingsVO& settings) {
    return std::tuple(settings.soundEffects, settings.musicVolume, settings.effectsVolume,
                      settings.pace, settings.paceFactor(), settings.showAnswer, settings.clearKeys,
                      settings.dailyLimitMinutes);
}

class GrownUpSettingsTest : public ::testing::Test {
protected:
    // A start of the app: the settings are read again from the device.
    SettingsManager& restart() {
        SettingsManager::getInstance().initialise();
        return SettingsManager::getInstance();
    }

    GameServices services{kMorning};
};

TEST_F(GrownUpSettingsTest, DefaultsAreTheGamesOwnRules) {
    const SettingsVO& settings = restart().settings();
    EXPECT_EQ(chosen(settings), std::tuple(true, 5, 5, "standard", 1, false, false, 0));
    EXPECT_DOUBLE_EQ(SettingsVO::volumeOfStep(settings.musicVolume), 1);
}

TEST_F(GrownUpSettingsTest, EveryChangeIsOnTheDeviceAndReadBackAfterARestart) {
    SettingsManager& manager = restart();
    manager.setSoundEffects(false);
    EXPECT_TRUE(manager.setMusicVolume(2));
    EXPECT_TRUE(manager.setEffectsVolume(4));
    EXPECT_TRUE(manager.setPace("unhurried"));
    manager.setShowAnswer(true);
    manager.setClearKeys(true);
    EXPECT_TRUE(manager.setDailyLimitMinutes(45));
    EXPECT_EQ(manager.lastWriteError(), "");

    EXPECT_EQ(chosen(restart().settings()),
              std::tuple(false, 2, 4, "unhurried", 3, true, true, 45));
}

TEST_F(GrownUpSettingsTest, ValuesOutOfRangeAreRefusedAndChangeNothing) {
    SettingsManager& manager = restart();
    EXPECT_FALSE(manager.setMusicVolume(0));
    EXPECT_FALSE(manager.setMusicVolume(6));
    EXPECT_FALSE(manager.setEffectsVolume(-1));
    EXPECT_FALSE(manager.setPace("fast"));
    EXPECT_FALSE(manager.setDailyLimitMinutes(20));
    const SettingsVO& settings = restart().settings();
    EXPECT_EQ(settings.musicVolume, 5);
    EXPECT_EQ(settings.effectsVolume, 5);
    EXPECT_EQ(settings.pace, "standard");
    EXPECT_EQ(settings.dailyLimitMinutes, 0);
}

TEST_F(GrownUpSettingsTest, AStoredFieldOfTheWrongKindOrRangeKeepsItsDefault) {
    const struct {
        const char* field;
        json value;
    } damaged[] = {
        {"soundEffects", "no"},   {"musicVolume", 9},          {"effectsVolume", 2.5},
        {"pace", "sprint"},       {"showAnswer", 1},           {"clearKeys", nullptr},
        {"dailyLimitMinutes", 7}, {"playedTodaySeconds", -30}, {"playedDay", 20260602},
    };
    for (const auto& d : damaged) {
        json stored = SettingsVO().toJson();
        stored[d.field] = d.value;
        EXPECT_EQ(SettingsVO::fromJson(stored).toJson(), SettingsVO().toJson()) << d.field;
    }
    EXPECT_EQ(SettingsVO::fromJson("not an object").toJson(), SettingsVO().toJson());
}

TEST_F(GrownUpSettingsTest, TheLimitCountsTodaysPlayUntilLocalMidnightOrAGrownUpReopens) {
    SettingsManager& manager = restart();
    ASSERT_TRUE(manager.setDailyLimitMinutes(15));
    manager.addPlayedSeconds(15 * 60 - 1, true);
    EXPECT_FALSE(manager.isDailyLimitReached());
    manager.addPlayedSeconds(1, true);
    EXPECT_TRUE(manager.isDailyLimitReached());
    EXPECT_TRUE(restart().isDailyLimitReached()) << "a restart does not reopen the tiles";

    manager.reopenToday();
    EXPECT_FALSE(manager.isDailyLimitReached());
    manager.addPlayedSeconds(600, true);
    EXPECT_FALSE(manager.isDailyLimitReached()) << "reopened for the rest of the day";

    // 22:59 in London is still today; at 00:30 the next local day has begun with nothing played.
    services.clock.setWallStart(utcMs(2026, 6, 2, 21, 59));
    EXPECT_GT(manager.playedTodaySeconds(), 0);
    services.clock.setWallStart(utcMs(2026, 6, 2, 23, 30));
    EXPECT_EQ(manager.playedTodaySeconds(), 0);
    manager.addPlayedSeconds(15 * 60, true);
    EXPECT_TRUE(manager.isDailyLimitReached()) << "the reopening was for yesterday only";
}

TEST_F(GrownUpSettingsTest, WithoutALimitNoAmountOfPlayClosesTheTiles) {
    SettingsManager& manager = restart();
    manager.addPlayedSeconds(24 * 3600, true);
    EXPECT_FALSE(manager.isDailyLimitReached());
}

}  // namespace
