// A child plays Counting and Number Search on the built driver from their home screen tiles:
// looks at the panel and the board, taps every target shape or presses the button with their
// number, reads the instruction and selects the numbers that meet it, drags the bonus pieces onto
// their outlines, and leaves by the back button.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "DriverTree.h"
#include "TempFolder.h"
#include "TilePlayer.h"

namespace {

using nlohmann::json;

constexpr int kThinkMs = 800;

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
    // Waits until a question is timed; notes the mode word of a pre-question panel seen meanwhile.
    void untilQuestionRuns() {
        player.untilQuestionRuns([this] {
            json screen = player.tree();
            if (const json* word = findNamed(screen, "modeText")) panelWord = firstText(*word);
        });
    }

    // Looks at the board and answers it: every target tapped, or the button with their number.
    void answerCount() {
        untilQuestionRuns();
        player.waitFor(kThinkMs);
        json screen = player.tree();
        std::vector<std::string> targets;
        namesStarting(screen, "target_", targets);
        ASSERT_FALSE(targets.empty());
        std::int64_t before = player.runningScore("Counting");
        if (const json* left = findNamed(screen, "countLeft")) {
            ++tapQuestions;
            EXPECT_EQ(firstText(*left), std::to_string(targets.size()) + " left");
            EXPECT_TRUE(panelWord.empty() || panelWord == "tap") << panelWord;
            for (std::size_t i = 0; i + 1 < targets.size(); ++i) player.tap(targets[i]);
            json nearly = player.tree();
            EXPECT_EQ(firstText(*findNamed(nearly, "countLeft")), "1 left");
            player.tap(targets.back());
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
            player.tap(right);
        }
        panelWord.clear();
        player.waitFor(400);
        EXPECT_GT(player.runningScore("Counting"), before);
        EXPECT_EQ(player.state()["lives"], 3);
        ++player.answered;
    }

    // Reads the instruction and selects the numbers that meet it, as many as it asks for.
    void answerSearch() {
        untilQuestionRuns();
        player.waitFor(kThinkMs);
        json screen = player.tree();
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
        std::int64_t before = player.runningScore("Number_Search");
        for (const std::string& pick : picks) player.tap(pick);
        player.waitFor(400);
        EXPECT_GT(player.runningScore("Number_Search"), before) << instruction;
        EXPECT_EQ(player.state()["lives"], 3);
        instructions.push_back(instruction);
        ++player.answered;
    }

    void leaveByTheBackButton() {
        untilQuestionRuns();
        player.tap("backButton");
        player.tap("yes");
        player.waitFor(500);
        EXPECT_EQ(player.state()["screen"], "home");
    }

    TempFolder folder;
    TilePlayer player{folder.path() + "/store", {"--seed", "7"}};
    int tapQuestions = 0, countQuestions = 0;
    std::string panelWord;
    std::vector<std::string> instructions;
};

TEST_F(PickGamePlayThrough, CountingInBothModesFromTheTile) {
    player.openFromTile("button_6", "Counting");
    while ((tapQuestions < 2 || countQuestions < 2 || player.answered < 6) &&
           player.answered < 30) {
        answerCount();
    }
    EXPECT_GE(tapQuestions, 2);
    EXPECT_GE(countQuestions, 2);
    EXPECT_EQ(player.bonusAfter.front(), 5);
    leaveByTheBackButton();
}

TEST_F(PickGamePlayThrough, NumberSearchFromTheTile) {
    player.openFromTile("button_7", "Number_Search");
    while (player.answered < 6) answerSearch();
    EXPECT_EQ(player.bonusAfter, std::vector<int>{5});
    for (const std::string& instruction : instructions) {
        EXPECT_EQ(instruction.rfind("find 3 ", 0), 0u) << instruction;
    }
    leaveByTheBackButton();
}

}  // namespace
