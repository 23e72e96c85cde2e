// The board of the Counting game: a panel names the mode ("tap" or "count") and shows the shape
// to look for, then the shapes are scattered with others. In tap mode the child taps every
// target; in count mode the child presses the one of three answer buttons that gives their
// number.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Handle.h"
#include "models/vo/CountingVO.h"
#include "utils/GameStyle.h"
#include "views/gameView/CountBoard.h"
#include "views/gameView/QuestionBoard.h"

namespace engine {
class Label;
class Sprite;
class Tween;
}  // namespace engine
class BoardHost;
class Keypad;

class CountQuestionBoard : public QuestionBoard {
public:
    static constexpr std::uint32_t RIGHT_BUTTON_COLOR = GameStyle::PICKED;
    static constexpr int PANEL_MS = 2000;
    static constexpr double PANEL_FADE_SECONDS = 0.3;
    static constexpr const char* TAP_WORD = "tap";
    static constexpr const char* COUNT_WORD = "count";
    static constexpr const char* LEFT_SUFFIX = " left";

    // The 30 shape kinds: every shape picture with every tint, shape by shape.
    static const std::vector<CountBoard::Kind>& shapeKinds();

    explicit CountQuestionBoard(BoardHost& host);

    void addControls() override;
    const GameBaseVO& question() const override { return *_nowVO; }
    std::shared_ptr<GameBaseVO> drawQuestion(const std::string& level) override;
    void restart(std::shared_ptr<GameBaseVO> first) override;
    void askFirst() override { showPreQuestion(); }
    void putNext(std::shared_ptr<GameBaseVO> next) override;
    void askNext(bool afterBonus) override;
    void timedOut() override;
    void giveUp() override { showFeedback(false); }
    void skip() override;
    void hint() override;
    // Between questions the bar must stay still: a refilled bar would time out a finished one.
    bool takesHourGlass() const override { return _questionRuns; }
    void dispose() override;

    // Every "keypat_change" of the answer buttons, and the answer a skip or hint presses.
    void onKeypadKeyHandler(const std::string& text);

    bool isTapMode() const { return _isTapMode; }
    int targetKind() const { return _targetKind; }
    int leftToTap() const { return _leftToTap; }
    bool questionRuns() const { return _questionRuns; }
    const std::shared_ptr<CountingVO>& nowVO() const { return _nowVO; }
    CountBoard* board() const { return _board; }
    engine::Sprite* preQuestion() const { return _preQuestion; }
    Keypad* keypad() const { return _keypad; }

private:
    void addAnswerButtons();
    void addCountLeftLabel();
    void showPreQuestion();
    void buildPreQuestion();
    void hideAnswerInputs();
    void fadePreQuestion();
    void removePreQuestion();
    void shuffleAnswerLabels();
    void ask();
    void buildBoard();
    void removeBoard();
    void onTargetTapped(int index);
    void onDecoyTouched();
    void targetDone(int index);
    void showCountLeft();
    void acceptCount();
    void refuseCount();
    void endCorrect();
    void holdThenCorrect();
    void showFeedback(bool isCorrect);
    void stopQuestion();

    BoardHost& _host;
    Keypad* _keypad = nullptr;
    engine::Label* _countLeft = nullptr;
    CountBoard* _board = nullptr;
    engine::Sprite* _preQuestion = nullptr;
    std::shared_ptr<CountingVO> _nowVO;
    std::vector<std::string> _answerLabels;
    bool _isTapMode = true;
    int _targetKind = 0;
    int _leftToTap = 0;
    bool _questionRuns = false;
    // Counts the questions asked and the restarts, so a flash that ends after either leaves the
    // question then running be.
    int _askSerial = 0;
    engine::Handle _keypadListener, _fade;
    std::shared_ptr<engine::Tween> _fadeTween;
    engine::Handle _panelHold;
};
