// The Counting game: the game screen with the counting board (a panel naming the mode and the
// shape to look for, then the shapes to tap or to count).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/GameTable.h"
#include "views/gameView/CountQuestionBoard.h"
#include "views/gameView/GameViewBase.h"

// The question state lives in the board alone. The accessors forward to it, so the screen keeps no
// copy that could fall out of step.
class CountView : public GameViewBase {
public:
    static constexpr std::uint32_t VIEW_COLOR = GameTable::COUNTING.color;
    static constexpr std::uint32_t RIGHT_BUTTON_COLOR = CountQuestionBoard::RIGHT_BUTTON_COLOR;
    static constexpr int PANEL_MS = CountQuestionBoard::PANEL_MS;
    static constexpr double PANEL_FADE_SECONDS = CountQuestionBoard::PANEL_FADE_SECONDS;
    static constexpr const char* TAP_WORD = CountQuestionBoard::TAP_WORD;
    static constexpr const char* COUNT_WORD = CountQuestionBoard::COUNT_WORD;
    static constexpr const char* LEFT_SUFFIX = CountQuestionBoard::LEFT_SUFFIX;

    static const std::vector<CountBoard::Kind>& shapeKinds() {
        return CountQuestionBoard::shapeKinds();
    }

    CountView();

    // Takes the same path as a real key press, so it is ignored between questions and in tap mode.
    void onKeypadKeyHandler(const std::string& text) { _questions.onKeypadKeyHandler(text); }

    bool isTapMode() const { return _questions.isTapMode(); }
    int targetKind() const { return _questions.targetKind(); }
    int leftToTap() const { return _questions.leftToTap(); }
    bool questionRuns() const { return _questions.questionRuns(); }
    // Refers to the board's own pointer, so what it shows changes with the next question.
    const std::shared_ptr<CountingVO>& nowVO() const { return _questions.nowVO(); }
    // Null until a question is asked and again once its feedback starts.
    CountBoard* board() const { return _questions.board(); }
    engine::Sprite* preQuestion() const { return _questions.preQuestion(); }
    Keypad* keypad() const { return _questions.keypad(); }

private:
    // Bound after the base class is constructed, which the initialiser needs for host() and
    // useBoard().
    CountQuestionBoard& _questions;
};
