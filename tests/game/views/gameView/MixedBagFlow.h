// The Mixed Bag played in the started game: waiting for each picked game's question, answering
// it, and restarting the Mixed Bag as declining to quit does.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "GameFlowFixture.h"
#include "views/gameView/KeypadQuestionBoard.h"
#include "views/gameView/MixedBagView.h"
#include "views/gameView/QuestionTimerBar.h"

// A child who plays the Mixed Bag: it waits for each picked game's question and answers it.
struct MixedBagFlow : GameFlow {
    void startMixedBag() {
        choose("Mixed_Bag");
        tap("playButton");
        advance(COUNTDOWN_MS);
        untilChildRuns();
    }
    MixedBagView* bag() const {
        return dynamic_cast<MixedBagView*>(GameLauncher::getInstance().gameView());
    }
    // The face of the game picked, and its board; null between questions.
    engine::Sprite* child() const { return bag() ? bag()->gameShown() : nullptr; }
    QuestionBoard* childBoard() const { return bag() ? bag()->boardShown() : nullptr; }
    KeypadQuestionBoard* keypadChild() const {
        return dynamic_cast<KeypadQuestionBoard*>(childBoard());
    }
    std::string childGame() const { return bag()->nowVO()->ans(); }
    bool childRuns() const {
        return child() && child()->visible() && bag()->timerBar() && bag()->timerBar()->isRunning();
    }
    void untilChildRuns() {
        for (int ms = 0; ms < 20000 && !childRuns(); ++ms) advance(1);
    }
    // Restarts the Mixed Bag, as declining to quit does, until its child is the game `viewName`.
    void untilChild(const std::string& viewName) {
        for (int i = 0; i < 100 && childGame() != viewName; ++i) restart();
        ASSERT_EQ(childGame(), viewName);
    }
    void restart() {
        bag()->init();
        untilChildRuns();
    }
    // Types the keypad child's answer on its keys.
    void typeChildAnswer() { type(keypadChild()->nowVO()->ans()); }
    void answerKeypadChildRight() {
        typeChildAnswer();
        advance(1);
        untilChildRuns();
    }
    // Restarts the Mixed Bag until its child is one of the keypad games.
    void untilKeypadChild() {
        for (int i = 0; i < 100 && !keypadChild(); ++i) restart();
        ASSERT_NE(keypadChild(), nullptr);
    }
    std::int64_t bagScore() { return data().getRoundScore("Mixed_Bag"); }
};
