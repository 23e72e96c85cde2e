// The board of the keypad arithmetic games: the sum is shown as a line of text and the child
// types the result on the number pad before the timer bar runs out. The five games differ only
// in their question source.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Handle.h"
#include "models/GameTable.h"
#include "views/gameView/QuestionBoard.h"

class BoardHost;
class Keypad;

class KeypadQuestionBoard : public QuestionBoard {
public:
    // How long a right answer typed by the child stays in view before the feedback.
    static constexpr int HOLD_MS = 300;

    // Asks the questions of `source` on `host`.
    KeypadQuestionBoard(BoardHost& host, GameTable::QuestionFactory source);

    void addControls() override;
    const GameBaseVO& question() const override { return *_nowVO; }
    std::shared_ptr<GameBaseVO> drawQuestion(const std::string& level) override;
    void restart(std::shared_ptr<GameBaseVO> first) override;
    void askFirst() override { ask(); }
    void putNext(std::shared_ptr<GameBaseVO> next) override;
    void askNext(bool) override { ask(); }
    void giveUp() override { showFeedback(false); }
    void skip() override;
    void hint() override;
    void dispose() override;

    // Every "keypat_change" of the pad, and the texts the bulb and the hint feed in.
    void onKeypadKeyHandler(const std::string& text);

    // The correct beginning of `typed` plus the next character of `answer`.
    static std::string hintText(const std::string& answer, const std::string& typed);

    const std::shared_ptr<GameBaseVO>& nowVO() const { return _nowVO; }
    Keypad* keypad() const { return _keypad; }

private:
    void ask();
    void acceptAnswer();
    void showFeedback(bool isCorrect);

    BoardHost& _host;
    GameTable::QuestionFactory _source;
    Keypad* _keypad = nullptr;
    std::shared_ptr<GameBaseVO> _nowVO;
    bool _hintUsed = false;
    engine::Handle _keypadListener;
};
