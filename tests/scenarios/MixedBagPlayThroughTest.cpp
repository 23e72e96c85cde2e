// A child plays the Mixed Bag on the built driver, from its home tile: it reads each question off
// the screen, whatever game asks it, and answers it right; between questions come the bonus
// puzzles, solved by dragging every piece onto its outline.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "DriverSession.h"
#include "TempFolder.h"
#include "engine/runtime/NumberText.h"

namespace {

using nlohmann::json;

// Plays one Mixed Bag session on the built driver and checks that the score grows with each
// answer, when the bonuses come and that the games vary. The player fetches the display tree as
// JSON, flattens it into shown nodes with their centres, finds nodes by name and sends taps and
// drags at those centres. Right answers are worked out from the question text or the board itself.
// The test loop polls the state and solves a bonus, answers the current child screen or waits a
// little. Entries point into the tree the player holds, so they are good only until its next
// look().
struct Shown {
    const json* node;
    float x, y;  // the centre, in stage units
};

// Every shown node of the tree (its own and its ancestors' visibility), in drawing order.
void collect(const json& node, std::vector<Shown>& out) {
    // A hidden node ends the descent, so its children are left out even if they are marked visible
    // themselves. A missing field counts as visible and opaque.
    if (!node.value("visible", true) || node.value("alpha", 1.0) <= 0) return;
    const json& b = node["bounds"];
    // Bounds are left, top, width, height: 100, 40, 60, 20 gives the centre 130, 50.
    out.push_back({&node, b[0].get<float>() + b[2].get<float>() / 2,
                   b[1].get<float>() + b[3].get<float>() / 2});
    if (node.contains("children")) {
        for (const json& child : node["children"]) collect(child, out);
    }
}

// Depth first, the first non-empty text wins. A node with its own text field returns it even when
// it is empty, without trying its children.
std::string textIn(const json& node) {
    if (node.contains("text")) return node["text"].get<std::string>();
    if (node.contains("children")) {
        for (const json& child : node["children"]) {
            std::string text = textIn(child);
            if (!text.empty()) return text;
        }
    }
    return {};
}

// The shortest decimal text that reads back as the number, as the game writes answers.
std::string numberText(double value) { return engine::NumberText::shortest(value); }

// The answer of a keypad sum such as "12 + 5", "9 - 3 - 1", "4 x 6", "17 / 5" or "40% of 15".
std::string keypadAnswer(const std::string& question) {
    std::istringstream words(question);
    std::vector<std::string> tokens;
    for (std::string word; words >> word;) tokens.push_back(word);
    if (tokens.size() == 3 && tokens[1] == "of") {
        // std::stod stops at the percent sign, so "40%" reads as 40 and "40% of 15" gives 40 * 15
        // / 100 = 6.
        return numberText(std::stod(tokens[0]) * std::stod(tokens[2]) / 100);
    }
    double result = std::stod(tokens.at(0));
    // Works strictly left to right, with no precedence: "9 - 3 - 1" goes 9, 6, 5.
    for (std::size_t i = 1; i + 1 < tokens.size(); i += 2) {
        double operand = std::stod(tokens[i + 1]);
        if (tokens[i] == "+") result += operand;
        if (tokens[i] == "-") result -= operand;
        if (tokens[i] == "x") result *= operand;
        // Division keeps the whole part only: 17 / 5 is 3.4 and becomes 3.
        if (tokens[i] == "/") result = std::trunc(result / operand);
    }
    return numberText(result);
}

// Whether `number` meets the condition of a number search instruction.
bool meets(const std::string& instruction, int number) {
    // Reads the number after the last space. It is called only for conditions that end in a
    // number, because std::stoi would throw on the last word of "find 3 odd numbers".
    auto last = [&] { return std::stoi(instruction.substr(instruction.rfind(' ') + 1)); };
    if (instruction.find("greater than") != std::string::npos) return number > last();
    if (instruction.find("less than") != std::string::npos) return number < last();
    if (instruction.find("multiples of") != std::string::npos) return number % last() == 0;
    if (instruction.find("odd") != std::string::npos) return number % 2 == 1;
    if (instruction.find("even") != std::string::npos) return number % 2 == 0;
    ADD_FAILURE() << "no condition in " << instruction;
    return false;
}

class Player {
public:
    explicit Player(DriverSession& driver) : _driver(driver) {}

