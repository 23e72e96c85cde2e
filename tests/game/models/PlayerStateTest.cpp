/*
 * Checks the power-up counts, coins, settings and dressing held by UserModel, CoinManager and
 * SettingsManager, and the records they queue with analytics. A fixture test acts on a model, then
 * compares its values, the events counted by EventCounter and the list in
 * services.analytics.saves(). Loaded settings arrive when services.analytics.update() runs, and
 * their delayed event when services.advance() moves the time on. The models are reached through
 * getInstance(), so the order in which a test first asks for them matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventCounter.h"
#include "GameServices.h"
#include "engine/runtime/LocalDateTime.h"
#include "models/CoinManager.h"
#include "models/UserDataModel.h"
#include "models/UserModel.h"

namespace {

constexpr std::int64_t HOUR_MS = 3600000;

class PlayerState : public ::testing::Test {
protected:
    // Keeps the order of queueing, so an index into the result tells which save came first.
    std::vector<engine::AnalyticsRecord> savesOf(const std::string& type) const {
        std::vector<engine::AnalyticsRecord> found;
        for (const auto& record : services.analytics.saves()) {
            if (record.type == type) found.push_back(record);
        }
        return found;
    }

    GameServices services{utcMs(2024, 3, 7, 9, 30)};
};

}  // namespace

TEST_F(PlayerState, EachStartQueuesTheSameGameDataWhateverThePlayerDocumentHolds) {
    // The player document is filled before UserModel is first asked for, to show that its 5000
    // coins and 7 skips do not reach the game data.
    UserDataModel::getInstance().addCoins(5000);
    UserDataModel::getInstance().addBonus(7, UserDataModel::BONUS_SKIP);
    UserModel& model = UserModel::getInstance();

    std::vector<engine::AnalyticsRecord> saves = savesOf("PlayerGameData");
    // Starting the model queues three saves, each with the state so far: first the 5 skips, then
    // the 5 hourglasses, last the 10 daily coins. The indexing below needs all three.
    ASSERT_EQ(saves.size(), 3u);
    EXPECT_EQ(saves[0].fields["skips"], 5);
    EXPECT_EQ(saves[0].fields["hourGlasses"], 0);
    EXPECT_EQ(saves[1].fields["hourGlasses"], 5);
    EXPECT_EQ(saves[1].fields["coinsAvailable"], 0);
    const nlohmann::json& last = saves[2].fields;
    EXPECT_EQ(last["coinsAvailable"], 10);
    EXPECT_EQ(last["skips"], 5);
    EXPECT_EQ(last["hourGlasses"], 5);
    EXPECT_EQ(last["hints"], 0);
    EXPECT_EQ(last["batteries"], 0);
    EXPECT_EQ(last["highestCoinScore"], 0);
    EXPECT_EQ(last["lastFreeCoins"],
              engine::LocalDateTime::fromWallMs(utcMs(2024, 3, 7, 9, 30)).toString());
    EXPECT_TRUE(last["score_Addition"].is_null());
    EXPECT_TRUE(last["score_DailyChallenge"].is_null());
    EXPECT_EQ(saves[2].identity, "");
    EXPECT_EQ(model.skips(), 5);
    EXPECT_EQ(CoinManager::getInstance().coinsAvailable(), 10);
    // The document's coins are a separate amount from CoinManager's 10: 1500 to begin with plus
    // 5000.
    EXPECT_EQ(UserDataModel::getInstance().getCoins(), 6500);
    EXPECT_EQ(
        services.analytics.loadRequests(),
        (std::vector<std::pair<std::string, std::string>>{{"SettingsVO", "player-settings"}}));
}

TEST_F(PlayerState, PowerUpCountsIgnoreNegativeValues) {
    UserModel& model = UserModel::getInstance();
    // Setter and getter share one name; the type of the member pointer picks the overload, so set
    // takes the one with an argument and get the const one.
    struct Case {
        const char* event;
        void (UserModel::*set)(std::int64_t);
        std::int64_t (UserModel::*get)() const;
        const char* field;
    };
    const Case cases[] = {
        {"skip_update", &UserModel::skips, &UserModel::skips, "skips"},
        {"hourglass_update", &UserModel::hourGlasses, &UserModel::hourGlasses, "hourGlasses"},
        {"hint_update", &UserModel::hints, &UserModel::hints, "hints"},
        {"battery_update", &UserModel::batteries, &UserModel::batteries, "batteries"},
    };
    for (const Case& c : cases) {
        EventCounter raised(model, c.event);
        // Counted afresh for each case, since the earlier cases have added saves of their own.
        std::size_t saves = services.analytics.saves().size();
        (model.*c.set)(-1);
        EXPECT_EQ(raised.count, 0) << c.field;
        EXPECT_EQ(services.analytics.saves().size(), saves) << c.field;
        std::int64_t before = (model.*c.get)();
        // The refused -1 must not have been stored. Zero is accepted further down and raises the
        // event again, so the bound lies just below zero.
        EXPECT_GE(before, 0);
        (model.*c.set)(9);
        EXPECT_EQ((model.*c.get)(), 9) << c.field;
        EXPECT_EQ(raised.count, 1) << c.field;
        ASSERT_EQ(services.analytics.saves().size(), saves + 1) << c.field;
        EXPECT_EQ(services.analytics.saves().back().fields[c.field], 9) << c.field;
        (model.*c.set)(0);
        EXPECT_EQ((model.*c.get)(), 0) << c.field;
        EXPECT_EQ(raised.count, 2) << c.field;
    }
}

TEST_F(PlayerState, LoadedSettingsReplaceTheDefaultsAndAreAnnouncedASecondLater) {
    // The record has to be waiting before the model starts, as the start asks for it; update()
    // then delivers the answer.
    services.analytics.provide({"SettingsVO", "player-settings", {{"music", false}}});
    UserModel& model = UserModel::getInstance();
    EventCounter updates(model.settings(), "settings_update");
    EXPECT_EQ(model.settings().getSetting("music"), "true");
    services.analytics.update();
    // A setting that is false reads as no value, not as the text "false".
    EXPECT_EQ(model.settings().getSetting("music"), std::nullopt);
    // 999 ms is one short of the second, and the next step of 1 ms reaches it. The 5000 ms after
    // that show that the event is not repeated.
    services.advance(999);
    EXPECT_EQ(updates.count, 0);
    services.advance(1);
    EXPECT_EQ(updates.count, 1);
    services.advance(5000);
    EXPECT_EQ(updates.count, 1);
}

TEST_F(PlayerState, FailedSettingsLoadsLeaveTheDefaults) {
    for (int error : {engine::Analytics::kNotFound, engine::Analytics::kUnavailable, 500}) {
        SettingsManager& settings = SettingsManager::getInstance();
        EventCounter updates(settings, "settings_update");
        services.analytics.failLoads("SettingsVO", "player-settings", error);
        settings.initialise();
        services.analytics.update();
        // Well past the one-second delay of a successful load, so a late event would have been
        // counted.
        services.advance(3000);
        EXPECT_EQ(settings.getSetting("music"), "true") << error;
        EXPECT_EQ(updates.count, 0) << error;
    }
}

TEST_F(PlayerState, MusicSwitchIsMirroredToTheSettingsRecord) {
    SettingsManager& settings = UserModel::getInstance().settings();
    EventCounter updates(settings, "settings_update");
    settings.musicOff();
    EXPECT_EQ(settings.getSetting("music"), std::nullopt);
    // A switch made here is announced at once, without moving the clock, unlike loaded settings.
    EXPECT_EQ(updates.count, 1);
    std::vector<engine::AnalyticsRecord> saves = savesOf("SettingsVO");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].identity, "player-settings");
    EXPECT_EQ(saves[0].fields, (nlohmann::json{{"music", false}}));
    settings.musicOn();
    EXPECT_EQ(settings.getSetting("music"), "true");
    EXPECT_EQ(savesOf("SettingsVO").back().fields["music"], true);
    // A name that was not set reads the same as a setting switched off.
    EXPECT_EQ(settings.getSetting("sound"), std::nullopt);
}

// The distance has no sign, and a half day counts as a whole one: 36 hours are 1.5 days and give
// 2, one millisecond less gives 1, and 60 hours backwards are 2.5 days and give 3.
TEST(CoinManagerDays, RoundsHalfDaysUp) {
    struct Case {
        std::int64_t apartMs;
        std::int64_t days;
    };
    const Case cases[] = {
        {0, 0},
        {12 * HOUR_MS - 1, 0},
        {12 * HOUR_MS, 1},
        {-12 * HOUR_MS, 1},
        {36 * HOUR_MS - 1, 1},
        {36 * HOUR_MS, 2},
        {-60 * HOUR_MS, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoinManager::daysBetween(1700000000000LL, 1700000000000LL + c.apartMs), c.days)
            << c.apartMs;
    }
}

TEST_F(PlayerState, DailyCoinsComeOncePerDay) {
    CoinManager& coins = CoinManager::getInstance();
    EventCounter updates(coins, "coin_update");
    std::int64_t now = services.clock.wallMs();
    auto record = std::make_shared<PlayerGameData>();
    // Six hours round to 0 days, so no coins are given, the time stays and nothing is saved; the
    // update event is raised all the same.
    record->lastFreeCoins = now - 6 * HOUR_MS;
    coins.initialise(record);
    EXPECT_EQ(coins.coinsAvailable(), 0);
    EXPECT_EQ(record->lastFreeCoins, now - 6 * HOUR_MS);
    EXPECT_EQ(updates.count, 1);
    EXPECT_TRUE(services.analytics.saves().empty());

    // Twelve hours round to 1 day, enough for the 10 coins. The manager writes the new time into
    // the shared record, so the test can read it there.
    record->lastFreeCoins = now - 12 * HOUR_MS;
    coins.initialise(record);
    EXPECT_EQ(coins.coinsAvailable(), 10);
    EXPECT_EQ(record->lastFreeCoins, now);
    EXPECT_EQ(updates.count, 2);
    ASSERT_EQ(services.analytics.saves().size(), 1u);

    // The false argument keeps the event quiet, but the coins still count: 10 + 5 - 3 = 12 after
    // the decrease, which is also what its save holds.
    coins.increaseBy(5, false);
    EXPECT_EQ(updates.count, 2);
    coins.decreaseBy(3);
    EXPECT_EQ(updates.count, 3);
    EXPECT_EQ(coins.coinsAvailable(), 12);
    EXPECT_EQ(services.analytics.saves().back().fields["coinsAvailable"], 12);
}

TEST_F(PlayerState, FreeCoinsEarnedCarriesTheLocalDateAndIsNotSaved) {
    UserModel& model = UserModel::getInstance();
    std::size_t saves = services.analytics.saves().size();
    model.updateFreeCoinsEarnedStatus();
    // Day, month and year stand without leading zeros.
    EXPECT_EQ(model.gameData().freeCoinsEarned, "7-3-2024-true");
    // 23:30 UTC on 31 July is half past midnight on 1 August in British Summer Time.
    services.clock.setWallStart(utcMs(2024, 7, 31, 23, 30));
    model.updateFreeCoinsEarnedStatus();
    EXPECT_EQ(model.gameData().freeCoinsEarned, "1-8-2024-true");
    EXPECT_EQ(services.analytics.saves().size(), saves);
    // Any save would do here; changing the hints queues one, and it carries the date inside an
    // object under "earned".
    model.hints(1);
    EXPECT_EQ(services.analytics.saves().back().fields["freeCoinsEarned"],
              (nlohmann::json{{"earned", "1-8-2024-true"}}));
}

TEST_F(PlayerState, DressingListIsKeptAsJsonTextUntilTheNextSave) {
    UserModel& model = UserModel::getInstance();
    std::size_t saves = services.analytics.saves().size();
    nlohmann::json list = nlohmann::json::array(
        {{{"id", 0}, {"name", "hats"}, {"graphic", "costume0013"}, {"categoryId", -1}}});
    model.dispatchEventWith("dressingUpdateEvent", list);
    // Both sides are compared as parsed JSON, so spacing in the stored text plays no part.
    EXPECT_EQ(nlohmann::json::parse(model.gameData().pindoDressing), list);
    EXPECT_EQ(services.analytics.saves().size(), saves);
    // The event queued no save of its own; the change of batteries does, and takes the dressing
    // text along.
    model.batteries(2);
    EXPECT_EQ(nlohmann::json::parse(
                  services.analytics.saves().back().fields["pindoDressing"].get<std::string>()),
              list);
}
