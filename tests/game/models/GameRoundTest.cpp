/*
 * Exercises the rules of one round of play without a screen: lives, bonus stages, question time,
 * speed-up marks, level changes and the daily challenge. The fixture supplies fresh services, and
 * the tests steer a GameRound by setting the playing level and running score in the player
 * document or by storing a challenge beforehand. The round reads that shared document, so the
 * order in which a test sets values and calls the round decides the outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameServices.h"
#include "engine/runtime/LocalRecord.h"
#include "models/DailyChallengeVO.h"
#include "models/GameRound.h"
#include "models/SettingsManager.h"
#include "models/SettingsVO.h"
#include "models/UserDataModel.h"
#include "models/UserModel.h"
#include "models/vo/AdditionVO.h"
#include "services/DailyChallenges.h"

namespace {

constexpr const char* kGame = "Addition";

// A round of Addition on a fresh player document, with no screen anywhere.
class GameRoundTest : public ::testing::Test {
protected:
    // Looks the instance up on each call, so inside a nested GameServices it gives that run's
    // document and not the fixture's.
    UserDataModel& data() { return UserDataModel::getInstance(); }

    static std::shared_ptr<GameBaseVO> question(const std::string& level) {
        return std::make_shared<AdditionVO>(kGame, std::vector<int>{2, 3}, level);
    }

    // Today's challenge as the store holds it before the round first asks for it.
    void storeChallenge(const std::string& subject, const std::string& type, int count,
                        const std::string& prizeType, int prizeAmount) {
        DailyChallengeVO today(subject, type, count, prizeType, prizeAmount);
        // Uses the record and property names of DailyChallenges itself, so the challenge is found
        // there when the round asks for it.
        engine::LocalRecord& record =
            services.memoryStore.open(DailyChallenges::RECORD_NAME, DailyChallenges::RECORD_PATH);
        record.set(DailyChallenges::PROPERTY_NAME, today.getAsJSON());
        record.flush();
    }

    GameServices services;
};

TEST_F(GameRoundTest, LivesGoFromThreeToNoneAndASaveMeGivesOneBack) {
    GameRound round(kGame);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        // Read before each loss, so the list starts at 3; the fourth loss happens with no lives
        // left and changes nothing.
        seen.push_back(round.lives());
        round.loseLife();
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(round.lives(), 0) << "no life below none";
    round.saveMe();
    EXPECT_EQ(round.lives(), 1);
}

TEST_F(GameRoundTest, ABonusStageIsDueAfterEveryFifthQuestionAsked) {
    GameRound round(kGame);
    std::vector<std::size_t> due;
    for (std::size_t asked = 1; asked <= 11; ++asked) {
        round.asked(question("1"));
        // True only right after the fifth and tenth questions: the sixth asked makes it false
        // again.
        if (round.bonusStageDue()) due.push_back(asked);
    }
    EXPECT_EQ(due, (std::vector<std::size_t>{5, 10}));
    round.forgetAsked();
    EXPECT_TRUE(round.askedVOs().empty());
}

TEST_F(GameRoundTest, QuestionTimeFollowsTheSpeedUpCountAndTheGrownUpsPace) {
    struct Case {
        int count;
        double seconds;
    };
    // Counts below zero behave like zero, and from 4 upwards the time stays at 4 seconds.
    for (Case c :
         {Case{-1, 10}, Case{0, 10}, Case{1, 8}, Case{2, 6}, Case{3, 5}, Case{4, 4}, Case{9, 4}}) {
        EXPECT_EQ(GameRound::questionSeconds(c.count), c.seconds) << c.count;
    }
    auto faster = std::make_shared<SpeedUpRecord>();
    faster->count = 2;
    GameRound round(kGame, faster);
    EXPECT_EQ(round.questionTime(), 6);
    ASSERT_TRUE(SettingsManager::getInstance().setPace(SettingsVO::PACE_RELAXED));
    // The relaxed pace doubles the time the speed-up count gives: 6 seconds for a count of 2
    // become 12.
    EXPECT_EQ(round.questionTime(), 12);
    EXPECT_EQ(round.questionPoints(), 100) << "level 1's points";
}

// Level 1's marks are 200, 400, 600, 800 and 1000 points of running score.
TEST_F(GameRoundTest, ARightAnswerPassesAtMostOneSpeedUpMarkOfTheLevelPlayed) {
    struct Step {
        std::int64_t runningScore;
        bool startedOver, passed;
        int count;
    };
    const Step steps[] = {
        {0, true, false, 0},      // the record belongs to no level yet
        {199, false, false, 0},   // below the first mark
        {200, false, true, 1},    // at it
        {900, false, true, 2},    // past three marks, one passed
        {900, false, true, 3},    //
        {900, false, true, 4},    //
        {900, false, false, 4},   // the fifth mark is 1000
        {1000, false, true, 5},   //
        {5000, false, false, 5},  // no more marks
    };
    GameRound round(kGame);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.runningScore);
        // Sets the running score the next step reads. With 900 the marks at 400, 600 and 800 are
        // passed one per call, which takes the count from 1 to 4.
        data().resetRoundScore(kGame, s.runningScore);
        GameRound::SpeedUp step = round.speedUpStep();
        EXPECT_EQ(step.startedOver, s.startedOver);
        EXPECT_EQ(step.passed, s.passed);
        EXPECT_EQ(round.faster()->count, s.count);
    }
    // The speed-up record still names level 1, so the next step starts it over for level 2 instead
    // of comparing scores.
    data().setPlayingLevel(kGame, "2");
    data().resetRoundScore(kGame, 0);
    GameRound::SpeedUp step = round.speedUpStep();
    EXPECT_TRUE(step.startedOver) << "another level starts the marks over";
    EXPECT_EQ(round.faster()->count, 0);
    EXPECT_EQ(round.faster()->level, "2");
}

TEST_F(GameRoundTest, TheFirstQuestionOfANewLevelIsDrawnAgainAndAnnouncedOnlyWhenFirstReached) {
    struct Case {
        const char* unlockedBefore;
        const char* drawnLevel;
        bool moved;
        bool announced;
    };
    for (Case c :
         {Case{"1", "1", false, false}, Case{"1", "2", true, true}, Case{"3", "2", true, false}}) {
        SCOPED_TRACE(std::string(c.unlockedBefore) + " then " + c.drawnLevel);
        // A run of its own for each case, so levels unlocked by one case do not carry into the
        // next; data() reads this run until the iteration ends.
        GameServices fresh;
        // Playing a level unlocks it, so going to 3 and back to 1 leaves level 3 unlocked while
        // level 1 is played.
        data().setPlayingLevel(kGame, c.unlockedBefore);
        data().setPlayingLevel(kGame, "1");
        GameRound round(kGame);
        // Called before the playing level is raised, so the round can tell the level the answer
        // began on from the one reached.
        round.answerStarts();
        // The draw raises the playing level when the answer reached the threshold.
        data().setPlayingLevel(kGame, c.drawnLevel);
        std::vector<std::string> drawnAt;
        GameRound::LevelChange change;
        std::shared_ptr<GameBaseVO> next = round.nextQuestion(
            *question("1"),
            [&](const std::string& level) {
                // Records the level asked for; the question returned carries the case's level
                // whatever was asked, as a raised playing level would make it.
                drawnAt.push_back(level);
                return question(c.drawnLevel);
            },
            change);
        EXPECT_EQ(next->level(), c.drawnLevel);
        EXPECT_EQ(change.moved, c.moved);
        EXPECT_EQ(round.level(), c.drawnLevel);
        // The first draw is at level 1 even when the playing level is already 2; a move adds a
        // second draw at the new level.
        std::vector<std::string> expected{"1"};
        if (c.moved) expected.push_back(c.drawnLevel);
        EXPECT_EQ(drawnAt, expected);
        ASSERT_EQ(change.unlocked.has_value(), c.announced);
        // An unannounced change has no notice, and reading it below would be invalid.
        if (!c.announced) continue;
        EXPECT_EQ(change.unlocked->message, "Level 2 unlocked");
        EXPECT_EQ(change.unlocked->message2, "200 coins");
        EXPECT_EQ(change.unlocked->icon, "coin.png");
    }
}

TEST_F(GameRoundTest, ARowChallengeCountsRightAnswersInARowAndPaysOnce) {
    storeChallenge(kGame, DailyChallengeVO::TYPE_ROW, 3, "hint", 2);
    GameRound round(kGame);
    std::int64_t hints = data().getBonus(UserDataModel::BONUS_HINT);
    // The wrong answer resets the row: it runs 1, 2, 0, 1, 2, and the next right answer makes the
    // three needed.
    for (bool right : {true, true, false, true, true}) {
        EXPECT_FALSE(round.checkDailyChallenge(right).has_value()) << "no three in a row yet";
    }
    std::optional<GameRound::Notice> prize = round.checkDailyChallenge(true);
    ASSERT_TRUE(prize.has_value());
    EXPECT_EQ(prize->message, "Challenge complete");
    EXPECT_EQ(prize->message2, "2 hints");
    EXPECT_EQ(prize->icon, "hint.png");
    EXPECT_EQ(data().getBonus(UserDataModel::BONUS_HINT), hints + 2);
    EXPECT_TRUE(UserModel::getInstance().lockDailyChallenge());
    EXPECT_FALSE(round.checkDailyChallenge(true).has_value()) << "a locked challenge pays no more";
    // The hints went up by the prize of 2 once, and the further right answer adds nothing.
    EXPECT_EQ(data().getBonus(UserDataModel::BONUS_HINT), hints + 2);
}

TEST_F(GameRoundTest, AScoreChallengeCompletesAtItsRunningScoreInItsOwnGameOnly) {
    storeChallenge(kGame, "score", 300, "coin", 100);
    GameRound other("Subtraction");
    GameRound round(kGame);
    std::int64_t coins = data().getCoins();
    data().resetRoundScore(kGame, 299);
    EXPECT_FALSE(round.checkDailyChallenge(true).has_value());
    data().resetRoundScore("Subtraction", 1000);
    // Checked before the challenge is completed, so the empty result comes from the game not
    // matching and not from a prize already paid. Its 1000 points would otherwise be enough.
    EXPECT_FALSE(other.checkDailyChallenge(true).has_value()) << "another game's challenge";
    // The mark is inclusive: 299 gave nothing above, and exactly 300 completes it.
    data().resetRoundScore(kGame, 300);
    std::optional<GameRound::Notice> prize = round.checkDailyChallenge(false);
    ASSERT_TRUE(prize.has_value()) << "a score challenge does not need the last answer right";
    EXPECT_EQ(prize->message2, "100 coins");
    EXPECT_EQ(data().getCoins(), coins + 100);
}

}  // namespace
