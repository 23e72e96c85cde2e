// A child plays a keypad game on the built driver from the home screen tile: reads the sum on the
// screen, works it out and taps the keys, drags the bonus pieces onto their outlines, and lets
// the last questions run out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "DriverSession.h"
#include "TempFolder.h"
#include "engine/runtime/FileLocalStore.h"
#include "engine/runtime/LocalRecord.h"

namespace {

using nlohmann::json;

constexpr int kThinkMs = 1000;
constexpr int kPollMs = 20;
constexpr double kQuestionTimes[] = {10, 8, 6, 5, 4};

// The level table rows the two games are played at.
struct Level {
    std::int64_t points;
    std::int64_t threshold;
    std::vector<std::int64_t> marks;
};
const Level kLevelOne{100, 1000, {200, 400, 600, 800, 1000}};
const Level kLevelFour{250, 8000, {4800, 5600, 6400, 7200, 8000}};

const json& childrenOf(const json& node) {
    static const json none = json::array();
    auto found = node.find("children");
    return found != node.end() ? *found : none;
}

const json* findNamed(const json& node, const std::string& name) {
    if (node.value("name", "") == name && node.value("visible", false)) return &node;
    if (!node.value("visible", false)) return nullptr;
    for (const json& child : childrenOf(node)) {
        if (const json* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

bool showsText(const json& node, const std::string& text) {
    if (!node.value("visible", false)) return false;
    if (node.value("text", "") == text) return true;
    for (const json& child : childrenOf(node)) {
        if (showsText(child, text)) return true;
    }
    return false;
}

// "12 + 7 + 3", "9 - 4", "6 x 7", "42 / 6", "10% of 4", worked out as a child would and written
// as the keypad takes it.
std::string answerTo(const std::string& sum) {
    std::istringstream words(sum);
    double result = 0;
    std::string sign = "+";
    for (std::string word; words >> word;) {
        if (word == "+" || word == "-" || word == "x" || word == "/") {
            sign = word;
        } else if (word.back() == '%') {
            result = std::stod(word);
            sign = "%";
        } else if (word != "of") {
            double value = std::stod(word);
            if (sign == "+") result += value;
            if (sign == "-") result -= value;
            if (sign == "x") result *= value;
            if (sign == "/") result /= value;
            if (sign == "%") result = result * value / 100;
        }
    }
    std::ostringstream text;
    text << std::setprecision(10) << result;
    return text.str();
}

std::int64_t roundHalfUp(double value) {
    return static_cast<std::int64_t>(std::floor(value + 0.5));
}

std::string groupedByThousands(std::int64_t value) {
    std::string digits = std::to_string(value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

class PlayThrough : public testing::Test {
protected:
    void startDriver() {
        driver = std::make_unique<DriverSession>(
            builtProgram("mathsapp-driver"),
            std::vector<std::string>{"--store", store(), "--now", "2026-06-02T10:00:00Z"});
    }
    std::string store() const { return folder.path() + "/store"; }

    json state() { return driver->send("state"); }
    json tree() { return driver->send("tree")["tree"]; }
    std::string textOf(const std::string& name) {
        json screen = tree();
        const json* node = findNamed(screen, name);
        return node ? node->value("text", "") : std::string("(no " + name + ")");
    }
    std::string textureOf(const std::string& name) {
        json screen = tree();
        const json* node = findNamed(screen, name);
        return node ? node->value("texture", "") : std::string("(no " + name + ")");
    }
    // The label shows 10 ms after the question's timer starts.
    std::string questionText() {
        for (int waited = 0; waited < 100; waited += 10) {
            json screen = tree();
            if (const json* label = findNamed(screen, "questionLabel"))
                return label->value("text", "");
            waitFor(10);
        }
        return "(no question)";
    }
    std::int64_t coins() { return state()["document"]["gameData"]["coins"].get<std::int64_t>(); }
    std::int64_t runningScore(const std::string& subject) {
        return state()["document"]["gameData"][subject]["scoreData"]["roundScore"]
            .get<std::int64_t>();
    }
    void waitFor(int ms) {
        nowMs = driver->send("wait " + std::to_string(ms))["now"].get<double>();
    }

    // From the home screen: a swipe to the tiles, the tile, the intro's play button, the countdown.
    void openFromTile(const std::string& tile, const std::string& subject) {
        waitFor(500);
        driver->send("drag 300 400 40 400 300");
        waitFor(1000);
        EXPECT_EQ(driver->send("tap " + tile)["hit"], tile);
        waitFor(300);
        json intro = state();
        EXPECT_EQ(intro["screen"], "intro");
        EXPECT_EQ(intro["subject"], subject);
        driver->send("tap playButton");
    }

    // Drags every piece onto its own outline; the stage then counts the coins up and ends.
    void solveBonus() {
        std::int64_t before = coins();
        waitFor(300);
        json screen = tree();
        for (int i = 0; i < 4; ++i) {
            const json* piece = findNamed(screen, "piece_" + std::to_string(i));
            const json* outline = findNamed(screen, "outline_" + std::to_string(i));
            if (piece == nullptr || outline == nullptr) continue;
            auto centre = [](const json& node, int axis) {
                return node["bounds"][axis].get<double>() +
                       node["bounds"][axis + 2].get<double>() / 2;
            };
            std::ostringstream drag;
            drag << "drag " << centre(*piece, 0) << " " << centre(*piece, 1) << " "
                 << centre(*outline, 0) << " " << centre(*outline, 1) << " 200";
            driver->send(drag.str());
            waitFor(300);
        }
        EXPECT_NE(findNamed(tree(), "rewardPanel"), nullptr) << "the reward panel comes in";
        EXPECT_EQ(coins(), before + 10) << "a solved bonus puzzle pays 10 coins";
        ++bonusesSolved;
    }

    // Waits until a question is being timed, playing any bonus stage on the way; its timer
    // started after `startedAfter` and by `startedBy`.
    void untilQuestionRuns() {
        bool solved = false;
        for (int waited = 0; waited < 30000; waited += kPollMs) {
            json now = state();
            if (now["screen"] == "bonus" && now.contains("puzzle") && !solved) {
                bonusAfter.push_back(answered);
                solveBonus();
                solved = true;
                continue;
            }
            if (now.value("questionTimed", false)) {
                startedBy = nowMs;
                return;
            }
            startedAfter = nowMs;
            waitFor(kPollMs);
        }
        ADD_FAILURE() << "no question after " << answered << " answers";
    }

    // Reads the question, thinks a second, taps the answer's keys; checks the points it earns.
    void answerRight(const std::string& subject, const Level& level) {
        untilQuestionRuns();
        std::string sum = questionText();
        EXPECT_EQ(textureOf("fasterIndicator"),
                  "faster_indicator_" + std::to_string(speedUps) + ".png");
        std::string answer = answerTo(sum);
        if (answer.find('.') != std::string::npos) ++decimalAnswers;
        std::int64_t scoreBefore = runningScore(subject);
        waitFor(kThinkMs);
        for (char key : answer) driver->send(std::string("tap key_") + key);
        waitFor(0);
        std::int64_t points = std::stoll(textOf("pointsCounter"));
        double time = kQuestionTimes[speedUps] * 1000;
        double full = static_cast<double>(level.points);
        // A millisecond either way for the sums of fractional frame times.
        EXPECT_LE(points, roundHalfUp(full - full * (nowMs - startedBy - 1) / time)) << sum;
        EXPECT_GE(points, roundHalfUp(full - full * (nowMs - startedAfter + 1) / time))
            << sum << " " << nowMs << " " << startedAfter << " " << startedBy;
        waitFor(400);
        std::int64_t score = runningScore(subject);
        EXPECT_EQ(score, scoreBefore + points) << sum << " = " << answer;
        ++answered;
        if (speedUps < 4 && score >= level.marks[speedUps] && score < level.threshold) ++speedUps;
        if (score >= level.threshold && scoreBefore < level.threshold) {
            json screen = tree();
            EXPECT_TRUE(showsText(screen, "Level 2 unlocked"));
            EXPECT_TRUE(showsText(screen, "200 coins"));
        }
    }

    void timeOut(int livesLeft) {
        untilQuestionRuns();
        waitFor(10100);
        EXPECT_EQ(state()["lives"], livesLeft);
    }

    TempFolder folder;
    std::unique_ptr<DriverSession> driver;
    double nowMs = 0;
    double startedAfter = 0;
    double startedBy = 0;
    int answered = 0;
    int speedUps = 0;
    int decimalAnswers = 0;
    int bonusesSolved = 0;
    std::vector<int> bonusAfter;
};

TEST_F(PlayThrough, AdditionFromTheTileToANewHighScoreAndBackHome) {
    startDriver();
    openFromTile("button_0", "Addition");
    while (runningScore("Addition") < 1000 && answered < 20) answerRight("Addition", kLevelOne);
    EXPECT_GE(answered, 11);
    EXPECT_EQ(coins(), 1500 + 10 * bonusesSolved + 200) << "the level-2 coins at 1000";
    EXPECT_EQ(bonusAfter, (std::vector<int>{5, 10}));
    EXPECT_EQ(state()["document"]["gameData"]["Addition"]["userLevel"], "2");

    driver->send("sounds");
    timeOut(2);
    timeOut(1);
    timeOut(0);
    waitFor(3000);
    EXPECT_EQ(state()["screen"], "end");
    json played = driver->send("sounds")["sounds"];
    EXPECT_NE(std::find(played.begin(), played.end(), "GameOver"), played.end());
    EXPECT_NE(findNamed(tree(), "saveMeAlert"), nullptr) << "three batteries: the offer shows";
    driver->send("tap no");
    waitFor(200);
    EXPECT_EQ(textOf("endHighScoreTitle"), "new high score");
    EXPECT_EQ(textOf("endHighScore"), std::to_string(runningScore("Addition")));

    driver->send("tap endClose");
    waitFor(2500);
    EXPECT_EQ(state()["screen"], "home");
    played = driver->send("sounds")["sounds"];
    EXPECT_NE(std::find(played.begin(), played.end(), "MenuLoop"), played.end());
    json home = tree();
    const json* counter = findNamed(home, "coinsDisplay");
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(showsText(*counter, groupedByThousands(1500 + 10 * bonusesSolved + 200)));
}

TEST_F(PlayThrough, PercentageAtLevelFourTakesDecimalAnswers) {
    ASSERT_EQ(runDriverOn(folder.path(), store(), "quit\n").status, 0);
    {
        engine::FileLocalStore device(store());
        engine::LocalRecord& record = device.open("user_data_pindo_v2");
        json document = json::parse(record.get("jsonstring")->get<std::string>());
        document["gameData"]["Percentage"]["userLevel"] = "4";
        document["gameData"]["Percentage"]["playingLevel"] = "4";
        record.set("jsonstring", document.dump());
        ASSERT_TRUE(record.flush());
    }
    startDriver();
    openFromTile("button_5", "Percentage");
    EXPECT_EQ(runningScore("Percentage"), 4000);
    while ((decimalAnswers < 2 || answered < 6) && answered < 30) {
        answerRight("Percentage", kLevelFour);
    }
    EXPECT_GE(decimalAnswers, 2);
    EXPECT_EQ(bonusAfter.front(), 5);
    EXPECT_EQ(coins(), 1500 + 10 * bonusesSolved);

    untilQuestionRuns();
    driver->send("tap backButton");
    driver->send("tap yes");
    waitFor(500);
    EXPECT_EQ(state()["screen"], "home");
}

struct OtherGame {
    const char* tile;
    const char* subject;
};

class OtherKeypadGame : public PlayThrough, public testing::WithParamInterface<OtherGame> {};

TEST_P(OtherKeypadGame, SixRightAnswersWithABonusStageAndBackHome) {
    startDriver();
    openFromTile(GetParam().tile, GetParam().subject);
    while (answered < 6) answerRight(GetParam().subject, kLevelOne);
    EXPECT_EQ(bonusAfter, std::vector<int>{5});
    // The day's challenge may be in this game: its coins come once, when it locks.
    json challenge = state()["dailyChallenge"];
    bool paid = challenge["subject"] == GetParam().subject && challenge["locked"] == true &&
                challenge["prizeType"] == "coin";
    EXPECT_EQ(coins(), 1510 + (paid ? challenge["prizeAmount"].get<std::int64_t>() : 0));

    untilQuestionRuns();
    driver->send("sounds");
    driver->send("tap backButton");
    driver->send("tap yes");
    waitFor(500);
    EXPECT_EQ(state()["screen"], "home");
    json played = driver->send("sounds")["sounds"];
    EXPECT_NE(std::find(played.begin(), played.end(), "MenuLoop"), played.end());
}

INSTANTIATE_TEST_SUITE_P(Tiles, OtherKeypadGame,
                         testing::Values(OtherGame{"button_1", "Subtraction"},
                                         OtherGame{"button_2", "Multiplication"},
                                         OtherGame{"button_3", "Division"}),
                         [](const auto& info) { return std::string(info.param.subject); });

}  // namespace
