// A child plays a keypad game on the built driver from the home screen tile: reads the sum on the
// screen, works it out and taps the keys, drags the bonus pieces onto their outlines, and lets
// the last questions run out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "DriverTree.h"
#include "SumAnswer.h"
#include "TempFolder.h"
#include "TilePlayer.h"
#include "engine/runtime/FileLocalStore.h"
#include "engine/runtime/LocalRecord.h"

namespace {

using nlohmann::json;

// Plays whole keypad games and checks each answer's points against the range the clock allows, not
// against a fixed number. answerRight() carries the work: it waits for a question, reads and
// solves the sum, taps the keys, then compares the counter and the running score. The fixture
// keeps its own count of speed-ups beside the game's, and that count picks the time limit the
// points are worked out from. The tests repeat this step until a score or a number of answers is
// reached, then leave by losing or by the back button.
constexpr int kThinkMs = 1000;
// Seconds per question, indexed by the number of speed-ups so far, 0 to 4.
constexpr double kQuestionTimes[] = {10, 8, 6, 5, 4};

// The level table rows the two games are played at.
struct Level {
    // Points for an answer given at once; they fall evenly to nothing over the question's time.
    std::int64_t points;
    std::int64_t threshold;
    // Scores that bring the next speed-up. The last equals the threshold and is never read, as the
    // fourth speed-up is the final one.
    std::vector<std::int64_t> marks;
};
const Level kLevelOne{100, 1000, {200, 400, 600, 800, 1000}};
// Level four is entered at 4,000 points, so its marks lie 800 apart from there, as level one's lie
// 200 apart from 0.
const Level kLevelFour{250, 8000, {4800, 5600, 6400, 7200, 8000}};

std::int64_t roundHalfUp(double value) {
    // Halves go up: 89.5 becomes 90 and 89.4 becomes 89.
    return static_cast<std::int64_t>(std::floor(value + 0.5));
}

std::string groupedByThousands(std::int64_t value) {
    std::string digits = std::to_string(value);
    // Works from the right so that the positions still to come stay valid: 1234567 becomes
    // 1234,567 and then 1,234,567. Stopping above 0 keeps a comma from the front of 500.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

class PlayThrough : public testing::Test {
protected:
    // Called by each test rather than by a set-up step, so that a test can first change the store.
    void startDriver() { player = std::make_unique<TilePlayer>(store()); }
    std::string store() const { return folder.path() + "/store"; }

    std::string textOf(const std::string& name) {
        json screen = player->tree();
        const json* node = findNamed(screen, name);
        return node ? node->value("text", "") : std::string("(no " + name + ")");
    }
    std::string textureOf(const std::string& name) {
        json screen = player->tree();
        const json* node = findNamed(screen, name);
        return node ? node->value("texture", "") : std::string("(no " + name + ")");
    }
    // The label shows 10 ms after the question's timer starts.
    std::string questionText() {
        // Each poll uses up some of the question's time, which is why answerRight() measures by
        // the clock and not by kThinkMs alone.
        for (int waited = 0; waited < 100; waited += 10) {
            json screen = player->tree();
            if (const json* label = findNamed(screen, "questionLabel"))
                return label->value("text", "");
            player->waitFor(10);
        }
        return "(no question)";
    }

    // Waits until a question is being timed; its timer started after `startedAfter` and by
    // `startedBy`.
    void untilQuestionRuns() {
        // Keeps the last clock reading taken while waiting; together with the reading below it
        // encloses the unseen moment the timer started.
        player->untilQuestionRuns([this] { startedAfter = player->now(); });
        startedBy = player->now();
    }

    // Reads the question, thinks a second, taps the answer's keys; checks the points it earns.
    void answerRight(const std::string& subject, const Level& level) {
        untilQuestionRuns();
        std::string sum = questionText();
        // The indicator must agree with the test's own count before the answer, or the time limit
        // used below would be the wrong one.
        EXPECT_EQ(textureOf("fasterIndicator"),
                  "faster_indicator_" + std::to_string(speedUps) + ".png");
        std::string answer = answerTo(sum);
        if (answer.find('.') != std::string::npos) ++decimalAnswers;
        // Read before any key is tapped, since the answer raises it.
        std::int64_t scoreBefore = player->runningScore(subject);
        player->waitFor(kThinkMs);
        for (char key : answer) player->send(std::string("tap key_") + key);
        player->waitFor(0);
        double nowMs = player->now();
        std::int64_t points = std::stoll(textOf("pointsCounter"));
        double time = kQuestionTimes[speedUps] * 1000;
        double full = static_cast<double>(level.points);
        // A millisecond either way for the sums of fractional frame times.
        EXPECT_LE(points, roundHalfUp(full - full * (nowMs - startedBy - 1) / time)) << sum;
        // The earliest possible start means the most time gone and so the fewest points; the
        // latest start gives the upper limit. At 100 points and 10 s, an answer 1,000 ms after
        // startedBy and 1,010 ms after startedAfter allows from 89.89 to 90.01, both rounding to
        // 90.
        EXPECT_GE(points, roundHalfUp(full - full * (nowMs - startedAfter + 1) / time))
            << sum << " " << nowMs << " " << startedAfter << " " << startedBy;
        // The points reach the running score only a little after the answer.
        player->waitFor(400);
        std::int64_t score = player->runningScore(subject);
        EXPECT_EQ(score, scoreBefore + points) << sum << " = " << answer;
        ++player->answered;
        // One step per answer is enough, because no answer earns as much as the gap between two
        // marks. Reaching the threshold brings no speed-up.
        if (speedUps < 4 && score >= level.marks[speedUps] && score < level.threshold) ++speedUps;
        // True only for the answer that crosses the threshold, such as 950 to 1,030. The texts are
        // those for level 2, so they fit kLevelOne.
        if (score >= level.threshold && scoreBefore < level.threshold) {
            json screen = player->tree();
            EXPECT_TRUE(showsText(screen, "Level 2 unlocked"));
            EXPECT_TRUE(showsText(screen, "200 coins"));
        }
    }

    void timeOut(int livesLeft) {
        untilQuestionRuns();
        // Longer than the slowest entry in kQuestionTimes, so the question runs out at any speed.
        player->waitFor(10100);
        EXPECT_EQ(player->state()["lives"], livesLeft);
    }

    TempFolder folder;
    std::unique_ptr<TilePlayer> player;
    double startedAfter = 0;
    double startedBy = 0;
    // Starts at 0 with each test's fresh fixture and is raised only by answerRight().
    int speedUps = 0;
    int decimalAnswers = 0;
};

TEST_F(PlayThrough, AdditionFromTheTileToANewHighScoreAndBackHome) {
    startDriver();
    player->openFromTile("button_0", "Addition");
    // The limit of 20 ends the loop even if the score stops rising.
    while (player->runningScore("Addition") < 1000 && player->answered < 20)
        answerRight("Addition", kLevelOne);
    // Every answer comes after a second's thought and earns less than 100, so ten can't reach
    // 1,000.
    EXPECT_GE(player->answered, 11);
    // With both bonuses solved this is 1,500 + 20 + 200 = 1,720.
    EXPECT_EQ(player->coins(), 1500 + 10 * player->bonusesSolved + 200)
        << "the level-2 coins at 1000";
    EXPECT_EQ(player->bonusAfter, (std::vector<int>{5, 10}));
    EXPECT_EQ(player->state()["document"]["gameData"]["Addition"]["userLevel"], "2");

    // Drops the sounds of play so far, so that the next reply is about the end of the game.
    player->send("sounds");
    timeOut(2);
    timeOut(1);
    timeOut(0);
    player->waitFor(3000);
    EXPECT_EQ(player->state()["screen"], "end");
    json played = player->send("sounds")["sounds"];
    EXPECT_NE(std::find(played.begin(), played.end(), "GameOver"), played.end());
    EXPECT_NE(findNamed(player->tree(), "saveMeAlert"), nullptr)
        << "three batteries: the offer shows";
    player->send("tap no");
    player->waitFor(200);
    EXPECT_EQ(textOf("endHighScoreTitle"), "new high score");
    EXPECT_EQ(textOf("endHighScore"), std::to_string(player->runningScore("Addition")));

    player->send("tap endClose");
    player->waitFor(2500);
    EXPECT_EQ(player->state()["screen"], "home");
    played = player->send("sounds")["sounds"];
    EXPECT_NE(std::find(played.begin(), played.end(), "MenuLoop"), played.end());
    json home = player->tree();
    const json* counter = findNamed(home, "coinsDisplay");
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(showsText(*counter, groupedByThousands(1500 + 10 * player->bonusesSolved + 200)));
}

TEST_F(PlayThrough, PercentageAtLevelFourTakesDecimalAnswers) {
    // A run that quits at once leaves a complete record on disk, which the block below then edits
    // while no driver has it open.
    ASSERT_EQ(runDriverOn(folder.path(), store(), "quit\n").status, 0);
    {
        engine::FileLocalStore device(store());
        engine::LocalRecord& record = device.open("user_data_pindo_v2");
        json document = json::parse(record.get("jsonstring")->get<std::string>());
        // Levels are stored as strings, not numbers.
        document["gameData"]["Percentage"]["userLevel"] = "4";
        document["gameData"]["Percentage"]["playingLevel"] = "4";
        record.set("jsonstring", document.dump());
        ASSERT_TRUE(record.flush());
    }
    startDriver();
    player->openFromTile("button_5", "Percentage");
    EXPECT_EQ(player->runningScore("Percentage"), 4000);
    // Sums are not chosen by the test, so it plays on until two answers had a decimal point and at
    // least six were given, but never beyond 30.
    while ((decimalAnswers < 2 || player->answered < 6) && player->answered < 30) {
        answerRight("Percentage", kLevelFour);
    }
    EXPECT_GE(decimalAnswers, 2);
    EXPECT_EQ(player->bonusAfter.front(), 5);
    EXPECT_EQ(player->coins(), 1500 + 10 * player->bonusesSolved);

    // Leaves in the middle of a question, where the back button asks for a yes first.
    untilQuestionRuns();
    player->send("tap backButton");
    player->send("tap yes");
    player->waitFor(500);
    EXPECT_EQ(player->state()["screen"], "home");
}

struct OtherGame {
    const char* tile;
    const char* subject;
};

// Adds a parameter to the fixture, so the one test below runs for each tile with a driver and
// store of its own.
class OtherKeypadGame : public PlayThrough, public testing::WithParamInterface<OtherGame> {};

TEST_P(OtherKeypadGame, SixRightAnswersWithABonusStageAndBackHome) {
    startDriver();
    player->openFromTile(GetParam().tile, GetParam().subject);
    while (player->answered < 6) answerRight(GetParam().subject, kLevelOne);
    EXPECT_EQ(player->bonusAfter, std::vector<int>{5});
    // The day's challenge may be in this game: its coins come once, when it locks.
    json challenge = player->state()["dailyChallenge"];
    // All three must hold: the challenge is in this game, it has been completed, and it pays in
    // coins.
    bool paid = challenge["subject"] == GetParam().subject && challenge["locked"] == true &&
                challenge["prizeType"] == "coin";
    // 1,510 is the starting 1,500 and 10 for the single bonus stage.
    EXPECT_EQ(player->coins(), 1510 + (paid ? challenge["prizeAmount"].get<std::int64_t>() : 0));

    untilQuestionRuns();
    player->send("sounds");
    player->send("tap backButton");
    player->send("tap yes");
    player->waitFor(500);
    EXPECT_EQ(player->state()["screen"], "home");
    json played = player->send("sounds")["sounds"];
    EXPECT_NE(std::find(played.begin(), played.end(), "MenuLoop"), played.end());
}

// The subject becomes the last part of each test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tiles, OtherKeypadGame,
                         testing::Values(OtherGame{"button_1", "Subtraction"},
                                         OtherGame{"button_2", "Multiplication"},
                                         OtherGame{"button_3", "Division"}),
                         [](const auto& info) { return std::string(info.param.subject); });

}  // namespace
