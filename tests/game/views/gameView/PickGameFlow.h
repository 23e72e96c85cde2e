// The started game with the moves of a child who plays Counting or Number Search: open the game
// from its tile, wait for a question, tap the targets or press the right count, select numbers.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "controls/Keypad.h"
#include "engine/display/Quad.h"
#include "engine/ui/Button.h"
#include "views/gameView/CountView.h"
#include "views/gameView/NumberSearchView.h"

struct PickGameFlow : GameFlow {
    using GameFlow::GameFlow;

    GameViewBase* current() const { return GameLauncher::getInstance().gameView(); }
    CountView* count() const { return dynamic_cast<CountView*>(current()); }
    NumberSearchView* search() const { return dynamic_cast<NumberSearchView*>(current()); }

    // From the home tile through the intro's countdown to the first timed question.
    void open(const std::string& subjectId) {
        choose(subjectId);
        tap("playButton");
        advance(COUNTDOWN_MS);
        untilTimed();
    }
    bool timed() const {
        return current() && current()->timerBar() && current()->timerBar()->isRunning();
    }
    // Steps a millisecond at a time until a question is timed (at most 25 s, a bonus stage left
    // to run out included); true when one is.
    bool untilTimed() {
        for (int ms = 0; ms < 25000 && !timed(); ++ms) advance(1);
        return timed();
    }

    // Counting: every target tapped, or the button with the right count pressed.
    void answerCount() {
        if (count()->isTapMode()) {
            int targets = count()->board()->targetCount();
            for (int i = 0; i < targets; ++i) tapTarget(i);
        } else {
            pressCount(count()->nowVO()->ans());
        }
    }
    void tapTarget(int index) { tap("target_" + std::to_string(index)); }
    // Taps the answer button labelled `label`; false when none is.
    bool pressCount(const std::string& label) {
        Keypad* keypad = count()->keypad();
        for (int i = 0; i < keypad->maxButtons(); ++i) {
            if (keypad->labels()[i] == label) return tap(keypad->key(i)->name());
        }
        return false;
    }
    std::string wrongCount() const {
        for (const std::string& label : count()->keypad()->labels()) {
            if (label != count()->nowVO()->ans()) return label;
        }
        return {};
    }
    // Answers right until a question of the wanted mode runs; false when none came in 30.
    bool untilMode(bool tapMode) {
        for (int i = 0; i < 30; ++i) {
            if (count()->isTapMode() == tapMode) return true;
            answerCount();
            untilTimed();
        }
        return false;
    }

    // Number Search: the buttons of `numbers` pressed in turn.
    void select(const std::vector<std::string>& numbers) {
        for (const std::string& number : numbers) tap("number_" + number);
    }

    // The text of the label of that name on `screen` (the current game by default), shown or not.
    std::string labelText(const std::string& name) const { return labelTextOf(*current(), name); }
    static std::string labelTextOf(const engine::Sprite& screen, const std::string& name) {
        auto* label = dynamic_cast<engine::TextField*>(screen.getChildByName(name));
        return label ? label->text() : std::string();
    }
    std::uint32_t backgroundColor() const { return backgroundColorOf(*current()); }
    static std::uint32_t backgroundColorOf(const engine::Sprite& screen) {
        auto* bg = dynamic_cast<engine::Quad*>(screen.getChildByName("gameBackground"));
        return bg ? bg->color() : 0;
    }
    void shot(const std::string& file) {
        const std::filesystem::path folder =
            std::filesystem::path(MATHSAPP_TEST_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        if (!host.shot((folder / file).string())) throw std::runtime_error("no shot of " + file);
    }
};
