/*
 * Drawing a question is also what moves a player up: the draw compares the stored round score with
 * the threshold of the requested level, stores the resulting level and stamps it on the record.
 * The tests therefore set a score first, draw second, and then read both the record and
 * UserDataModel, which keeps a playing level and a highest level per game id. One table of makers
 * runs the same assertions over seven games. The mixed bag, which wraps a question of one of them,
 * has tests of its own, because its inner question already follows the raised level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "GameServices.h"
#include "QuestionChecks.h"
#include "models/LevelConfig.h"
#include "models/UserDataModel.h"
#include "utils/QuestionGenerator.h"

namespace {

using Make = std::function<std::shared_ptr<GameBaseVO>(const std::string& level)>;

// The id is the key under which UserDataModel keeps the score and levels that make reads and
// changes as it draws.
struct Game {
    const char* id;
    Make make;
};

// The makers leave out the second argument, so the level check runs; passing true, as the last
// test does, skips it. The shared_ptr to the concrete record converts to one to GameBaseVO, which
// lets one loop serve all the games.
const Game GAMES[] = {
    {"Addition", [](const std::string& l) { return QuestionGenerator::getAdditionVO(l); }},
    {"Subtraction", [](const std::string& l) { return QuestionGenerator::getSubtrationVO(l); }},
    {"Multiplication",
     [](const std::string& l) { return QuestionGenerator::getMultiplicationVO(l); }},
    {"Division", [](const std::string& l) { return QuestionGenerator::getDivisionVO(l); }},
    {"Percentage", [](const std::string& l) { return QuestionGenerator::getPercentageVO(l); }},
    {"Counting", [](const std::string& l) { return QuestionGenerator::getCountingVO(l); }},
    {"Number_Search", [](const std::string& l) { return QuestionGenerator::getNumberSearchVO(l); }},
};

// The level has to be one the configuration lists, as the result of find is dereferenced directly.
double thresholdOf(const std::string& level) {
    return LevelConfig::getLevelConfig().find(level)->threshold;
}

class LevelCheck : public ::testing::Test {
protected:
    // Declared before userData: members are built in this order, so the services exist by the time
    // getInstance is called.
    GameServices services{0, 77};
    UserDataModel& userData = UserDataModel::getInstance();
};

}  // namespace

// A single game picks its numbers for the level asked for, even when the record is stamped with
// the next one: asked for level 1, it returns a record of level "2" whose numbers still come from
// row 0.
TEST_F(LevelCheck, ThresholdReachedGivesTheNextLevelWithOperandsOfTheOldOne) {
    for (const Game& game : GAMES) {
        // Stops at 5, since level 6 has no next one.
        for (int level = 1; level <= 5; ++level) {
            std::string from = std::to_string(level);
            std::string next = std::to_string(level + 1);
            userData.setPlayingLevel(game.id, from);
            // Exactly the threshold, since reaching it is enough to rise.
            userData.resetRoundScore(game.id, static_cast<std::int64_t>(thresholdOf(from)));
            Seen seen;
            for (int i = 0; i < 200; ++i) {
                // Asks with the old level again. The score is not used up by a rise, so all 200
                // draws pass the threshold.
                std::shared_ptr<GameBaseVO> vo = game.make(from);
                ASSERT_EQ(vo->level(), next) << game.id << " from " << from;
                checkGameRecord(*vo, level - 1, seen);
                ASSERT_FALSE(HasFailure()) << game.id << " from " << from;
            }
            EXPECT_EQ(userData.getPlayingLevel(game.id), next) << game.id;
            EXPECT_EQ(userData.getuserLevel(game.id), next) << game.id;
        }
    }
}

TEST_F(LevelCheck, BelowTheThresholdKeepsTheLevelAndStoresItAsPlayed) {
    for (const Game& game : GAMES) {
        // Also lifts the highest level to 4, which the last expectation relies on.
        userData.setPlayingLevel(game.id, "4");
        // One point short of the threshold of level 2, the closest score that must not raise it.
        userData.resetRoundScore(game.id, static_cast<std::int64_t>(thresholdOf("2")) - 1);
        std::shared_ptr<GameBaseVO> vo = game.make("2");
        EXPECT_EQ(vo->level(), "2") << game.id;
        EXPECT_EQ(userData.getPlayingLevel(game.id), "2") << game.id;
        // Playing a lower level never takes an unlocked one away.
        EXPECT_EQ(userData.getuserLevel(game.id), "4") << game.id;
    }
}

// Level 2 rises to 3 on this score, so the played level goes from 5 down to 3, while the highest
// level, being above 3, stays at 5.
TEST_F(LevelCheck, HighestLevelRisesOnlyWhenTheNewOneIsHigher) {
    userData.setPlayingLevel("Addition", "5");
    userData.resetRoundScore("Addition", 2000);
    EXPECT_EQ(QuestionGenerator::getAdditionVO("2")->level(), "3");
    EXPECT_EQ(userData.getPlayingLevel("Addition"), "3");
    EXPECT_EQ(userData.getuserLevel("Addition"), "5");
}

TEST_F(LevelCheck, TheCheckIsStoredOnTheDevice) {
    userData.resetRoundScore("Division", 1000);
    QuestionGenerator::getDivisionVO("1");
    const std::string* bytes = services.memoryStore.bytesOf(UserDataModel::RECORD_NAME, "");
    ASSERT_NE(bytes, nullptr);
    nlohmann::json record = nlohmann::json::parse(*bytes);
    // The record is JSON whose jsonstring field holds a second JSON document as text, so it takes
    // a second parse to reach the game data.
    nlohmann::json document = nlohmann::json::parse(record["jsonstring"].get<std::string>());
    EXPECT_EQ(document["gameData"]["Division"]["playingLevel"], "2");
    EXPECT_EQ(document["gameData"]["Division"]["userLevel"], "2");
    EXPECT_EQ(document["gameData"]["Division"]["scoreData"]["roundScore"], 1000);
}

TEST_F(LevelCheck, LevelSixIsTheLast) {
    for (const Game& game : GAMES) {
        userData.resetRoundScore(game.id, 999999999999999LL);
        EXPECT_EQ(game.make("6")->level(), "6") << game.id;
        EXPECT_EQ(userData.getPlayingLevel(game.id), "6") << game.id;
    }
    // The check called on its own, without drawing a question, stops at 6 as well.
    EXPECT_EQ(QuestionGenerator::getAndCheckLevel("Addition", "6"), "6");
}

TEST_F(LevelCheck, WalksUpTheLevelsAsTheScoreClimbs) {
    std::string level = "1";
    for (std::int64_t score = 0; score <= 20000; score += 100) {
        userData.resetRoundScore("Counting", score);
        // The next draw asks for the level this one returned, so a rise carries over to the
        // following scores.
        level = QuestionGenerator::getCountingVO(level)->level();
    }
    EXPECT_EQ(level, "6");
    // The edge of the first rise: 999 keeps level 1 and 1000 gives level 2. The level passed in
    // decides, not the 6 stored by the walk above.
    userData.resetRoundScore("Counting", 999);
    EXPECT_EQ(QuestionGenerator::getAndCheckLevel("Counting", "1"), "1");
    userData.resetRoundScore("Counting", 1000);
    EXPECT_EQ(QuestionGenerator::getAndCheckLevel("Counting", "1"), "2");
}

TEST_F(LevelCheck, MixedBagInnerGamesLeaveTheirOwnLevelAlone) {
    for (const Game& game : GAMES) {
        userData.setPlayingLevel(game.id, "2");
        // High enough to raise level 2 if an inner game ran its own check, which the last loop
        // would then notice.
        userData.resetRoundScore(game.id, 50000);
    }
    std::map<std::string, int> names;
    for (int row = 0; row < 6; ++row) {
        std::string level = std::to_string(row + 1);
        Seen seen;
        for (int i = 0; i < 10000; ++i) {
            std::shared_ptr<MixedBagVO> vo = QuestionGenerator::getMixedBagVO(level);
            ASSERT_EQ(vo->level(), level);
            ASSERT_EQ(vo->valueArr().size(), 1u);
            EXPECT_EQ(vo->ans(), vo->valueArr()[0]);
            ASSERT_NE(vo->gameVo(), nullptr) << vo->ans();
            EXPECT_EQ(vo->gameVo()->level(), level);
            checkGameRecord(*vo->gameVo(), row, seen);
            ++names[vo->ans()];
            ASSERT_FALSE(HasFailure());
        }
        EXPECT_EQ(userData.getPlayingLevel("Mixed_Bag"), level);
    }
    const std::map<std::string, const char*> kinds = {{"ADDITION_VIEW", "Addition"},
                                                      {"SUBTRACTION_VIEW", "Subtraction"},
                                                      {"MULTIPLACTION_VIEW", "Multiplication"},
                                                      {"DIVISION_VIEW", "Division"},
                                                      {"PERCENTAGE_VIEW", "Percentage"},
                                                      {"COUNTING_VIEW", "Counting"},
                                                      {"NUMBER_SEARCH_VIEW", "Number_Search"}};
    // Equal sizes, together with the lookup in the loop, show that all seven views came up and no
    // other did.
    ASSERT_EQ(names.size(), kinds.size());
    // The integer division gives 8571. With seven equally likely views the standard deviation is
    // about 86, so a tolerance of 500 leaves nearly six of them.
    for (auto [name, count] : names) {
        ASSERT_TRUE(kinds.count(name)) << name;
        // A seventh of 60,000 each.
        EXPECT_NEAR(count, 60000 / 7, 500) << name;
    }
    for (const Game& game : GAMES) {
        EXPECT_EQ(userData.getPlayingLevel(game.id), "2") << game.id;
        EXPECT_EQ(userData.getuserLevel(game.id), "2") << game.id;
    }
}

// 1000 points raise the bag from level 1 to 2, and the inner question is then drawn from row 1,
// unlike a game played on its own, whose numbers stay with the old level.
TEST_F(LevelCheck, MixedBagChecksItsLevelBeforeDrawing) {
    userData.resetRoundScore("Mixed_Bag", 1000);
    for (int i = 0; i < 500; ++i) {
        std::shared_ptr<MixedBagVO> vo = QuestionGenerator::getMixedBagVO("1");
        ASSERT_EQ(vo->level(), "2");
        ASSERT_EQ(vo->gameVo()->level(), "2");
        // The inner question belongs to level 2, not to level 1.
        Seen seen;
        checkGameRecord(*vo->gameVo(), 1, seen);
        ASSERT_FALSE(HasFailure()) << vo->ans();
    }
    EXPECT_EQ(userData.getPlayingLevel("Mixed_Bag"), "2");
    EXPECT_EQ(userData.getuserLevel("Mixed_Bag"), "2");
    // The inner draws must not write to the games' own records, so these still report their
    // starting level.
    for (const Game& game : GAMES) EXPECT_EQ(userData.getPlayingLevel(game.id), "1") << game.id;
}

// The second argument, true, turns the check off, so 5000 points, five times what level 1 needs,
// change nothing.
TEST_F(LevelCheck, MixedBagQuestionOfAGameLeavesThatGamesLevelAlone) {
    userData.resetRoundScore("Addition", 5000);
    std::shared_ptr<AdditionVO> vo = QuestionGenerator::getAdditionVO("1", true);
    EXPECT_EQ(vo->level(), "1");
    EXPECT_EQ(userData.getPlayingLevel("Addition"), "1");
}
