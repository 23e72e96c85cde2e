// The grown-ups' corner played through the built driver from the home screen: the parent gate,
// a relaxed pace, the answer shown after a time-out, sound effects switched off, the daily limit
// across a game and into the next day, and the settings kept across a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DriverTree.h"
#include "SumAnswer.h"
#include "TempFolder.h"
#include "TilePlayer.h"
#include "engine/runtime/FileLocalStore.h"
#include "engine/runtime/LocalRecord.h"
#include "models/SettingsManager.h"
#include "utils/NumberWords.h"
#include "views/BreakTimeBubble.h"
#include "views/grownUps/GrownUpsView.h"

namespace {

using nlohmann::json;

// Plays the grown-ups' corner by tapping named objects in the running driver and checking the
// screen tree and state it reports back as JSON. The fixture owns a folder holding the store, so a
// second start() within a test acts as a restart on what the first run saved. Tests that need a
// particular past write the store's records themselves while no run is open. passGate() and
// leaveCorner() frame each change of a setting, since they begin and end on the home screen.
// Questions are timed on the player's own clock, which waitFor() moves on in milliseconds.
const char* const kMusic[] = {"MenuLoop", "GamePlayLoop", "GameOverLoop", "CostumeShopLoop"};

// Compares whole ids, so "GameOverLoop" is music while "GameOver" counts as a cue.
bool isMusic(const std::string& id) {
    for (const char* music : kMusic) {
        if (id == music) return true;
    }
    return false;
}

// The number the gate's words name.
int numberOf(const std::string& words) {
    // Works backwards by wording each three-digit number until one matches, so the test needs no
    // parser for words. Text that matches none, such as textOf()'s "(no gateWords)", gives -1.
    for (int number = 100; number <= 999; ++number) {
        if (NumberWords::of(number) == words) return number;
    }
    return -1;
}

class GrownUpsScenarioTest : public testing::Test {
protected:
    void start(const std::vector<std::string>& more = {}) {
        // make_unique alone would build the new player before the assignment destroyed the old
        // one, leaving two runs on the same store for a moment.
        player.reset();  // one run at a time on a store
        player = std::make_unique<TilePlayer>(store(), more);
        player->waitFor(3000);
    }
    std::string store() const { return folder.path() + "/store"; }
    std::string textOf(const std::string& name) {
        // The tree stays in a local because findNamed() returns a pointer into it.
        json screen = player->tree();
        const json* node = findNamed(screen, name);
        // A missing object yields its name in brackets, so a failed comparison says what was
        // absent; an object without text yields an empty string.
        return node ? node->value("text", "") : "(no " + name + ")";
    }
    bool shows(const std::string& name) { return findNamed(player->tree(), name) != nullptr; }
    std::string screen() { return player->state()["screen"]; }
    json settings() { return player->state()["settings"]; }