    json state() { return _driver.send("state"); }
    void wait(int ms) { _driver.send("wait " + std::to_string(ms)); }
    void tap(float x, float y) {
        _driver.send("tap " + std::to_string(x) + " " + std::to_string(y));
    }
    void tap(const Shown& shown) { tap(shown.x, shown.y); }

    // What the player sees now.
    void look() {
        // Replacing the tree leaves the old entries pointing at nodes that are gone, so the list
        // is rebuilt at once, from the member and not from the temporary answer.
        _tree = _driver.send("tree")["tree"];
        _shown.clear();
        collect(_tree, _shown);
    }
    std::vector<Shown> named(const std::string& prefix) const {
        std::vector<Shown> found;
        for (const Shown& shown : _shown) {
            if ((*shown.node).value("name", "").rfind(prefix, 0) == 0) found.push_back(shown);
        }
        return found;
    }
    // Runs through the whole list without stopping, since a later entry is drawn over an earlier
    // one. The pointer is null when nothing matches and lasts until the next look().
    const Shown* topmost(const std::string& name) const {
        const Shown* found = nullptr;
        for (const Shown& shown : _shown) {
            if ((*shown.node).value("name", "") == name) found = &shown;
        }
        return found;
    }
    std::string text(const std::string& name) const {
        const Shown* shown = topmost(name);
        // A missing node gives an empty text, which the answering methods take as "not ready yet".
        return shown ? textIn(*shown->node) : std::string();
    }

    void openTile(const std::string& tile) {
        wait(1500);
        _driver.send("drag 300 350 40 350 300");
        wait(800);
        ASSERT_EQ(_driver.send("tap " + tile)["hit"], tile);
        wait(300);
        ASSERT_EQ(_driver.send("tap playButton")["hit"], "Image");
        wait(3600);
    }

    // Answers the question of a child screen of the game `subject` once it can be answered;
    // false while it cannot yet.
    bool answer(const std::string& subject) {
        look();
        if (subject == "Counting") return answerCounting();
        if (subject == "Number_Search") return answerNumberSearch();
        return answerKeypad();
    }

    // Drags every piece of the bonus puzzle onto its outline.
    void solveBonus() {
        look();
        // The tree is not read again between drags, so all positions are those from before the
        // first piece moved.
        for (const Shown& piece : named("piece_")) {
            // Six characters are the length of "piece_": "piece_3" gives "3" and pairs with
            // "outline_3".
            std::string index = (*piece.node)["name"].get<std::string>().substr(6);
            const Shown* outline = topmost("outline_" + index);
            ASSERT_NE(outline, nullptr) << index;
            _driver.send("drag " + std::to_string(piece.x) + " " + std::to_string(piece.y) + " " +
                         std::to_string(outline->x) + " " + std::to_string(outline->y) + " 300");
            wait(100);
        }
    }

private:
    bool answerKeypad() {
        std::string question = text("questionLabel");
        // The label can be there before the keys are, and tapping then would lose digits, so both
        // are needed.
        if (question.empty() || named("key_").empty()) return false;
        // One tap for each character: the answer 12 presses key_1, then key_2.
        for (char c : keypadAnswer(question)) _driver.send(std::string("tap key_") + c);
        return true;
    }

    bool answerCounting() {
        std::vector<Shown> targets = named("target_");
        if (targets.empty() || topmost("preQuestion")) return false;
        // The countLeft node tells the two modes apart: with it every target is tapped, without it
        // the button showing their number is pressed.
        if (topmost("countLeft")) {
            for (const Shown& target : targets) tap(target);
            return true;
        }
        std::string count = std::to_string(targets.size());
        for (const Shown& key : named("key_")) {
            if (textIn(*key.node) == count) {
                tap(key);
                return true;
            }
        }
        ADD_FAILURE() << "no answer button shows " << count;
        // True even after the failure, so that the caller moves on instead of retrying a board
        // that has no right button.
        return true;
    }

