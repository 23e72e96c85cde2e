// A child at the built driver playing one game from its home screen tile: the swipe to the tiles,
// the tile, the intro's play button, and every bonus stage on the way solved by dragging each
// piece onto its outline.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "DriverSession.h"
#include "DriverTree.h"

class TilePlayer {
public:
    // The driver on the store folder `store` at a fixed virtual time, with `more` arguments.
    explicit TilePlayer(const std::string& store, const std::vector<std::string>& more = {})
        : _driver(builtProgram("mathsapp-driver"), arguments(store, more)) {}

    nlohmann::json send(const std::string& command) { return _driver.send(command); }
    nlohmann::json state() { return send("state"); }
    nlohmann::json tree() { return send("tree")["tree"]; }
    // Advances virtual time by `ms`; now() is the driver's clock after the last wait.
    void waitFor(int ms) { _nowMs = send("wait " + std::to_string(ms))["now"].get<double>(); }
    double now() const { return _nowMs; }
    // Taps the object named `name`, which the tap must reach.
    void tap(const std::string& name) { EXPECT_EQ(send("tap " + name)["hit"], name); }
    std::int64_t coins() { return state()["document"]["gameData"]["coins"].get<std::int64_t>(); }
    std::int64_t runningScore(const std::string& subject) {
        return state()["document"]["gameData"][subject]["scoreData"]["roundScore"]
            .get<std::int64_t>();
    }

    // From the home screen: a swipe to the tiles, the tile, the intro's play button, the countdown.
    void openFromTile(const std::string& tile, const std::string& subject) {
        waitFor(500);
        send("drag 300 400 40 400 300");
        waitFor(1000);
        tap(tile);
        waitFor(300);
        nlohmann::json intro = state();
        EXPECT_EQ(intro["screen"], "intro");
        EXPECT_EQ(intro["subject"], subject);
        send("tap playButton");
    }

    // Drags every piece onto its own outline; the stage then counts the coins up and ends.
    void solveBonus() {
        std::int64_t before = coins();
        waitFor(300);
        nlohmann::json screen = tree();
        for (int i = 0; i < 4; ++i) {
            const nlohmann::json* piece = findNamed(screen, "piece_" + std::to_string(i));
            const nlohmann::json* outline = findNamed(screen, "outline_" + std::to_string(i));
            if (piece == nullptr || outline == nullptr) continue;
            std::ostringstream drag;
            drag << "drag " << centre(*piece, 0) << " " << centre(*piece, 1) << " "
                 << centre(*outline, 0) << " " << centre(*outline, 1) << " 200";
            send(drag.str());
            waitFor(300);
        }
        EXPECT_NE(findNamed(tree(), "rewardPanel"), nullptr) << "the reward panel comes in";
        EXPECT_EQ(coins(), before + 10) << "a solved bonus puzzle pays 10 coins";
        ++bonusesSolved;
    }

    // Waits until a question is being timed, solving a bonus stage on the way (noted in
    // `bonusAfter` with the count of answers then); `eachPoll` runs at every look that finds
    // none, before the next wait.
    void untilQuestionRuns(const std::function<void()>& eachPoll = {}) {
        constexpr int kPollMs = 20;
        bool solved = false;
        for (int waited = 0; waited < 30000; waited += kPollMs) {
            nlohmann::json now = state();
            if (now["screen"] == "bonus" && now.contains("puzzle") && !solved) {
                bonusAfter.push_back(answered);
                solveBonus();
                solved = true;
                continue;
            }
            if (now.value("questionTimed", false)) return;
            if (eachPoll) eachPoll();
            waitFor(kPollMs);
        }
        ADD_FAILURE() << "no question after " << answered << " answers";
    }

    int answered = 0;
    int bonusesSolved = 0;
    std::vector<int> bonusAfter;

private:
    static std::vector<std::string> arguments(const std::string& store,
                                              const std::vector<std::string>& more) {
        std::vector<std::string> all{"--store", store, "--now", "2026-06-02T10:00:00Z"};
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }
    static double centre(const nlohmann::json& node, int axis) {
        return node["bounds"][axis].get<double>() + node["bounds"][axis + 2].get<double>() / 2;
    }

    DriverSession _driver;
    double _nowMs = 0;
};