    // Has to start on the home screen with the menu closed. A failed ASSERT in a helper like this
    // one leaves the helper, not the test that called it.
    void openGate() {
        player->tap("menuButton");
        player->waitFor(300);
        player->tap("menuGrownUps");
        player->waitFor(300);
        ASSERT_EQ(screen(), "parentGate");
    }
    // Presses one key per character and no confirming key: the gate needs gateOk afterwards, while
    // a game takes the answer as soon as it is typed.
    void type(const std::string& digits) {
        for (char digit : digits) player->tap(std::string("key_") + digit);
    }
    void passGate() {
        openGate();
        const int number = numberOf(textOf("gateWords"));
        // Stops here on the -1 of unmatched words, before a minus sign could be typed as a key.
        ASSERT_GE(number, 100) << textOf("gateWords");
        type(std::to_string(number));
        player->tap("gateOk");
        player->waitFor(300);
        ASSERT_EQ(screen(), "grownUps");
    }
    // From the corner back to the home screen.
    void leaveCorner() {
        // Two steps back are needed because the corner was opened from the menu and closes onto
        // it.
        player->tap("grownUpsBack");
        player->waitFor(300);
        player->tap("menuBack");
        player->waitFor(300);
        ASSERT_EQ(screen(), "home");
    }
    // The sum of the question being timed, and when its timer started (within one poll).
    std::string nextSum() {
        // The callback notes the clock while waiting, which makes askedAfter the earliest moment
        // the timer can have started.
        player->untilQuestionRuns([this] { askedAfter = player->now(); });
        // The label can appear slightly later than the timer starts, so it is polled for up to 100
        // ms. That time already counts against the question.
        for (int waited = 0; waited < 100; waited += 10) {
            json screenTree = player->tree();
            if (const json* label = findNamed(screenTree, "questionLabel")) {
                return label->value("text", "");
            }
            player->waitFor(10);
        }
        return "(no question)";
    }
    // Writes the grown-ups' settings record before the driver starts.
    void storeSettings(const json& fields) {
        // The store is opened only for the length of this call, so it is closed again before
        // start() opens the same folder from the driver.
        engine::FileLocalStore device(store());
        engine::LocalRecord& record = device.open(SettingsManager::RECORD_NAME);
        record.set(SettingsManager::PROPERTY_NAME, fields);
        ASSERT_TRUE(record.flush());
    }
    // Lets every question left run out, with `lives` lives, then closes the end screen.
    void loseTheGame(int lives) {
        // `lives` must be the number left at the call: with 2, the loop expects 1 and then 0.
        for (int life = lives - 1; life >= 0; --life) {
            player->untilQuestionRuns();
            // Waits a tenth of a second beyond the time limit: 10 s at the standard pace, 20 s for
            // a level-one question at the relaxed one.
            player->waitFor(player->state()["settings"]["pace"] == "standard" ? 10100 : 20100);
            EXPECT_EQ(player->state()["lives"], life);
        }
        player->waitFor(3000);
        ASSERT_EQ(screen(), "end");
        // The offer does not appear after every game; when it does, it has to be declined before
        // the end screen can be closed.
        if (shows("saveMeAlert")) player->tap("no");
        player->waitFor(300);
        player->tap("endClose");
        player->waitFor(2500);
        ASSERT_EQ(screen(), "home");
    }