    bool answerNumberSearch() {
        std::string instruction = text("questionLabel");
        std::vector<Shown> numbers = named("number_");
        if (instruction.rfind("find ", 0) != 0 || numbers.empty()) return false;
        // Skips the five characters of "find "; std::stoi then stops at the next space, so "find 3
        // odd numbers" gives 3.
        int wanted = std::stoi(instruction.substr(5));
        for (const Shown& button : numbers) {
            int number = std::stoi((*button.node)["name"].get<std::string>().substr(7));
            // Stops tapping once enough are picked, as the board may hold more matching numbers
            // than the instruction asks for.
            if (wanted > 0 && meets(instruction, number)) {
                tap(button);
                --wanted;
            }
        }
        EXPECT_EQ(wanted, 0) << instruction;
        return true;
    }

    // Not owned: the session must outlive the player.
    DriverSession& _driver;
    json _tree;
    std::vector<Shown> _shown;
};

double mixedBagScore(const json& state) {
    // Every key on this path must exist already, because indexing a const json cannot add one.
    return state["document"]["gameData"]["Mixed_Bag"]["scoreData"]["roundScore"].get<double>();
}

TEST(MixedBagPlayThrough, TwentyQuestionsOfEveryGameAnsweredRightWithABonusAfterEveryFifth) {
    TempFolder folder;
    DriverSession driver(builtProgram("mathsapp-driver"),
                         {"--store", folder.path() + "/store", "--now", "2026-06-02T10:00:00Z"});
    Player player(driver);
    player.openTile("button_4");

    int answered = 0;
    double score = mixedBagScore(player.state());
    std::vector<int> bonusAfter;
    std::set<std::string> games;
    bool inBonus = false;
    // The step limit keeps a stuck game from looping forever; a good run ends at the fourth bonus.
    for (int step = 0; step < 4000 && bonusAfter.size() < 4; ++step) {
        json state = player.state();
        ASSERT_EQ(state["subject"], "Mixed_Bag");
        if (state["screen"] == "bonus") {
            // A bonus can take several passes of the loop, but it is noted only on the first, with
            // the number of questions answered so far.
            if (!inBonus) bonusAfter.push_back(answered);
            inBonus = true;
            player.solveBonus();
            player.wait(500);
            continue;
        }
        inBonus = false;
        ASSERT_NE(state["screen"], "end") << "no life may be lost";
        // After the twentieth answer the loop only waits for the last bonus. The null check must
        // come before answer(), which needs the child's name as a string.
        if (state["screen"] != "game" || state["child"].is_null() || answered == 20 ||
            !player.answer(state["child"])) {
            player.wait(50);
            continue;
        }
        games.insert(state["child"].get<std::string>());
        ++answered;
        // Gives the child screen up to 3000 ms, in steps of 50, to close before the score is
        // compared.
        for (int ms = 0; ms < 3000 && !player.state()["child"].is_null(); ms += 50) {
            player.wait(50);
        }
        json after = player.state();
        EXPECT_TRUE(after["child"].is_null())
            << "question " << answered << " in " << state["child"];
        EXPECT_GT(mixedBagScore(after), score)
            << "question " << answered << " in " << state["child"];
        score = mixedBagScore(after);
    }
    EXPECT_EQ(answered, 20);
    EXPECT_EQ(bonusAfter, (std::vector<int>{5, 10, 15, 20}));
    EXPECT_EQ(games.size(), 7u) << "with the driver's seed, twenty picks bring every game";
    json last = player.state();
    // Points earned on an Addition question inside the bag must not reach Addition's own round
    // score.
    EXPECT_EQ(last["document"]["gameData"]["Addition"]["scoreData"]["roundScore"], 0);
    EXPECT_EQ(last["document"]["gameData"]["Mixed_Bag"]["playingLevel"], "2");
}

}  // namespace
