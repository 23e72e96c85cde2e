// A child plays Counting and Number Search on the built driver from their home screen tiles:
// looks at the panel and the board, taps every target shape or presses the button with their
// number, reads the instruction and selects the numbers that meet it, drags the bonus pieces onto
// their outlines, and leaves by the back button.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "DriverSession.h"
#include "TempFolder.h"

namespace {

using nlohmann::json;

constexpr int kThinkMs = 800;
constexpr int kPollMs = 20;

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

// The names of the shown objects whose names begin with `prefix`, in tree order.
void namesStarting(const json& node, const std::string& prefix, std::vector<std::string>& names) {
    if (!node.value("visible", false)) return;
    std::string name = node.value("name", "");
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
    for (const json& child : childrenOf(node)) namesStarting(child, prefix, names);
}

// The first text shown at or under `node`.
std::string firstText(const json& node) {
    if (!node.value("visible", false)) return "";
    if (node.contains("text")) return node["text"];
    for (const json& child : childrenOf(node)) {
        std::string text = firstText(child);
        if (!text.empty()) return text;
    }
    return "";
}

// Whether `number` meets the instruction ("find 3 odd numbers", "find 4 multiples of 12",
// "find 3 numbers greater than 7"), read as a child reads it.
bool meets(const std::string& instruction, int number) {
    std::istringstream words(instruction);
    std::vector<std::string> all;
    for (std::string word; words >> word;) all.push_back(word);
    const std::string& kind = all.at(2);
    if (kind == "odd") return number % 2 == 1;
    if (kind == "even") return number % 2 == 0;
    int value = std::stoi(all.back());
    if (kind == "multiples") return number % value == 0;
    return all.at(3) == "greater" ? number > value : number < value;
}

int howMany(const std::string& instruction) {
    std::istringstream words(instruction);
    std::string find;
    int count = 0;
    words >> find >> count;
    return count;
}

class PickGamePlayThrough : public testing::Test {
protected:
    void SetUp() override {
        driver = std::make_unique<DriverSession>(
            builtProgram("mathsapp-driver"),
            std::vector<std::string>{"--store", folder.path() + "/store", "--now",
                                     "2026-06-02T10:00:00Z", "--seed", "7"});
    }

    json state() { return driver->send("state"); }
    json tree() { return driver->send("tree")["tree"]; }
    void waitFor(int ms) { driver->send("wait " + std::to_string(ms)); }
    std::int64_t coins() { return state()["document"]["gameData"]["coins"].get<std::int64_t>(); }
    std::int64_t runningScore(const std::string& subject) {
        return state()["document"]["gameData"][subject]["scoreData"]["roundScore"]
            .get<std::int64_t>();
    }
    void tap(const std::string& name) { EXPECT_EQ(driver->send("tap " + name)["hit"], name); }

    // From the home screen: a swipe to the tiles, the tile, the intro's play button, the countdown.
    void openFromTile(const std::string& tile, const std::string& subject) {
        waitFor(500);
        driver->send("drag 300 400 40 400 300");
        waitFor(1000);
        tap(tile);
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
        EXPECT_EQ(coins(), before + 10) << "a solved bonus puzzle pays 10 coins";
    }

    // Waits until a question is timed, playing a bonus stage on the way; notes the mode word of
    // a pre-question panel seen meanwhile.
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
            if (now.value("questionTimed", false)) return;
            json screen = tree();
            if (const json* word = findNamed(screen, "modeText")) panelWord = firstText(*word);
            waitFor(kPollMs);
        }
        ADD_FAILURE() << "no question after " << answered << " answers";
    }

    // Looks at the board and answers it: every target tapped, or the button with their number.
    void answerCount() {
        untilQuestionRuns();
        waitFor(kThinkMs);
        json screen = tree();
        std::vector<std::string> targets;
        namesStarting(screen, "target_", targets);
        ASSERT_FALSE(targets.empty());
        std::int64_t before = runningScore("Counting");
        if (const json* left = findNamed(screen, "countLeft")) {
            ++tapQuestions;
            EXPECT_EQ(firstText(*left), std::to_string(targets.size()) + " left");
            EXPECT_TRUE(panelWord.empty() || panelWord == "tap") << panelWord;
            for (std::size_t i = 0; i + 1 < targets.size(); ++i) tap(targets[i]);
            json nearly = tree();
            EXPECT_EQ(firstText(*findNamed(nearly, "countLeft")), "1 left");
            tap(targets.back());
        } else {
            ++countQuestions;
            EXPECT_TRUE(panelWord.empty() || panelWord == "count") << panelWord;
            std::vector<std::string> keys;
            namesStarting(screen, "key_", keys);
            ASSERT_EQ(keys.size(), 3u);
            std::string right;
            for (const std::string& key : keys) {
                if (firstText(*findNamed(screen, key)) == std::to_string(targets.size()))
                    right = key;
            }
            ASSERT_FALSE(right.empty()) << targets.size() << " targets";
            tap(right);
        }
        panelWord.clear();
        waitFor(400);
        EXPECT_GT(runningScore("Counting"), before);
        EXPECT_EQ(state()["lives"], 3);
        ++answered;
    }

    // Reads the instruction and selects the numbers that meet it, as many as it asks for.
    void answerSearch() {
        untilQuestionRuns();
        waitFor(kThinkMs);
        json screen = tree();
        const json* label = findNamed(screen, "questionLabel");
        ASSERT_NE(label, nullptr);
        std::string instruction = firstText(*label);
        std::vector<std::string> buttons;
        namesStarting(screen, "number_", buttons);
        ASSERT_EQ(buttons.size(), 12u) << instruction;
        std::vector<std::string> picks;
        for (const std::string& button : buttons) {
            if (meets(instruction, std::stoi(button.substr(7)))) picks.push_back(button);
        }
        ASSERT_GE(picks.size(), static_cast<std::size_t>(howMany(instruction))) << instruction;
        picks.resize(static_cast<std::size_t>(howMany(instruction)));
        std::int64_t before = runningScore("Number_Search");
        for (const std::string& pick : picks) tap(pick);
        waitFor(400);
        EXPECT_GT(runningScore("Number_Search"), before) << instruction;
        EXPECT_EQ(state()["lives"], 3);
        instructions.push_back(instruction);
        ++answered;
    }

    void leaveByTheBackButton() {
        untilQuestionRuns();
        tap("backButton");
        tap("yes");
        waitFor(500);
        EXPECT_EQ(state()["screen"], "home");
    }

    TempFolder folder;
    std::unique_ptr<DriverSession> driver;
    int answered = 0, tapQuestions = 0, countQuestions = 0;
    std::string panelWord;
    std::vector<int> bonusAfter;
    std::vector<std::string> instructions;
};

TEST_F(PickGamePlayThrough, CountingInBothModesFromTheTile) {
    openFromTile("button_6", "Counting");
    while ((tapQuestions < 2 || countQuestions < 2 || answered < 6) && answered < 30) {
        answerCount();
    }
    EXPECT_GE(tapQuestions, 2);
    EXPECT_GE(countQuestions, 2);
    EXPECT_EQ(bonusAfter.front(), 5);
    leaveByTheBackButton();
}

TEST_F(PickGamePlayThrough, NumberSearchFromTheTile) {
    openFromTile("button_7", "Number_Search");
    while (answered < 6) answerSearch();
    EXPECT_EQ(bonusAfter, std::vector<int>{5});
    for (const std::string& instruction : instructions) {
        EXPECT_EQ(instruction.rfind("find 3 ", 0), 0u) << instruction;
    }
    leaveByTheBackButton();
}

}  // namespace