    // Declared before the player so that it is destroyed after it, and the run is over before its
    // store's folder goes.
    TempFolder folder;
    std::unique_ptr<TilePlayer> player;
    // Set by nextSum(); only used to explain a failure in the points.
    double askedAfter = 0;
};

TEST_F(GrownUpsScenarioTest, TheGateClosesAfterThreeWrongTriesAndOpensToItsNumber) {
    start();
    openGate();
    const int number = numberOf(textOf("gateWords"));
    ASSERT_GE(number, 100);
    for (int i = 0; i < 3; ++i) {
        // Adding one to 999 would give four digits, so 100 stands in there; every other number
        // stays at three digits and is still wrong.
        type(std::to_string(number == 999 ? 100 : number + 1));
        player->tap("gateOk");
    }
    player->waitFor(300);
    EXPECT_EQ(screen(), "menu");
    EXPECT_FALSE(shows("parentGate"));

    // The menu is already open after the gate closes, so openGate(), which begins with the menu
    // button, would not fit here.
    player->tap("menuGrownUps");
    player->waitFor(300);
    ASSERT_EQ(screen(), "parentGate");
    // The words are read afresh, since the reopened gate need not name the same number.
    type(std::to_string(numberOf(textOf("gateWords"))));
    player->tap("gateOk");
    player->waitFor(300);
    EXPECT_EQ(screen(), "grownUps");
    EXPECT_TRUE(shows("grownUpsView"));
    EXPECT_EQ(textOf("keptLine"), GrownUpsView::KEPT_LINE);
}

TEST_F(GrownUpsScenarioTest,
       ARelaxedPaceGivesALevelOneQuestionTwentySecondsAndItsPointsFallOverThem) {
    start();
    passGate();
    player->tap("pace_relaxed");
    EXPECT_EQ(settings()["pace"], "relaxed");
    leaveCorner();
    player->openFromTile("button_0", "Addition");

    const std::string sum = nextSum();
    const double askedBy = player->now();
    // 6.4 s of 20 leaves 68 points; under the standard 10 s the same answer would earn 36, so the
    // two paces cannot be confused.
    player->waitFor(6400);
    type(answerTo(sum));
    player->waitFor(0);
    EXPECT_EQ(textOf("pointsCounter"), "68")
        << "100 - 100 x 6.4 / 20, asked between " << askedAfter << " and " << askedBy;
    player->waitFor(400);
    EXPECT_EQ(player->runningScore("Addition"), 68);

    // The text is not needed; the call lines the clock up with the start of the second question.
    nextSum();
    player->waitFor(10000);
    EXPECT_TRUE(player->state()["questionTimed"]) << "still running where the game's own ends";
    // Half of the 20 s has gone, so half of the 100 points is left, give or take one for the delay
    // in noticing the start.
    EXPECT_NEAR(std::stod(textOf("pointsCounter")), 50, 1);
    // Brings the question to 19.8 s, just short of its end; the 300 ms below then carry it past 20
    // s.
    player->waitFor(9800);
    EXPECT_TRUE(player->state()["questionTimed"]);
    EXPECT_EQ(player->state()["lives"], 3);
    player->waitFor(300);
    EXPECT_EQ(player->state()["lives"], 2) << "time is up at 20 s";
}

TEST_F(GrownUpsScenarioTest, TheRightAnswerIsShownForASecondAndAHalfAfterATimeOut) {
    start();
    player->openFromTile("button_0", "Addition");
    nextSum();
    player->waitFor(10100);
    EXPECT_FALSE(shows("shownAnswer")) << "off by default";
    // One life went with the question above, so two remain to be lost.
    loseTheGame(2);

    passGate();
    player->tap("showAnswer");
    EXPECT_TRUE(settings()["showAnswer"]);
    leaveCorner();
    player->openFromTile("button_0", "Addition");
    // The sum is kept from before the time-out, because the panel's text is compared with it
    // afterwards.
    const std::string sum = nextSum();
    player->waitFor(10100);
    EXPECT_EQ(player->state()["lives"], 2);
    EXPECT_EQ(textOf("shownAnswer"), sum + " = " + answerTo(sum));
    // 10.1 s and 1.35 s make 11.45 s, which is 1.45 s after the time-out and just inside the
    // second and a half.
    player->waitFor(1350);
    json panel = player->tree();
    const json* feedback = findNamed(panel, "feedbackPanel");
    ASSERT_NE(feedback, nullptr);
    // The first of the bounds is the left edge, so 0 means the panel has not begun to slide away.
    EXPECT_EQ((*feedback)["bounds"][0], 0) << "still in place 1.45 s after the time-out";
    EXPECT_NE(findNamed(panel, "shownAnswer"), nullptr);
    player->untilQuestionRuns();
    EXPECT_NE(nextSum(), "(no question)") << "play goes on";
}

TEST_F(GrownUpsScenarioTest, WithSoundEffectsOffOnlyMusicIsHeard) {
    start();
    passGate();
    player->tap("soundEffects");
    EXPECT_FALSE(settings()["soundEffects"]);
    leaveCorner();
    // This reply is dropped: the sounds to be judged are those from here on, with the effects
    // already off.
    player->send("sounds");
    player->openFromTile("button_0", "Addition");
    const std::string sum = nextSum();
    player->waitFor(1000);
    type(answerTo(sum));
    player->waitFor(3000);
    loseTheGame(3);

    json heard = player->send("sounds");
    // The two lists are read side by side by index, so they must be equally long.
    ASSERT_EQ(heard["sounds"].size(), heard["volumes"].size());
    // Both flags must end up true, otherwise an empty list of sounds would pass the loop without
    // checking anything.
    bool gameMusic = false, gameOver = false;
    for (std::size_t i = 0; i < heard["sounds"].size(); ++i) {
        const std::string id = heard["sounds"][i];
        const double volume = heard["volumes"][i];
        if (isMusic(id)) {
            EXPECT_GT(volume, 0) << id;
            gameMusic = gameMusic || id == "GamePlayLoop";
        } else {
            // A cue is still listed when effects are off, only at volume 0, so whatever waits for
            // it to finish can go on.
            EXPECT_EQ(volume, 0) << id << " is a cue";
            gameOver = gameOver || id == "GameOver";
        }
    }
    EXPECT_TRUE(gameMusic);
    EXPECT_TRUE(gameOver) << "the jingle the end screen waits for plays, silently";
}

TEST_F(GrownUpsScenarioTest, AFifteenMinuteLimitClosesTheTilesAfterTheGameAndTheNextDayOpensThem) {
    // 895 of 900 seconds are used up, so the tiles are open at the start and a single timed-out
    // question crosses the limit. The day has to match the date a run has without --now, or the
    // seconds would not count as today's.
    storeSettings({{"dailyLimitMinutes", 15},
                   {"playedDay", "2026-06-02"},
                   {"playedTodaySeconds", 15 * 60 - 5}});
    start();
    EXPECT_FALSE(shows("breakTime"));
    player->openFromTile("button_0", "Addition");
    nextSum();
    player->waitFor(10100);
    EXPECT_GE(settings()["playedTodaySeconds"], 15 * 60);
    EXPECT_EQ(screen(), "game") << "the game in progress goes on";
    EXPECT_EQ(player->state()["lives"], 2);
    // One life is already lost, hence the 2 in the next call.
    player->waitFor(1000);
    loseTheGame(2);

    EXPECT_TRUE(shows("breakTime"));
    EXPECT_EQ(textOf("breakTimeText"), BreakTimeBubble::MESSAGE);
    player->tap("button_0");
    player->waitFor(300);
    EXPECT_EQ(screen(), "home") << "the tile stays closed";
    player->tap("button_8");
    player->waitFor(300);
    EXPECT_EQ(screen(), "home") << "so does today's challenge";

    player->send("quit");
    // The new clock falls on a day other than the stored one, which puts the played seconds back
    // to 0.
    start({"--now", "2026-06-03T08:00:00Z"});
    EXPECT_FALSE(shows("breakTime"));
    EXPECT_EQ(settings()["playedTodaySeconds"], 0);
    player->openFromTile("button_0", "Addition");
}

TEST_F(GrownUpsScenarioTest, AGrownUpReopensTheTilesForTheRestOfTheDay) {
    // 1,200 seconds are past the 900 allowed, so the tiles are closed from the first screen on.
    storeSettings(
        {{"dailyLimitMinutes", 15}, {"playedDay", "2026-06-02"}, {"playedTodaySeconds", 20 * 60}});
    start();
    EXPECT_TRUE(shows("breakTime"));
    passGate();
    ASSERT_TRUE(shows("reopenTiles"));
    player->tap("reopenTiles");
    // The control goes once used, as there is nothing left to reopen.
    EXPECT_FALSE(shows("reopenTiles"));
    leaveCorner();
    EXPECT_FALSE(shows("breakTime"));
    player->openFromTile("button_0", "Addition");
}

TEST_F(GrownUpsScenarioTest, EverySettingIsKeptAcrossARestart) {
    start();
    passGate();
    // A control listed twice is stepped twice: music ends at 2 and effects, tapped once, at 1,
    // while the daily limit reaches 30 minutes.
    for (const char* control :
         {"soundEffects", "musicVolume", "musicVolume", "effectsVolume", "pace_unhurried",
          "showAnswer", "clearKeys", "dailyLimit", "dailyLimit"}) {
        player->tap(control);
    }
    const json chosen = settings();
    // Compares the whole object, so a setting added to or dropped from the state fails here too.
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(chosen, (json{{"soundEffects", false},
                            {"musicVolume", 2},
                            {"effectsVolume", 1},
                            {"pace", "unhurried"},
                            {"showAnswer", true},
                            {"clearKeys", true},
                            {"dailyLimitMinutes", 30},
                            {"playedTodaySeconds", 0}}));
    player->send("quit");

    start();
    EXPECT_EQ(settings(), chosen);
    passGate();
    // Checks that the controls themselves show the restored values, not only that the state holds
    // them.
    EXPECT_EQ(firstText(*findNamed(player->tree(), "musicVolume")), "2 of 5");
    EXPECT_EQ(firstText(*findNamed(player->tree(), "dailyLimit")), "30 minutes");
    EXPECT_EQ(firstText(*findNamed(player->tree(), "soundEffects")), "off");
}

TEST_F(GrownUpsScenarioTest, StartingAgainAfterAYesKeepsTheSettingsAndTheOldProgressAside) {
    start();
    // The first run exists to create the progress record that is edited next; the inner block then
    // closes the store before the driver returns.
    player->send("quit");
    {
        engine::FileLocalStore device(store());
        engine::LocalRecord& record = device.open("user_data_pindo_v2");
        // The progress is a JSON document kept as a string inside the record, so it is parsed,
        // changed and written back as text.
        json document = json::parse(record.get("jsonstring")->get<std::string>());
        // 777 differs from the 1,500 coins of a fresh start, so it marks the old progress both in
        // the game and in the file set aside.
        document["gameData"]["coins"] = 777;
        document["gameData"]["music"] = false;
        record.set("jsonstring", document.dump());
        ASSERT_TRUE(record.flush());
    }
    start();
    passGate();
    player->tap("pace_relaxed");
    player->tap("startAgain");
    player->waitFor(300);
    player->tap("no");
    player->waitFor(300);
    EXPECT_EQ(player->coins(), 777) << "no leaves everything as it was";

    player->tap("startAgain");
    player->waitFor(300);
    player->tap("yes");
    player->waitFor(300);
    json after = player->state();
    EXPECT_EQ(after["document"]["gameData"]["coins"], 1500);
    EXPECT_EQ(after["document"]["gameData"]["bonus"]["skips"], 3);
    EXPECT_EQ(after["document"]["gameData"]["music"], false) << "the music switch is a setting";
    // The fresh progress must already be saved, not just held in memory.
    EXPECT_EQ(after["stored"], after["document"]);
    EXPECT_EQ(after["settings"]["pace"], "relaxed");

    int keptAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(store())) {
        const std::string name = entry.path().filename().string();
        if (name.find("user_data_pindo_v2") == std::string::npos) continue;
        // The live record carries the same name, so only the second word tells the copy apart.
        if (name.find("unreadable") == std::string::npos) continue;
        ++keptAside;
        std::ifstream file(entry.path());
        // The parentheses around the first iterator make this a variable; without them the line
        // would declare a function.
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_NE(bytes.find("777"), std::string::npos) << "the old progress: " << bytes;
    }
    EXPECT_EQ(keptAside, 1);
}

