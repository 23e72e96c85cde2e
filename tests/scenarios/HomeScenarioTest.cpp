// A child's first run through the built driver: the home screen is the first thing drawn, with
// the logo, the mascot, "swipe left" and the coins counting up to 1,500; a swipe brings the nine
// tiles, the Monday tile opens today's challenge with its clock running, and back closes it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "ShotColours.h"
#include "TempFolder.h"
#include "views/App.h"

namespace {

const nlohmann::json* findNamed(const nlohmann::json& node, const std::string& name) {
    if (node.value("name", "") == name) return &node;
    if (!node.contains("children")) return nullptr;
    for (const nlohmann::json& child : node["children"]) {
        if (const nlohmann::json* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

// Every text shown under `node`, depth first.
void textsUnder(const nlohmann::json& node, std::vector<std::string>& texts) {
    if (node.contains("text")) texts.push_back(node["text"]);
    for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) {
        textsUnder(child, texts);
    }
}

std::string textOf(const nlohmann::json& tree, const std::string& name) {
    const nlohmann::json* node = findNamed(tree, name);
    std::vector<std::string> texts;
    if (node) textsUnder(*node, texts);
    return texts.empty() ? "" : texts.front();
}

// Whether the object lies wholly on the 360 by 640 stage.
bool onStage(const nlohmann::json& tree, const std::string& name) {
    const nlohmann::json* node = findNamed(tree, name);
    if (!node || !node->value("visible", false)) return false;
    const nlohmann::json& box = (*node)["bounds"];
    float x = box[0], y = box[1], w = box[2], h = box[3];
    return w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= 360 && y + h <= 640;
}

// "13:59:58" in seconds.
int secondsOf(const std::string& clock) {
    return std::stoi(clock.substr(0, 2)) * 3600 + std::stoi(clock.substr(3, 2)) * 60 +
           std::stoi(clock.substr(6, 2));
}

TEST(HomeScenarioTest, AFirstRunShowsTheMascotThenTheTilesThenTodaysChallenge) {
    TempFolder folder;
    std::string shot = folder.path() + "/first.png";
    // Monday 4 January 2027, in the morning.
    ProcessRun run = runProgram(
        folder.path(), builtProgram("mathsapp-driver"),
        {"--store", folder.path() + "/store", "--now", "2027-01-04T10:00:00Z"},
        "wait 500\nshot " + shot +
            "\ntree\nwait 2500\ntree\ndrag 300 300 60 300\nwait 1000\ntree\n"
            "tap button_8\nwait 100\nstate\ntree\nwait 2000\nstate\ntree\ntap dcBack\nstate\n"
            "tap logo\nquit\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.answers.size(), 19u) << run.output;
    for (const nlohmann::json& answer : run.answers) EXPECT_TRUE(answer["ok"]) << answer.dump();

    // The first screen drawn is the home screen on its blue background.
    ShotColours first(shot);
    EXPECT_GT(first.distinct(), 30);
    EXPECT_GT(first.share(App::BACKGROUND_COLOR), 0.3);

    const nlohmann::json& opening = run.answers[2]["tree"];
    for (const char* name : {"logo", "pindo", "swipeHint", "coinsDisplay", "menuButton"}) {
        EXPECT_TRUE(onStage(opening, name)) << name;
    }
    EXPECT_EQ(findNamed(opening, "get50"), nullptr) << "no advertising on a desktop";
    EXPECT_EQ(textOf(opening, "swipeHint"), "swipe left");
    EXPECT_NE(textOf(opening, "coinsDisplay"), "1,500") << "the counter counts up";
    const nlohmann::json& counted = run.answers[4]["tree"];
    EXPECT_EQ(textOf(counted, "coinsDisplay"), "1,500");
    EXPECT_FALSE(onStage(counted, "button_0")) << "the tiles wait on the second page";

    const nlohmann::json& swiped = run.answers[7]["tree"];
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(onStage(swiped, "button_" + std::to_string(i))) << i;
    }
    EXPECT_EQ(textOf(swiped, "button_6"), "123");
    EXPECT_EQ(textOf(swiped, "button_8"), "MON");
    EXPECT_EQ(findNamed(swiped, "swipeHint"), nullptr) << "gone after the first swipe";
    EXPECT_FALSE(onStage(swiped, "pindo"));

    EXPECT_EQ(run.answers[8]["hit"], "button_8");
    const nlohmann::json& opened = run.answers[10];
    const nlohmann::json& popUp = run.answers[11]["tree"];
    EXPECT_EQ(opened["screen"], "dailyChallenge");
    EXPECT_TRUE(onStage(popUp, "dailyChallengeView"));
    EXPECT_EQ(textOf(popUp, "dcDescription"), opened["dailyChallenge"]["challengeDesc"]);
    // The time line counts down between two states, and shows what the service says.
    std::string before = opened["dailyChallenge"]["timeRemaining"];
    std::string after = run.answers[13]["dailyChallenge"]["timeRemaining"];
    EXPECT_NEAR(secondsOf(before), 14 * 3600 - 4, 2);
    EXPECT_EQ(secondsOf(before) - secondsOf(after), 2);
    EXPECT_EQ(textOf(popUp, "dcTime"), "time left: " + before);
    EXPECT_EQ(textOf(run.answers[14]["tree"], "dcTime"), "time left: " + after);
    EXPECT_EQ(textOf(popUp, "dcStart"), "start");

    EXPECT_EQ(run.answers[15]["hit"], "dcBack");
    EXPECT_EQ(run.answers[16]["screen"], "home");
    EXPECT_EQ(run.answers[17]["hit"], "logo");
}

}  // namespace
