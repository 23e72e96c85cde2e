/*
 * Drives the intro screen inside a started game: tests tap its named objects, advance the clock
 * and read back the texts, the stored record and what the launcher shows. Levels or a saved
 * document are put in place before choose() opens the intro, so that it opens on them. From there
 * play(), or a tap on the play button, runs the countdown, after which the launcher holds a game
 * view and the intro is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "GameFlowFixture.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "models/UserDataDocument.h"
#include "views/gameView/GameIntroView.h"

namespace {

int countOf(const std::vector<std::string>& sounds, const std::string& id) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), id));
}

struct LockCase {
    const char* pressed;
    const char* message;
};

class LockedLevel : public testing::TestWithParam<LockCase> {};

TEST_P(LockedLevel, TellsTheScoreThatUnlocksItAndChangesNothing) {
    GameFlow flow;
    // Playing level 2 unlocks it, and going back to 1 does not lock it again, so the intro opens
    // on level 1 with locks only from level 3 up.
    flow.data().setPlayingLevel("Addition", "2");
    flow.data().setPlayingLevel("Addition", "1");
    flow.choose("Addition");
    EXPECT_FALSE(flow.seen("lock_2"));
    for (const char* lock : {"lock_3", "lock_4", "lock_5", "lock_6"}) {
        EXPECT_TRUE(flow.seen(lock)) << lock;
    }
    ASSERT_TRUE(flow.tap(GetParam().pressed));
    flow.advance(100);
    EXPECT_EQ(flow.textOf("alertMessage"), GetParam().message);
    EXPECT_EQ(flow.data().getPlayingLevel("Addition"), "1");
    EXPECT_EQ(flow.textOf("levelText"), "level 1");
}

// The score doubles with each level: 2,000 for 3, 4,000 for 4, 16,000 for 6. Level 5, at 8,000, is
// checked through unlockMessage() in the last test.
INSTANTIATE_TEST_SUITE_P(Intro, LockedLevel,
                         testing::Values(LockCase{"level_3", "achieve 2,000 points to unlock"},
                                         LockCase{"level_4", "achieve 4,000 points to unlock"},
                                         LockCase{"level_6", "achieve 16,000 points to unlock"}),
                         [](const auto& info) { return std::string(info.param.pressed); });

TEST(Intro, PickingALowerLevelRewritesTheTextsStoresItAndStartsThere) {
    GameFlow flow;
    // Starting on level 2 makes the tap on level 1 a real change, so the texts below cannot pass
    // by still showing their first values.
    flow.data().setPlayingLevel("Division", "2");
    flow.choose("Division");
    EXPECT_EQ(flow.textOf("levelText"), "level 2");
    ASSERT_TRUE(flow.tap("level_1"));
    EXPECT_EQ(flow.textOf("levelText"), "level 1");
    EXPECT_EQ(flow.textOf("startingScoreText"), "starting score 0");
    EXPECT_EQ(flow.textOf("pointsText"), "up to 100 points per correct answer");
    // Reads the store rather than the model, before play starts, so the tap alone must have
    // written the pick. The record holds the document as a JSON string inside JSON, hence two
    // parses.
    engine::LocalStore::Bytes stored =
        flow.services.store().read(UserDataModel::RECORD_NAME, engine::LocalStore::kDefaultPath);
    nlohmann::json record = nlohmann::json::parse(stored.bytes);
    nlohmann::json document =
        nlohmann::json::parse(record[UserDataModel::PROPERTY_NAME].get<std::string>());
    EXPECT_EQ(document["gameData"]["Division"]["playingLevel"], "1");
    flow.play();
    EXPECT_EQ(flow.data().getRoundScore("Division"), 0);
    EXPECT_EQ(flow.screen()->nowVO()->level(), "1");
}

TEST(Intro, ASecondTapOnPlayDuringTheCountdownDoesNothing) {
    GameFlow flow;
    flow.choose("Addition");
    // Drops the sounds made so far, so that the count below covers only the two taps and the
    // countdown.
    flow.sounds();
    ASSERT_TRUE(flow.tap("playButton"));
    flow.advance(1200);
    flow.tap("playButton");
    // Ends 300 ms after the first countdown is due. Had the second tap at 1200 ms started it
    // again, 900 ms would still be left and there would be no game screen yet.
    flow.advance(GameFlow::COUNTDOWN_MS - 1200 + 300);
    EXPECT_EQ(countOf(flow.sounds(), "CountDown"), 1);
    EXPECT_NE(flow.screen(), nullptr) << "the first countdown runs to its end";
    EXPECT_EQ(GameLauncher::getInstance().introView(), nullptr);
}

class LeavingTheIntro : public testing::TestWithParam<bool> {};

TEST_P(LeavingTheIntro, YesStopsTheCountdownAndNoLetsItRunOn) {
    const bool leave = GetParam();
    GameFlow flow;
    flow.choose("Addition");
    ASSERT_TRUE(flow.tap("playButton"));
    flow.advance(1000);
    flow.sounds();
    ASSERT_TRUE(flow.tap("introBack"));
    flow.advance(50);
    EXPECT_EQ(flow.textOf("alertMessage"), "Are you sure you want to end the game?");
    ASSERT_TRUE(flow.tap(leave ? "yes" : "no"));
    std::vector<std::string> sounds = flow.sounds();
    // The tap on introBack plays BackButton once. Declining plays it a second time, while
    // accepting plays NextButton instead, which gives 1 and 1 for yes, 2 and 0 for no.
    EXPECT_EQ(countOf(sounds, "BackButton"), leave ? 1 : 2);
    EXPECT_EQ(countOf(sounds, "NextButton"), leave ? 1 : 0);
    // A whole countdown's length on top of the 1050 ms already run, so a countdown left running is
    // over by now and a missing game view means it was stopped.
    flow.advance(GameFlow::COUNTDOWN_MS);
    EXPECT_EQ(GameLauncher::getInstance().gameView() != nullptr, !leave);
}

INSTANTIATE_TEST_SUITE_P(Intro, LeavingTheIntro, testing::Bool());

// Each game's name, the longest included, sits whole between the back button and its mirror.
class IntroTitle : public testing::TestWithParam<const char*> {};

TEST_P(IntroTitle, StaysCentredAndClearOfTheBackButton) {
    GameFlow flow;
    flow.choose(GetParam());
    GameIntroView* intro = GameLauncher::getInstance().introView();
    ASSERT_NE(intro, nullptr);
    auto& title = dynamic_cast<engine::TextField&>(*intro->getChildByName("introTitle"));
    // Both boxes are taken in the intro's own coordinates, so they can be compared directly.
    const engine::Rect box = title.getBounds(intro);
    const engine::Rect back = intro->getChildByName("introBack")->getBounds(intro);
    const float stageWidth = intro->stage()->stageWidth();
    EXPECT_FALSE(title.text().empty());
    EXPECT_LE(title.textWidth(), box.width + 0.01f) << title.text();
    EXPECT_GT(box.x, back.x + back.width) << title.text();
    EXPECT_NEAR(box.x + box.width / 2, stageWidth / 2, 0.01f);
    EXPECT_LT(box.y + box.height / 2, back.y + back.height) << "level with the button";
}

INSTANTIATE_TEST_SUITE_P(Intro, IntroTitle,
                         testing::Values("Addition", "Subtraction", "Multiplication", "Division",
                                         "Percentage", "Counting", "Number_Search", "Mixed_Bag"));

// A stored playing level above the unlocked one opened an intro on level 1 over a level-6
// running score, and play then started nothing.
TEST(Intro, AStoredPlayingLevelAboveTheUnlockedOneOpensAndPlaysTheUnlockedLevel) {
    // The callback fills the store before the game loads it: level 2 unlocked, level 6 stored as
    // playing. The 910 coins show that the repair keeps the rest of the document.
    GameFlow flow([](engine::LocalStore& store) {
        nlohmann::json document = UserDataDocument::firstRun();
        document["gameData"]["Addition"]["userLevel"] = "2";
        document["gameData"]["Addition"]["playingLevel"] = "6";
        document["gameData"]["coins"] = 910;
        store.open(UserDataModel::RECORD_NAME)
            .set(UserDataModel::PROPERTY_NAME, UserDataDocument::serialise(document));
        store.open(UserDataModel::RECORD_NAME).flush();
    });
    flow.choose("Addition");
    EXPECT_EQ(flow.textOf("levelText"), "level 2");
    EXPECT_EQ(flow.textOf("startingScoreText"), "starting score 1000");
    EXPECT_EQ(flow.data().getRoundScore("Addition"), 1000);
    flow.play();
    ASSERT_NE(flow.screen(), nullptr) << "play starts the game";
    EXPECT_EQ(flow.screen()->nowVO()->level(), "2");
    EXPECT_EQ(flow.data().getCoins(), 910);
    flow.answerRight();
    engine::LocalStore::Bytes stored =
        flow.services.store().read(UserDataModel::RECORD_NAME, engine::LocalStore::kDefaultPath);
    nlohmann::json record = nlohmann::json::parse(stored.bytes);
    nlohmann::json document =
        nlohmann::json::parse(record[UserDataModel::PROPERTY_NAME].get<std::string>());
    EXPECT_EQ(document["gameData"]["Addition"]["playingLevel"], "2") << "the repair is written";
    EXPECT_EQ(document["gameData"]["Addition"]["userLevel"], "2");
}

TEST(Intro, AGameNeverPlayedShowsLevelOneAndAHighScoreOfNought) {
    GameFlow flow;
    flow.choose("Multiplication");
    EXPECT_EQ(flow.textOf("introTitle"), "multiplication");
    EXPECT_EQ(flow.textOf("introHighScore"), "0");
    EXPECT_EQ(flow.textOf("levelText"), "level 1");
    EXPECT_EQ(flow.textOf("startingScoreText"), "starting score 0");
    EXPECT_EQ(flow.textOf("pointsText"), "up to 100 points per correct answer");
    EXPECT_EQ(countOf(flow.sounds(), "Click"), 1) << "the playing level is pressed once";
    EXPECT_EQ(GameIntroView::unlockMessage(5), "achieve 8,000 points to unlock");
}

}  // namespace