TEST_F(GrownUpsScenarioTest, TheReportAndItsExportCountTheAnswersGiven) {
    const std::string home = folder.path() + "/home";
    // Set before start() so that the driver inherits it and the export lands inside the test's
    // folder.
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    start();
    player->openFromTile("button_0", "Addition");
    std::vector<std::string> sums;
    sums.push_back(nextSum());
    const std::string right = answerTo(sums[0]);
    // The wrong answer is one key that differs from the right one's first digit: 9 for 12, but 8
    // when the answer begins with 9.
    const std::string wrong = right[0] == '9' ? "8" : "9";
    player->waitFor(800);
    type(wrong);
    player->waitFor(700);
    type(right);
    player->waitFor(3000);
    sums.push_back(nextSum());
    player->waitFor(1000);
    type(answerTo(sums[1]));
    player->waitFor(3000);
    sums.push_back(nextSum());
    // This question is the first of the three that run out, so five are asked in all: one missed,
    // one right and three timed out.
    loseTheGame(3);

    passGate();
    player->tap("progressReport");
    player->waitFor(300);
    ASSERT_EQ(screen(), "progressReport");
    const std::string stats = textOf("reportStats");
    // rfind() with position 0 tests only the start of the text, leaving the part after the counts
    // open.
    EXPECT_EQ(stats.rfind("last 7 days: 5 asked, 1 right first time, ", 0), 0u) << stats;
    EXPECT_NE(stats.find("last 30 days: 5 asked, 1 right first time, "), std::string::npos);
    const std::string missed = textOf("reportMissed");
    // The total after "of" is left open, because the same sum may come up again among the later
    // questions.
    EXPECT_NE(missed.find(sums[0] + ": missed 1 of "), std::string::npos) << missed;

    player->tap("exportReport");
    const std::string place = textOf("exportPlace");
    ASSERT_EQ(place.rfind("saved: " + home + "/pindo-practice-2026-06-02-", 0), 0u) << place;
    // "saved: " is seven characters long; the path follows it.
    std::ifstream file(place.substr(7));
    std::vector<std::string> rows;
    for (std::string line; std::getline(file, line);) rows.push_back(line);
    // A heading and one row per question: correcting the first answer adds no row of its own.
    ASSERT_EQ(rows.size(), 6u);
    // The file ends its lines with a carriage return and a newline, and getline() removes only the
    // newline.
    EXPECT_EQ(rows[0], "date,game,level,question,answer given,right,seconds\r");
    EXPECT_NE(rows[1].find(",Addition,1," + sums[0] + "," + wrong + ",no,"), std::string::npos)
        << rows[1];
    // The answer came after a one-second wait, so its time starts with "1.".
    EXPECT_NE(rows[2].find(",Addition,1," + sums[1] + "," + answerTo(sums[1]) + ",yes,1."),
              std::string::npos)
        << rows[2];
    for (std::size_t row = 3; row < rows.size(); ++row) {
        // A time-out has an empty answer and the full ten seconds.
        EXPECT_NE(rows[row].find(",,no,10.0\r"), std::string::npos) << "a time-out: " << rows[row];
    }
}

}  // namespace
